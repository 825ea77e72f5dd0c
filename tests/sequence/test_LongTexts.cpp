#include <gtest/gtest.h>

#include <string>

#include "sequence/Ansi.h"
#include "sequence/ClaseSecuencia.h"

namespace bxl {
namespace {

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// Classification counts long stretches of bases many at a time; what stands
// after the first few hundred bases (a case change, a U, a stray character,
// layout) must decide the codes exactly as in a short text. '=' keeps 'x'.
TEST(LongTexts, ClassificationDecidesAsForAShortText) {
  const std::string bases = repeated("ACGT", 100);  // 400 bases
  const struct {
    std::string text;
    char tipo, caso, hebra;
    std::int32_t longitud;
  } cases[] = {
      {bases, 'N', 'M', '1', 400},
      {repeated("acgt", 300), 'N', 'm', '1', 1200},
      {repeated("acgu", 300), 'N', 'm', '2', 1200},
      {bases + "U", 'N', 'M', '2', 401},
      {bases + "a", 'N', '=', '1', 401},           // mixed case from base 401 on
      {bases + "acgt" + bases, 'N', '=', '1', 804},
      {bases + " 12\r\n" + bases, 'N', 'M', '1', 800},  // layout is passed over
      {bases + "N", 'A', '=', '=', 401},           // N is a protein symbol
      {bases + "X" + bases, 'X', '=', '=', 801},
      {bases + "u" + bases + "X", 'X', '=', '=', 802},
      {repeated("MKLV*", 100), 'A', '=', '=', 500},
      {repeated("MetLys", 100), 'B', '=', '=', 600},
  };
  for (const auto& c : cases) {
    ClaseSecuencia s;
    s.Caso = s.Hebra = 'x';
    s.Clasificar(c.text);
    const std::string where = c.text.substr(c.text.size() > 6 ? c.text.size() - 6 : 0);
    EXPECT_EQ(s.Tipo, c.tipo) << where;
    EXPECT_EQ(s.Caso, c.caso == '=' ? 'x' : c.caso) << where;
    EXPECT_EQ(s.Hebra, c.hebra == '=' ? 'x' : c.hebra) << where;
    EXPECT_EQ(s.Longitud, c.longitud) << where;
  }
}

// Long stretches of upper-case bases go through cleaning and filtering whole;
// what stands between them is cleaned, upper-cased and filtered as ever.
TEST(LongTexts, CleaningAndFilteringTakeStretchesOfBasesWhole) {
  const std::string bases = repeated("ACGTU", 120);  // 600 bases
  const std::string texts[] = {
      std::string(),
      std::string("1 acgt\r\n61 gg|c\xB7" "a\t"),
      repeated("AC 10\n", 100),
      bases + "1 2\r\n" + repeated("acgu", 100) + bases + "x\xE9-" + bases,
  };
  for (const std::string& text : texts) {
    std::string inPlace = text;
    dropLayout(inPlace);
    EXPECT_EQ(inPlace, ClaseSecuencia().LimpiarTexto(text));

    ClaseSecuencia filter;
    const std::string kept = filter.FiltrarNucleotidos(text);
    const std::string cleaned = ClaseSecuencia().LimpiarTexto(ansiUpper(text));
    EXPECT_EQ(filter.Texto, cleaned);
    std::string expected;
    for (char c : cleaned)
      if (std::string_view("ACGTU").find(c) != std::string_view::npos) expected += c;
    EXPECT_EQ(kept, expected);
  }
}

}  // namespace
}  // namespace bxl
