/*
 * Fills the genetic code window's typed handles from its built controls, the codon buttons by the
 * names in kCodonButtons, so codonButtons[i] is codon i's button.
 */
#include "ui/GENETICCODE_Form45_controls.h"

#include "ui/Form.h"
#include "ui/GENETICCODE_Form45_design.h"

namespace bxl::ui {

Form45Controls Form45Controls::find(const Form& window) {
  Form45Controls found;
  // Expands to one BXL_FIND_CONTROL entry per listed handle, each set through typedControl.
  BXL_FORM45_CONTROLS(BXL_FIND_CONTROL)
  for (std::size_t i = 0; i < found.codonButtons.size(); ++i)
    found.codonButtons[i] = window.control<BitBtn>(QString::fromLatin1(form45::kCodonButtons[i]));
  return found;
}

}  // namespace bxl::ui
