// The display format is the main window's display: the same text, block for
// block, whatever the pieces it is made in and the threads that make them.
#include <gtest/gtest.h>

#include <random>

#include "BatchRun.h"
#include "sequence/ClaseSecuencia.h"
#include "translation/Display.h"
#include "translation/Pipeline.h"

namespace bxl::batch {
namespace {

// The display as the main window writes it for the text in its editor: its
// translate chain, then for one frame alone its one-frame display, which
// shows the editor's nucleotides.
std::string windowDisplay(std::string_view text, TranslationCode code, LetterMode letters, DisplayKind kind) {
  TranslationState state;
  state.SecuenciaTrabajo = text;
  state.DatosSecuencia.Clasificar(text);
  Display display = translateText(state, text, code, letters);
  if (kind != DisplayKind::AllFrames)
    display = writeDisplay(kind, state.DatosSecuencia.FiltrarNucleotidos(text), state.frames);
  return utf8(display.text) + "\n";
}

std::string randomBases(std::mt19937& random, std::size_t length) {
  static constexpr std::string_view letters = "ACGTACGTACGTacgtU";
  std::string bases(length, 'A');
  for (char& c : bases) c = letters[random() % letters.size()];
  return bases;
}

TEST(BatchDisplay, IsTheMainWindowsDisplayForEveryCodeAndFrame) {
  using enum TranslationCode;
  const struct {
    TranslationCode code;
    LetterMode letters;
    std::vector<std::string> options;
    std::string_view frames;
    DisplayKind kind;
  } modes[] = {
      {Standard, LetterMode::One, {"--code", "standard"}, "1,2,3", DisplayKind::AllFrames},
      {Standard, LetterMode::Three, {"--code", "standard", "--three-letter"}, "1,2,3", DisplayKind::AllFrames},
      {VertebrateMitochondrial, LetterMode::One, {"--code", "vertebrate"}, "1,2,3", DisplayKind::AllFrames},
      {MouseMitochondrial, LetterMode::One, {"--code", "mus"}, "1,2,3", DisplayKind::AllFrames},
      // One frame alone: the window's one-frame displays; frame 2 numbers only below the length.
      {Standard, LetterMode::One, {}, "1", DisplayKind::Frame1Only},
      {Standard, LetterMode::One, {}, "2", DisplayKind::Frame2Only},
      {Standard, LetterMode::Three, {"--three-letter"}, "3", DisplayKind::Frame3Only},
  };
  std::mt19937 random(11);
  // Lengths around blocks and around the pieces of 720 bases the test cuts.
  const std::size_t lengths[] = {1, 2, 5, 79, 80, 81, 90, 719, 720, 721, 722, 1441, 3000};
  for (std::size_t length : lengths) {
    const std::string bases = randomBases(random, length);
    for (const auto& m : modes) {
      std::vector<std::string> args = {"translate", "--frames", std::string(m.frames)};
      args.insert(args.end(), m.options.begin(), m.options.end());
      const Ran ran = runBatch(args, {">seq\n" + bases + "\n", 2, 720});
      ASSERT_EQ(ran.status, 0) << ran.err;
      const std::size_t body = ran.out.find(">seq\n");
      ASSERT_NE(body, std::string::npos);
      EXPECT_EQ(ran.out.substr(body + 5), windowDisplay(bases, m.code, m.letters, m.kind))
          << int(m.code) << " frames " << m.frames << " length " << length;
    }
  }
}

TEST(BatchDisplay, ShowsReverseFramesUnderTheirCodons) {
  // ATGAAATTTG read backwards on the other strand is CAAATTTCAT: frame -1 reads
  // CAA ATT TCA (Gln Ile Ser) from the right end leftwards.
  const Ran ran = runBatch({"translate", "--frames", "1,-1,-2,-3"}, {">seq\nATGAAATTTG\n"});
  EXPECT_EQ(ran.out, versioned("# {v} translate --code auto --frames 1,-1,-2,-3 --format display\n>seq\n"
                               "        10\n         |         \nATGAAATTTG\nM··K··F··\n"
                               "·S··I··Q··\nH··F··K···\n··F··N····\n \n"));
  const Ran three = runBatch({"translate", "--frames", "-1", "--three-letter", "--code", "mus"}, {">seq\nATGAAATTTG\n"});
  EXPECT_NE(three.out.find("\nATGAAATTTG\n SerIleGln\n \n"), std::string::npos) << three.out;
}

TEST(BatchDisplay, IsTheSameMadeInPiecesOnThreads) {
  std::mt19937 random(5);
  const std::string input = ">a\n" + randomBases(random, 5000) + "\n>b\n" + randomBases(random, 3001) + "\n";
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"translate", "--frames", "all"}, {"translate", "--format", "fasta", "--frames", "all"},
        {"translate", "--format", "tsv", "--three-letter"}, {"orf", "--frames", "all", "--format", "gff3"},
        {"orf", "--largest", "--frames", "all"}}) {
    const Ran whole = runBatch(args, {input, 1, 1 << 20});
    const Ran pieces = runBatch(args, {input, 3, 240});
    EXPECT_EQ(pieces.out, whole.out) << args[1] << ' ' << args.back();
  }
}

}  // namespace
}  // namespace bxl::batch
