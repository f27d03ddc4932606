// Stage themes and break effects on the shipped templates: the slot table of the six themes, which
// themes a run wakes, and for every member of the break-effect family its burst and its sounds.
#include <set>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/buildings/BreakEffectCatalog.h"
#include "game/buildings/DevilEffect.h"
#include "game/buildings/PoisonEffect.h"
#include "game/buildings/StageInfo.h"
#include "game/buildings/ThemeContent.h"
#include "tests/game/buildings/BuildingFixture.h"

namespace buildings_test {
namespace {

// The fixture listens to the break effects' Played event and keeps the names it hears, so a test
// can check sounds by name and order without any audio. Tests call Start when they need themes.
// Effects can also be added to bare objects without it.
class StageThemeTest : public BuildingTest {
 protected:
  // The camera is made here, before a test calls Start, so that it already exists when a theme
  // wakes and sets the background colour.
  void SetUp() override {
    BuildingTest::SetUp();
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<eng::Camera>();
    // The handler captures this fixture, so the token is kept for TearDown to remove it. Names are
    // copied into strings because a string_view owns nothing.
    token_ = FloorBreakEffect::Played().Subscribe([this](std::string_view name) { sounds.emplace_back(name); });
  }
  void TearDown() override {
    // Played() is static and does not belong to the fixture, while the handler holds a pointer to
    // it. It must be removed before the fixture is gone, or a later sound would write into a dead
    // object.
    FloorBreakEffect::Played().Unsubscribe(token_);
    BuildingTest::TearDown();
  }
  // The stage number is stored before the manager is built, because the run begins at the stage
  // found there: Start(2) opens at BUILDINGLEVEL 21.
  BuildingManager* Start(int stage) {
    PlayerInfo::GetOrCreate()->selectStageNum = stage;
    return BuildBuildingManager()->GetComponent<BuildingManager>();
  }
  // Every particle system of every theme that has woken, by "<stage>/<field>".
  static std::map<std::string, eng::ParticleSystem*> AllParticles() {
    // The stage is part of the key because field names recur between themes: "boss" and "level01"
    // each occur in several. Themes that have not woken have no Instance and add nothing, so take
    // the map after the last NextBackGround a test needs. The pointers do not keep the systems
    // alive.
    std::map<std::string, eng::ParticleSystem*> out;
    const auto& themes = BuildingTemplates::Themes().themes;
    for (std::size_t stage = 0; stage < themes.size(); ++stage)
      if (StageInfo* theme = StageInfo::Instance(themes[stage].name))
        for (const auto& p : theme->particles) out[std::to_string(stage) + "/" + p.name] = p.system.get();
    return out;
  }
  // The family member `name` on `go`, as a floor template puts it there.
  static FloorBreakEffect* AddMember(eng::GameObject* go, std::string_view name) {
    // An unknown name gives nullptr instead of a component, which lets callers assert on the name
    // in their table.
    const BreakEffectDef* def = BuildingTemplates::Themes().FindBreakEffect(name);
    return def ? BreakEffectCatalog::Add(go, *def) : nullptr;
  }

  eng::Camera* camera = nullptr;
  // Names in the order played. Tests clear it before the calls they want to check.
  std::vector<std::string> sounds;

