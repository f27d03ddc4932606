#pragma once
// A fresh engine and physics world per test, stepped one fixed step per frame; box builders and a
// behaviour that records the contact callbacks it receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/core/EngineFixture.h"

namespace eng::test {

// Records every contact callback as "enter:<other>", "exit:<other>" or "hit:<other>".
struct ContactLog : Behaviour {
  std::vector<std::string> events;
  std::vector<Collision2D> collisions;
  std::function<void(Collider2D*)> onEnter;       // runs inside OnTriggerEnter2D
  std::function<void(const Collision2D&)> onHit;  // runs inside OnCollisionEnter2D

  void OnTriggerEnter2D(Collider2D* other) override {
    events.push_back("enter:" + other->gameObject()->name());
    if (onEnter) onEnter(other);
  }
  void OnTriggerExit2D(Collider2D* other) override { events.push_back("exit:" + other->gameObject()->name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    events.push_back("hit:" + c.collider->gameObject()->name());
    collisions.push_back(c);
    if (onHit) onHit(c);
  }
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

class PhysicsTest : public EngineTest {
 protected:
  static constexpr double kStep = Time::kFixedDeltaTime;  // one frame = exactly one physics step

  void Steps(int n) { Frames(n, kStep); }

  // A box collider on a new object; with a body of that type when one is given.
  static GameObject* Box(const std::string& name, Vec2 pos, Vec2 size = {1, 1},
                         std::optional<ERigidbodyType2D> type = std::nullopt, bool trigger = false, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(layer);
    g->transform()->SetPosition(pos);
    if (type) g->AddComponent<Rigidbody2D>()->SetBodyType(*type);
    g->AddComponent<BoxCollider2D>(size)->SetIsTrigger(trigger);
    return g;
  }
  static Rigidbody2D* BodyOf(GameObject* g) { return g->GetComponent<Rigidbody2D>(); }
  static Vec2 Pos(GameObject* g) { return g->transform()->position().xy(); }

  static constexpr ERigidbodyType2D kDynamic = ERigidbodyType2D::Dynamic;
  static constexpr ERigidbodyType2D kKinematic = ERigidbodyType2D::Kinematic;
  static constexpr ERigidbodyType2D kStatic = ERigidbodyType2D::Static;
};

}  // namespace eng::test
