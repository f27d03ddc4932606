// The hero's gear and looks: the weapon's damage with the inventory bonus and its gauge size by tier,
// equipping the inventory's weapon, pet bonuses, the white flash and blink, the dressed rig, and the
// effect preview tool.
#include <fstream>

#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/content/ContentError.h"
#include "game/content/DataManager.h"
#include "game/play/EffectPreview.h"
#include "game/play/GameManagerd.h"
#include "game/play/HeroRig.h"
#include "game/save/InventoryManager.h"
#include "tests/game/play/PlayFixture.h"

namespace play_test {
namespace {

// Changes the hero's gear or look and reads back the resulting fields, sprites, materials and
// animator states, stepping frames where a change takes time. The inventory path starts with a
// DataManager filled by GameTables::Load and ends in the equipped weapon's damage, gauge and
// sprite. White effects are read through the shared material's flash amount. The last two tests
// leave the hero aside and work the preview tool GameManagerd, first with two hand-picked
// templates and then as BuildEffectPreview sets it up.
class HeroGearTest : public PlayTest {
 protected:
  // Reads the first renderer as a sample for the whole body; the loop at the end of
  // FlashAndBlinkRunOnRealTime checks the others too.
  float Flash() const { return hero->spriteRenderers.front()->sharedMaterial()->GetFloat(eng::Material::kFlashAmount); }
};

TEST_F(HeroGearTest, TheGaugeSizeFollowsTheTierAndNobleKeepsItsOwn) {
  struct Case {
    EObjectClass tier;
    float gauge;
  };
  const Case cases[] = {{EObjectClass::C, 60},
                        {EObjectClass::B, 50},
                        {EObjectClass::A, 40},
                        {EObjectClass::S, 30},
                        {EObjectClass::NOBLE, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.tier));
    WeaponBase* w = hero->myWeapon.get();
    // Set again before each case: tiers C to S replace the 45 with their own size, while NOBLE
    // passes because it leaves the value as it found it.
    w->skillGauge = 45;
    MyWeaponData d;
    d.baseData.weaponClass = c.tier;
    d.baseData.weaponDefaultDamage = 10;
    d.Level = 1;
    w->SetWeaponBaseData(d);
    EXPECT_EQ(w->skillGauge, c.gauge);
  }
}

TEST_F(HeroGearTest, EquippingTheInventorysWeaponAddsTheBonusOfEveryOwnedWeapon) {
  eng::GameObject::Create("DataManager")->AddComponent<DataManager>(GameTables::Load());
  InventoryManager* inv = InventoryManager::GetOrCreate();
  ASSERT_NE(inv->myData, nullptr);
  // Two more weapons owned and levelled: the bonus is the sum of their bonus percents.
  inv->AddNewWeapon(EWeapon::AXE_01, 1);
  inv->GetWeaponData(EWeapon::AXE_01)->Level = 6;
  inv->GetWeaponData(EWeapon::SWORD_01)->Level = 3;
  const int bonus = inv->GetBonusPercent();
  // With a bonus of 0 the damage check below would hold even if the bonus were never added.
  ASSERT_GT(bonus, 0);
  ASSERT_TRUE(EquipSelectedWeapon(hero));
  const MyWeaponData* sword = inv->GetWeaponData(EWeapon::SWORD_01);
  const BigInteger d = sword->Damage();
  // Multiplying before dividing keeps the precision of whole numbers: damage 150 with a bonus of 5
  // gives 750 / 100 = 7, so 157, where dividing first would give only 155.
  EXPECT_EQ(hero->MyDamage(), d + d * BigInteger(bonus) / 100);
  // Owning the axe as well does not change the selection: the sword is still the one equipped.
  EXPECT_EQ(hero->myWeapon->weaponData.baseData.weaponKey, EWeapon::SWORD_01);
  EXPECT_EQ(hero->myWeapon->skillGauge, WeaponBase::GaugeSizeFor(sword->baseData.weaponClass, 0));
  ASSERT_NE(hero->myWeapon->spriteRenderer, nullptr);
  ASSERT_NE(hero->myWeapon->spriteRenderer->sprite(), nullptr);
  EXPECT_EQ(hero->myWeapon->spriteRenderer->sprite()->name, sword->baseData.weaponSprite);
}

TEST_F(HeroGearTest, AHeroWithoutAWeaponTakesTheInventorysOneWhenTheSceneStarts) {
  eng::GameObject::Create("DataManager")->AddComponent<DataManager>(GameTables::Load());
  Frames(1);
  eng::GameObject* other = BuildHero(nullptr, HeroLook{});
  WeaponBase* weapon = other->GetComponentInChildren<WeaponBase>();
  // Building the hero does not equip him yet; the weapon arrives during the next frame, so its
  // damage should not be relied on straight after BuildHero.
  EXPECT_FALSE(weapon->IsEquipped());
  Frames(1);
  ASSERT_TRUE(weapon->IsEquipped());
  EXPECT_EQ(weapon->weaponData.baseData.weaponKey, EWeapon::SWORD_01);
  EXPECT_GT(weapon->MyDamage(), 0);
}

TEST_F(HeroGearTest, PetDataSetsEachBonusAndALaterAbilityOfAKindWins) {
  hero->petGoldBonus = 0.9f;  // from an earlier pet: cleared
  PetData pet;
  // Abilities and values pair up by index. ATTACKPOWER stands at index 0 with 0.1 and again at
  // index 3 with 0.4, so 0.4 remains; no entry gives gold, so the old 0.9 must fall to 0.
  pet.petAbilitys = {EPetAbility::ATTACKPOWER, EPetAbility::CRITICAL, EPetAbility::SHIELDCOOLTIME,
                     EPetAbility::ATTACKPOWER, EPetAbility::BONUSHEART};
  pet.petAbilityValues = {0.1f, 15, 0.3f, 0.4f, 1};
  hero->SetPetData(pet);
  // Needs a tolerance because 0.4f is not exactly the double 0.4.
  EXPECT_NEAR(hero->petAttackPowerPercent, 0.4, 1e-6);
  EXPECT_FLOAT_EQ(hero->petCriticalPercent, 15);
  EXPECT_FLOAT_EQ(hero->petShieldCoolTime, 0.3f);
  EXPECT_EQ(hero->petGoldBonus, 0);
  EXPECT_NE(hero->petBonusHeart, 0);
  EXPECT_EQ(hero->myPetData, pet);
}

TEST_F(HeroGearTest, FlashAndBlinkRunOnRealTime) {
  eng::Time::SetTimeScale(0);
  hero->CharacterFlash();
  EXPECT_FLOAT_EQ(Flash(), 1);
  // The flash fades evenly from 1, so half is left after 0.65 s; the 0.7 s that follow carry it
  // past its end.
  Seconds(0.65);
  EXPECT_NEAR(Flash(), 0.5f, 0.03f);
  Seconds(0.7);
  EXPECT_EQ(Flash(), 0);

  hero->CharacterBlink();
  EXPECT_TRUE(hero->lightningPaGicPaGicObj->activeSelf());
  // The blink swings from 1 down to 0 and back once a second, so quarter-second steps read 0.5, 0,
  // 0.5 and 1.
  Seconds(0.25);
  EXPECT_NEAR(Flash(), 0.5f, 0.05f);
  Seconds(0.25);
  EXPECT_NEAR(Flash(), 0, 0.05f);
  Seconds(0.25);
  EXPECT_NEAR(Flash(), 0.5f, 0.05f);
  Seconds(0.25);
  EXPECT_NEAR(Flash(), 1, 0.05f);
  hero->StopCharacterBlink();
  EXPECT_FALSE(hero->lightningPaGicPaGicObj->activeSelf());
  EXPECT_EQ(Flash(), 0);
  // Time passes after the stop to show that the blink has really ended and does not write the
  // flash amount again.
  Seconds(0.3);
  EXPECT_EQ(Flash(), 0);
  hero->SetCharacterWhite(1);
  for (auto& r : hero->spriteRenderers) EXPECT_EQ(r->sharedMaterial()->GetFloat(eng::Material::kFlashAmount), 1);
}

TEST_F(HeroGearTest, TheRigIsDressedByTheLookAndAnimatedByName) {
  eng::GameObject* h2 = BuildHero(nullptr, HeroLook{.head = ECostumeHead::ANUBIS, .hat = ECostumeHat::SANTA});
  eng::Transform* model = h2->transform()->Find("Model");
  ASSERT_NE(model, nullptr);
  // PathOf gives the path below "Model", not below the hero's root, so the search has to start at
  // the model.
  eng::Transform* head = model->Find(HeroRig::Default().PathOf("head"));
  ASSERT_NE(head, nullptr);
  const eng::Sprite* s = head->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->name, "costume/head/ANUBIS/head");
  EXPECT_EQ(HeroLook{}.SpriteFor("hat"), "") << "no hat by default";
  // Body parts are grouped by garment: a foot takes its sprite from the pants and an elbow from
  // the clothes, each "Normal" in a default look.
  EXPECT_EQ(HeroLook{}.SpriteFor("left_foot"), "costume/pants/Normal/left_foot");
  EXPECT_EQ(HeroLook{}.SpriteFor("right_elbow"), "costume/clothes/Normal/right_elbow");
  auto* anim = model->gameObject()->GetComponent<eng::Animator>();
  for (const char* state : {"Idle", "JumpReady", "Air", "Landing", "Attack", "Shield", "Dance"})
    EXPECT_TRUE(anim->HasState(0, state)) << state;
  EXPECT_EQ(HeroRig::Default().PathOf("weapon"), "butt/body/right_arm/right_elbow/right_hand/weapon");
}

