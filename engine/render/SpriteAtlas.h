#pragma once
// Named sprites on texture pages. The main atlas reads `<assetDir>/atlas/index.json`:
//   {"pixelsPerUnit":100, "pages":["ui_0.webp", ...], "pageSizes":[[w,h], ...],
//    "sprites":{"<name>":{"page":i,"x":..,"y":..,"w":..,"h":..,"pivot":[px,py],"border":[l,b,r,t],
//                         "noMirror":true,"blend":"additive"}}}
// x, y measured from the page's top-left; "pageSizes", "border", "noMirror" and "blend"
// (Sprite::noMirror, Sprite::additive) optional. The index is read on first lookup and each page
// image when a sprite of it is first drawn (or measured, when the index gives no page sizes); see
// Texture.h for when its pixels are let go again.
//
// Sprites can also be added from code (a solid colour or a generated texture); pointers returned by
// Get/AddSprite stay valid for the atlas's lifetime (adding a sprite of an existing name updates it
// in place).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace eng {

class Texture;

class SpriteAtlas {
 public:
  SpriteAtlas();
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // The game's atlas. Its asset folder defaults to $SF_ASSET_DIR, else "assets".
  static SpriteAtlas& Main();

  // Points the atlas at another asset folder; what was read from the old one is forgotten (code-made
  // sprites stay). Sprite pointers handed out earlier remain valid but are no longer listed.
  void SetAssetDir(std::filesystem::path dir);
  const std::filesystem::path& assetDir() const { return assetDir_; }

  // Reads the index now (Get does it on first use). False, with one error line, when the file is
  // missing or broken; entries that are broken are skipped with a line each.
  bool Load();
  bool IsLoaded() const { return indexRead_; }

  // The sprite of that name, or nullptr with one log line per unknown name.
  const Sprite* Get(std::string_view name);
  bool Has(std::string_view name);
  // Every sprite name (index and code-made), unordered.
  std::vector<std::string> Names();
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  // The image files of the index's pages, in page order (read on first use, so they may be absent).
  const std::vector<std::filesystem::path>& PageFiles() const { return pageFiles_; }
  Texture* Page(int i) const;

  // Code-made content. The atlas keeps the texture; the sprite refers to a texture it keeps or to
  // one that outlives it.
  Texture* AddTexture(std::unique_ptr<Texture> texture);
  const Sprite* AddSprite(Sprite sprite);
  // A w x h pixel sprite of one colour with the given pivot.
  const Sprite* CreateSolidSprite(std::string name, int w, int h, Color color, Vec2 pivot = {0.5f, 0.5f});

 private:
  void EnsureIndex();

  std::filesystem::path assetDir_;
  bool indexRead_ = false;
  float pixelsPerUnit_ = 100;
  std::vector<std::unique_ptr<Texture>> pages_;
  std::vector<std::filesystem::path> pageFiles_;
  std::vector<std::unique_ptr<Texture>> ownTextures_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::vector<std::unique_ptr<Sprite>> retired_;  // from a previous asset folder, kept alive
  std::vector<std::unique_ptr<Texture>> retiredPages_;
  std::unordered_set<std::string> fromIndex_;  // names read from the index (forgotten by SetAssetDir)
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace eng
