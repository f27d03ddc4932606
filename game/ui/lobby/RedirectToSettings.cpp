/*
 * Forwards the request to the platform layer and returns nothing, so a caller cannot tell whether
 * a page opened.
 */
#include "game/ui/lobby/RedirectToSettings.h"

#include "engine/platform/OS.h"

void RedirectToSettings::openSettingsPage() { eng::OS::OpenAdPrivacySettings(); }
