// The shipped building content: every template registers and builds a building the game can use,
// every picture it names exists, and broken content fails loudly with a line that says where.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Physics2D.h"
#include "game/buildings/BuildingContent.h"
#include "game/buildings/LaneShadow.h"
#include "game/buildings/StageThemeFields.h"
#include "game/content/ContentError.h"
#include "tests/game/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

using nlohmann::json;

// Checks the shipped building content by building from it, and the loader by feeding it damaged
// copies. One test instantiates every named template and inspects the result, and another looks up
// each picture in the generated atlas. The last edits a fresh copy of the shipped JSON, writes it
// to a scratch file and registers that, expecting an error. Registration replaces templates shared
// by the whole process, so the teardown deletes the scratch files and registers the shipped
// content again while the engine still exists.
class BuildingContentTest : public BuildingTest {
 protected:
  static json Shipped() {
    std::ifstream in(BuildingTemplates::DefaultFile());
    return json::parse(in);
  }
  // Writes `doc` to a scratch file and returns its path.
  std::filesystem::path Write(const json& doc) {
    // The counter starts again with each test, so it only keeps apart the files written within
    // one.
    auto path = std::filesystem::temp_directory_path() / ("stormfang-buildings-" + std::to_string(++files_) + ".json");
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its path is handed out.
    std::ofstream(path) << doc.dump(1);
    written_.push_back(path);
    return path;
  }
  void TearDown() override {
    for (const auto& p : written_) std::filesystem::remove(p);
    BuildingTemplates::Register();  // the shipped templates again, for later tests
    BuildingTest::TearDown();
  }

 private:
  int files_ = 0;
  std::vector<std::filesystem::path> written_;
};

TEST_F(BuildingContentTest, EveryThemeTemplateBuildsAFallingBuildingOfFloorsTheHeroCanHit) {
  BuildingTemplates::Register();
  MakeManager();
  std::vector<std::string> names = {"bonusBox", "tutorialBuilding"};
  // Each theme has its own type of field list, so the visitor takes it as auto and is compiled
  // once for each type.
  for (int stage = 0; stage < BuildingTemplates::kStageCount; ++stage)
    VisitThemeFields(stage, [&](auto fields) {
      for (std::string_view f : fields.TemplateNames())
        names.push_back(std::string(BuildingTemplates::ThemeName(stage)) + "/" + std::string(f));
    });
  // Two shared templates plus 42 from the themes. The count guards against a visitor that silently
  // yields too few names, and has to change when a theme gains or loses a template.
  ASSERT_EQ(names.size(), 44u);
  const int floorLayer = eng::Physics2D::NameToLayer("Floor");
  ASSERT_EQ(floorLayer, BuildingTemplates::kFloorLayer);
  for (const std::string& name : names) {
    ASSERT_TRUE(eng::TemplateRegistry::Has(name)) << name;
    Building* b = eng::Instantiate<Building>(eng::TemplateRegistry::Get(name), {0, 13.1f, 0}, 0);
    ASSERT_NE(b, nullptr) << name;
    // The building carries its registry key, so it can be traced back to its content entry.
    EXPECT_EQ(b->templateName, name);
    EXPECT_EQ(b->gameObject()->layer(), BuildingTemplates::kBuildingLayer) << name;
    EXPECT_FLOAT_EQ(b->rigidbody2D->mass(), 1000) << name;
    ASSERT_FALSE(b->floorList.empty()) << name;
    // Only randomly assembled buildings have a range of floors to keep.
    if (b->myBuildingType == EBuilding::RANDOM) {
      EXPECT_GE(b->floorList.size(), 6u) << name;
      EXPECT_LE(b->floorList.size(), 11u) << name;
    }
    // Both sides are compared as truth values, so a boss template of another kind fails just as an
    // ordinary building marked as a boss does. The rose needs its own suffix because its name does
    // not end in the first one.
    EXPECT_EQ(b->myBuildingType == EBuilding::BOSS, name.ends_with("bossSrc") || name.ends_with("bossRoseSrc")) << name;
    EXPECT_EQ(b->myBuildingType == EBuilding::ITEM, name == "bonusBox") << name;
    EXPECT_GT(b->buildingHeight, 1.1f) << name << ": measured from its first floor's picture";
    EXPECT_LT(b->buildingHeight, 4.5f) << name;
    for (const auto& f : b->floorList) {
      EXPECT_NE(f->fbe, nullptr) << name << ": every floor has a break effect";
      EXPECT_EQ(f->gameObject()->layer(), floorLayer) << name;
      auto* box = f->gameObject()->GetComponent<eng::BoxCollider2D>();
      ASSERT_NE(box, nullptr) << name;
      EXPECT_TRUE(box->isTrigger()) << name;
      EXPECT_GT(f->maxHp, 0) << name;
    }
    // Buildings aimed at one lane show it on the ground.
    const bool marked = b->gameObject()->GetComponentInChildren<LaneShadow>() != nullptr;
    // This also works both ways: a lane building without a marker fails, and so does a full-width
    // one that has a marker.
    EXPECT_EQ(marked, b->floorAnchor != EFloorAnchor::ALL) << name;
    // The hero's attack ray from his feet reaches the lowest floors of what lands on him.
    EXPECT_FALSE(b->LowestFloor()->myType == EFloorType::NEVERBREAK && b->floorAnchor == EFloorAnchor::ALL)
        << name << ": an unbreakable bottom floor on a full-width building could not be escaped";
    eng::Destroy(b->gameObject());
  }
}

