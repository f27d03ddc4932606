// The shipped building and theme content: every template registers and builds a building the game
// can use, every picture it names exists, and broken content fails loudly with a line that says where.
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/TemplateRegistry.h"
#include "engine/physics/Physics2D.h"
#include "game/buildings/BuildingContent.h"
#include "game/buildings/LaneShadow.h"
#include "game/buildings/ThemeContent.h"
#include "game/content/ContentError.h"
#include "tests/game/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

using nlohmann::json;

class BuildingContentTest : public BuildingTest {
 protected:
  static json Shipped(const char* file) {
    std::ifstream in(BuildingTemplates::DefaultFolder() / file);
    return json::parse(in);
  }
  // Writes the two documents to a scratch content folder and returns it.
  std::filesystem::path Write(const json& buildings, const json& themes) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("stormfang-content-" + std::to_string(::getpid()) + "-" + std::to_string(++folders_));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "buildings.json") << buildings.dump(1);
    std::ofstream(folder / ThemeContent::kFileName) << themes.dump(1);
    written_.push_back(folder);
    return folder;
  }
  void TearDown() override {
    for (const auto& p : written_) std::filesystem::remove_all(p);
    BuildingTemplates::Register();  // the shipped templates again, for later tests
    BuildingTest::TearDown();
  }

 private:
  int folders_ = 0;
  std::vector<std::filesystem::path> written_;
};

TEST_F(BuildingContentTest, EveryThemeTemplateBuildsAFallingBuildingOfFloorsTheHeroCanHit) {
  BuildingTemplates::Register();
  MakeManager();
  std::vector<std::string> names = {"bonusBox", "tutorialBuilding"};
  for (const ThemeDef& theme : BuildingTemplates::Themes().themes)
    for (const std::string& field : theme.templates) names.push_back(theme.key + "/" + field);
  ASSERT_EQ(names.size(), 44u);
  const int floorLayer = eng::Physics2D::NameToLayer("Floor");
  ASSERT_EQ(floorLayer, BuildingTemplates::kFloorLayer);
  for (const std::string& name : names) {
    ASSERT_TRUE(eng::TemplateRegistry::Has(name)) << name;
    Building* b = eng::Instantiate<Building>(eng::TemplateRegistry::Get(name), {0, 13.1f, 0}, 0);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->templateName, name);
    EXPECT_EQ(b->gameObject()->layer(), BuildingTemplates::kBuildingLayer) << name;
    EXPECT_FLOAT_EQ(b->rigidbody2D->mass(), 1000) << name;
    ASSERT_FALSE(b->floorList.empty()) << name;
    if (b->myBuildingType == EBuilding::RANDOM) {
      EXPECT_GE(b->floorList.size(), 6u) << name;
      EXPECT_LE(b->floorList.size(), 11u) << name;
    }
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
  const auto folder = BuildingTemplates::DefaultFolder();
  const ThemeContent themes = ThemeContent::Load(folder);
  // Against the art, the shipped content also passes the mirroring check.
  const BuildingContent content = BuildingContent::Load(
      folder / "buildings.json", [](std::string_view) { return true; }, &atlas);
  std::vector<std::string> missing;
  auto check = [&](const std::string& name) {
    if (!atlas.Has(name)) missing.push_back(name);
  };
  for (const FloorDef& f : content.floors) {
    check(f.sprite);
    for (const auto& l : f.looks) check(l);
    for (const auto& d : f.decor) check(d.sprite);
  }
  for (const ThemeDef& t : themes.themes) {
    check(t.far);
    check(t.near);
    check(t.ground);
    for (const ParticleDef& p : t.particles) {
      EXPECT_FALSE(p.sprites.empty()) << t.name << " " << p.name;
      for (const auto& s : p.sprites) check(s);
    }
  }
  check("ui/lane_marker");
  check("fx/ground_shadow");
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing.front());
}

