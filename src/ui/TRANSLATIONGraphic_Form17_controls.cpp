/*
 * Fills a Form17Controls from a window by expanding BXL_FIND_CONTROL over the BXL_FORM17_CONTROLS
 * list.
 */
#include "ui/TRANSLATIONGraphic_Form17_controls.h"

#include "ui/Form.h"

namespace bxl::ui {

Form17Controls Form17Controls::find(const Form& window) {
  Form17Controls found;
  BXL_FORM17_CONTROLS(BXL_FIND_CONTROL)
  return found;
}

}  // namespace bxl::ui
