#include "sequence/ClaseSecuencia.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cstdint>
#include <utility>

#include "sequence/Ansi.h"

namespace bxl {
namespace {

// Byte tables: genome-sized texts go through these tests a byte at a time.
using ByteSet = std::array<bool, 256>;

constexpr ByteSet byteSet(std::string_view bytes) {
  ByteSet set{};
  for (char c : bytes) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr ByteSet kLayout = byteSet(std::string_view(" \r\n\t\v|\0\xB7" "0123456789", 18));
constexpr ByteSet kNucleotideLetters = byteSet("ACGTUacgtu");
constexpr ByteSet kOneLetterProtein = byteSet("ACDEFGHIKLMNPQRSTVWY*");

bool isLayoutCharacter(char c) { return kLayout[static_cast<unsigned char>(c)]; }

struct CellName {
  char letter;
  const char* name;
};

// Applied in this order over the whole text: a later pattern may match inside an
// earlier name when the input holds stray middle dots ("M····" -> "MeThr").
constexpr std::array<CellName, 21> kCellNames = {{
    {'M', "Met"}, {'L', "Leu"}, {'F', "Phe"}, {'S', "Ser"}, {'Y', "Tyr"}, {'C', "Cys"},
    {'W', "Trp"}, {'P', "Pro"}, {'H', "His"}, {'Q', "Gln"}, {'R', "Arg"}, {'I', "Ile"},
    {'T', "Thr"}, {'N', "Asn"}, {'K', "Lys"}, {'V', "Val"}, {'A', "Ala"}, {'D', "Asp"},
    {'E', "Glu"}, {'G', "Gly"}, {'*', "***"},
}};

bool isNucleotideLetter(char c) { return kNucleotideLetters[static_cast<unsigned char>(c)]; }

// What the classification asks of a byte, as bits.
enum : std::uint8_t { kIsLayout = 1, kIsNucleotide = 2, kIsLowerNucleotide = 4, kIsRna = 8, kIsProtein = 16 };

constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    std::uint8_t k = 0;
    if (kLayout[c]) k |= kIsLayout;
    if (kNucleotideLetters[c]) k |= kIsNucleotide;
    if (kNucleotideLetters[c] && c >= 'a') k |= kIsLowerNucleotide;
    if (c == 'U' || c == 'u') k |= kIsRna;
    if (kOneLetterProtein[c]) k |= kIsProtein;
    classes[c] = k;
  }
  return classes;
}();

// What the classification counts in a text as LimpiarTexto leaves it (its
// layout characters passed over), in one pass: the leading run of nucleotide
// letters with its lower-case and RNA letters, and whether every character is
// a one-letter protein symbol.
struct Scan {
  std::size_t length = 0;  // after cleaning
  std::size_t all = 0, lower = 0, rna = 0;
  bool oneLetter = true;
  bool clean = true;  // no layout character
};

// Per byte, counters packed in one word for the stretches where every
// character is a nucleotide letter (a genome's all through): non-nucleotides
// (layout included), lower-case letters, RNA letters and letters that are no
// protein symbols, eight bits each.
constexpr std::array<std::uint64_t, 256> kPacked = [] {
  std::array<std::uint64_t, 256> packed{};
  for (int b = 0; b < 256; ++b) {
    const std::uint8_t k = kClasses[std::size_t(b)];
    packed[std::size_t(b)] = std::uint64_t((k & kIsNucleotide) == 0) | std::uint64_t((k & kIsLowerNucleotide) != 0) << 8 |
                             std::uint64_t((k & kIsRna) != 0) << 16 | std::uint64_t((k & kIsProtein) == 0) << 24;
  }
  return packed;
}();

Scan scan(std::string_view text) {
  Scan n;
  // Whole stretches of nucleotide letters are counted 255 bytes at a time;
  // the first stretch holding anything else is scanned byte by byte from its start.
  constexpr std::size_t kStretch = 255;
  std::size_t done = 0;
  for (; done + kStretch <= text.size(); done += kStretch) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < kStretch; ++i) sum += kPacked[static_cast<unsigned char>(text[done + i])];
    if ((sum & 0xFF) != 0) break;
    n.length += kStretch;
    n.all += kStretch;
    n.lower += (sum >> 8) & 0xFF;
    n.rna += (sum >> 16) & 0xFF;
    n.oneLetter &= ((sum >> 24) & 0xFF) == 0;
  }
  text.remove_prefix(done);
  bool inRun = true;
  for (char ch : text) {
    const std::uint8_t k = kClasses[static_cast<unsigned char>(ch)];
    if (k & kIsLayout) {
      n.clean = false;
      continue;
    }
    ++n.length;
    n.oneLetter &= (k & kIsProtein) != 0;
    if (inRun) {
      inRun = (k & kIsNucleotide) != 0;
      n.all += inRun;
      n.lower += (k & kIsLowerNucleotide) != 0;
      n.rna += (k & kIsRna) != 0;
    }
  }
  return n;
}

