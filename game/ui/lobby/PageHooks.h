#pragma once
// What the dressing room and the pet page ask of the lobby around them (UIMainManager): the centred
// message, and holding the page strip still while a popup is open. The lobby sets the three
// functions when it builds its pages; until one is set the pages use their own: the message is
// shown by CenterToast, and there is no page strip to hold.
#include <functional>
#include <string>

namespace PageHooks {

inline std::function<void(const std::string&)> centerMessage;  // UIMainManager::CenterMessage
inline std::function<void()> onlyScrollBlockOn;                // UIMainManager::OnlyScrollBlockOn
inline std::function<void()> onlyScrollBlockOff;               // UIMainManager::OnlyScrollBlockOff

// `text` (already translated) in the middle of the screen for a moment.
void CenterMessage(const std::string& text);
void OnlyScrollBlockOn();
void OnlyScrollBlockOff();

}  // namespace PageHooks
