#pragma once
// Offers a UI object to scripts and bots as a named control: while the object is active and this
// behaviour enabled, Input::SetControl(controlName, ...) presses it as a pointer at the centre of
// its rectangle, so a scripted press takes a finger's path through the event system (and is
// stopped by whatever would stop a finger: a cover above it, a disabled event system).
// A later registration of the same name takes over until it goes away (Input::RegisterControl).
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {

class NamedControl : public Behaviour {
 public:
  std::string controlName;  // the name scripts press it by ("attack", "adClose", ...)

  NamedControl() = default;
  explicit NamedControl(std::string name) : controlName(std::move(name)) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  int token_ = 0;
};

}  // namespace eng