// The upper-case form of every byte, as ansiUpper gives it.
const std::array<char, 256>& upperTable() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> upper{};
    for (int b = 0; b < 256; ++b) upper[std::size_t(b)] = ansiUpper(char(b));
    return upper;
  }();
  return table;
}

constexpr std::array<std::string_view, 21> kThreeLetterWords = {
    "***", "Lys", "Gly", "Met", "Leu", "Phe", "Ser", "Tyr", "Trp", "Pro", "His",
    "Gln", "Arg", "Ile", "Thr", "Asn", "Val", "Ala", "Asp", "Glu", "Cys"};

// Whether the text is made of whole three-letter names, exact case; an
// incomplete piece at the end ("MetLysGl") spoils it.
bool isThreeLetterProtein(std::string_view text) {
  if (text.size() % 3 != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += 3)
    if (std::find(kThreeLetterWords.begin(), kThreeLetterWords.end(), text.substr(i, 3)) ==
        kThreeLetterWords.end())
      return false;
  return true;
}

}  // namespace

std::string ClaseSecuencia::LimpiarTexto(std::string_view text) const {
  std::string result(text.size(), '\0');
  char* to = result.data();
  for (char c : text) {
    *to = c;
    to += !isLayoutCharacter(c);
  }
  result.resize(std::size_t(to - result.data()));
  return result;
}

namespace {

// Genome-sized texts are mostly stretches a step leaves as they are: such a
// stretch is copied whole, and only the others are gone through byte by byte.
constexpr std::size_t kStretch = 256;

bool onlyOf(const char* bytes, std::size_t count, const ByteSet& set) {
  bool all = true;
  for (std::size_t i = 0; i < count; ++i) all &= set[static_cast<unsigned char>(bytes[i])];
  return all;
}

constexpr ByteSet kNotLayout = [] {
  ByteSet set{};
  for (int b = 0; b < 256; ++b) set[std::size_t(b)] = !kLayout[std::size_t(b)];
  return set;
}();
constexpr ByteSet kUpperBases = byteSet("ACGTU");

}  // namespace

void dropLayout(std::string& text) {
  char* const data = text.data();
  std::size_t to = 0;
  for (std::size_t from = 0; from < text.size(); from += kStretch) {
    const std::size_t count = std::min(kStretch, text.size() - from);
    if (onlyOf(data + from, count, kNotLayout)) {
      if (to != from) std::memmove(data + to, data + from, count);
      to += count;
      continue;
    }
    for (std::size_t i = from; i < from + count; ++i) {
      data[to] = data[i];
      to += !isLayoutCharacter(data[i]);
    }
  }
  text.resize(to);
}

std::string ClaseSecuencia::FiltrarNucleotidos(std::string_view text) {
  // Upper-cased, cleaned and filtered in one pass: upper-casing makes no
  // layout character and unmakes none, and no layout character is a letter.
  const std::array<char, 256>& upper = upperTable();
  Texto.assign(text.size(), '\0');
  std::string result(text.size(), '\0');
  char* cleaned = Texto.data();
  char* kept = result.data();
  for (std::size_t from = 0; from < text.size(); from += kStretch) {
    const std::size_t count = std::min(kStretch, text.size() - from);
    const char* const bytes = text.data() + from;
    if (onlyOf(bytes, count, kUpperBases)) {
      // Upper-case bases go through every step as they are.
      cleaned = std::copy_n(bytes, count, cleaned);
      kept = std::copy_n(bytes, count, kept);
      continue;
    }
    for (std::size_t i = 0; i < count; ++i) {
      const char c = bytes[i];
      const char u = upper[static_cast<unsigned char>(c)];
      *cleaned = u;
      cleaned += !isLayoutCharacter(c);
      *kept = u;
      kept += isNucleotideLetter(u);
    }
  }
  Texto.resize(std::size_t(cleaned - Texto.data()));
  result.resize(std::size_t(kept - result.data()));
  if (result.capacity() > result.size() + result.size() / 8) result.shrink_to_fit();
  Caso = 'N';
  return result;
}

