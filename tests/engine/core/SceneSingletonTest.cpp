// Singleton behaviours: what a second copy does under each policy, an instance that reads as gone
// the moment it is destroyed, and services that create themselves once, at once, and survive loads.
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/ServiceSingleton.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

// Checks which copy ends up as the registered instance when several copies of a behaviour wake,
// and how a service that creates itself comes up. Single registers from Awake and keeps the
// answer, so a test makes copies with Make and compares Instance() with the copy it expects. Each
// policy argument gives a separate Single type, so the Replace, KeepFirst and DestroyNew cases do
// not disturb one another. Service goes through BringUp instead and counts its Init runs, both per
// object and over all objects.
template <ESingletonDuplicate D>
struct Single : Behaviour, SceneSingleton<Single<D>, D> {
  bool registered = false;
  // The base class depends on D, so without this-> the compiler would not look for
  // RegisterInstance there.
  void Awake() override { registered = this->RegisterInstance(); }
};

class Singletons : public EngineTest {
 protected:
  template <ESingletonDuplicate D>
  Single<D>* Make(const char* name) {
    // Outside a construction Awake has run by the time this returns, so the tests can check
    // registration without stepping a frame.
    return GameObject::Create(name)->AddComponent<Single<D>>();
  }
};

TEST_F(Singletons, ASecondCopyFollowsItsClasssPolicy) {
  auto* r1 = Make<ESingletonDuplicate::Replace>("r1");
  auto* r2 = Make<ESingletonDuplicate::Replace>("r2");
  EXPECT_EQ(Single<ESingletonDuplicate::Replace>::Instance(), r2) << "the newest serves";
  // Being replaced does not rewrite the flag: r1 keeps the true it got when it woke.
  EXPECT_TRUE(r1->registered && r2->registered);

  auto* k1 = Make<ESingletonDuplicate::KeepFirst>("k1");
  auto* k2 = Make<ESingletonDuplicate::KeepFirst>("k2");
  EXPECT_EQ(Single<ESingletonDuplicate::KeepFirst>::Instance(), k1) << "the first serves";
  EXPECT_FALSE(k2->registered);
  EXPECT_TRUE(k2->IsAlive()) << "the second lives on unregistered";

  auto* d1 = Make<ESingletonDuplicate::DestroyNew>("d1");
  auto* d2 = Make<ESingletonDuplicate::DestroyNew>("d2");
  EXPECT_EQ(Single<ESingletonDuplicate::DestroyNew>::Instance(), d1);
  // d2 is already destroyed but can still be read, as its memory lasts until the end of the frame.
  EXPECT_FALSE(d2->registered);
  EXPECT_FALSE(d2->gameObject()->IsAlive()) << "the second removes its own object";
  EXPECT_TRUE(d1->IsAlive());
}

TEST_F(Singletons, TheInstanceReadsAsGoneAtDestroyAndALaterCopyTakesOver) {
  using S = Single<ESingletonDuplicate::KeepFirst>;
  EXPECT_EQ(S::Instance(), nullptr) << "none woke yet";
  auto* first = Make<ESingletonDuplicate::KeepFirst>("first");
  Destroy(first->gameObject());
  EXPECT_EQ(S::Instance(), nullptr) << "at once, before the end of the frame";
  // This frame frees the first copy, so its pointer must not be used from here on.
  Frames(1);
  auto* next = Make<ESingletonDuplicate::KeepFirst>("next");
  EXPECT_EQ(S::Instance(), next);

  engine.BeginConstruction();  // inside a template build the copy registers when it wakes
  auto* built = Make<ESingletonDuplicate::Replace>("built");
  // Under Replace a copy takes over as soon as it wakes, so a different instance here shows that
  // its Awake is still waiting.
  EXPECT_NE(Single<ESingletonDuplicate::Replace>::Instance(), built);
  engine.EndConstruction();
  EXPECT_EQ(Single<ESingletonDuplicate::Replace>::Instance(), built);
}

struct Service : Behaviour, ServiceSingleton<Service> {
  static constexpr std::string_view kObjectName = "@Service";
  // Static, so it outlives a test: a test that compares it has to reset it first.
  static inline int inits = 0;
  int initsHere = 0;
  void Awake() override { BringUp(); }

 private:
  // Init is private, and the base has to call it.
  friend class ServiceSingleton<Service>;
  void Init() {
    ++inits;
    ++initsHere;
  }
};

TEST_F(Singletons, AServiceIsCreatedOnceOnFirstUseReadyAtOnceAndSurvivesLoads) {
  Service::inits = 0;
  SceneManager::AddScene(0, "A", [] {});
  SceneManager::LoadSceneImmediate(0);
  EXPECT_EQ(Service::Instance(), nullptr) << "Instance never creates";

  engine.BeginConstruction();  // even where Awake waits, the caller gets a service that is ready
  // Awake is held back here, so GetOrCreate has to run Init itself; the Awake that follows at
  // EndConstruction must then find the work done and not run it again.
  Service* s = Service::GetOrCreate();
  EXPECT_EQ(s->initsHere, 1);
  engine.EndConstruction();
  EXPECT_EQ(s->initsHere, 1) << "the creation steps ran once";
  EXPECT_EQ(s->gameObject()->name(), "@Service");
  EXPECT_EQ(Service::GetOrCreate(), s);
  EXPECT_EQ(Service::Instance(), s);

  auto* placed = GameObject::Create("placed")->AddComponent<Service>();
  EXPECT_FALSE(placed->gameObject()->IsAlive()) << "a later copy removes itself";
  // The placed copy was turned away before its Init, so the total stays at 1.
  EXPECT_EQ(Service::inits, 1);

  SceneManager::LoadSceneImmediate(0);
  EXPECT_EQ(Service::Instance(), s);
  EXPECT_EQ(s->gameObject()->scene(), &engine.PersistentScene());
}

}  // namespace
}  // namespace eng::test
