#pragma once
// The label of a centred toast message (the lobby's CenterMessage builds one from its template):
// SetText writes the text in the current language's font. When created without a label it takes the
// Text of its own object or, failing that, the first one below it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

class Message : public eng::Behaviour {
 public:
  eng::Ref<eng::Text> myText;

  void SetText(const std::string& msg);

  void Awake() override;

 private:
  void FindText();
};
