// Screens as data: a layout file is validated as it is read (one line naming the file, the node and
// the problem), and built into named nodes whose texts speak the current language, whose controls
// scripts can press, and whose parts carry what the file says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/content/ContentError.h"
#include "game/content/GameDictionary.h"
#include "game/i18n/LanguageManager.h"
#include "game/ui/ScreenBuilder.h"
#include "game/ui/ScreenLayout.h"

namespace {

// The tests lean on what this dictionary holds and lacks: "hello" is its one word, so a text keyed
// "bye" must be refused, and Korean has a font of its own, so a language change shows in both the
// words and the font.
GameDictionary SmallDictionary() {
  GameDictionary d;
  d.defaultLanguage = "English";
  d.fonts = {{"English", "DejaVuSans-Bold", {}}, {"Korean", "NanumGothicBold", {}}};
  d.words = {{"hello", {{"English", "Hello"}, {"Korean", "안녕"}}}};
  return d;
}

// A root called R holding `children` (JSON text of the nodes).
std::string Root(const std::string& children) { return R"({"name": "R", "children": [)" + children + "]}"; }

// Each case gives the parser one faulty file and expects a ContentError whose text begins with the
// given message. The node is named by its path from the root, as in "R/a", except where the root
// has no name or a needed node does not exist.
TEST(ScreenLayout, BrokenFilesNameTheFileTheNodeAndTheProblem) {
  const GameDictionary dict = SmallDictionary();
  // The sprite check accepts the single name "ui/panel", so any other picture counts as missing
  // from the atlas. The dictionary is passed by address and has to stay alive while the checks are
  // used.
  const LayoutChecks checks{[](std::string_view s) { return s == "ui/panel"; }, &dict};
  const std::string img = R"("image": {"sprite": "ui/panel"})";
  struct Case {
    std::string text;
    std::vector<LayoutNeed> needs;
    std::string message;
  };
  // The list of needs is empty except in the last two cases, which tell two failures apart: with
  // no node called Score the message names plain "Score", while a Score that carries only an image
  // is reported by its path, "R/Score", as lacking a text. Cases that need a valid picture share
  // `img`, so that the picture is not what gets refused.
  const std::vector<Case> cases = {
      {"{\"name\": ", {}, "t.json: not valid JSON"},
      {R"({"children": []})", {}, "t.json: node root: missing field \"name\""},
      {Root(R"({"name": "a"}, {"name": "a"})"), {}, "t.json: node \"R/a\": name: another node is already called \"a\""},
      {Root(R"({"name": "a", "image": {"colour": [1, 1, 1]}})"),
       {},
       "t.json: node \"R/a\": image: unexpected field \"colour\""},
      {Root(R"({"name": "a", "image": {"sprite": "ui/nope"}})"),
       {},
       "t.json: node \"R/a\": image: sprite: no picture \"ui/nope\" in the atlas"},
      {Root(R"({"name": "a", "text": {"key": "bye"}})"),
       {},
       "t.json: node \"R/a\": text: key \"bye\" is not in the dictionary"},
      {Root(R"({"name": "a", "image": {"type": "stretched"}})"),
       {},
       "t.json: node \"R/a\": image: type: unknown value \"stretched\" (known: simple, sliced, filled)"},
      {Root(R"({"name": "a", "image": {"fillAmount": 0.5}})"),
       {},
       "t.json: node \"R/a\": image: fillAmount: only a \"filled\" image has one"},
      {Root(R"({"name": "a", "anchor": [1.5, 0]})"),
       {},
       "t.json: node \"R/a\": anchor: both values must be within 0..1"},
      {Root(R"({"name": "a", "text": {"color": [1, 2, 1]}})"),
       {},
       "t.json: node \"R/a\": text: color: every channel must be within 0..1"},
      {Root(R"({"name": "a", "control": "go"})"),
       {},
       "t.json: node \"R/a\": a button, toggle or control needs an image or a text to be pressed on"},
      {Root(R"({"name": "a", "control": "go", )" + img + R"(}, {"name": "b", "control": "go", )" + img + "}"),
       {},
       "t.json: node \"R/b\": control: another node already registers \"go\""},
      {Root(R"({"name": "a", "toggle": {"graphic": "b"}, )" + img + R"(}, {"name": "b", )" + img + "}"),
       {},
       "t.json: node \"R/a\": toggle: graphic \"b\" is not a node below this one"},
      {Root(R"({"name": "a", )" + img + "}"),
       {{"Score", LayoutNeed::EPart::Text}},
       "t.json: node \"Score\": missing: the screen's code needs this text"},
      {Root(R"({"name": "Score", )" + img + "}"),
       {{"Score", LayoutNeed::EPart::Text}},
       "t.json: node \"R/Score\": needs a text (the screen's code attaches to it)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      // Parse has to throw here. If it returns, the next line records the failure and the loop
      // goes on to the remaining cases.
      ScreenLayout::Parse("t.json", c.text, c.needs, checks);
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      // Searching backwards from position 0 can match only at the very start, so the result is 0
      // when the message is a prefix and npos otherwise. Further detail after the prefix is
      // allowed, but it must stay on the same line, as the next check demands.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
  }
}

// GoogleTest makes a new fixture for each test, so every test starts with its own engine, already
// constructed when the test body creates its first object.
class ScreenBuild : public ::testing::Test {
 protected:
  static constexpr double kDt = 1.0 / 60.0;
  // Time moves only through these ticks, a sixtieth of a second each, so a test decides exactly
  // how many frames pass between an action and its check.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Tick(kDt);
  }
  eng::Engine engine;
  GameDictionary dict = SmallDictionary();
};

// A label marked "fit" shrinks, down to half its size, until its text fits its rectangle; others keep
// their size and run past the edges.
TEST_F(ScreenBuild, AFittingLabelShrinksToItsRectangleAndNoFurtherThanHalf) {
  // The three labels have the same rectangle and the same starting size of 60. Long and Plain
  // later get the same text as well, so the "fit" mark is the only thing that can make their sizes
  // differ.
  const ScreenLayout layout = ScreenLayout::Parse("t.json", R"({"name": "R", "children": [
      {"name": "Fits", "size": [300, 100], "text": {"size": 60, "wrap": false, "fit": true}},
      {"name": "Long", "size": [300, 100], "text": {"size": 60, "wrap": false, "fit": true}},
      {"name": "Plain", "size": [300, 100], "text": {"size": 60, "wrap": false}}]})");
  const BuiltScreen screen = ScreenBuilder::Build(layout);
  screen.Get<eng::Text>("Fits")->SetText("Box");
  screen.Get<eng::Text>("Long")->SetText("A label far too long for three hundred units");
  screen.Get<eng::Text>("Plain")->SetText("A label far too long for three hundred units");
  // The shown sizes are read after a frame has run with the new texts, not straight after SetText.
  Frames(1);
  EXPECT_EQ(screen.Get<eng::Text>("Fits")->shownFontSize(), 60);
  // The floor is 60 / 2 = 30. The text would still be too wide at that size, which is why the
  // result lands on the floor and not somewhere between 30 and 60.
  EXPECT_EQ(screen.Get<eng::Text>("Long")->shownFontSize(), 30) << "half its size, the least it takes";
  EXPECT_EQ(screen.Get<eng::Text>("Plain")->shownFontSize(), 60);
}

