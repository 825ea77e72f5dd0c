/*
 * Looks up each control the control-list macro names in the built form, into one Form27Controls.
 */
#include "ui/ORF_Form27_controls.h"

#include "ui/Form.h"

namespace bxl::ui {

Form27Controls Form27Controls::find(const Form& window) {
  Form27Controls found;
  BXL_FORM27_CONTROLS(BXL_FIND_CONTROL)
  return found;
}

}  // namespace bxl::ui
