#pragma once
// The centred lobby message ("notEnoughMoney", "notEnoughDiamond"): the only failure text the
// player sees. Game code asks for it by dictionary key; the screen that draws it subscribes to
// CenterMessage and receives the text to show. Each message is also written to the debug log.
#include <string>
#include <string_view>

#include "engine/core/Event.h"

class GameMessages {
 public:
  GameMessages() = delete;

  // Raised with the text to show, once per request. Subscribers unsubscribe when they go away.
  static eng::Event<const std::string&>& CenterMessage();

  // Shows the message of dictionary key `key`. Until the translator is in place the text is the
  // key itself.
  static void ShowCenterMessage(std::string_view key);
};
