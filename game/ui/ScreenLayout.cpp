/*
 * Reads a screen's JSON into a tree of LayoutNode values and refuses malformed input. Load and
 * Parse differ only in where the text comes from; both hand a ContentFile to Read, which lets a
 * Reader walk the tree depth first and then checks the nodes and parts the screen's code needs.
 * Reader checks a node's own parts before its children, except the toggle's graphic, which has to
 * wait for them. Problems leave through Fail, whose callers count on it not returning.
 */
#include "game/ui/ScreenLayout.h"

#include <set>
#include <utility>

#include "game/content/ContentError.h"
#include "game/content/ContentFile.h"
#include "game/content/GameDictionary.h"

namespace {

using nlohmann::json;

// "key: problem" (built by appending: GCC 12 warns falsely on some inlined string concatenations).
std::string About(std::string_view key, std::string_view problem) {
  std::string out;
  out.append(key).append(": ").append(problem);
  return out;
}

// One name per member, in the enumeration's order; the text after '|' in messages.
template <typename E, std::size_t N>
E Named(const ContentRow& row, std::string_view key, const std::array<std::string_view, N>& names) {
  // Matching is exact and case-sensitive, and the index becomes the enum value: "sliced" is entry
  // 1 of kImageTypes, so it yields static_cast<E>(1). Text that matches nothing falls through to a
  // message listing the accepted names.
  const std::string text = row.String(key);
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<E>(i);
  std::string known;
  for (std::string_view n : names) known.append(known.empty() ? "" : ", ").append(n);
  row.Fail(About(key, "unknown value " + Quoted(text) + " (known: " + known + ")"));
}

// The position of a word decides the value it becomes, so these tables must follow their enums'
// order; swapping two entries would silently change what existing files mean.
constexpr std::array<std::string_view, 3> kImageTypes{"simple", "sliced", "filled"};
constexpr std::array<std::string_view, 3> kFillMethods{"horizontal", "vertical", "radial360"};
constexpr std::array<std::string_view, 3> kTransitions{"none", "tint", "sprite"};
constexpr std::array<std::string_view, 9> kAligns{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                  "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                  "LowerLeft",  "LowerCenter",  "LowerRight"};

// Serves one file: names_ and controls_ accumulate over the recursion, which makes both unique
// across the whole tree, so a second file needs a fresh Reader. The file and the checks are held
// by reference and must outlive it.
class Reader {
 public:
  Reader(const ContentFile& file, const LayoutChecks& checks) : file_(file), checks_(checks) {}

  LayoutNode Node(const json& value, const std::string& parentPath, std::size_t index) {
    // Until the name is known, the node is identified by position, such as
    // "PlayCanvas/children[2]"; an empty parentPath marks the root.
    const std::string where = parentPath.empty() ? "root" : parentPath + "/children[" + std::to_string(index) + "]";
    ContentRow row(file_, value, "node " + where);
    LayoutNode n;
    n.name = row.String("name");
    // A slash is refused because paths join names with it; "A/B" as a name would read like B below
    // A in messages.
    if (n.name.empty() || n.name.find('/') != std::string::npos)
      row.Fail("name: must be a non-empty text without \"/\"");
    n.path = parentPath.empty() ? n.name : parentPath + "/" + n.name;
    ContentRow node(file_, value, "node " + Quoted(n.path));
    node.CheckKeys({"name", "anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "active", "image", "text",
                    "button", "toggle", "group", "canvas", "control", "children"});
    if (!names_.insert(n.name).second) node.Fail("name: another node is already called " + Quoted(n.name));

    if (node.Has("anchor") && (node.Has("anchorMin") || node.Has("anchorMax")))
      node.Fail("anchor: give either \"anchor\" or \"anchorMin\"/\"anchorMax\", not both");
    if (node.Has("anchor")) n.anchorMin = n.anchorMax = Unit(node, "anchor");
    // An anchor not given keeps its default 0.5, which the order test below also sees:
    // "anchorMin": [0.6, 0] alone fails, because anchorMax.x 0.5 is less than 0.6.
    if (node.Has("anchorMin")) n.anchorMin = Unit(node, "anchorMin");
    if (node.Has("anchorMax")) n.anchorMax = Unit(node, "anchorMax");
    if (n.anchorMax.x < n.anchorMin.x || n.anchorMax.y < n.anchorMin.y)
      node.Fail("anchorMax: must not lie left of or below anchorMin");
    if (node.Has("pivot")) n.pivot = Unit(node, "pivot");
    if (node.Has("pos")) n.pos = Pair(node, "pos");
    if (node.Has("size")) n.size = Pair(node, "size");
    if (node.Has("active")) n.active = node.Bool("active");

    if (node.Has("image") && node.Has("text"))
      node.Fail("a node draws one graphic: give it an image or a text, and put the other in a child");
    // Image and Text write an explicit "raycast" straight into n.raycast, since the flag belongs
    // to the node rather than to either part. They run before Button, which looks at n.image.
    if (node.Has("image")) n.image = Image(Part(node, "image"), n.raycast);
    if (node.Has("text")) n.text = Text(Part(node, "text"), n.raycast);
    if (node.Has("button")) n.button = Button(Part(node, "button"), n);
    if (node.Has("toggle")) n.toggle = Toggle(Part(node, "toggle"));
    if (node.Has("group")) n.group = Group(Part(node, "group"));
    if (node.Has("canvas")) {
      ContentRow c = Part(node, "canvas");
      c.CheckKeys({"sortingOrder"});
      // A canvas without a sortingOrder still stores 0, because the presence of the optional is
      // what makes the builder add a Canvas.
      n.canvasSortingOrder = c.Has("sortingOrder") ? c.Int32("sortingOrder") : 0;
    }
    if (node.Has("control")) {
      n.control = node.String("control");
      if (n.control.empty()) node.Fail("control: must be a non-empty name");
      if (!controls_.insert(n.control).second)
        node.Fail("control: another node already registers " + Quoted(n.control));
    }
    const bool pressable = n.button || n.toggle || !n.control.empty();
    if (pressable && !n.image && !n.text)
      node.Fail("a button, toggle or control needs an image or a text to be pressed on");
    // What is pressed is hit by pointers unless the file says otherwise.
    if (pressable && !RaycastGiven(value)) n.raycast = true;

    if (node.Has("children")) {
      const json& children = node.Array("children");
      for (std::size_t i = 0; i < children.size(); ++i) n.children.push_back(Node(children[i], n.path, i));
    }
    // This has to wait until n.children is filled. A toggle cannot name itself, since the search
    // starts below the node.
    if (n.toggle && !n.toggle->graphic.empty() && !FindBelow(n, n.toggle->graphic))
      node.Fail("toggle: graphic " + Quoted(n.toggle->graphic) + " is not a node below this one");
    return n;
  }

 private:
  // Tells an explicit false from an absent key, which n.raycast alone cannot: both leave it false.
  // Without this, a button with "raycast": false would be switched back to true.
  static bool RaycastGiven(const json& node) {
    for (const char* part : {"image", "text"})
      if (const auto it = node.find(part); it != node.end() && it->is_object() && it->contains("raycast")) return true;
    return false;
  }

  static const LayoutNode* FindBelow(const LayoutNode& n, std::string_view name) {
    for (const LayoutNode& c : n.children) {
      if (c.name == name) return &c;
      if (const LayoutNode* below = FindBelow(c, name)) return below;
    }
    return nullptr;
  }

  ContentRow Part(const ContentRow& node, std::string_view key) const {
    return ContentRow(file_, node.Object(key), node.Entry() + ": " + std::string(key));
  }

  static eng::Vec2 Pair(const ContentRow& row, std::string_view key) {
    const std::vector<float> v = row.FloatArray(key);
    if (v.size() != 2) row.Fail(About(key, "must be [x, y]"));
    return {v[0], v[1]};
  }
  static eng::Vec2 Unit(const ContentRow& row, std::string_view key) {
    const eng::Vec2 v = Pair(row, key);
    if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) row.Fail(About(key, "both values must be within 0..1"));
    return v;
  }
  static float UnitFloat(const ContentRow& row, std::string_view key) {
    const float f = row.Float(key);
    if (f < 0 || f > 1) row.Fail(About(key, "must be within 0..1"));
    return f;
  }
  // Three channels mean opaque: [1, 0, 0] becomes (1, 0, 0, 1). A channel such as 255 is refused
  // rather than scaled.
  static eng::Color Colour(const ContentRow& row, std::string_view key) {
    const std::vector<float> v = row.FloatArray(key);
    if (v.size() != 3 && v.size() != 4) row.Fail(About(key, "must be [r, g, b] or [r, g, b, a]"));
    for (float c : v)
      if (c < 0 || c > 1) row.Fail(About(key, "every channel must be within 0..1"));
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.f};
  }

