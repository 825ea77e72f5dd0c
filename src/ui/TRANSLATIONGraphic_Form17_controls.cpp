#include "ui/TRANSLATIONGraphic_Form17_controls.h"

#include "ui/Form.h"

namespace bxl::ui {

Form17Controls Form17Controls::find(const Form& window) {
  Form17Controls found;
#define BXL_FORM17_FIND(Type, name) found.name = window.typedControl<Type>(#name);
  BXL_FORM17_CONTROLS(BXL_FORM17_FIND)
#undef BXL_FORM17_FIND
  return found;
}

}  // namespace bxl::ui
