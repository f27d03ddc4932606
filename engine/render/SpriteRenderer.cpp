/*
 * Offers one draw item for a visible sprite and, when that item is drawn, fills a SpriteDraw from
 * the transform, tint, flips and material flash.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"

namespace eng {

SpriteRenderer::SpriteRenderer() : material_(Material::Create()) {}

SpriteRenderer::SpriteRenderer(const Sprite* sprite, Color color)
    : sprite_(sprite), color_(color), material_(Material::Create()) {}

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
  material_ = m ? std::move(m) : Material::Create();
}

Material* SpriteRenderer::material() {
  // Copy on write: a use count above 1 means someone else holds this material, so changes must go
  // to a copy. A pointer taken from sharedMaterial() before that still refers to the shared one.
  if (material_.use_count() > 1) material_ = std::make_shared<Material>(*material_);
  return material_.get();
}

Rect SpriteRenderer::bounds() const {
  const Affine2 m = transform()->LocalToWorld();
  if (!sprite_) return {m.tx, m.ty, 0, 0};
  return RenderWorld::SpriteBounds(*sprite_, m);
}

void SpriteRenderer::CollectDrawItems(std::vector<eng::DrawItem>& out) {
  // Without a sprite or with a fully transparent tint no item is made, so DrawItem has nothing to
  // do.
  if (!sprite_ || color_.a <= 0) return;
  out.push_back(MakeItem(bounds()));
}

void SpriteRenderer::DrawItem(RenderContext& ctx, const eng::DrawItem&) {
  if (!sprite_) return;
  SpriteDraw d;
  d.sprite = sprite_;
  d.world = transform()->LocalToWorld();
  d.color = color_;
  d.flipX = flipX_;
  d.flipY = flipY_;
  d.flash = material_->flashAmount();
  d.flashColor = material_->flashColor();
  RenderWorld::DrawSprite(ctx, d);
}

}  // namespace eng
