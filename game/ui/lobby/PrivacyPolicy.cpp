/*
 * Checks for an empty address before calling the opener, so false covers both no address and a
 * refused or failed start.
 */
#include "game/ui/lobby/PrivacyPolicy.h"

#include "engine/platform/OS.h"

bool PrivacyPolicy::OpenPolicy() { return !policyURL.empty() && eng::OS::OpenURL(policyURL); }