  std::string Picture(const ContentRow& row, std::string_view key) const {
    std::string name = row.Sprite(key);
    // An empty name skips the atlas check, and so does a missing hasSprite, as when
    // ScreenLibrary::Get reads a layout on first use.
    if (!name.empty() && checks_.hasSprite && !checks_.hasSprite(name))
      row.Fail(About(key, "no picture " + Quoted(name) + " in the atlas"));
    return name;
  }

  LayoutImage Image(const ContentRow& row, bool& raycast) const {
    row.CheckKeys({"sprite", "color", "type", "fillMethod", "fillOrigin", "fillAmount", "preserveAspect", "raycast"});
    LayoutImage im;
    if (row.Has("sprite")) im.sprite = Picture(row, "sprite");
    if (row.Has("color")) im.color = Colour(row, "color");
    if (row.Has("type")) im.type = Named<eng::EImageType>(row, "type", kImageTypes);
    // The type is settled before the fill keys are judged. It defaults to Simple, so a
    // "fillAmount" without "type": "filled" fails.
    const bool filled = im.type == eng::EImageType::Filled;
    for (const char* k : {"fillMethod", "fillOrigin", "fillAmount"})
      if (row.Has(k) && !filled) row.Fail(About(k, "only a \"filled\" image has one"));
    if (row.Has("fillMethod")) im.fillMethod = Named<eng::EFillMethod>(row, "fillMethod", kFillMethods);
    if (row.Has("fillOrigin")) {
      im.fillOrigin = row.Int32("fillOrigin");
      // The upper limit depends on the method, so fillMethod is read first: origin 2 passes for
      // radial360 (0..3) but fails for vertical (0..1). Without a method, the Horizontal default
      // gives 0..1.
      const int last = im.fillMethod == eng::EFillMethod::Radial360 ? 3 : 1;
      if (im.fillOrigin < 0 || im.fillOrigin > last)
        row.Fail("fillOrigin: must be within 0.." + std::to_string(last) + " for this fill method");
    }
    if (row.Has("fillAmount")) im.fillAmount = UnitFloat(row, "fillAmount");
    if (row.Has("preserveAspect")) im.preserveAspect = row.Bool("preserveAspect");
    if (row.Has("raycast")) raycast = row.Bool("raycast");
    return im;
  }

