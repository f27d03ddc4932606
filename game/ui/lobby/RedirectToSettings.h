#pragma once
// Opens the platform's advertising-privacy settings (on a phone the system activity
// "com.google.android.gms.settings.ADS_PRIVACY"); fire and forget: a platform without them writes a
// line to the debug log and nothing shows.
#include "engine/core/Behaviour.h"

class RedirectToSettings : public eng::Behaviour {
 public:
  void openSettingsPage();
};
