#pragma once
// A fixed label: when it starts, its object's Text is set to LanguageManager::instance()->translate
// (wordId) in the current language's font. The label is not updated afterwards. Without a
// registered LanguageManager or without a Text on the object it leaves the label as it is (log line).
#include <string>

#include "engine/core/Behaviour.h"

class Translator : public eng::Behaviour {
 public:
  std::string wordId;  // dictionary key of the label

  Translator() = default;
  explicit Translator(std::string id) : wordId(std::move(id)) {}

  // Translates in Start, so the scene's LanguageManager (created in the same build) is registered
  // whatever the order of creation.
  void Start() override;
};
