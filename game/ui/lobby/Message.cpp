/*
 * Finds the toast's label on demand and writes translated text into it.
 */
#include "game/ui/lobby/Message.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/i18n/Translate.h"

void Message::Awake() { FindText(); }

void Message::FindText() {
  if (myText) return;
  myText = gameObject()->GetComponent<eng::Text>();
  if (!myText) myText = gameObject()->GetComponentInChildren<eng::Text>(true);
}

void Message::SetText(const std::string& msg) {
  // Repeated here so that text can be set before Awake has run.
  FindText();
  SetTranslatedText(myText.get(), msg);
}