TEST_F(ScreenBuild, NodesAreFoundByNameAndTheirTextsSpeakTheCurrentLanguage) {
  // The language manager is set up before the screen is built, with Korean chosen by hand and the
  // font refreshed after the choice, so that the texts find both in place when they are created.
  auto* lm = eng::GameObject::Create("lm")->AddComponent<LanguageManager>(dict);
  lm->mode = LanguageManager::Mode::MANUAL;
  lm->language = SystemLanguage::Korean;
  lm->setCurrentFont();
  // Each node covers a different part of the format: Greeting a keyed text with every option set,
  // Number an empty text block, Bar stretched anchors with a filled image, and Layer a nested
  // canvas with a group on a node that starts inactive.
  const ScreenLayout layout =
      ScreenLayout::Parse("t.json", R"({"name": "R", "canvas": {"sortingOrder": 3}, "children": [
      {"name": "Greeting", "text": {"key": "hello", "size": 64, "align": "UpperLeft", "wrap": false,
                                    "outline": {"width": 5}}},
      {"name": "Number", "text": {}},
      {"name": "Bar", "anchorMin": [0, 0], "anchorMax": [1, 0.5], "size": [0, 0],
       "image": {"type": "filled", "fillMethod": "vertical", "fillOrigin": 1, "fillAmount": 0.25}},
      {"name": "Layer", "canvas": {"sortingOrder": 9}, "group": {"alpha": 0.5}, "active": false}]})");
  const BuiltScreen screen = ScreenBuilder::Build(layout);
  Frames(1);

  ASSERT_NE(screen.root(), nullptr);
  // The "canvas" block sits on the root node itself, so its component is read from the root and
  // not from a child.
  EXPECT_EQ(screen.root()->GetComponent<eng::Canvas>()->sortingOrder(), 3);
  auto* greeting = screen.Get<eng::Text>("Greeting");
  ASSERT_NE(greeting, nullptr);
  EXPECT_EQ(greeting->text(), "안녕");
  EXPECT_EQ(greeting->font(), "NanumGothicBold");
  EXPECT_EQ(greeting->fontSize(), 64);
  EXPECT_EQ(greeting->alignment(), eng::ETextAnchor::UpperLeft);
  EXPECT_EQ(greeting->horizontalOverflow(), eng::EHorizontalWrapMode::Overflow);
  EXPECT_EQ(greeting->outlineWidth(), 5);
  EXPECT_FALSE(greeting->raycastTarget()) << "a label is not hit unless the file says so";
  EXPECT_EQ(screen.Get<eng::Text>("Number")->font(), "NanumGothicBold") << "a label the code fills";

  auto* bar = screen.Get<eng::Image>("Bar");
  EXPECT_EQ(bar->type(), eng::EImageType::Filled);
  EXPECT_EQ(bar->fillMethod(), eng::EFillMethod::Vertical);
  EXPECT_EQ(bar->fillOrigin(), 1);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
  // The anchors span 0 to 0.5 of the parent's height and the size adds 0 to that, so the bar is
  // half as high as the canvas: 2208 / 2 = 1104.
  EXPECT_FLOAT_EQ(screen.Rect("Bar")->size().y, 2208.f / 2);

  // Layer starts inactive and must still be found by name, because code that shows a hidden part
  // later has to reach it first.
  eng::GameObject* layer = screen.Find("Layer");
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->activeSelf());
  // The file gives Layer only a sorting order. For a canvas below another canvas that must also
  // switch on the override.
  EXPECT_TRUE(layer->GetComponent<eng::Canvas>()->overrideSorting());
  // A name the file does not hold yields null, not an exception, so a caller has to check names it
  // is unsure of.
  EXPECT_EQ(screen.Find("NoSuchNode"), nullptr);
}