TEST_F(BuildingContentTest, EveryPictureTheContentNamesIsInTheAtlas) {
  eng::SpriteAtlas atlas;  // the build's generated art, wherever the tests run from
  atlas.SetAssetDir(SF_ASSET_DIR);
  if (!atlas.Load()) GTEST_SKIP() << "no atlas built at " << SF_ASSET_DIR;
  // Loading only parses the file into definitions; no template is registered or built here.
  const BuildingContent content = BuildingContent::Load(BuildingTemplates::DefaultFile());
  // Missing names are collected so that one run gives the total instead of stopping at the first.
  std::vector<std::string> missing;
  auto check = [&](const std::string& name) {
    if (!atlas.Has(name)) missing.push_back(name);
  };
  for (const FloorDef& f : content.floors) {
    check(f.sprite);
    for (const auto& l : f.looks) check(l);
    for (const auto& d : f.decor) check(d.sprite);
  }
  for (const ThemeDef& t : content.themes) {
    check(t.far);
    check(t.near);
    check(t.ground);
    for (const auto& [field, p] : t.particles) {
      EXPECT_FALSE(p.sprites.empty()) << t.theme << " " << field;
      for (const auto& s : p.sprites) check(s);
    }
  }
  // These two names come from no content entry, so the loops above would not reach them.
  check("ui/lane_marker");
  check("fx/ground_shadow");
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

TEST_F(BuildingContentTest, BrokenContentFailsWithALineNamingTheEntry) {
  struct Case {
    const char* what;
    void (*edit)(json&);
    const char* message;
  };
  // Each edit breaks one thing and is paired with a part of the expected message. The lambdas
  // capture nothing, which is what lets them convert to plain function pointers. Swapping the
  // first two themes, for instance, puts deepsea at index 0, where forest is expected.
  const Case cases[] = {
      {"unknown effect", [](json& d) { d["floors"][0]["effect"] = "GlitterEffect"; },
       "floors[0] (forest/wood1): effect: unknown break effect \"GlitterEffect\""},
      {"unknown floor", [](json& d) { d["buildings"][0]["floors"][0] = "forest/nothing"; },
       "buildings[0] (forest/woodBuildingSrc): floors: unknown floor \"forest/nothing\""},
      {"inverse without a lane", [](json& d) { d["buildings"][0]["floorAnchorInverse"] = true; },
       "floorAnchorInverse: needs a lane"},
      {"unknown kind", [](json& d) { d["buildings"][0]["kind"] = "HUGE"; }, "unknown EBuilding member \"HUGE\""},
      {"misspelt field", [](json& d) { d["floors"][1]["hpratio"] = 2; }, "unexpected field \"hpratio\""},
      {"duplicate floor", [](json& d) { d["floors"].push_back(d["floors"][0]); }, "duplicate floor \"forest/wood1\""},
      {"missing theme template",
       [](json& d) {
         // The theme still asks for this building after its entry is gone, so the error is
         // reported against the theme.
         auto& b = d["buildings"];
         for (std::size_t i = 0; i < b.size(); ++i)
           if (b[i]["name"] == "sky/rocketSrc") b.erase(i);
       },
       "themes (sky): no building \"sky/rocketSrc\""},
      {"missing particle preset", [](json& d) { d["themes"][1]["particles"].erase("fugu02"); },
       "themes (deepsea): particles: missing preset for \"fugu02\""},
      {"particle of another theme", [](json& d) { d["themes"][5]["particles"]["boss"] = json::object(); },
       "themes (hell): particles: \"boss\" is no particle system of this theme"},
      {"themes out of order", [](json& d) { std::swap(d["themes"][0], d["themes"][1]); },
       "themes[0]: expected theme \"forest\", found \"deepsea\""},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps one edit from showing up in the next.
    json doc = Shipped();
    c.edit(doc);
    const auto path = Write(doc);
    try {
      // Only a content error is caught; an exception of another type leaves the test body and
      // fails the test.
      BuildingTemplates::Register(path);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ContentError& e) {
      const std::string text = e.what();
      // The text must name the file and the entry and stay on a single line. The message is
      // searched for rather than compared whole because the path is part of the same text.
      EXPECT_NE(text.find(path.string()), std::string::npos) << c.what << ": " << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << c.what;
    }
  }
}

}  // namespace
}  // namespace buildings_test
