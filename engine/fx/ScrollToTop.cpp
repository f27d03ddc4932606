/*
 * Looks up the object's own scrollbar when none is set and does nothing if there is none.
 */
#include "engine/fx/ScrollToTop.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Scrollbar.h"

namespace eng {

void ScrollToTop::repositionScrollbar() {
  if (!scrollbar) scrollbar = gameObject()->GetComponent<Scrollbar>();
  if (!scrollbar) return;
  scrollbar->SetValue(1);
  scrollbar->SetSize(kHandleSize);
}

}  // namespace eng