TEST_F(HeroGearTest, AnAttackPlaysTheStrikeAndTheHeroDancesOnRequest) {
  hero->Attack();
  Frames(3);
  // Three frames in, the animator may still be blending into the strike, so "Attack" counts as
  // either the current or the next state.
  EXPECT_TRUE(body->anim->GetCurrentStateInfo().IsName("Attack") || body->anim->GetNextStateInfo().IsName("Attack"));
  Seconds(0.5);
  EXPECT_TRUE(body->anim->GetCurrentStateInfo().IsName("Idle"));
  body->CharacterDance();
  Frames(1);
  EXPECT_TRUE(body->anim->GetCurrentStateInfo().IsName("Dance"));
}

TEST_F(HeroGearTest, ABrokenRigFileIsReportedWithItsEntry) {
  const auto dir = std::filesystem::temp_directory_path();
  struct Case {
    const char* text;
    const char* says;
  };
  // The first text names a parent, "body", that is not in its list, so the message must point to
  // parts[0]; the other two have no entry to point to.
  const Case cases[] = {
      {"{\"parts\":[{\"name\":\"arm\",\"parent\":\"body\",\"offset\":[0,0],\"order\":1}]}", "parts[0]"},
      {"{\"parts\":[]}", "no parts"},
      {"not json", "not valid JSON"},
  };
  for (const Case& c : cases) {
    const auto file = dir / "stormfang_rig_test.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << c.text;
    try {
      HeroRig::Load(file);
      // Reached only when Load returns normally, which means a broken file was taken as good.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    std::filesystem::remove(file);
  }
}

TEST_F(HeroGearTest, ThePreviewToolStepsThroughItsTemplatesAndWraps) {
  eng::GameObject* g = eng::GameObject::Create("Preview");
  auto* d = g->AddComponent<GameManagerd>();
  d->fx_prefabs = {{"hit", PlayTemplates::Get("play/hitSrc")}, {"warning", PlayTemplates::Get("play/warningObj")}};
  EXPECT_EQ(d->Label(), "[1] hit");
  // Labels count from 1 while index_fx counts from 0. Stepping back from the first entry wraps to
  // the last, and Next from there wraps to the first.
  d->Previous();
  EXPECT_EQ(d->Label(), "[2] warning");
  d->Next();
  EXPECT_EQ(d->Label(), "[1] hit");
  eng::GameObject* bg = eng::GameObject::Create("BG");
  // The background spans -10 to 10 on both axes, so the click at (3, 3) lies inside both
  // colliders, while the one at (-2, 1) touches only the background and spawns the current
  // template there.
  bg->AddComponent<eng::BoxCollider2D>(eng::Vec2{20, 20});
  eng::GameObject* arrow = eng::GameObject::Create("UI-arrow-right");
  arrow->transform()->SetPosition({3, 3, 0});
  arrow->AddComponent<eng::BoxCollider2D>(eng::Vec2{1, 1});
  d->ClickAt({3, 3});
  EXPECT_EQ(d->index_fx, 1) << "the arrow takes the click over the background";
  d->ClickAt({-2, 1});
  eng::GameObject* spawned = eng::GameObject::Find("Warning");
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->transform()->position(), (eng::Vec3{-2, 1, 0}));
}

TEST_F(HeroGearTest, ThePreviewSceneListsEveryEffectAndStepsByKey) {
  auto* d = BuildEffectPreview()->GetComponent<GameManagerd>();
  Frames(1);
  ASSERT_EQ(d->fx_prefabs.size(), 15u);
  for (const PreviewTemplate& t : d->fx_prefabs) EXPECT_TRUE(t.make) << t.name;
  EXPECT_EQ(d->text_fx_name->text(), "[1] hitSrc");
  // The key is held for one frame and then released, so it counts as a single step: back from
  // entry 1, wrapping to entry 15.
  eng::Input::InjectKey("z", true);
  Frames(1);
  eng::Input::InjectKey("z", false);
  Frames(1);
  EXPECT_EQ(d->text_fx_name->text(), "[15] hitParticle03Src");
  EXPECT_GT(eng::GameObject::Find("UI-arrow-left")->transform()->localScale().x, 1) << "the arrow was sent Go";
  // Space spawns the entry now selected, number 15; the object it makes is called "Lightning2",
  // not by the template's name.
  eng::Input::InjectKey("Space", true);
  Frames(1);
  EXPECT_NE(eng::GameObject::Find("Lightning2"), nullptr);
}

}  // namespace
}  // namespace play_test
