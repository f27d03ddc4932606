/*
 * Holds one shared event, created on first use, and logs each message before raising it to
 * subscribers.
 */
#include "game/content/GameMessages.h"

#include "engine/core/Log.h"

eng::Event<const std::string&>& GameMessages::CenterMessage() {
  static eng::Event<const std::string&> event;
  return event;
}

void GameMessages::ShowCenterMessage(std::string_view key) {
  const std::string text(key);
  eng::Log::Info("centre message: {}", text);
  CenterMessage().Raise(text);
}