TEST_F(ScreenBuild, ControlsArePressedThroughTheEventSystemWhileTheyAreShown) {
  // Presses on controls are delivered by this component, so it is created before any control is
  // used.
  eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
  // Go is placed from the lower left corner and Switch from the upper right, so that neither
  // covers the other and a press reaches only the one that was named. Check is a child of Switch
  // because a toggle's graphic must be a node below it.
  const ScreenLayout layout = ScreenLayout::Parse("t.json", R"({"name": "R", "canvas": {}, "children": [
      {"name": "Go", "anchor": [0, 0], "pos": [300, 300], "size": [200, 200], "image": {}, "button": {},
       "control": "go"},
      {"name": "Switch", "anchor": [1, 1], "pos": [-200, -200], "size": [200, 200], "image": {},
       "toggle": {"graphic": "Check"}, "control": "switch", "children": [{"name": "Check", "image": {}}]},
      {"name": "Later", "image": {}, "control": "later", "active": false}]})");
  const BuiltScreen screen = ScreenBuilder::Build(layout);
  Frames(1);
  int clicks = 0;
  screen.Get<eng::Button>("Go")->onClick.Subscribe([&] { ++clicks; });
  auto* toggle = screen.Get<eng::Toggle>("Switch");
  EXPECT_FALSE(screen.Get<eng::Image>("Check")->enabled()) << "off: the check mark is hidden";
  EXPECT_FALSE(eng::Input::HasControl("later")) << "a hidden node offers no control";

  // Press and release each get a frame of their own, so that the event system sees the control go
  // down and then up, which makes one click. A single click turns the toggle from off to on; a
  // second would turn it off again.
  for (const char* control : {"go", "switch"}) {
    eng::Input::SetControl(control, true);
    Frames(1);
    eng::Input::SetControl(control, false);
    Frames(1);
  }
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(screen.Get<eng::Image>("Check")->enabled());

  // No frame runs between these two calls and the checks after them: a control must appear and
  // disappear together with its node's active state, not at the next tick.
  screen.Find("Later")->SetActive(true);
  screen.Find("Go")->SetActive(false);
  EXPECT_TRUE(eng::Input::HasControl("later"));
  EXPECT_FALSE(eng::Input::HasControl("go"));
}

}  // namespace
