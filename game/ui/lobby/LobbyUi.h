#pragma once
// Small helpers the store and inventory pages share: tier texts and pictures, the "N0" number
// format, and sound by name.
#include <functional>
#include <string>
#include <string_view>

#include "game/content/Enums.h"
#include "game/ui/ScreenBuilder.h"

namespace eng {
class Image;
class Text;
class GameObject;
}  // namespace eng

namespace LobbyUi {

// Dictionary key of a tier's name: "common", "epic", "unique", "legendary" for C, B, A, S; the
// empty key for NOBLE and any other value.
std::string_view TierKey(EObjectClass tier);
// The tier's frame picture ("ui/frame/C" ...); empty for NOBLE and any other value (the frame
// keeps its authored picture).
std::string TierFrame(EObjectClass tier);
// `value` with its digits grouped in threes with "," ("N0").
std::string N0(long long value);
// Plays the effect once (AudioManager).
void Sfx(std::string_view name);
// Sets the picture when `sprite` is not empty.
void SetSprite(eng::Image* image, std::string_view sprite);
// Shows or hides an object that may be absent.
void SetActive(eng::GameObject* object, bool active);
// Sets a label's text in the current language's font (absent labels are skipped).
void SetText(eng::Text* text, std::string value);
// Runs `fn` on clicks of the button of node `node` (nothing when the node has no button).
void OnClick(const BuiltScreen& screen, std::string_view node, std::function<void()> fn);

}  // namespace LobbyUi
