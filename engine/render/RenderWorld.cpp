/*
 * Gathers draw items from the live renderables, sorts them and has each owner draw its own.
 * DrawWorld passes owners a context with the renderer and the world-to-pixels map, and DrawSprite
 * uses such a context to turn one sprite into one or more quads. The item lists are function
 * statics, so each pass overwrites the last one's results.
 */
#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/EngineSystems.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Sprite.h"

namespace eng {

namespace {
// The hit flash at full amount: the picture's own colours added once more at this gain, then a
// veil of the flash colour at this opacity. Fills go near white; a dark outline only greys.
constexpr float kFlashLift = 0.8f;
constexpr float kFlashVeil = 0.35f;

EngineSystems& RenderSystems() {
  static EngineSystems s;
  return s;
}
std::vector<DrawItem>& Items() {
  static std::vector<DrawItem> items;
  return items;
}
std::vector<DrawItem>& Drawn() {
  static std::vector<DrawItem> drawn;
  return drawn;
}
// Touching edges count as overlap, so a zero-sized item exactly on the view's border is kept.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
void LocalCorners(const Sprite& s, bool flipX, bool flipY, Vec2 out[4]) {
  const Rect b = s.LocalBounds();
  float x0 = b.x, x1 = b.x + b.w, y0 = b.y, y1 = b.y + b.h;
  out[0] = {x0, y0};
  out[1] = {x1, y0};
  out[2] = {x1, y1};
  out[3] = {x0, y1};
  // Mirroring around the pivot keeps each corner's texture coordinate, so the picture flips.
  for (int i = 0; i < 4; ++i) {
    if (flipX) out[i].x = -out[i].x;
    if (flipY) out[i].y = -out[i].y;
  }
}
}  // namespace

void RenderWorld::EnsureRegistered() {
  RenderSystems().Ensure({{EPhase::Render, kWorldOrder, [] { DrawWorld(); }}});
}

Rect RenderWorld::SpriteBounds(const Sprite& s, const Affine2& world) {
  Vec2 c[4];
  LocalCorners(s, false, false, c);
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = world.Apply(Vec3(c[i]));
    // The first corner seeds all four limits; starting from 0 would stretch a box at x 5..7 back
    // to the origin.
    if (i == 0 || p.x < x0) x0 = p.x;
    if (i == 0 || p.x > x1) x1 = p.x;
    if (i == 0 || p.y < y0) y0 = p.y;
    if (i == 0 || p.y > y1) y1 = p.y;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RenderWorld::DrawSprite(RenderContext& ctx, const SpriteDraw& d) {
  Renderer2D* r = ctx.renderer;
  if (!r || !d.sprite) return;
  const Sprite& s = *d.sprite;
  // The right-hand map applies first: local to world, then world to pixels.
  const Affine2 m = ctx.worldToPixels * d.world;
  Vec2 corners[4];
  LocalCorners(s, d.flipX, d.flipY, corners);
  for (Vec2& c : corners) c = m.Apply(Vec3(c)).xy();
  Vec2 uv[4];
  s.UVs(uv);
  if (s.additive) {
    // Light: its colours, tinted and faded by the draw's colour, are added to what lies under it.
    const EBlend blend = r->blend();
    r->SetSilhouette(false);
    r->SetBlend(EBlend::Additive);
    r->DrawQuad(s.texture, corners, uv, d.color);
    r->SetBlend(blend);
    return;
  }
  const float silhouette = Mathf::Clamp01(d.silhouette);
  const float flash = Mathf::Clamp01(d.flash);
  // At full silhouette the picture is skipped, so a translucent silhouette colour shows the
  // background through it, not the sprite.
  if (silhouette < 1) {
    r->SetSilhouette(false);
    r->DrawQuad(s.texture, corners, uv, d.color);
  }
  if (flash > 0 && silhouette < 1) {
    const EBlend blend = r->blend();
    const Color& fc = d.flashColor;
    // With a white flash of 0.5 the lift is 0.4: an opaque, untinted channel of 0.5 rises to 0.7,
    // then the 0.175 veil brings it to about 0.75.
    const float lift = flash * kFlashLift;
    r->SetBlend(EBlend::Additive);
    r->DrawQuad(s.texture, corners, uv,
                {d.color.r * fc.r * lift, d.color.g * fc.g * lift, d.color.b * fc.b * lift, d.color.a});
    r->SetBlend(blend);
    r->SetSilhouette(true);
    r->DrawQuad(s.texture, corners, uv, {fc.r, fc.g, fc.b, d.color.a * fc.a * flash * kFlashVeil});
    r->SetSilhouette(false);
  }
  if (silhouette > 0) {
    // lerp(sprite, silhouette colour, silhouette) where opaque.
    r->SetSilhouette(true);
    const Color& sc = d.silhouetteColor;
    r->DrawQuad(s.texture, corners, uv, {sc.r, sc.g, sc.b, d.color.a * sc.a * silhouette});
    r->SetSilhouette(false);
  }
}

void RenderWorld::DrawWorld() {
  // Cleared before the early returns, so LastDrawn() is empty when there is no target or camera.
  Drawn().clear();
  Renderer2D* r = Renderer2D::Current();
  if (!r || !r->HasTarget()) return;
  Camera* cam = Camera::Main();
  if (!cam) return;
  RenderContext ctx;
  ctx.renderer = r;
  ctx.worldToPixels = cam->WorldToPixels(r->viewWidth(), r->viewHeight());
  ctx.visibleWorld = cam->VisibleWorldRect();
  r->FillViewport(cam->backgroundColor());

  auto& items = Items();
  items.clear();
  // This walks the live registry itself, so CollectDrawItems must not create or destroy
  // renderables.
  for (Renderable* x : Renderable::All())
    if (x->IsAlive() && x->isActiveAndEnabled()) x->CollectDrawItems(items);
  std::erase_if(items, [&](const DrawItem& i) {
    return i.bounds.w >= 0 && i.bounds.h >= 0 && !Overlaps(i.bounds, ctx.visibleWorld);
  });
  // std::sort is not stable: the serial separates owners, and an owner with several items needs
  // distinct sub values for a repeatable order.
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    return std::tie(a.layerRank, a.order, a.serial, a.sub) < std::tie(b.layerRank, b.order, b.serial, b.sub);
  });
  for (const DrawItem& i : items) i.owner->DrawItem(ctx, i);
  // Owners may leave other modes set; a change here first flushes their batch under its own mode,
  // then later passes start from the defaults.
  r->SetBlend(EBlend::Alpha);
  r->SetSilhouette(false);
  r->Flush();
  // The copied items hold raw owner pointers, valid only while those renderables live.
  Drawn() = items;
}

const std::vector<DrawItem>& RenderWorld::LastDrawn() { return Drawn(); }

}  // namespace eng
