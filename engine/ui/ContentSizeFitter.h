#pragma once
// Sizes its own object to what its content asks for (LayoutUtility: a layout group's children plus
// padding, a text's measured size), per axis: Unconstrained leaves the axis alone. The size is set
// keeping the anchors, so with the pivot at the top a list's content grows downwards.
#include "engine/core/Behaviour.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/LayoutSettings.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ContentSizeFitter : public Behaviour, public ILayoutController, public LayoutSettings {
 public:
  enum class EFitMode { Unconstrained, MinSize, PreferredSize };

  EFitMode horizontalFit = EFitMode::Unconstrained;
  EFitMode verticalFit = EFitMode::Unconstrained;

  void SetLayoutHorizontal() override { Fit(EAxis::Horizontal, horizontalFit); }
  void SetLayoutVertical() override { Fit(EAxis::Vertical, verticalFit); }
  bool IsSelfController() const override { return true; }
  std::uint64_t SettingsFingerprint() const override { return Fingerprint(horizontalFit, verticalFit); }

 private:
  void Fit(EAxis axis, EFitMode mode);
};

}  // namespace eng