TEST_F(BuildingContentTest, AFloorWhoseArtCarriesTextOrAMarkerMustNotFlip) {
  eng::SpriteAtlas atlas;
  atlas.SetAssetDir(SF_ASSET_DIR);
  if (!atlas.Load()) GTEST_SKIP() << "no atlas built at " << SF_ASSET_DIR;
  struct Case {
    const char* floor;
    const char* message;
  };
  const Case cases[] = {
      {"tutorial", "floors[136] (tutorial): isFlipXRandom: \"floor/tutorial/0\" carries text or a marker"},
      {"bonus_box", "(bonus_box): isFlipXRandom: \"floor/bonus_box/0\" carries text or a marker"},
      {"forest/wood1_item", "(forest/wood1_item): isFlipXRandom: \"floor/forest/wood1/item/0\""},
  };
  for (const Case& c : cases) {
    json doc = Shipped("buildings.json");
    for (json& f : doc["floors"])
      if (f["name"] == c.floor) f["isFlipXRandom"] = true;
    const auto path = Write(doc, Shipped(ThemeContent::kFileName)) / "buildings.json";
    const auto anyEffect = [](std::string_view) { return true; };
    EXPECT_NO_THROW(BuildingContent::Load(path, anyEffect)) << c.floor << ": without the art nothing is known of text";
    try {
      BuildingContent::Load(path, anyEffect, &atlas);
      ADD_FAILURE() << c.floor << ": a mirrored floor with text was accepted";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Against the generated art: every floor is a storey of 3.79 units, the height the attack reach
// (4.8 from half a unit under the hero's feet) was set for, so one swing at a building that stands
// on the ground strikes its lowest floor and the foot of the second, never a third.
TEST_F(BuildingContentTest, EveryBuildingStandsInStoreysOneSwingReachesTheLowestAndPartOfTheSecond) {
  eng::SpriteAtlas& art = eng::SpriteAtlas::Main();
  const std::filesystem::path previous = art.assetDir();
  art.SetAssetDir(SF_ASSET_DIR);
  struct Restore {
    eng::SpriteAtlas& art;
    std::filesystem::path dir;
    ~Restore() { art.SetAssetDir(dir); }
  } restore{art, previous};
  if (!art.Load()) GTEST_SKIP() << "no atlas built at " << SF_ASSET_DIR;
  BuildingTemplates::Register();
  MakeManager();
  std::vector<std::string> names = {"bonusBox", "tutorialBuilding"};
  for (int stage = 0; stage < BuildingTemplates::kStageCount; ++stage) {
    const ThemeDef& theme = BuildingTemplates::Themes().themes[static_cast<std::size_t>(stage)];
    for (const std::string& field : theme.templates) names.push_back(theme.key + "/" + field);
  }
  for (const std::string& name : names) {
    Building* b = eng::Instantiate<Building>(eng::TemplateRegistry::Get(name), {0, 13.1f, 0}, 0);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_NEAR(b->buildingHeight, 3.79f, 0.01f) << name;
    // Stand it on the ground line in the hero's lane, untouched by any landing rule.
    b->rigidbody2D->SetBodyType(eng::ERigidbodyType2D::Kinematic);
    b->rigidbody2D->SetVelocity({0, 0});
    b->transform()->SetPosition({0, ConstValueGround(), 0});
    Frames(2);  // a physics step moves the floors' colliders there
    // Each floor struck adds one to the combo; the ray strikes upwards from below the lowest.
    const int combo = gm->combo();
    hero->Attack();
    const int struck = gm->combo() - combo;
    EXPECT_GE(struck, 1) << name << ": the swing missed the lowest floor";
    EXPECT_LE(struck, 2) << name << ": the swing reached a third floor";
    eng::Destroy(b->gameObject());
    Frames(1);
  }
}

TEST_F(BuildingContentTest, DecorTakesItsNameOpacityOrderAndStartHiddenFromTheContent) {
  json buildings = Shipped("buildings.json");
  buildings["floors"][0]["decor"] =
      json::array({{{"sprite", "boss/rose/leaf"}, {"name", "Glow"}, {"opacity", 0.25}, {"order", -2}},
                   {{"sprite", "boss/rose/leaf"}, {"name", "Hidden"}, {"startHidden", true}}});
  BuildingTemplates::Register(Write(buildings, Shipped(ThemeContent::kFileName)));
  eng::GameObject* floor = eng::Instantiate(eng::TemplateRegistry::Get("floor/forest/wood1"));
  ASSERT_NE(floor, nullptr);
  eng::Transform* glow = floor->transform()->Find("Sprite/Glow");
  eng::Transform* hidden = floor->transform()->Find("Sprite/Hidden");
  ASSERT_TRUE(glow && hidden);
  EXPECT_FLOAT_EQ(glow->gameObject()->GetComponent<eng::SpriteRenderer>()->color().a, 0.25f);
  EXPECT_EQ(glow->gameObject()->GetComponent<eng::SpriteRenderer>()->sortingOrder(), -2);
  EXPECT_TRUE(glow->gameObject()->activeSelf());
  EXPECT_FALSE(hidden->gameObject()->activeSelf());
  EXPECT_EQ(hidden->gameObject()->GetComponent<eng::SpriteRenderer>()->color().a, 1) << "opaque unless told";
  BuildingTemplates::Register();
}

TEST_F(BuildingContentTest, BrokenContentFailsWithALineNamingTheFileAndTheEntry) {
  // Each case edits the shipped buildings (b) or themes (t) and names the file the error must name.
  struct Case {
    const char* what;
    void (*edit)(json& b, json& t);
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"unknown effect", [](json& b, json&) { b["floors"][0]["effect"] = "GlitterEffect"; }, "buildings.json",
       "floors[0] (forest/wood1): effect: unknown break effect \"GlitterEffect\""},
      {"unknown floor", [](json& b, json&) { b["buildings"][0]["floors"][0] = "forest/nothing"; }, "buildings.json",
       "buildings[0] (forest/woodBuildingSrc): floors: unknown floor \"forest/nothing\""},
      {"inverse without a lane", [](json& b, json&) { b["buildings"][0]["floorAnchorInverse"] = true; },
       "buildings.json", "floorAnchorInverse: needs a lane"},
      {"unknown kind", [](json& b, json&) { b["buildings"][0]["kind"] = "HUGE"; }, "buildings.json",
       "unknown EBuilding member \"HUGE\""},
      {"misspelt floor field", [](json& b, json&) { b["floors"][1]["hpratio"] = 2; }, "buildings.json",
       "unexpected field \"hpratio\""},
      {"duplicate floor", [](json& b, json&) { b["floors"].push_back(b["floors"][0]); }, "buildings.json",
       "duplicate floor \"forest/wood1\""},
      {"decor opacity out of range",
       [](json& b, json&) {
         b["floors"][0]["decor"] = json::array({{{"sprite", "boss/sphinx/floor/layer2"}, {"opacity", 1.5}}});
       },
       "buildings.json", "floors[0] (forest/wood1).decor[0]: opacity: 1.5 is outside 0..1"},
      {"animator naming an unknown clip",
       [](json& b, json&) {
         b["floors"][0]["animator"] = {{"states", json::array({{{"name", "Idle"}, {"clip", "Nothing"}}})}};
       },
       "buildings.json", "floors[0] (forest/wood1): animator: "},
      {"boss class on a plain building", [](json& b, json&) { b["buildings"][0]["boss"] = "BuildingRoseBoss"; },
       "buildings.json", "buildings[0] (forest/woodBuildingSrc): boss: only a building of kind BOSS"},
      {"unknown boss class",
       [](json& b, json&) {
         for (json& bu : b["buildings"])
           if (bu["name"] == "forest/bossRoseSrc") bu["boss"] = "BuildingBossKraken";
       },
       "buildings.json", "(forest/bossRoseSrc): boss: unknown boss class \"BuildingBossKraken\""},
      {"theme template without its building",
       [](json& b, json&) {
         for (std::size_t i = 0; i < b["buildings"].size(); ++i)
           if (b["buildings"][i]["name"] == "sky/rocketSrc") b["buildings"].erase(i);
       },
       "themes.json", "themes[2] (StageSkyInfo): templates: no building \"sky/rocketSrc\" in buildings.json"},
      {"slot of an undeclared template", [](json&, json& t) { t["themes"][1]["slots"]["SpawnBoss"] = "krakenSrc"; },
       "themes.json", "themes[1] (StageDeepSeatInfo).slots: SpawnBoss: \"krakenSrc\" is no template of this theme"},
      {"missing slot", [](json&, json& t) { t["themes"][3]["slots"].erase("SpawnThirdSpecial"); }, "themes.json",
       "themes[3] (StageDesertInfo).slots: missing field \"SpawnThirdSpecial\""},
      {"unknown slot", [](json&, json& t) { t["themes"][3]["slots"]["SpawnFourthNormal"] = "cactus01Src"; },
       "themes.json", "themes[3] (StageDesertInfo).slots: unexpected field \"SpawnFourthNormal\""},
      {"operation on a missing particle system",
       [](json&, json& t) { t["themes"][5]["operations"]["BossParticle"] = "boss"; }, "themes.json",
       "themes[5] (StageHellInfo): operations: BossParticle: \"boss\" is no particle system of this theme"},
      {"particle system declared twice",
       [](json&, json& t) { t["themes"][4]["particles"].push_back(t["themes"][4]["particles"][0]); }, "themes.json",
       "themes[4] (StageSteamPunkInfo): particles: \"type01\" is declared twice"},
      {"broken particle preset",
       [](json&, json& t) {
         t["themes"][0]["particles"][2]["size"] = json::array({2, 1});
       },
       "themes.json", "themes[0] (StageForestInfo).particles[2] (woodParticle3): size: must be [min, max]"},
      {"misspelt theme field",
       [](json&, json& t) {
         t["themes"][2]["bgColour"] = json::array({1, 1, 1});
       },
       "themes.json", "themes[2] (StageSkyInfo): unexpected field \"bgColour\""},
      {"unknown selection moment", [](json&, json& t) { t["themes"][0]["selectedOn"] = "start"; }, "themes.json",
       "themes[0] (StageForestInfo): selectedOn: must be \"create\" or \"enable\""},
      {"five themes", [](json&, json& t) { t["themes"].erase(5); }, "themes.json",
       "themes: six are expected, one per stage in stage order"},
      {"member of an unknown theme", [](json&, json& t) { t["breakEffects"][1]["theme"] = "StageMoonInfo"; },
       "themes.json", "breakEffects[1] (WoodEffect): theme: unknown theme \"StageMoonInfo\""},
      {"member bursting an operation its theme lacks",
       [](json&, json& t) {
         for (json& e : t["breakEffects"])
           if (e["name"] == "TrainEffect") e["theme"] = "StageHellInfo";
       },
       "themes.json", "(TrainEffect): operation: \"BossParticle\" is no particle operation of StageHellInfo"},
      {"member without an emit count", [](json&, json& t) { t["breakEffects"][2].erase("emitCount"); }, "themes.json",
       "breakEffects[2] (WoodEffect2): missing field \"emitCount\""},
      {"member of an unknown sound set", [](json&, json& t) { t["breakEffects"][0]["sounds"] = "loud"; }, "themes.json",
       "breakEffects[0] (FloorBreakEffect): sounds: unknown sound set \"loud\""},
      {"member of an unknown class", [](json&, json& t) { t["breakEffects"][3]["behaviour"] = "GlitterEffect"; },
       "themes.json", "breakEffects[3] (WoodEffect3): behaviour: unknown break-effect class \"GlitterEffect\""},
      {"member named twice", [](json&, json& t) { t["breakEffects"].push_back(t["breakEffects"][5]); }, "themes.json",
       "duplicate break effect \"FlowerBigEffect\""},
      {"sound set without a break sound", [](json&, json& t) { t["soundSets"]["soft"]["break"] = json::array(); },
       "themes.json", "soundSets.soft: break: at least one sound is expected"},
  };
  for (const Case& c : cases) {
    json buildings = Shipped("buildings.json");
    json themes = Shipped(ThemeContent::kFileName);
    c.edit(buildings, themes);
    const auto folder = Write(buildings, themes);
    try {
      BuildingTemplates::Register(folder);
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const ContentError& e) {
      const std::string text = e.what();
      EXPECT_EQ(text.rfind((folder / c.file).string() + ": ", 0), 0u) << c.what << ": " << text;
      EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
      EXPECT_EQ(text.find('\n'), std::string::npos) << c.what;
    }
  }
}

TEST_F(BuildingContentTest, TheShippedThemesAreTheSixStagesInOrder) {
  const ThemeContent& content = BuildingTemplates::Themes();
  std::vector<std::string> names, keys;
  for (const ThemeDef& t : content.themes) {
    names.push_back(t.name);
    keys.push_back(t.key);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"StageForestInfo", "StageDeepSeatInfo", "StageSkyInfo", "StageDesertInfo",
                                             "StageSteamPunkInfo", "StageHellInfo"}));
  EXPECT_EQ(keys, (std::vector<std::string>{"forest", "deepsea", "sky", "desert", "factory", "hell"}));
  for (int stage = 0; stage < BuildingTemplates::kStageCount; ++stage)
    EXPECT_EQ(BuildingTemplates::ThemeName(stage), keys[static_cast<std::size_t>(stage)]);
  EXPECT_EQ(BuildingTemplates::ThemeName(6), "");
  // Only the forest takes the spawner when it is created; the others each time they are enabled.
  for (const ThemeDef& t : content.themes) EXPECT_EQ(t.selectOnEnable, t.name != "StageForestInfo") << t.name;
  // Presets start from the defaults: a field a preset leaves out keeps the default's value.
  const ThemeDef* hell = content.FindTheme("StageHellInfo");
  ASSERT_NE(hell, nullptr);
  EXPECT_EQ(hell->particles.front().name, "type01");
  EXPECT_FLOAT_EQ(hell->particles.front().gravity, 1.2f);
  EXPECT_FLOAT_EQ(hell->particles[1].gravity, -0.2f);
  EXPECT_EQ(hell->particles.front().sprites,
            (std::vector<std::string>{"fx/particle/hell/debris/0", "fx/particle/hell/debris/1",
                                      "fx/particle/hell/debris/2"}));
}

}  // namespace
}  // namespace buildings_test
