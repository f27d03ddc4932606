#pragma once
// Opens the publisher's privacy-policy page through the operating system. The address is the
// build's; an empty one opens nothing, and anything but an http or https address is refused by
// eng::OS::OpenURL (it is never handed to a shell).
#include <string>

#include "engine/core/Behaviour.h"

class PrivacyPolicy : public eng::Behaviour {
 public:
  std::string policyURL;  // empty: no policy page in this build

  // True when the opener was started.
  bool OpenPolicy();
};
