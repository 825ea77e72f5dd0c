#pragma once
// The genetic code lookup: which amino acid a codon typed as DNA (T) or RNA
// (U) codes for in the standard code, in the words of the lookup window
// ("Phe (F)", "Stop"). A table of its own, agreeing codon for codon with the
// standard table; the answers are the same in both languages.
#include <optional>
#include <string_view>

namespace bxl {

inline constexpr std::string_view kEnterThreeNucleotides = "Enter 3 nucleotides";
inline constexpr std::string_view kNotACodon = "This is not a codon";

// The answer for an entry of three letters, upper-cased first; none when it
// is not a codon (a letter other than A, C, G, T, U, or T and U mixed).
std::optional<std::string_view> lookUpCodon(std::string_view entry);

}  // namespace bxl