  LayoutText Text(const ContentRow& row, bool& raycast) const {
    row.CheckKeys({"key", "size", "color", "align", "wrap", "fit", "outline", "raycast"});
    LayoutText t;
    if (row.Has("key")) {
      t.key = row.String("key");
      if (checks_.dictionary && !checks_.dictionary->Find(t.key))
        row.Fail("key " + Quoted(t.key) + " is not in the dictionary");
    }
    if (row.Has("size")) {
      t.size = row.Int32("size");
      if (t.size < 1 || t.size > 1000) row.Fail("size: must be within 1..1000 canvas units");
    }
    if (row.Has("color")) t.color = Colour(row, "color");
    if (row.Has("align")) t.align = Named<eng::ETextAnchor>(row, "align", kAligns);
    if (row.Has("wrap")) t.wrap = row.Bool("wrap");
    if (row.Has("fit")) t.fit = row.Bool("fit");
    if (row.Has("outline")) {
      ContentRow o(file_, row.Object("outline"), row.Entry() + ": outline");
      o.CheckKeys({"width", "color"});
      t.outlineWidth = o.Int32("width");
      // A width of 0 is refused because outlineWidth 0 already stands for no outline; leaving the
      // whole "outline" part out is how a file says that.
      if (t.outlineWidth < 1 || t.outlineWidth > 100) o.Fail("width: must be within 1..100 canvas units");
      if (o.Has("color")) t.outlineColor = Colour(o, "color");
    }
    if (row.Has("raycast")) raycast = row.Bool("raycast");
    return t;
  }

