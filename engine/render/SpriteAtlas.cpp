/*
 * Keeps sprites by name and fills itself from a JSON index on the first lookup. Get, Has and Names
 * go through EnsureIndex, which runs Load if no read has been tried yet; Load makes a lazily read
 * texture per page and sends each valid entry through AddSprite, the same path code-made sprites
 * take. Sprites and textures sit behind unique_ptr, so raw pointers to them stay good while the
 * containers grow. SetAssetDir moves index content to retired lists instead of freeing it, and the
 * next lookup reads again.
 */
#include "engine/render/SpriteAtlas.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// An SF_ASSET_DIR that is set but empty counts as unset, so the folder falls back to "assets".
std::filesystem::path DefaultAssetDir() {
  const char* env = std::getenv("SF_ASSET_DIR");
  return env && *env ? std::filesystem::path(env) : std::filesystem::path("assets");
}
}  // namespace

SpriteAtlas::SpriteAtlas() : assetDir_(DefaultAssetDir()) {}
SpriteAtlas::~SpriteAtlas() = default;

SpriteAtlas& SpriteAtlas::Main() {
  static SpriteAtlas atlas;
  return atlas;
}

void SpriteAtlas::SetAssetDir(std::filesystem::path dir) {
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    if (fromIndex_.contains(it->first)) {
      // Moving the unique_ptr leaves the Sprite at its address, so pointers handed out earlier
      // still work.
      retired_.push_back(std::move(it->second));
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  fromIndex_.clear();
  // Retired sprites still point at these pages, so the pages must be kept as long as the sprites.
  for (auto& p : pages_) retiredPages_.push_back(std::move(p));
  pages_.clear();
  pageFiles_.clear();
  reportedMissing_.clear();
  assetDir_ = std::move(dir);
  indexRead_ = false;
}

void SpriteAtlas::EnsureIndex() {
  if (!indexRead_) Load();
}

bool SpriteAtlas::Load() {
  // Set before the read, so a missing or broken index is tried and logged once, not on every
  // lookup. IsLoaded() is therefore true after a failed read too.
  indexRead_ = true;
  const std::filesystem::path file = assetDir_ / "atlas" / "index.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("sprite atlas index '{}' could not be read", file.string());
    return false;
  }
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    Log::Error("sprite atlas index '{}' is not valid JSON: {}", file.string(), e.what());
    return false;
  }
  if (!j.is_object() || !j.contains("pages") || !j["pages"].is_array() || !j.contains("sprites") ||
      !j["sprites"].is_object()) {
    Log::Error("sprite atlas index '{}': expected an object with \"pages\" (array) and \"sprites\" (object)",
               file.string());
    return false;
  }
  pixelsPerUnit_ = j.value("pixelsPerUnit", 100.f);
  // WorldSize() divides by this value, so zero or a negative scale falls back to 100.
  if (pixelsPerUnit_ <= 0) pixelsPerUnit_ = 100;
  std::vector<Texture*> pages;
  // Optional page sizes: with them no page is read before a sprite of it is drawn.
  const nlohmann::json sizes = j.value("pageSizes", nlohmann::json::array());
  for (std::size_t i = 0; i < j["pages"].size(); ++i) {
    const auto& p = j["pages"][i];
    if (!p.is_string()) {
      Log::Error("sprite atlas index '{}': page names must be strings", file.string());
      return false;
    }
    // Without a usable size pair both stay 0, and the texture then reads its file when its size is
    // first asked for.
    int w = 0, h = 0;
    if (i < sizes.size() && sizes[i].is_array() && sizes[i].size() == 2 && sizes[i][0].is_number_integer() &&
        sizes[i][1].is_number_integer()) {
      w = sizes[i][0].get<int>();
      h = sizes[i][1].get<int>();
    }
    pageFiles_.push_back(assetDir_ / "atlas" / p.get<std::string>());
    pages_.push_back(Texture::FromFile(pageFiles_.back().string(), w, h));
    pages.push_back(pages_.back().get());
  }
  int added = 0;
  for (const auto& [name, e] : j["sprites"].items()) {
    // A missing key or wrong type throws here and costs this one entry; the loop goes on with the
    // next.
    try {
      const int page = e.at("page").get<int>();
      if (page < 0 || page >= static_cast<int>(pages.size())) {
        Log::Error("sprite '{}' in '{}': page {} does not exist", name, file.string(), page);
        continue;
      }
      Sprite s;
      s.name = name;
      // A plain pointer into pages_, which keeps the texture alive.
      s.texture = pages[static_cast<std::size_t>(page)];
      s.rect = {e.at("x").get<float>(), e.at("y").get<float>(), e.at("w").get<float>(), e.at("h").get<float>()};
      if (s.rect.w <= 0 || s.rect.h <= 0) {
        Log::Error("sprite '{}' in '{}': empty rectangle", name, file.string());
        continue;
      }
      if (e.contains("pivot")) s.pivot = {e["pivot"].at(0).get<float>(), e["pivot"].at(1).get<float>()};
      if (e.contains("border")) {
        const auto& b = e["border"];
        s.border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(), b.at(3).get<float>()};
      }
      s.noMirror = e.value("noMirror", false);
      s.additive = e.value("blend", std::string("alpha")) == "additive";
      s.pixelsPerUnit = pixelsPerUnit_;
      // An entry whose name code has already added overwrites that sprite in place. The name is
      // recorded only after this succeeds, and SetAssetDir uses that record to pick what to
      // retire.
      AddSprite(std::move(s));
      fromIndex_.insert(name);
      ++added;
    } catch (const std::exception& ex) {
      Log::Error("sprite '{}' in '{}' is malformed: {}", name, file.string(), ex.what());
    }
  }
  Log::Info("sprite atlas: {} sprites on {} pages from '{}'", added, pages.size(), file.string());
  return true;
}

