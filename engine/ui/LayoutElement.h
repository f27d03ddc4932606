#pragma once
// Overrides what layout groups see of one child: `ignoreLayout` takes it out of its parent's layout
// (it keeps its own rectangle); preferred and minimum sizes >= 0 replace the sizes its other
// components report (-1: not set).
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutSettings.h"

namespace eng {

class LayoutElement : public Behaviour, public ILayoutElement, public LayoutSettings {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;              // canvas units, -1: not set
  float preferredWidth = -1, preferredHeight = -1;  // canvas units, -1: not set

  float PreferredSize(EAxis axis) override { return axis == EAxis::Horizontal ? preferredWidth : preferredHeight; }
  float MinSize(EAxis axis) override { return axis == EAxis::Horizontal ? minWidth : minHeight; }
  std::uint64_t SettingsFingerprint() const override {
    return Fingerprint(ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight);
  }
};

}  // namespace eng
