// DataManager as a scene singleton: it fills its maps when created in a scene, survives scene
// loads, and a second copy removes itself.
#include "engine/core/SceneManager.h"
#include "game/content/ContentError.h"
#include "game/content/DataManager.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/game/content/ContentFixture.h"

namespace content_test {
namespace {

class DataManagerTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    eng::SceneManager::AddScene(0, "Boot", [] {});
    eng::SceneManager::AddScene(1, "MainUI", [] {});
    eng::SceneManager::LoadSceneImmediate(0);
  }
  // Loads the default content and changes the sword's damage, so a test can tell by the number
  // whose tables it is reading. Only the list is changed; the value reaches GetWeaponData because
  // DataManager fills its maps when it awakes.
  static GameTables Fixture(int swordDamage) {
    GameTables t = GameTables::Load();
    t.weaponDataList.front().weaponDefaultDamage = swordDamage;
    return t;
  }
};

TEST_F(DataManagerTest, FillsItsMapsWhenCreatedInTheScene) {
  engine.BeginConstruction();  // as inside a template: Awake waits for the whole tree
  auto* dm = eng::GameObject::Create("DataManager")->AddComponent<DataManager>(Fixture(33));
  // Awake has not run yet, so there is no instance, and the lists are present while the maps are
  // still empty.
  EXPECT_EQ(DataManager::Instance(), nullptr);
  EXPECT_TRUE(dm->weaponDataBase.empty()) << "the maps start empty";
  EXPECT_EQ(dm->weaponDataList.size(), 17u);
  engine.EndConstruction();

  EXPECT_EQ(DataManager::Instance(), dm);
  EXPECT_EQ(dm->GetWeaponData(EWeapon::SWORD_01).weaponDefaultDamage, 33);
  EXPECT_EQ(dm->GetPetData(EPet::PEGASUS).key, EPet::PEGASUS);
  EXPECT_EQ(dm->gameObject()->scene(), &engine.PersistentScene()) << "survives scene changes";

  eng::SceneManager::LoadSceneImmediate(1);
  Frames(1);
  EXPECT_EQ(DataManager::Instance(), dm);
  EXPECT_TRUE(dm->IsAlive());
}

TEST_F(DataManagerTest, ASecondCopyRemovesItselfAndLeavesTheFirst) {
  auto* first = eng::GameObject::Create("first")->AddComponent<DataManager>(Fixture(11));
  auto* secondObj = eng::GameObject::Create("second");
  // No construction is open here, so AddComponent awakes the second copy at once and its object is
  // already destroyed when the call returns. Damage 11 against 22 shows that the first one's data
  // stays in use.
  secondObj->AddComponent<DataManager>(Fixture(22));
  EXPECT_FALSE(secondObj->IsAlive()) << "destroyed at once";
  Frames(1);
  EXPECT_EQ(DataManager::Instance(), first);
  EXPECT_EQ(DataManager::Instance()->GetWeaponData(EWeapon::SWORD_01).weaponDefaultDamage, 11);
  EXPECT_EQ(eng::GameObject::Find("second"), nullptr);

  eng::Destroy(first->gameObject());
  Frames(1);
  EXPECT_EQ(DataManager::Instance(), nullptr) << "no dangling instance once it is gone";
}

TEST_F(DataManagerTest, WithoutListsItLoadsTheContentFolder) {
  auto* dm = eng::GameObject::Create("DataManager")->AddComponent<DataManager>();
  EXPECT_EQ(dm->GetWeaponData(EWeapon::STORMFANG).weaponClass, EObjectClass::NOBLE);
  // The loader does not demand a row for every costume, as the fixture with two heads shows, so
  // this checks separately that the default content has the full number.
  EXPECT_EQ(dm->costumeHeadDataList.size(), static_cast<std::size_t>(ECostumeHead::END));
}

class DataManagerFolderTest : public ContentFolderTest {
 protected:
  void TearDown() override {
    // Scenes are registered through static calls and not on the test's local engine, so they are
    // cleared here for the next test.
    eng::SceneManager::ClearScenes();
    ContentFolderTest::TearDown();
  }
};

TEST_F(DataManagerFolderTest, BrokenContentThrowsFromAwake) {
  eng::Engine engine;
  eng::SceneManager::AddScene(0, "Boot", [] {});
  eng::SceneManager::LoadSceneImmediate(0);
  Content c = MinimalContent();
  // Takes away DRAGON, the first pet row, which the message must then name.
  c.pets().erase(c.pets().begin());
  Write(c);
  eng::GameObject* g = eng::GameObject::Create("DataManager");
  g->SetActive(false);  // configure before it awakes
  auto* dm = g->AddComponent<DataManager>();
  dm->contentFolder = Folder();
  try {
    // Called directly, so that the exception reaches this try block.
    dm->Awake();
    ADD_FAILURE() << "no error";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("pets.json: pets: no row for DRAGON"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace content_test