 private:
  eng::Event<std::string_view>::Token token_ = 0;
};

// Walks one run through the six stages and calls the seven spawn methods on the current theme,
// comparing the newest building with the table.
TEST_F(StageThemeTest, EverySpawnSlotCreatesItsThemesTemplateSixteenAboveTheHero) {
  // Rows are stages. Columns follow the order of ops below: normal and special in turn, three
  // times, then the boss. The last two rows are identical, so only the theme name put in front
  // tells those templates apart.
  const char* slots[6][7] = {
      {"woodBuildingSrc", "slimeSrc", "wood2BuildingSrc", "slimeSrc", "wood3BuildingSrc", "flowerSrc", "bossRoseSrc"},
      {"fish01Src", "fuguSrc", "fish02Src", "squidSrc", "fish03Src", "whaleSrc", "bossSrc"},
      {"cloud01Src", "birdSrc", "cloud02Src", "wingSlimeSrc", "cloud03Src", "rocketSrc", "bossSrc"},
      {"cactus01Src", "ammoSrc", "cactus02Src", "cobraSrc", "cactus03Src", "scorpionSrc", "bossSrc"},
      {"level01Src", "type01Src", "level02Src", "type02Src", "level03Src", "type03Src", "bossSrc"},
      {"level01Src", "type01Src", "level02Src", "type02Src", "level03Src", "type03Src", "bossSrc"},
  };
  BuildingManager* bm = Start(0);
  for (int stage = 0; stage < 6; ++stage) {
    // Fetched again on each pass, because NextBackGround at the end of the loop changes the
    // current theme.
    StageInfo* theme = bm->selectStageInfo();
    ASSERT_NE(theme, nullptr) << stage;
    // This order must match the table's columns, since one slot index reads both.
    void (StageInfo::*ops[7])() = {&StageInfo::SpawnFirstNormal,  &StageInfo::SpawnFirstSpecial,
                                   &StageInfo::SpawnSecondNormal, &StageInfo::SpawnSecondSpecial,
                                   &StageInfo::SpawnThirdNormal,  &StageInfo::SpawnThirdSpecial,
                                   &StageInfo::SpawnBoss};
    for (int slot = 0; slot < 7; ++slot) {
      (theme->*ops[slot])();
      ASSERT_FALSE(bm->spawnBuildingList.empty());
      Building* b = bm->spawnBuildingList.back().get();
      EXPECT_EQ(b->templateName, std::string(BuildingTemplates::ThemeName(stage)) + "/" + slots[stage][slot]);
      // The y expected is -2.9 + 16, about 13.1, for bosses and ordinary buildings alike.
      EXPECT_EQ(b->transform()->position(), (eng::Vec3{0, -2.9f + 16, 0}));
      EXPECT_EQ(b->myBuildingType == EBuilding::BOSS, slot == 6) << b->templateName;
      eng::Destroy(b->gameObject());
      // Emptied so that the next slot's check for a non-empty list cannot be met by this building.
      bm->spawnBuildingList.clear();
    }
    // Checked before the background moves on, while this theme is still the one that coloured the
    // camera last.
    EXPECT_EQ(camera->backgroundColor(), theme->bgColor) << "the enabled theme colours the camera";
    bm->NextBackGround();
  }
}

// Starts in the middle of the stage list and follows which themes have an Instance: none for the
// stages skipped, one for the starting stage, one more after a step, and none once the manager is
// destroyed.
TEST_F(StageThemeTest, ARunFromStageTwoWakesOnlyTheSkyTheme) {
  BuildingManager* bm = Start(2);
  EXPECT_EQ(StageInfo::Instance("StageForestInfo"), nullptr);
  EXPECT_EQ(StageInfo::Instance("StageDeepSeatInfo"), nullptr);
  ASSERT_NE(StageInfo::Instance("StageSkyInfo"), nullptr);
  EXPECT_EQ(bm->selectStageInfo(), StageInfo::Instance("StageSkyInfo"));
  // Stage 2 opens at 2 * 10 + 1 = 21.
  EXPECT_EQ(bm->BUILDINGLEVEL(), 21);
  bm->NextBackGround();
  EXPECT_NE(StageInfo::Instance("StageSkyInfo"), nullptr) << "a theme stays reachable once its stage has run";
  ASSERT_NE(StageInfo::Instance("StageDesertInfo"), nullptr);
  EXPECT_EQ(bm->selectStageInfo(), StageInfo::Instance("StageDesertInfo"));

  // A forest floor's burst has no theme to go to: nothing shows, nothing fails.
  eng::GameObject* go = eng::GameObject::Create("Floor");
  // WoodEffect bursts a system of the forest theme, which this run never woke, so the effect has
  // to cope with a missing theme.
  FloorBreakEffect* wood = AddMember(go, "WoodEffect");
  ASSERT_NE(wood, nullptr);
  wood->BrokenEffect();
  for (const auto& [name, ps] : AllParticles()) EXPECT_EQ(ps->particleCount(), 0) << name;

  // The themes are scene-bound: gone with their backgrounds.
  eng::Destroy(bm->gameObject());
  // One frame lets the destruction take effect before the instances are looked up.
  Frames(1);
  EXPECT_EQ(StageInfo::Instance("StageSkyInfo"), nullptr);
  EXPECT_EQ(StageInfo::Instance("StageDesertInfo"), nullptr);
}

// Runs the table of break effects over a run in which all six themes are awake. For each row it
// checks the particles of one burst, then the three sounds, and at the end that no family member
// lacks a row.
TEST_F(StageThemeTest, EveryMemberBurstsItsThemesParticlesAndPlaysItsSoundSet) {
  // Hard expects wood_break1 and wood_hit1. Soft expects slime_break and forest_mushroom_hit.
  // SoftIron differs from Soft only in its hit, stage_iron_hit. The landing sound is the same for
  // all three.
  enum Set { Hard, Soft, SoftIron };
  struct Member {
    const char* name;
    // Stage and field together form the key into the particle map: 1 and "fish01" give "1/fish01".
    int stage;
    const char* field;
    // Particles alive in that system straight after a single burst.
    int count;
    Set sounds;
  };
  const Member members[] = {
      {"WoodEffect", 0, "woodParticle", 22, Hard},
      {"WoodEffect2", 0, "woodParticle2", 22, Hard},
      {"WoodEffect3", 0, "woodParticle3", 22, Hard},
      {"FlowerEffect", 0, "flowerParticle", 8, Soft},
      {"FlowerBigEffect", 0, "flowerBigParticle", 14, Soft},
      {"FlowerBossEffect", 0, "flowerBossParticle", 22, Soft},
      {"MushroomEffect", 0, "mushroomParticle", 6, Soft},
      {"SlimeBigEffect", 0, "slimeBigParticle", 14, Soft},
      {"SlimeSmallEffect", 0, "slimeSmallParticle", 14, Soft},
      {"MushroomIronEffect", 0, "ironMushroomParticle", 6, SoftIron},
      {"FishEffect", 1, "fish01", 14, Hard},
      {"Fish2Effect", 1, "fish02", 14, Hard},
      {"Fish3Effect", 1, "fish03", 14, Hard},
      {"FuguEffect", 1, "fugu01", 14, Soft},
      {"Fugu2Effect", 1, "fugu02", 14, Soft},
      {"SquidEffect", 1, "squid01", 14, Soft},
      {"Squid2Effect", 1, "squid02", 14, Soft},
      {"WhaleEffect", 1, "whale01", 14, Soft},
      {"Whale2Effect", 1, "whale02", 14, Soft},
      {"SubmarineEffect", 1, "boss", 22, Soft},
      {"CloudEffect", 2, "cloud01", 14, Soft},
      {"Cloud2Effect", 2, "cloud02", 14, Soft},
      {"Cloud3Effect", 2, "cloud03", 14, Soft},
      {"BirdEffect", 2, "bird01", 14, Soft},
      {"Bird2Effect", 2, "bird02", 14, Soft},
      {"WingSlimeEffect", 2, "wingSlime01", 14, Soft},
      {"WingSlime2Effect", 2, "wingSlime02", 14, Soft},
      {"RocketEffect", 2, "rocket01", 14, Soft},
      {"Rocket2Effect", 2, "rocket02", 14, Soft},
      {"EagleEffect", 2, "boss", 22, Soft},
      {"CactusEffect", 3, "cactus01", 14, Soft},
      {"Cactus2Effect", 3, "cactus02", 14, Soft},
      {"Cactus3Effect", 3, "cactus03", 14, Soft},
      {"AmmoniteEffect", 3, "ammo01", 14, Soft},
      {"Ammonite2Effect", 3, "ammo02", 14, Soft},
      {"CobraEffect", 3, "cobra01", 14, Soft},
      {"Cobra2Effect", 3, "cobra02", 14, Soft},
      {"ScorpionEffect", 3, "scorpion01", 14, Soft},
      {"Scorpion2Effect", 3, "scorpion02", 14, Soft},
      {"SphinxEffect", 3, "boss", 22, Soft},
      {"Gear1Effect", 4, "level01", 14, Hard},
      {"Gear2Effect", 4, "level02", 14, Hard},
      {"Gear3Effect", 4, "level03", 14, Hard},
      {"Clock1Effect", 4, "type01", 14, Hard},
      {"Clock2Effect", 4, "type01_2", 14, Hard},
      {"Car1Effect", 4, "type02", 14, Hard},
      {"Car2Effect", 4, "type02_2", 14, Hard},
      {"AirShip1Effect", 4, "type03", 14, Hard},
      {"AirShip2Effect", 4, "type03_2", 14, Hard},
      {"TrainEffect", 4, "boss", 22, Hard},
      {"Skull1Effect", 5, "level01", 14, Hard},
      {"Skull2Effect", 5, "level02", 14, Hard},
      {"Skull3Effect", 5, "level03", 14, Hard},
      {"Stone1Effect", 5, "type01", 14, Hard},
      {"Stone2Effect", 5, "type01_2", 14, Hard},
      {"Eye1Effect", 5, "type02", 14, Hard},
      {"Eye2Effect", 5, "type02_2", 14, Hard},
      {"Spider1Effect", 5, "type03", 14, Hard},
      {"Spider2Effect", 5, "type03_2", 14, Hard},
      {"FloorBreakEffect", 0, "woodParticle", 22, Soft},
  };
  BuildingManager* bm = Start(0);
  // Five steps from stage 0 reach stage 5, so all six themes have woken before the particle map is
  // taken.
  for (int i = 0; i < 5; ++i) bm->NextBackGround();
  std::map<std::string, eng::ParticleSystem*> particles = AllParticles();
  ASSERT_EQ(particles.size(), 60u) << "every theme has woken";

  std::set<std::string> covered;
  for (const Member& m : members) {
    eng::GameObject* go = eng::GameObject::Create(m.name);
    // A height other than zero shows that the burst moves its system to the floor rather than
    // leaving it at the origin.
    go->transform()->SetPosition({0, 1.5f, 0});
    FloorBreakEffect* fx = AddMember(go, m.name);
    ASSERT_NE(fx, nullptr) << m.name;
    covered.insert(m.name);
    // Clears all systems, not just this row's, because the total below counts them all and would
    // include the previous member's burst.
    for (auto& [name, ps] : particles) ps->Clear();
    fx->BrokenEffect();
    const std::string key = std::to_string(m.stage) + "/" + m.field;
    EXPECT_EQ(particles.at(key)->particleCount(), m.count) << m.name;
    EXPECT_EQ(particles.at(key)->transform()->position(), (eng::Vec3{0, 1.5f, 0})) << m.name;
    int total = 0;
    for (auto& [name, ps] : particles) total += ps->particleCount();
    // With the row's own system already at m.count, an equal total proves that the other systems
    // emitted nothing.
    EXPECT_EQ(total, m.count) << m.name << ": one burst, on its own system";

    sounds.clear();
    fx->BrokenSound();
    fx->HitSound();
    fx->OnGroundSound();
    // Asserted, not expected, because the three indexed reads below need exactly these entries:
    // break, hit, landing.
    ASSERT_EQ(sounds.size(), 3u) << m.name;
    if (m.sounds == Hard) {
      EXPECT_EQ(sounds[0], "wood_break1") << m.name;
      EXPECT_EQ(sounds[1], "wood_hit1") << m.name;
    } else if (std::string(m.name) == "FloorBreakEffect") {
      // The base picks its break sound at random, so either name passes. Its row is marked Soft
      // for the hit sound's sake.
      EXPECT_TRUE(sounds[0] == "wood_break1" || sounds[0] == "wood_break2");
      EXPECT_EQ(sounds[1], "forest_mushroom_hit");
    } else {
      EXPECT_EQ(sounds[0], "slime_break") << m.name;
      EXPECT_EQ(sounds[1], m.sounds == SoftIron ? "stage_iron_hit" : "forest_mushroom_hit") << m.name;
    }
    EXPECT_EQ(sounds[2], "building_down") << m.name;
  }
  const auto& family = BuildingTemplates::Themes().breakEffects;
  for (const BreakEffectDef& def : family) {
    // These three have no theme particles to list: the first two bring bursts of their own and the
    // item box bursts nothing.
    if (def.name == "DevilEffect" || def.name == "PoisonEffect" || def.name == "ItemEffect") continue;
    EXPECT_TRUE(covered.contains(def.name)) << def.name << " has no row above";
  }
  // The 60 rows and the three exceptions make 63. A new member changes this number and also needs
  // a row.
  EXPECT_EQ(family.size(), 63u) << "the base and its 62 members";
}

TEST_F(StageThemeTest, TheBaseBreakSoundAlternatesAtRandomAndTheItemBoxKeepsIt) {
  eng::GameObject* go = eng::GameObject::Create("Floor");
  FloorBreakEffect* base = AddMember(go, "FloorBreakEffect");
  FloorBreakEffect* item = AddMember(eng::GameObject::Create("Box"), "ItemEffect");
  ASSERT_TRUE(base && item);
  std::map<std::string, int> heard;
  // Odd turns use the base and even turns the item box, 100 each, counted together.
  for (int i = 0; i < 200; ++i) {
    sounds.clear();
    (i % 2 ? base : item)->BrokenSound();
    ++heard[sounds.at(0)];
  }
  // The size is checked first because heard[...] below would insert a missing name.
  EXPECT_EQ(heard.size(), 2u);
  // An even choice gives about 100 of 200, with a spread near 7, so 70 leaves ample room for
  // chance. If one of the two objects stuck to a single sound, the split would be near 150 to 50
  // and fail.
  EXPECT_GT(heard["wood_break1"], 70);
  EXPECT_GT(heard["wood_break2"], 70);

  // Sounds needed no theme, but the burst check does: without a manager there would be no systems
  // to count.
  BuildingManager* bm = Start(0);
  (void)bm;
  auto particles = AllParticles();
  item->BrokenEffect();
  for (const auto& [name, ps] : particles) EXPECT_EQ(ps->particleCount(), 0) << "the box bursts nothing: " << name;
}

TEST_F(StageThemeTest, PoisonAndDevilEffectsBringTheirOwnBursts) {
  int made = 0;
  // Stands in for both effects' burst templates and counts how often it is instantiated. It refers
  // to the local counter, so it must not be used after this test.
  eng::Template burst = [&made] {
    ++made;
    return eng::GameObject::Create("Burst");
  };
  // The cast gives nullptr if the catalog adds a plain FloorBreakEffect, so the assertion below
  // checks the class as well as the name.
  auto* poison = dynamic_cast<PoisonEffect*>(AddMember(eng::GameObject::Create("Bomb"), "PoisonEffect"));
  auto* devil = dynamic_cast<DevilEffect*>(AddMember(eng::GameObject::Create("Devil"), "DevilEffect"));
  ASSERT_TRUE(poison && devil) << "the two members with bursts of their own are their own classes";
  poison->tempParticle = burst;
  devil->effect = burst;
  poison->BrokenEffect();
  devil->BrokenEffect();
  EXPECT_EQ(made, 2);
  sounds.clear();
  poison->BrokenSound();
  poison->HitSound();
  devil->BrokenSound();
  devil->HitSound();
  // Four calls are to yield just these three names, in this order.
  EXPECT_EQ(sounds, (std::vector<std::string>{"poison_explosion", "wood_break1", "wood_hit1"}));
}

TEST_F(StageThemeTest, TheForestsLeavesFollowTheVine) {
  Start(0);
  StageInfo* forest = StageInfo::Instance("StageForestInfo");
  ASSERT_NE(forest, nullptr);
  // Position, direction and scale, each read back below from the leaf system.
  forest->VineParticle({2.8f, -3, 0}, {-1, 0, 0}, 0.5f);
  eng::ParticleSystem* leaves = forest->Particle("vineLeafEffectParticle");
  ASSERT_NE(leaves, nullptr);
  EXPECT_EQ(leaves->particleCount(), StageInfo::kVineEmitCount);
  EXPECT_EQ(leaves->transform()->position(), (eng::Vec3{2.8f, -3, 0}));
  // Turning up, (0, 1), by 90 degrees counterclockwise gives (-1, 0), the direction passed in.
  EXPECT_NEAR(leaves->transform()->rotation(), 90, 1e-3f) << "its up axis turned to point left";
  EXPECT_EQ(leaves->transform()->localScale(), (eng::Vec3{0.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace buildings_test