const Sprite* SpriteAtlas::Get(std::string_view name) {
  EnsureIndex();
  auto it = sprites_.find(std::string(name));
  if (it != sprites_.end()) return it->second.get();
  // insert() reports true only for a name not yet in the set, which limits the warning to one per
  // name.
  if (reportedMissing_.insert(std::string(name)).second) Log::Warn("sprite '{}' is not in the atlas", name);
  return nullptr;
}

bool SpriteAtlas::Has(std::string_view name) {
  EnsureIndex();
  return sprites_.contains(std::string(name));
}

std::vector<std::string> SpriteAtlas::Names() {
  EnsureIndex();
  std::vector<std::string> out;
  out.reserve(sprites_.size());
  for (const auto& [n, s] : sprites_) out.push_back(n);
  return out;
}

Texture* SpriteAtlas::Page(int i) const {
  return i >= 0 && i < static_cast<int>(pages_.size()) ? pages_[static_cast<std::size_t>(i)].get() : nullptr;
}

Texture* SpriteAtlas::AddTexture(std::unique_ptr<Texture> texture) {
  ownTextures_.push_back(std::move(texture));
  return ownTextures_.back().get();
}

const Sprite* SpriteAtlas::AddSprite(Sprite sprite) {
  auto it = sprites_.find(sprite.name);
  if (it != sprites_.end()) {
    *it->second = std::move(sprite);  // in place: holders of the old pointer see the new picture
    return it->second.get();
  }
  // The key is copied first because the same call moves the sprite, and its name with it, into the
  // new object.
  std::string key = sprite.name;
  auto [pos, ok] = sprites_.emplace(std::move(key), std::make_unique<Sprite>(std::move(sprite)));
  // The name exists now; should it go missing later, it is reported again.
  reportedMissing_.erase(pos->first);
  return pos->second.get();
}

const Sprite* SpriteAtlas::CreateSolidSprite(std::string name, int w, int h, Color color, Vec2 pivot) {
  // The name is copied here, since it is moved into the sprite below.
  Texture* tex = AddTexture(Texture::Solid(w, h, color, name));
  Sprite s;
  s.name = std::move(name);
  s.texture = tex;
  s.rect = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  s.pivot = pivot;
  // This does not trigger the index read, so the scale is 100 until an index has set another. At
  // 100, a 50 px wide sprite is 0.5 units wide.
  s.pixelsPerUnit = pixelsPerUnit_;
  return AddSprite(std::move(s));
}

}  // namespace eng
