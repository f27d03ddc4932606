#pragma once
// An afterimage trail: fading copies of the sprite renderers under its object, left behind as the
// object moves. Every `spacing` frames while on (and only when the object moved at least
// `minDistance` since the last copy) it takes a copy of every visible sprite renderer in its tree —
// sprite, world placement, flips, sorting — and keeps the newest `length` copies. A copy fades out
// over `length` × `spacing` frames; switching the trail off lets the existing copies fade out.
//
// Copies are drawn with the trail's colour (its alpha fading with age) as coloured silhouettes
// (`silhouette` 1, the classic afterimage) or as tinted sprites (0), just behind their source
// (same sorting layer, sorting order − 1). `materials`, when given, are used in turn copy by copy
// and add their "_FlashAmount" towards their "_FlashColor".
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderable.h"

namespace eng {

struct Sprite;
class SpriteRenderer;

class Trail : public Renderable {
 public:
  Color color{0, 1, 1, 0.6f};                        // colour of the copies; alpha of the newest one
  int length = 16;                                   // number of copies kept
  int spacing = 2;                                   // frames between copies
  float minDistance = 0.01f;                         // units the object must move between copies
  float silhouette = 1;                              // 1: copies in plain colour; 0: tinted sprites
  bool includeChildren = true;                       // copy the renderers of the whole tree (else only its own)
  std::vector<std::shared_ptr<Material>> materials;  // used in turn per copy (optional)

  Trail();
  ~Trail() override;

  // Starts or stops taking copies (copies already taken fade out).
  void SetOn(bool on);
  bool isOn() const { return on_; }
  // Number of live copies (each holds one snapshot of every visible renderer).
  int copyCount() const { return static_cast<int>(copies_.size()); }
  // Drops every copy at once.
  void ClearCopies() { copies_.clear(); }

  void OnDisable() override { copies_.clear(); }
  void CollectDrawItems(std::vector<eng::DrawItem>& out) override;
  void DrawItem(RenderContext& ctx, const eng::DrawItem& item) override;

  // Engine side: every trail takes this frame's copy (the Render system before drawing).
  static void SnapshotAll();

 private:
  struct Part {
    const Sprite* sprite = nullptr;
    Affine2 world{};
    bool flipX = false, flipY = false;
    int layerRank = 0;
    int order = 0;
    Rect bounds{};
  };
  struct Copy {
    long long frame = 0;  // frame taken
    int index = 0;        // running number (picks the material)
    std::vector<Part> parts;
  };
  void Snapshot();
  void Expire();
  float CopyAlpha(const Copy& c) const;

  bool on_ = false;
  std::deque<Copy> copies_;
  long long lastCopyFrame_ = -1000000;
  Vec3 lastCopyPosition_{};
  bool hasLast_ = false;
  int copySerial_ = 0;
};

}  // namespace eng
