#pragma once
// Shows or hides a part of the play screen through its object. Every scene reference may be empty
// (a bare screen beside a test of the play parts): an empty one is left alone.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace play_screen {

inline void SetActive(const eng::Ref<eng::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

inline void SetActive(eng::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace play_screen
