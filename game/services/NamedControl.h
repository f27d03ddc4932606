#pragma once
// Offers a UI object to scripts and bots as a named control: pressing the name presses a pointer
// at the object's centre, so a scripted press takes a finger's path through the event system.
// Registered while the object is active and enabled.
#include <string>

#include "engine/core/Behaviour.h"

class NamedControl : public eng::Behaviour {
 public:
  explicit NamedControl(std::string name) : controlName(std::move(name)) {}

  const std::string controlName;

  void OnEnable() override;
  void OnDisable() override;

 private:
  int token_ = 0;
};
