/*
 * Leaves fading copies of an object's sprites behind it as it moves. In the render phase
 * SnapshotAll visits the registered trails, drops expired copies and may record a new one from the
 * object's SpriteRenderers; CollectDrawItems offers an item per recorded part and DrawItem draws
 * it. Copies store world matrices and bounds, so they stay put when the object moves on. Age is
 * counted in frames, and copies_ runs from oldest to newest.
 */
#include "engine/render/Trail.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/EngineSystems.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {

namespace {
std::vector<Trail*>& Registry() {
  static std::vector<Trail*> all;
  return all;
}
EngineSystems& Systems() {
  static EngineSystems s;
  return s;
}
}  // namespace

Trail::Trail() {
  Registry().push_back(this);
  // The callback captures no trail: it walks the registry, so it stays valid when this trail is
  // destroyed.
  Systems().Ensure({{EPhase::Render, RenderWorld::kTrailOrder, [] { SnapshotAll(); }}});
}

Trail::~Trail() { std::erase(Registry(), this); }

void Trail::SetOn(bool on) {
  if (on && !on_) hasLast_ = false;  // the first copy comes at once
  on_ = on;
}

void Trail::SnapshotAll() {
  auto& all = Registry();
  for (std::size_t i = 0; i < all.size(); ++i) {
    Trail* t = all[i];
    if (!t->IsAlive() || !t->isActiveAndEnabled()) continue;
    t->Expire();
    // Expire runs even when the trail is off, so copies already left behind still fade and go.
    if (t->on_) t->Snapshot();
  }
}

void Trail::Expire() {
  const long long now = Time::FrameCount();
  // With length 5 and spacing 4 a copy lives 20 frames: one made at frame 100 goes at 120. The
  // oldest is in front, so the loop can stop at the first one still young enough.
  const long long life = static_cast<long long>(std::max(1, length)) * std::max(1, spacing);
  while (!copies_.empty() && now - copies_.front().frame >= life) copies_.pop_front();
}

void Trail::Snapshot() {
  const long long now = Time::FrameCount();
  const Vec3 pos = transform()->position();
  if (hasLast_) {
    // Both the frame gap and the distance must be reached; the first copy after switching on skips
    // both tests.
    if (now - lastCopyFrame_ < std::max(1, spacing)) return;
    if (Vec3::Distance(pos, lastCopyPosition_) < minDistance) return;
  }
  Copy c;
  c.frame = now;
  c.index = copySerial_++;
  std::vector<SpriteRenderer*> sources;
  if (includeChildren)
    sources = gameObject()->GetComponentsInChildren<SpriteRenderer>();
  else
    sources = gameObject()->GetComponents<SpriteRenderer>();
  for (SpriteRenderer* r : sources) {
    if (!r->isActiveAndEnabled() || !r->sprite() || r->color().a <= 0) continue;
    Part p;
    // A plain pointer, so the sprite must outlive the copy.
    p.sprite = r->sprite();
    p.world = r->transform()->LocalToWorld();
    p.flipX = r->flipX();
    p.flipY = r->flipY();
    p.layerRank = r->sortingLayerRank();
    // One below its source in the same layer.
    p.order = r->sortingOrder() - 1;
    p.bounds = r->bounds();
    c.parts.push_back(p);
  }
  // With nothing visible no copy is kept and the last-copy values stay as they are, so the next
  // frame may try again.
  if (c.parts.empty()) return;
  copies_.push_back(std::move(c));
  while (static_cast<int>(copies_.size()) > std::max(0, length)) copies_.pop_front();
  lastCopyFrame_ = now;
  lastCopyPosition_ = pos;
  hasLast_ = true;
}

float Trail::CopyAlpha(const Copy& c) const {
  const float life = static_cast<float>(std::max(1, length) * std::max(1, spacing));
  const float age = static_cast<float>(Time::FrameCount() - c.frame);
  // With a life of 20 frames, a copy aged 5 has 0.75 of the trail's alpha; it reaches 0 at the age
  // where Expire removes it.
  return color.a * Mathf::Clamp01(1.f - age / life);
}

void Trail::CollectDrawItems(std::vector<eng::DrawItem>& out) {
  // Sub-index: copy number × 1024 + part, oldest copies first so newer ones lie on top.
  for (std::size_t k = 0; k < copies_.size(); ++k) {
    const Copy& c = copies_[k];
    if (CopyAlpha(c) <= 0) continue;
    for (std::size_t i = 0; i < c.parts.size(); ++i) {
      // Copy 2, part 3 becomes 2051, which DrawItem splits back into 2 and 3. This holds while a
      // copy has at most 1024 parts.
      eng::DrawItem d = MakeItem(c.parts[i].bounds, static_cast<int>(k * 1024 + i));
      d.layerRank = c.parts[i].layerRank;
      d.order = c.parts[i].order;
      out.push_back(d);
    }
  }
}

void Trail::DrawItem(RenderContext& ctx, const eng::DrawItem& item) {
  const std::size_t k = static_cast<std::size_t>(item.sub / 1024);
  const std::size_t i = static_cast<std::size_t>(item.sub % 1024);
  // Item numbers are positions in copies_, which shift when the front is dropped, so they are
  // checked against the current contents.
  if (k >= copies_.size() || i >= copies_[k].parts.size()) return;
  const Copy& c = copies_[k];
  const Part& p = c.parts[i];
  SpriteDraw d;
  d.sprite = p.sprite;
  d.world = p.world;
  d.flipX = p.flipX;
  d.flipY = p.flipY;
  d.color = {color.r, color.g, color.b, CopyAlpha(c)};
  d.silhouette = silhouette;
  d.silhouetteColor = {color.r, color.g, color.b, 1};
  if (!materials.empty()) {
    // Chosen by the copy's own serial, not its position, so its material stays the same as older
    // copies leave. With 3 materials, copy 7 uses number 1.
    const Material* m = materials[static_cast<std::size_t>(c.index) % materials.size()].get();
    if (m && m->flashAmount() > 0) {
      d.flash = m->flashAmount();
      d.flashColor = m->flashColor() * Color{color.r, color.g, color.b, 1};
    }
  }
  RenderWorld::DrawSprite(ctx, d);
}

}  // namespace eng
