/*
 * Turns a sprite and a rectangle into quads or fans for the UI mesh. PopulateMesh first refreshes
 * uvCorners_, then takes the rectangle from DrawRect and passes it to the builder for the image
 * type. The builders read uvCorners_ through SpriteUv, so one that ran before the refresh would
 * sample the corners of an earlier mesh. Slicing without a usable border and a complete radial
 * fill both fall back to AddSimple.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/CanvasScaler.h"

namespace eng {

void Image::SetSprite(std::string_view atlasName) { SetSprite(SpriteAtlas::Main().Get(atlasName)); }

Vec2 Image::NativeSize() const {
  if (!sprite_) return {};
  const float k = CanvasScaler::UnitsPerSpritePixel(sprite_->pixelsPerUnit);
  return {sprite_->rect.w * k, sprite_->rect.h * k};
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  RectTransform* rt = rectTransform();
  // The anchors must coincide here: only then does sizeDelta equal the size, with no share of the
  // parent added.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(NativeSize());
}

// Walks from the bottom-left corner along the two edges that meet there, so a sprite lying turned
// in its texture still maps correctly; the fourth corner is implied.
Vec2 Image::SpriteUv(Vec2 n) const {
  const Vec2 bl = uvCorners_[0], br = uvCorners_[1], tl = uvCorners_[3];
  return bl + (br - bl) * n.x + (tl - bl) * n.y;
}

Rect Image::DrawRect() const {
  Rect r = rectTransform()->rect();
  // Sliced images keep the full rectangle, and the size checks keep the ratios below from dividing
  // by zero.
  if (!preserveAspect_ || !sprite_ || type_ == EImageType::Sliced || sprite_->rect.w <= 0 || sprite_->rect.h <= 0 ||
      r.w <= 0 || r.h <= 0)
    return r;
  const float spriteRatio = sprite_->rect.w / sprite_->rect.h;
  const Vec2 pivot = rectTransform()->pivot();
  // Trims the axis with room to spare and shares the gap by the pivot: a square sprite in a 200 x
  // 100 rectangle with pivot 0.5 gets width 100, and x moves from -100 to -50.
  if (r.w / r.h > spriteRatio) {
    const float old = r.w;
    r.w = r.h * spriteRatio;
    r.x += (old - r.w) * pivot.x;
  } else {
    const float old = r.h;
    r.h = r.w / spriteRatio;
    r.y += (old - r.h) * pivot.y;
  }
  return r;
}

void Image::PopulateMesh(UiMesh& mesh) {
  if (sprite_ && sprite_->texture) {
    sprite_->UVs(uvCorners_);
  } else {
    // Without a texture the corners span the unit square, v growing downwards, so SpriteUv still
    // has valid input.
    uvCorners_[0] = {0, 1};
    uvCorners_[1] = {1, 1};
    uvCorners_[2] = {1, 0};
    uvCorners_[3] = {0, 0};
  }
  const Rect r = DrawRect();
  if (r.w <= 0 || r.h <= 0) return;
  const Color c = drawColor();
  switch (type_) {
    case EImageType::Simple:
      AddSimple(mesh, r, c);
      break;
    case EImageType::Sliced:
      AddSliced(mesh, r, c);
      break;
    case EImageType::Filled:
      AddFilled(mesh, r, c);
      break;
  }
}

void Image::AddSimple(UiMesh& mesh, Rect r, Color c) const {
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Vec2 uv[4] = {SpriteUv({0, 0}), SpriteUv({1, 0}), SpriteUv({1, 1}), SpriteUv({0, 1})};
  mesh.AddQuad(sprite_ ? sprite_->texture : nullptr, corners, uv, c);
}

void Image::AddSliced(UiMesh& mesh, Rect r, Color c) const {
  if (!sprite_ || sprite_->border.IsZero() || sprite_->rect.w <= 0 || sprite_->rect.h <= 0) {
    AddSimple(mesh, r, c);
    return;
  }
  const SpriteBorder& b = sprite_->border;
  const float k = CanvasScaler::UnitsPerSpritePixel(sprite_->pixelsPerUnit);
  float left = b.left * k, right = b.right * k, bottom = b.bottom * k, top = b.top * k;
  // Opposite borders wider than the rectangle shrink by one factor so that they meet without
  // overlapping: 30 + 30 in a width of 40 become 20 + 20.
  if (left + right > r.w) {
    const float s = r.w / (left + right);
    left *= s;
    right *= s;
  }
  if (bottom + top > r.h) {
    const float s = r.h / (bottom + top);
    bottom *= s;
    top *= s;
  }
  const float xs[4] = {r.x, r.x + left, r.x + r.w - right, r.x + r.w};
  const float ys[4] = {r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
  // Texture cuts use the unshrunk pixel borders, so a shrunken border shows its whole artwork
  // squeezed, not cropped.
  const float us[4] = {0, b.left / sprite_->rect.w, 1 - b.right / sprite_->rect.w, 1};
  const float vs[4] = {0, b.bottom / sprite_->rect.h, 1 - b.top / sprite_->rect.h, 1};
  for (int iy = 0; iy < 3; ++iy)
    for (int ix = 0; ix < 3; ++ix) {
      if (ix == 1 && iy == 1 && !fillCenter_) continue;
      // A missing border or a centre squeezed to nothing leaves a cell without area.
      if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
      const Vec2 corners[4] = {{xs[ix], ys[iy]}, {xs[ix + 1], ys[iy]}, {xs[ix + 1], ys[iy + 1]}, {xs[ix], ys[iy + 1]}};
      const Vec2 uv[4] = {SpriteUv({us[ix], vs[iy]}), SpriteUv({us[ix + 1], vs[iy]}),
                          SpriteUv({us[ix + 1], vs[iy + 1]}), SpriteUv({us[ix], vs[iy + 1]})};
      mesh.AddQuad(sprite_->texture, corners, uv, c);
    }
}

void Image::AddFilled(UiMesh& mesh, Rect r, Color c) const {
  const float f = fillAmount_;
  if (f <= 0) return;
  const Texture* tex = sprite_ ? sprite_->texture : nullptr;
  // Position and texture coordinate come from the same normalised point, so a partial fill
  // uncovers the sprite instead of squeezing it.
  const auto vertex = [&](Vec2 n) { return UiVertex{{r.x + n.x * r.w, r.y + n.y * r.h}, SpriteUv(n), c}; };
  if (fillMethod_ == EFillMethod::Horizontal || fillMethod_ == EFillMethod::Vertical) {
    Vec2 lo{0, 0}, hi{1, 1};
    const bool fromFar = fillOrigin_ == 1;
    if (fillMethod_ == EFillMethod::Horizontal) {
      if (fromFar)
        lo.x = 1 - f;
      else
        hi.x = f;
    } else {
      if (fromFar)
        lo.y = 1 - f;
      else
        hi.y = f;
    }
    mesh.AddFan(tex, {vertex(lo), vertex({hi.x, lo.y}), vertex(hi), vertex({lo.x, hi.y})});
    return;
  }
  if (f >= 1) {
    AddSimple(mesh, r, c);
    return;
  }
  // Radial: a fan from the centre through points on the square [-1, 1]² (the rectangle's own
  // proportions), starting at the origin's edge midpoint and passing the corners it sweeps over.
  static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left
  // The double modulo brings negative origins into range, as % keeps the sign: -1 gives -1 + 4 =
  // 3, the left edge.
  const float start = kStart[((fillOrigin_ % 4) + 4) % 4];
  const float dir = fillClockwise_ ? -1.f : 1.f;
  const float sweep = f * 360.f;
  const auto boundary = [&](float t) {
    const float a = (start + dir * t) * Mathf::Deg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    // Stretches the unit direction until it touches the square: at 45 degrees both parts are about
    // 0.707, s is about 1.414, and the point lands on the corner (1, 1).
    const float s = 1.f / std::max(std::fabs(d.x), std::fabs(d.y));
    return vertex({(d.x * s + 1) * 0.5f, (d.y * s + 1) * 0.5f});
  };
  std::vector<UiVertex> fan{vertex({0.5f, 0.5f}), boundary(0)};
  // Corners lie 45 degrees off the starting midpoint, then every 90. The strict comparison avoids
  // doubling a corner on which the sweep ends; a quarter sweep (90) passes one corner and ends at
  // the next midpoint.
  for (float corner : {45.f, 135.f, 225.f, 315.f})
    if (corner < sweep) fan.push_back(boundary(corner));
  fan.push_back(boundary(sweep));
  mesh.AddFan(tex, fan);
}

}  // namespace eng
