/*
 * Keeps the registered canvases and event systems and serves them from three frame hooks that Get
 * installs: pointer input, layout and drawing. Layout goes from ApplyRootRect through a horizontal
 * and then a vertical walk to syncing, and is skipped while the counters match those of the last
 * pass. Collect flattens one layer into draw items, carrying group and mask state down the tree;
 * DrawAll reads those items forwards and RaycastAll backwards, so what is drawn last is hit first.
 * The lists hold raw pointers, so canvases and event systems must be removed before their memory
 * goes.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GlyphCache.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutSettings.h"
#include "engine/ui/Mask.h"

namespace eng {
namespace {

// Lives inside the Engine's system functions: when the Engine drops them, the state is stale.
struct LifeToken {
  // The three hooks share one token through a shared_ptr, so the flag turns false once the last of
  // them is destroyed.
  explicit LifeToken(std::shared_ptr<bool> f) : flag(std::move(f)) {}
  ~LifeToken() { *flag = false; }
  std::shared_ptr<bool> flag;
};

struct Holder {
  std::unique_ptr<UiSystem> system;
  std::shared_ptr<bool> live = std::make_shared<bool>(false);
};

Holder& H() {
  static Holder h;
  return h;
}

// What the objects from the canvas down to a node impose on the graphics below it.
struct NodeState {
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  bool clipped = false;
  Rect clip{};
};

// Rectangles that do not meet give zero size, not a negative one: x ranges 0..10 and 20..30 give
// x0 = 20, x1 = 10 and width max(0, -10) = 0.
Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Groups and masks of one object, applied to the state its children inherit.
void ApplyGroups(const GameObject& g, NodeState& s) {
  for (CanvasGroup* cg : g.GetComponents<CanvasGroup>()) {
    if (!cg->isActiveAndEnabled()) continue;
    // Replaces what came from above instead of combining with it: under a parent alpha of 0.5, an
    // own alpha of 0.5 gives 0.25 normally and 0.5 here. Clipping is left alone, so masks above
    // still apply.
    if (cg->ignoreParentGroups()) {
      s.alpha = cg->alpha();
      s.blocks = cg->blocksRaycasts();
      s.interactable = cg->interactable();
    } else {
      s.alpha *= cg->alpha();
      s.blocks = s.blocks && cg->blocksRaycasts();
      s.interactable = s.interactable && cg->interactable();
    }
  }
}

void ApplyMasks(const GameObject& g, NodeState& s) {
  for (RectMask2D* m : g.GetComponents<RectMask2D>()) {
    if (!m->isActiveAndEnabled()) continue;
    const Rect r = m->ClipRect();
    // The first mask sets the clip as it stands; intersecting it with the empty rectangle of an
    // unclipped state would leave nothing visible.
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
  }
}

bool StartsOwnLayer(const GameObject& g) {
  for (Canvas* c : g.GetComponents<Canvas>())
    if (c->isActiveAndEnabled() && c->drawsOwnLayer()) return true;
  return false;
}

// Adds an object's graphics before its children's, so children are drawn over their parent. The
// state is passed by value, so one branch's groups and masks never reach its siblings. layerRoot
// lets the starting canvas past the own-layer test, which would otherwise end the walk at once.
void CollectNode(Transform* t, NodeState s, bool layerRoot, Canvas* layer, std::vector<UiDrawItem>& out) {
  const GameObject& g = *t->gameObject();
  if (!g.IsAlive() || !g.activeSelf()) return;
  if (!layerRoot && StartsOwnLayer(g)) return;  // drawn as its own layer
  ApplyGroups(g, s);
  bool hideOwn = false;
  for (Mask* m : g.GetComponents<Mask>())
    if (m->isActiveAndEnabled() && !m->showMaskGraphic()) hideOwn = true;
  for (Graphic* gr : g.GetComponents<Graphic>()) {
    if (!gr->isActiveAndEnabled()) continue;
    out.push_back({gr, layer, s.alpha, s.blocks, s.interactable, s.clipped, s.clip, hideOwn});
  }
  ApplyMasks(g, s);  // a mask clips what is below it, not itself
  for (Transform* c : t->children()) CollectNode(c, s, false, layer, out);
}

// The state a nested layer inherits from the objects above it.
NodeState InheritedState(const Transform* t) {
  std::vector<const GameObject*> chain;
  for (const Transform* p = t->parent(); p; p = p->parent()) chain.push_back(p->gameObject());
  NodeState s;
  // From the outermost object down, since a group that ignores its parents must override what was
  // gathered before it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    ApplyGroups(**it, s);
    ApplyMasks(**it, s);
  }
  return s;
}

void LayoutNode(Transform* t, EAxis axis) {
  const GameObject& g = *t->gameObject();
  if (!g.IsAlive() || !g.activeSelf()) return;
  const auto controllers = g.GetComponents<ILayoutController>();
  // Self controllers run in pass 0 and the others in pass 1, all before the children, so a child's
  // controllers start from what its parent has set.
  for (int pass = 0; pass < 2; ++pass) {
    for (ILayoutController* c : controllers) {
      if (c->IsSelfController() != (pass == 0)) continue;
      if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
      if (axis == EAxis::Horizontal)
        c->SetLayoutHorizontal();
      else
        c->SetLayoutVertical();
    }
  }
  // A copy: the children's layout controllers run inside the loop and may change this list.
  const auto children = t->children();  // NOLINT(performance-unnecessary-copy-initialization)
  for (Transform* c : children) LayoutNode(c, axis);
}

void SyncNode(Transform* t) {
  const GameObject& g = *t->gameObject();
  if (!g.IsAlive()) return;
  if (auto* rt = g.GetComponent<RectTransform>()) rt->Sync();
  for (Transform* c : t->children()) SyncNode(c);
}

}  // namespace

UiSystem& UiSystem::Get() {
  Holder& h = H();
  // A system is reused only while its hooks live; once the Engine drops them, the next call
  // replaces it with one whose lists are empty.
  if (h.system && *h.live) return *h.system;
  h.system = std::make_unique<UiSystem>();
  if (!Engine::Exists()) return *h.system;  // detached: no frame hooks (nothing runs without an Engine)
  // A new flag for each hooked system: an old token destroyed later clears only its own flag, not
  // this one.
  h.live = std::make_shared<bool>(true);
  auto token = std::make_shared<LifeToken>(h.live);
  Engine& e = Engine::Get();
  e.AddSystem(
      EPhase::Input,
      [token] {
        UiSystem& ui = UiSystem::Get();
        if (EventSystem* es = ui.currentEventSystem(); es && es->isActiveAndEnabled())
          es->Process(Input::PointerEvents());
      },
      kInputOrder);
  e.AddSystem(
      EPhase::AfterUpdate, [token] { UiSystem::Get().LayoutIfChanged(); }, kLayoutOrder);
  e.AddSystem(
      EPhase::Render,
      [token] {
        Renderer2D* r = Renderer2D::Current();
        if (r && r->HasTarget()) UiSystem::Get().DrawAll(*r);
      },
      RenderWorld::kCanvasOrder);
  return *h.system;
}

void UiSystem::AddCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }

std::vector<Canvas*> UiSystem::DrawOrder() const {
  std::vector<Canvas*> layers;
  for (Canvas* c : canvases_)
    if (c->IsAlive() && c->isActiveAndEnabled() && c->drawsOwnLayer()) layers.push_back(c);
  std::stable_sort(layers.begin(), layers.end(), [](const Canvas* a, const Canvas* b) {
    // A higher sortingOrder is drawn later and so on top; among equals, the higher enableSeq goes
    // on top.
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return a->enableSeq() < b->enableSeq();
  });
  return layers;
}

void UiSystem::AddEventSystem(EventSystem* e) {
  if (std::find(eventSystems_.begin(), eventSystems_.end(), e) == eventSystems_.end()) eventSystems_.push_back(e);
  if (!current_) current_ = e;
}

void UiSystem::RemoveEventSystem(EventSystem* e) {
  std::erase(eventSystems_, e);
  if (current_ != e) return;
  current_ = nullptr;
  for (EventSystem* o : eventSystems_)  // prefer one that runs
    if (!current_ || o->isActiveAndEnabled()) current_ = o;
}

void UiSystem::MakeCurrent(EventSystem* e) {
  AddEventSystem(e);
  current_ = e;
}

EventSystem* UiSystem::currentEventSystem() const {
  if (current_ && current_->IsAlive()) return current_;
  // Destroyed (its memory lives to the frame's end): another takes over at once.
  EventSystem* other = nullptr;
  for (EventSystem* e : eventSystems_)
    if (e->IsAlive() && (!other || e->isActiveAndEnabled())) other = e;
  return other;
}

bool UiSystem::LayoutIfChanged() {
  const std::uint64_t settings = LayoutSettings::AllFingerprints();
  // With changesSeen_ and layoutChanges_ both 7 this test finds no change; one MarkLayoutChanged
  // makes the latter 8 and the next call lays out. laidOut_ forces the first pass, when the
  // counters could match by chance.
  if (laidOut_ && structureSeen_ == Object::StructureVersion() && changesSeen_ == layoutChanges_ &&
      settingsSeen_ == settings)
    return false;
  LayoutAll();
  return true;
}

void UiSystem::LayoutAll() {
  // Seen before the pass: what the pass itself moves or resizes makes the next one run too.
  structureSeen_ = Object::StructureVersion();
  changesSeen_ = layoutChanges_;
  settingsSeen_ = LayoutSettings::AllFingerprints();
  laidOut_ = true;
  ++layoutPasses_;
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases_)
    if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) c->ApplyRootRect();
  // The horizontal walk covers every root before the vertical one starts, so heights can be worked
  // out from widths already set.
  for (Canvas* c : roots) LayoutNode(c->transform(), EAxis::Horizontal);
  for (Canvas* c : roots) LayoutNode(c->transform(), EAxis::Vertical);
  for (Canvas* c : roots) SyncNode(c->transform());
}

std::vector<UiDrawItem> UiSystem::Collect(Canvas* layer) const {
  std::vector<UiDrawItem> out;
  if (!layer || !layer->IsAlive()) return out;
  CollectNode(layer->transform(), InheritedState(layer->transform()), true, layer, out);
  return out;
}

std::vector<UiDrawItem> UiSystem::RaycastAll(Vec2 p) const {
  std::vector<UiDrawItem> hits;
  std::vector<Canvas*> layers = DrawOrder();
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const std::vector<UiDrawItem> items = Collect(*it);
    for (auto g = items.rbegin(); g != items.rend(); ++g) {
      // Alpha and hidden are not tested here, so a graphic that is not drawn can still take a hit.
      if (!g->graphic->raycastTarget() || !g->blocksRaycasts) continue;
      if (g->clipped && !g->clip.Contains(p)) continue;
      const RectTransform* rt = g->graphic->rectTransform();
      const Affine2 m = rt->LocalToWorld();
      // A near-zero determinant has no usable inverse: scales of 1e-7 on both axes give 1e-14 and
      // are skipped.
      if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) continue;  // scaled to nothing
      if (g->graphic->IsRaycastLocationValid(m.Inverse().Apply({p.x, p.y, 0}).xy())) hits.push_back(*g);
    }
  }
  return hits;
}

void UiSystem::DrawAll(Renderer2D& r) {
  lastDrawn_ = 0;
  if (!r.HasTarget()) return;
  GlyphCache::Instance().Trim();  // only between frames: meshes refer to glyph pages while drawn
  LayoutIfChanged();
  // Each axis is scaled separately: a view twice kReferenceWidth wide and exactly kReferenceHeight
  // high gives (2, 1).
  const Vec2 toView{r.viewWidth() / CanvasScaler::kReferenceWidth, r.viewHeight() / CanvasScaler::kReferenceHeight};
  r.SetBlend(EBlend::Alpha);
  UiMesh mesh;
  for (Canvas* layer : DrawOrder()) {
    for (const UiDrawItem& item : Collect(layer)) {
      if (item.hidden || item.alpha <= 0) continue;
      // One mesh serves all items, so it must be emptied first, or each graphic would be drawn
      // along with those before it.
      mesh.Clear();
      item.graphic->PopulateMesh(mesh);
      if (mesh.Empty()) continue;
      CanvasDrawer::Draw(r, mesh, item.graphic->rectTransform()->LocalToWorld(), item.alpha,
                         item.clipped ? &item.clip : nullptr, toView);
      ++lastDrawn_;
    }
  }
  r.Flush();
}

}  // namespace eng
