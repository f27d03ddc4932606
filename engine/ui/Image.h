#pragma once
// A sprite (or a plain colour without one) stretched over the rectangle.
//
// Types:
//   Simple  — the whole sprite over the rectangle (or, with preserveAspect, the largest box of the
//             sprite's proportions inside it, placed by the pivot).
//   Sliced  — 9-slice: the sprite's border (pixels) keeps its size at the corners and edges while
//             the centre stretches; borders shrink evenly when the rectangle is smaller than they are.
//   Filled  — the part given by fillAmount (0..1): Horizontal from the left (origin 0) or right (1),
//             Vertical from the bottom (0) or top (1), Radial360 sweeping from the bottom (origin 0),
//             right (1), top (2) or left (3), clockwise unless fillClockwise is false. The radial sweep
//             is measured in the rectangle's own proportions, so a quarter covers a quarter of its area.
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UiSystem.h"

namespace eng {

struct Sprite;

enum class EImageType { Simple, Sliced, Filled };
enum class EFillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic, public ILayoutElement {
 public:
  // Fill origins by method (fillOrigin holds the value).
  static constexpr int kOriginLeft = 0, kOriginRight = 1;  // Horizontal
  static constexpr int kOriginBottom = 0, kOriginTop = 1;  // Vertical
  static constexpr int kOrigin360Bottom = 0, kOrigin360Right = 1, kOrigin360Top = 2, kOrigin360Left = 3;

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* s) {
    if (s == sprite_) return;
    sprite_ = s;
    UiSystem::MarkLayoutChanged();  // the native size is a preferred size
  }
  // By atlas name (SpriteAtlas::Main()); an unknown name clears the sprite (and logs there).
  void SetSprite(std::string_view atlasName);
  EImageType type() const { return type_; }
  void SetType(EImageType t) { type_ = t; }
  EFillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(EFillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Mathf::Clamp01(f); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  bool fillCenter() const { return fillCenter_; }  // Sliced: draw the centre cell
  void SetFillCenter(bool v) { fillCenter_ = v; }

  // Sizes the rectangle to the sprite's pixel size (CanvasScaler::UnitsPerSpritePixel).
  void SetNativeSize();
  // The sprite's size in canvas units (0, 0 without a sprite).
  Vec2 NativeSize() const;

  void PopulateMesh(UiMesh& mesh) override;
  float PreferredSize(EAxis axis) override { return axis == EAxis::Horizontal ? NativeSize().x : NativeSize().y; }

 private:
  // Maps a point of the sprite given 0..1 across its rect (y up) to texture coordinates.
  Vec2 SpriteUv(Vec2 n) const;
  Rect DrawRect() const;
  void AddSimple(UiMesh& mesh, Rect r, Color c) const;
  void AddSliced(UiMesh& mesh, Rect r, Color c) const;
  void AddFilled(UiMesh& mesh, Rect r, Color c) const;

  const Sprite* sprite_ = nullptr;
  EImageType type_ = EImageType::Simple;
  EFillMethod fillMethod_ = EFillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
  mutable Vec2 uvCorners_[4]{};  // the sprite's texture corners (BL, BR, TR, TL) this frame
};

}  // namespace eng
