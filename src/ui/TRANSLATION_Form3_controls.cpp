/*
 * Fills every Form3Controls member by expanding the lookup macro once per listed control.
 */
#include "ui/TRANSLATION_Form3_controls.h"

#include "ui/Form.h"

namespace bxl::ui {

Form3Controls Form3Controls::find(const Form& window) {
  Form3Controls found;
  BXL_FORM3_CONTROLS(BXL_FIND_CONTROL)
  return found;
}

}  // namespace bxl::ui
