#include "translation/CodonLookup.h"

#include <array>
#include <string>

namespace bxl {
namespace {

struct Answer {
  std::string_view text;
  std::string_view codons;  // in the T form; each is listed in the U form as well
};

constexpr std::array<Answer, 21> kAnswers = {{
    {"Phe (F)", "TTT TTC"},
    {"Leu (L)", "TTA TTG CTT CTC CTA CTG"},
    {"Ile (I)", "ATT ATC ATA"},
    {"Met (M)", "ATG"},
    {"Val (V)", "GTT GTC GTA GTG"},
    {"Ser (S)", "TCT TCC TCA TCG AGT AGC"},
    {"Pro (P)", "CCT CCC CCA CCG"},
    {"Thr (T)", "ACT ACC ACA ACG"},
    {"Ala (A)", "GCT GCC GCA GCG"},
    {"Tyr (Y)", "TAT TAC"},
    {"Stop", "TAA TAG TGA"},
    {"His (H)", "CAT CAC"},
    {"Gln (Q)", "CAA CAG"},
    {"Asn (N)", "AAT AAC"},
    {"Lys (K)", "AAA AAG"},
    {"Asp (D)", "GAT GAC"},
    {"Glu (E)", "GAA GAG"},
    {"Cys (C)", "TGT TGC"},
    {"Trp (W)", "TGG"},
    {"Arg (R)", "CGT CGC CGA CGG AGA AGG"},
    {"Gly (G)", "GGT GGC GGA GGG"},
}};

}  // namespace

std::optional<std::string_view> lookUpCodon(std::string_view entry) {
  if (entry.size() != 3) return std::nullopt;
  std::string codon;
  bool hasT = false, hasU = false;
  for (char c : entry) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    hasT = hasT || c == 'T';
    hasU = hasU || c == 'U';
    codon += c == 'U' ? 'T' : c;
  }
  if (hasT && hasU) return std::nullopt;
  for (const Answer& answer : kAnswers)
    for (std::size_t at = 0; at < answer.codons.size(); at += 4)
      if (answer.codons.substr(at, 3) == codon) return answer.text;
  return std::nullopt;
}

}  // namespace bxl
