#include "translation/Pipeline.h"

#include <cstring>
#include <utility>

#include "sequence/ClaseSecuencia.h"
#include "translation/GeneticCode.h"
#include "translation/Translation.h"

namespace bxl {
namespace {

// What each code does differently, in the order of TranslationCode.
struct CodeRule {
  const GeneticCode& table;
  // Whether the cleaned text becomes the working sequence, translated by the
  // hidden translate command (the standard code), or is translated as it is,
  // beside the working sequence, in mitochondrial cells.
  bool translatesWorkingSequence;
};

const CodeRule kRules[] = {
    {kStandardCode, true},
    {kVertebrateMitochondrialCode, false},
    {kMouseMitochondrialCode, false},
};

// The chain up to the frames; the display follows from the state.
void translateChain(TranslationState& state, std::string_view text, TranslationCode code, LetterMode letters,
                    FrameStrings& frames) {
  const CodeRule& rule = kRules[static_cast<std::size_t>(code)];
  if (rule.translatesWorkingSequence) {
    std::string& working = state.SecuenciaTrabajo;
    if (text.data() == working.data() && text.size() == working.size()) {
      // The text is the working sequence itself (as classified): prepared in place.
      dropLayout(working);
      for (const auto& [rna, dna] : {std::pair('U', 'T'), std::pair('u', 't')})
        for (char* at = working.data(); (at = static_cast<char*>(std::memchr(at, rna, std::size_t(working.data() + working.size() - at))));)
          *at++ = dna;
    } else {
      working = prepareWorkingSequence(text);
    }
    translateWorkingSequence(state.SecuenciaTrabajo, state.DatosSecuencia.Caso, frames);
  } else {
    translateFrames(state.DatosSecuencia.LimpiarTexto(text), rule.table, kMitochondrialCells, frames);
  }
  if (letters == LetterMode::Three)
    for (std::string& frame : frames) convertToThreeLetter(frame);
}

}  // namespace

Display translateText(TranslationState& state, std::string_view text, TranslationCode code, LetterMode letters) {
  translateChain(state, text, code, letters, state.frames);
  return writeAllFramesDisplay(state);
}

DisplayLayout translateToLayout(TranslationState& state, std::string_view text, TranslationCode code, LetterMode letters) {
  return translateToLayout(state, text, code, letters, state.frames);
}

DisplayLayout translateToLayout(TranslationState& state, std::string_view text, TranslationCode code, LetterMode letters,
                                FrameStrings& frames) {
  translateChain(state, text, code, letters, frames);
  return DisplayLayout(DisplayKind::AllFrames, state.DatosSecuencia.FiltrarNucleotidos(state.SecuenciaTrabajo), frames);
}

void translateWorkingSequence(TranslationState& state) {
  translateWorkingSequence(state.SecuenciaTrabajo, state.DatosSecuencia.Caso, state.frames);
}

Display writeAllFramesDisplay(TranslationState& state) {
  const std::string nucleotides = state.DatosSecuencia.FiltrarNucleotidos(state.SecuenciaTrabajo);
  return writeDisplay(DisplayKind::AllFrames, nucleotides, state.frames);
}

DisplayLayout allFramesLayout(TranslationState& state) {
  return DisplayLayout(DisplayKind::AllFrames, state.DatosSecuencia.FiltrarNucleotidos(state.SecuenciaTrabajo), state.frames);
}

}  // namespace bxl
