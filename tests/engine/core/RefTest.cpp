// References: how they compare, that they never hand out a pointer by themselves, and that
// dereferencing one that reads as null fails loudly.
#include <algorithm>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {
namespace {

struct Base : Behaviour {
  int value = 7;
};
struct Derived : Base {};

// The comparisons a caller writes compile on either side and pick one operator; the pointer only
// comes out by get().
template <typename A, typename B>
concept Comparable = requires(const A& a, const B& b) {
  { a == b } -> std::same_as<bool>;
  { b == a } -> std::same_as<bool>;
  { a != b } -> std::same_as<bool>;
  { b != a } -> std::same_as<bool>;
};
// Checked at compile time: comparing works across base and derived types, with a const pointer and
// with null, and does not compile for unrelated types.
static_assert(Comparable<Ref<Base>, Ref<Base>>);
static_assert(Comparable<Ref<Base>, Base*>);
static_assert(Comparable<Ref<Base>, const Base*>);
static_assert(Comparable<Ref<Base>, std::nullptr_t>);
static_assert(Comparable<Ref<Base>, Ref<Derived>>);
static_assert(Comparable<Ref<Derived>, Base*>);
static_assert(!Comparable<Ref<Derived>, Ref<GameObject>>);
// is_convertible_v looks at implicit conversion, so an explicit test such as !ref stays possible.
static_assert(!std::is_convertible_v<Ref<Base>, Base*>);
static_assert(!std::is_convertible_v<Ref<Base>, bool>);
static_assert(!std::is_convertible_v<Ref<Base>, Ref<Derived>>);

class RefTest : public EngineTest {};

TEST_F(RefTest, ComparesByWhatItReadsAsNowOnEitherSide) {
  auto* g = GameObject::Create("g");
  Derived* d = g->AddComponent<Derived>();
  // On the same object as d, so the inequalities below show that references compare components,
  // not the objects that hold them.
  Base* other = g->AddComponent<Base>();
  Ref<Derived> rd = d;
  Ref<Base> rb = d;
  Ref<Base> ro = other;
  const Ref<Base> empty;

  EXPECT_TRUE(rb == rd);
  EXPECT_TRUE(rd == rb);
  EXPECT_TRUE(rb == d);
  EXPECT_TRUE(d == rb);
  EXPECT_TRUE(rd == static_cast<Base*>(d));
  EXPECT_TRUE(rb != ro);
  EXPECT_TRUE(other != rb);
  EXPECT_TRUE(rb != nullptr);
  EXPECT_TRUE(nullptr != rb);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_TRUE(nullptr == empty);
  EXPECT_TRUE(empty != ro);

  Destroy(d);  // deferred, but reads as gone at once
  EXPECT_TRUE(rb == nullptr);
  EXPECT_TRUE(rd == nullptr);
  // d itself still holds the address, but the reference reads as null and so differs from it.
  EXPECT_TRUE(rb != d) << "a destroyed target no longer equals its old address";
  EXPECT_TRUE(rb == empty) << "every destroyed reference reads as the same null";
  EXPECT_EQ(rb.get(), nullptr);
  EXPECT_EQ(ro.get(), other);
}

TEST_F(RefTest, FindsAPointerInAListOfReferences) {
  auto* g = GameObject::Create("g");
  std::vector<Ref<Base>> list{g->AddComponent<Base>(), g->AddComponent<Base>()};
  Base* second = list[1].get();
  EXPECT_EQ(std::find(list.begin(), list.end(), second) - list.begin(), 1);
  // From here the second entry reads as null: searching by its old address fails, while searching
  // for nullptr passes the live first entry and finds it at index 1.
  Destroy(second);
  EXPECT_EQ(std::find(list.begin(), list.end(), second), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), nullptr) - list.begin(), 1);
}

TEST_F(RefTest, DereferencingANullOrDestroyedReferenceThrowsNamingTheType) {
  auto* g = GameObject::Create("g");
  Ref<Base> live = g->AddComponent<Base>();
  EXPECT_EQ((*live).value, 7);
  EXPECT_EQ(live->value, 7);

  // A copy taken while the target is alive goes null together with the original.
  Ref<Base> destroyed = live;
  Destroy(live.get());
  const Ref<Base> never;
  // as_const gives both addresses the same const pointer type, which the braced list needs to
  // deduce one element type.
  for (const Ref<Base>* r : {&std::as_const(destroyed), &never}) {
    // A try block, as EXPECT_THROW would not give access to the message.
    try {
      (void)(**r).value;
      ADD_FAILURE() << "operator* did not throw";
    } catch (const NullRefError& e) {
      // The full type name is part of the message, so renaming Base or moving it to another
      // namespace breaks this check.
      EXPECT_NE(std::string(e.what()).find("Ref<eng::test::(anonymous namespace)::Base>"), std::string::npos)
          << e.what();
    }
    EXPECT_THROW((void)(*r)->value, NullRefError);
  }
}

TEST_F(RefTest, ANullDereferenceInAHookIsLoggedAsAnErrorAndTheFrameGoesOn) {
  struct Careless : Behaviour {
    Ref<Base> target;
    int updates = 0;
    void Update() override {
      // Counted before the throw, so 2 updates show that a failing hook is called again in the
      // next frame.
      ++updates;
      target->value = 1;
    }
  };
  std::vector<std::string> errors;
  const auto token = Log::OnLine().Subscribe([&](ELogLevel level, const std::string& text) {
    if (level == ELogLevel::Error) errors.push_back(text);
  });
  auto* careless = GameObject::Create("careless")->AddComponent<Careless>();
  Frames(2);
  Log::OnLine().Unsubscribe(token);
  EXPECT_EQ(careless->updates, 2);
  // One error per frame: a repeated failure is logged again, not just the first time.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Update of 'careless' threw: dereferenced a Ref<"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace eng::test
