#pragma once
// Draws one sprite at its object's transform (pivot at the object's position), tinted by `color`,
// mirrored by flipX/flipY (around the pivot), in the world render pass by sorting layer and order.
//
// Flash: the renderer's material value "_FlashAmount" (0..1) brightens the tinted sprite towards the
// material's "_FlashColor" (white): at 1 its fills are near white and its outlines grey, so the
// picture still reads. Every renderer
// starts with a material of its own, so flashing one floor does not flash the others; renderers
// given the same material with SetSharedMaterial change together.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace eng {

struct Sprite;

class SpriteRenderer : public Renderable {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(const Sprite* sprite, Color color = Color::White());
  ~SpriteRenderer() override;

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* s) { sprite_ = s; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  // The material as shared with others (never null).
  Material* sharedMaterial() const { return material_.get(); }
  const std::shared_ptr<Material>& sharedMaterialPtr() const { return material_; }
  // Shares `m` (nullptr: a fresh material of this renderer's own).
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // This renderer's own material: copies the shared one first if others use it too.
  Material* material();

  // World-space axis-aligned bounds of the drawn sprite (empty rect at the position without one).
  Rect bounds() const;

  void CollectDrawItems(std::vector<eng::DrawItem>& out) override;
  void DrawItem(RenderContext& ctx, const eng::DrawItem& item) override;

 private:
  const Sprite* sprite_ = nullptr;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  std::shared_ptr<Material> material_;
};

}  // namespace eng