std::string ClaseSecuencia::Codigo1a3(std::string_view cells) const {
  std::string text(cells);
  // Every name is as long as its cell, so each pass rewrites the text in place.
  for (const CellName& cell : kCellNames) {
    const char upper = cell.letter;
    const char lower = (upper >= 'A' && upper <= 'Z') ? char(upper + 0x20) : upper;
    for (std::size_t i = 0; i + 2 < text.size();) {
      if ((text[i] == upper || text[i] == lower) && text[i + 1] == kMiddleDot && text[i + 2] == kMiddleDot) {
        std::copy_n(cell.name, 3, text.begin() + std::ptrdiff_t(i));
        i += 3;
      } else {
        ++i;
      }
    }
  }
  return text;
}

std::string ClaseSecuencia::Regla(std::int32_t count) const {
  const std::int64_t beyond = std::int64_t(count) - 10;
  const std::int64_t pieces = std::max<std::int64_t>(1, (beyond + 9) / 10);
  std::string ruler(9, ' ');
  ruler.reserve(std::size_t(9 + 10 * pieces));
  for (std::int64_t i = 0; i < pieces; ++i) ruler += "|         ";
  return ruler;
}

void ClaseSecuencia::Clasificar(std::string_view text) {
  Barra = text.find('|') != std::string_view::npos ? 'P' : 'O';
  Punto = text.find(kMiddleDot) != std::string_view::npos ? 'D' : 'L';
  // The scans pass over the layout characters, so a genome is classified
  // where it is, without a cleaned copy.
  const Scan n = scan(text);
  const std::size_t length = n.length;
  Longitud = std::int32_t(length);
  Tipo = 'X';
  const bool oneLetter = n.oneLetter;
  const auto threeLetter = [&] { return n.clean ? isThreeLetterProtein(text) : isThreeLetterProtein(LimpiarTexto(text)); };
  const std::size_t upperCount = n.all - n.lower, dna = n.all - n.rna;

  if (n.all == length) {
    // Upper-case DNA is also a one-letter protein; it is still a nucleotide
    // sequence and gets its case and strand like any other.
    Tipo = 'N';
    if (length == 0) return;  // nothing to describe: the codes keep their values
    if (upperCount == length) Caso = 'M';
    if (n.lower == length) Caso = 'm';
    if (dna == length) Hebra = '1';
    if (n.rna > 0 && dna + n.rna == length) Hebra = '2';
  } else if (oneLetter || threeLetter()) {
    Tipo = oneLetter ? 'A' : 'B';
  }
}

std::vector<std::size_t> unusablePositions(std::string_view text) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!isNucleotideLetter(text[i]) && text[i] != '\n' && text[i] != '\r') positions.push_back(i);
  return positions;
}

std::string ClaseSecuencia::ARNaADN(std::string_view text) {
  std::string dna(text);
  for (char& c : dna) {
    if (c == 'U') c = 'T';
    else if (c == 'u') c = 't';
  }
  Hebra = '1';
  return dna;
}

std::string ClaseSecuencia::Complementar(std::string_view text) {
  const bool lower = Caso == 'm';
  // The paired base of every byte, 0 for a byte that is dropped.
  std::array<char, 256> pairs{};
  static constexpr std::pair<char, char> kPairs[] = {{'A', 'T'}, {'T', 'A'}, {'G', 'C'}, {'C', 'G'}};
  for (const auto& [base, pair] : kPairs) {
    const char out = lower ? char(pair + ('a' - 'A')) : pair;
    pairs[static_cast<unsigned char>(base)] = pairs[static_cast<unsigned char>(base + ('a' - 'A'))] = out;
  }
  std::string paired(text.size(), '\0');
  char* to = paired.data();
  for (char c : text) {
    *to = pairs[static_cast<unsigned char>(c)];
    to += *to != 0;
  }
  paired.resize(std::size_t(to - paired.data()));
  paired.shrink_to_fit();
  Longitud = std::int32_t(std::min<std::size_t>(text.size(), INT32_MAX));
  Complemento = 'C';
  return paired;
}

std::string ClaseSecuencia::Invertir(std::string_view text) {
  Reversa = 'R';
  return std::string(text.rbegin(), text.rend());
}

}  // namespace bxl