  LayoutButton Button(const ContentRow& row, const LayoutNode& n) const {
    row.CheckKeys({"transition", "pressedSprite"});
    LayoutButton b;
    if (row.Has("transition")) b.transition = Named<eng::ETransition>(row, "transition", kTransitions);
    // The default transition is ColorTint, so a "pressedSprite" given without "transition":
    // "sprite" ends in the error branch. With it, the key is read without a Has test, unlike the
    // optional keys.
    if (b.transition == eng::ETransition::SpriteSwap) {
      if (!n.image) row.Fail("transition: \"sprite\" needs an image on the node");
      b.pressedSprite = Picture(row, "pressedSprite");
    } else if (row.Has("pressedSprite")) {
      row.Fail("pressedSprite: only a \"sprite\" transition has one");
    }
    return b;
  }

  static LayoutToggle Toggle(const ContentRow& row) {
    row.CheckKeys({"isOn", "graphic"});
    LayoutToggle t;
    if (row.Has("isOn")) t.isOn = row.Bool("isOn");
    if (row.Has("graphic")) t.graphic = row.String("graphic");
    return t;
  }

  static LayoutGroup Group(const ContentRow& row) {
    row.CheckKeys({"alpha", "blocksRaycasts", "interactable"});
    LayoutGroup g;
    if (row.Has("alpha")) g.alpha = UnitFloat(row, "alpha");
    if (row.Has("blocksRaycasts")) g.blocksRaycasts = row.Bool("blocksRaycasts");
    if (row.Has("interactable")) g.interactable = row.Bool("interactable");
    return g;
  }

  const ContentFile& file_;
  const LayoutChecks& checks_;
  std::set<std::string> names_;
  std::set<std::string> controls_;
};

// Unlike FindBelow, this also tests n itself, so a need can name the root. Reader keeps names
// unique in a file, so the first match is the only one.
const LayoutNode* FindIn(const LayoutNode& n, std::string_view name) {
  if (n.name == name) return &n;
  for (const LayoutNode& c : n.children)
    if (const LayoutNode* found = FindIn(c, name)) return found;
  return nullptr;
}

bool HasPart(const LayoutNode& n, LayoutNeed::EPart part) {
  switch (part) {
    case LayoutNeed::EPart::Any:
      return true;
    case LayoutNeed::EPart::Image:
      return n.image.has_value();
    case LayoutNeed::EPart::Text:
      return n.text.has_value();
    case LayoutNeed::EPart::Button:
      return n.button.has_value();
    case LayoutNeed::EPart::Toggle:
      return n.toggle.has_value();
    case LayoutNeed::EPart::Group:
      return n.group.has_value();
  }
  // A switch without a default lets the compiler warn when a new EPart has no case; this line
  // serves only values outside the enum.
  return false;
}

// Indexed by EPart, so the order must match the enum and a new part needs an entry here; Any reads
// as "node" in messages.
constexpr std::array<std::string_view, 6> kPartNames{"node", "image", "text", "button", "toggle", "group"};

}  // namespace

ScreenLayout ScreenLayout::Load(const std::filesystem::path& folder, std::string_view file,
                                const std::vector<LayoutNeed>& needs, const LayoutChecks& checks) {
  return Read(ContentFile::Open(folder, file), needs, checks);
}

ScreenLayout ScreenLayout::Parse(std::string path, std::string_view text, const std::vector<LayoutNeed>& needs,
                                 const LayoutChecks& checks) {
  return Read(ContentFile::Parse(std::move(path), text), needs, checks);
}

ScreenLayout ScreenLayout::Read(const ContentFile& file, const std::vector<LayoutNeed>& needs,
                                const LayoutChecks& checks) {
  ScreenLayout layout;
  layout.path = file.Path();
  layout.root = Reader(file, checks).Node(file.Root(), "", 0);
  // Needs are checked after the whole file has been read, so structural errors are reported first.
  // Fail must leave the function when n is null, since *n is read right after.
  for (const LayoutNeed& need : needs) {
    const LayoutNode* n = layout.Find(need.name);
    const std::string_view part = kPartNames[static_cast<std::size_t>(need.part)];
    if (!n) file.Fail("node " + Quoted(need.name), "missing: the screen's code needs this " + std::string(part));
    if (!HasPart(*n, need.part))
      file.Fail("node " + Quoted(n->path), "needs a " + std::string(part) + " (the screen's code attaches to it)");
  }
  return layout;
}

const LayoutNode* ScreenLayout::Find(std::string_view name) const { return FindIn(root, name); }
