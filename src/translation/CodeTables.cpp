/*
 * Holds the NCBI genetic-code tables and builds codon tables from a table's 64 amino-acid symbols.
 * resolvingTable() gives every triple of base sets a symbol ('X' when its codons disagree) and
 * start and stop flags, while exactTable() fills only the 64 single-base triples. withByteCodons()
 * adds two flat arrays indexed by three raw bytes, written from the table's own forward and
 * reverse lookups. findCode() names a code by a window's name or an NCBI number, and codonList()
 * writes a codon set back as text.
 */
#include "translation/CodeTables.h"

#include <bit>
#include <charconv>
#include <cstdlib>

#include <sys/mman.h>

namespace bxl {

// NCBI's tables, written from their published layout: amino acids, then the
// start marks, both in the codon order of the Base1/Base2/Base3 lines
// (TTT TTC TTA TTG TCT ... GGG). Numbers 7, 8 and 17 to 20 are not in use.
const std::array<NcbiTable, 27> kNcbiTables = {{
    {1, "Standard",
     "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "---M------**--*----M---------------M----------------------------"},
    {2, "Vertebrate Mitochondrial",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNKKSS**VVVVAAAADDEEGGGG",
     "----------**--------------------MMMM----------**---M------------"},
    {3, "Yeast Mitochondrial",
     "FFLLSSSSYY**CCWWTTTTPPPPHHQQRRRRIIMMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------**----------------------MM---------------M------------"},
    {4, "Mold, Protozoan, Coelenterate Mitochondrial; Mycoplasma; Spiroplasma",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "--MM------**-------M------------MMMM---------------M------------"},
    {5, "Invertebrate Mitochondrial",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNKKSSSSVVVVAAAADDEEGGGG",
     "---M------**--------------------MMMM---------------M------------"},
    {6, "Ciliate, Dasycladacean and Hexamita Nuclear",
     "FFLLSSSSYYQQCC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "--------------*--------------------M----------------------------"},
    {9, "Echinoderm and Flatworm Mitochondrial",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIIMTTTTNNNKSSSSVVVVAAAADDEEGGGG",
     "----------**-----------------------M---------------M------------"},
    {10, "Euplotid Nuclear",
     "FFLLSSSSYY**CCCWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------**-----------------------M----------------------------"},
    {11, "Bacterial, Archaeal and Plant Plastid",
     "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "---M------**--*----M------------MMMM---------------M------------"},
    {12, "Alternative Yeast Nuclear",
     "FFLLSSSSYY**CC*WLLLSPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------**--*----M---------------M----------------------------"},
    {13, "Ascidian Mitochondrial",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNKKSSGGVVVVAAAADDEEGGGG",
     "---M------**----------------------MM---------------M------------"},
    {14, "Alternative Flatworm Mitochondrial",
     "FFLLSSSSYYY*CCWWLLLLPPPPHHQQRRRRIIIMTTTTNNNKSSSSVVVVAAAADDEEGGGG",
     "-----------*-----------------------M----------------------------"},
    {15, "Blepharisma Macronuclear",
     "FFLLSSSSYY*QCC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------*---*--------------------M----------------------------"},
    {16, "Chlorophycean Mitochondrial",
     "FFLLSSSSYY*LCC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------*---*--------------------M----------------------------"},
    {21, "Trematode Mitochondrial",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIMMTTTTNNNKSSSSVVVVAAAADDEEGGGG",
     "----------**-----------------------M---------------M------------"},
    {22, "Scenedesmus obliquus Mitochondrial",
     "FFLLSS*SYY*LCC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "------*---*---*--------------------M----------------------------"},
    {23, "Thraustochytrium Mitochondrial",
     "FF*LSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "--*-------**--*-----------------M--M---------------M------------"},
    {24, "Rhabdopleuridae Mitochondrial",
     "FFLLSSSSYY**CCWWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSSKVVVVAAAADDEEGGGG",
     "---M------**-------M---------------M---------------M------------"},
    {25, "Candidate Division SR1 and Gracilibacteria",
     "FFLLSSSSYY**CCGWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "---M------**-----------------------M---------------M------------"},
    {26, "Pachysolen tannophilus Nuclear",
     "FFLLSSSSYY**CC*WLLLAPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------**--*----M---------------M----------------------------"},
    {27, "Karyorelict Nuclear",
     "FFLLSSSSYYQQCCWWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "--------------*--------------------M----------------------------"},
    {28, "Condylostoma Nuclear",
     "FFLLSSSSYYQQCCWWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------**--*--------------------M----------------------------"},
    {29, "Mesodinium Nuclear",
     "FFLLSSSSYYYYCC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "--------------*--------------------M----------------------------"},
    {30, "Peritrich Nuclear",
     "FFLLSSSSYYEECC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "--------------*--------------------M----------------------------"},
    {31, "Blastocrithidia Nuclear",
     "FFLLSSSSYYEECCWWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "----------**-----------------------M----------------------------"},
    {32, "Balanophoraceae Plastid",
     "FFLLSSSSYY*WCC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG",
     "---M------*---*----M------------MMMM---------------M------------"},
    {33, "Cephalodiscidae Mitochondrial",
     "FFLLSSSSYYY*CCWWLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSSKVVVVAAAADDEEGGGG",
     "---M-------*-------M---------------M---------------M------------"},
}};

namespace {

// Indexed by a base's digit in a codon number. Codon 16a + 4b + c has the bases kBaseSets[a], [b]
// and [c], which puts TTT at 0 and GGG at 63, the order of kNcbiTables.
constexpr std::uint8_t kBaseSets[] = {kBaseT, kBaseC, kBaseA, kBaseG};  // TCAG order

// Calls `each` with the index of every codon a triple of base sets stands for.
template <typename Each>
void expand(int first, int second, int third, Each each) {
  // Sets of n1, n2 and n3 bases give n1·n2·n3 calls, and an empty set in any place gives none. For
  // example, {T}, {T}, {A, G} calls `each` with 2 (TTA) and then 3 (TTG).
  for (int a = 0; a < 4; ++a)
    if (first & kBaseSets[a])
      for (int b = 0; b < 4; ++b)
        if (second & kBaseSets[b])
          for (int c = 0; c < 4; ++c)
            if (third & kBaseSets[c]) each(16 * a + 4 * b + c);
}

void fillBases(CodonTable& table, std::uint8_t (*setOf)(char)) {
  // Every one of the 256 byte values gets an entry, the empty set for a byte setOf does not take.
  // Its complement comes from that set, not from the letter.
  for (int c = 0; c < 256; ++c) {
    table.bases[std::size_t(c)] = setOf(char(c));
    table.complements[std::size_t(c)] = complementBases(table.bases[std::size_t(c)]);
  }
}

std::uint8_t flagsOf(char symbol, bool start) {
  return std::uint8_t((symbol == '*' ? CodonTable::kStop : 0) | (start ? CodonTable::kStart : 0));
}

}  // namespace

CodonTable resolvingTable(std::string_view symbols, CodonSet starts) {
  CodonTable table;
  fillBases(table, [](char c) { return iupacBases(c); });
  // Each index packs three 4-bit base sets: the first in bits 8 to 11, the second in bits 4 to 7,
  // the third in bits 0 to 3. This is the packing exactTable builds from kBaseSets.
  for (int i = 0; i < kSetCodons; ++i) {
    char symbol = 0;
    bool agreed = true, allStarts = true;
    // With the standard symbols, T, T, {A, G} meets TTA and TTG, both 'L', so the triple reads
    // 'L'. Only TTG is a start there, so the triple gets no start flag.
    expand(i >> 8, (i >> 4) & 15, i & 15, [&](int codon) {
      const char s = symbols[std::size_t(codon)];
      if (symbol == 0) symbol = s;
      agreed = agreed && s == symbol;
      allStarts = allStarts && (starts & codonBit(codon));
    });
    // No expansion at all: a character that is no nucleotide code.
    if (symbol == 0) allStarts = false;
    // Codons that disagree read 'X' but keep the start flag when each of them is a start. With the
    // standard table, {A, T}, T, G meets ATG 'M' and TTG 'L', both starts.
    if (symbol == 0 || !agreed) symbol = 'X';
    table.symbols[std::size_t(i)] = symbol;
    table.flags[std::size_t(i)] = flagsOf(symbol, allStarts);
  }
  return table;
}

CodonTable exactTable(std::string_view symbols, bool readsUAsT) {
  CodonTable table;
  // Characters baseValue does not take (apart from U and u when readsUAsT) get the empty set, so
  // only plain bases reach the 64 entries below.
  if (readsUAsT)
    fillBases(table, [](char c) { return c == 'U' || c == 'u' || baseValue(c) != kNotABase ? iupacBases(c) : std::uint8_t(0); });
  else
    fillBases(table, [](char c) { return baseValue(c) != kNotABase ? iupacBases(c) : std::uint8_t(0); });
  for (int codon = 0; codon < kCodonCount; ++codon) {
    // Packs the three single-base sets as resolvingTable unpacks them. Codon 2, TTA, becomes
    // kBaseT << 8 | kBaseT << 4 | kBaseA.
    const int index = kBaseSets[codon / 16] << 8 | kBaseSets[codon / 4 % 4] << 4 | kBaseSets[codon % 4];
    table.symbols[std::size_t(index)] = symbols[std::size_t(codon)];
    // No entry here is marked as a start, whatever the table's starts; only '*' is flagged, as a
    // stop.
    table.flags[std::size_t(index)] = flagsOf(symbols[std::size_t(codon)], false);
  }
  return table;
}

namespace {
// One key per value of three bytes, 2^24 of them. At two bytes an entry, that makes 32 MiB of
// address space for each of the two arrays.
constexpr std::size_t kByteCodonKeys = std::size_t(1) << 24;
constexpr std::size_t kByteCodonBytes = kByteCodonKeys * sizeof(std::uint16_t);

// Mapped apart from the heap: the system gives zeroed pages and maps only
// those a letter's row is written to, a few hundred kilobytes, where memory
// from the heap would have to be cleared whole first.
std::uint16_t* mapZeroedKeys() {
  void* p = ::mmap(nullptr, kByteCodonBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  // A failed mapping gives nullptr, which withByteCodons takes as a reason to return the table
  // without the arrays.
  return p == MAP_FAILED ? nullptr : static_cast<std::uint16_t*>(p);
}
}  // namespace

// Releases the full kByteCodonBytes that mapZeroedKeys mapped.
void ByteCodons::Free::operator()(std::uint16_t* p) const { ::munmap(p, kByteCodonBytes); }

CodonTable withByteCodons(CodonTable table) {
  static_assert(std::endian::native == std::endian::little, "ByteCodons::key reads the bytes little-endian");
  auto bytes = std::make_shared<ByteCodons>();
  bytes->forward.reset(mapZeroedKeys());
  bytes->reverse.reset(mapZeroedKeys());
  // If either mapping failed, the table comes back without byteCodons, and the mapping that
  // succeeded is released by its Free when `bytes` goes.
  if (!bytes->forward || !bytes->reverse) return table;
  std::string letters;
  // Only bytes with a nonzero base set are iterated, so with L such letters, L³ keys are written
  // in each of the two arrays.
  for (int c = 0; c < 256; ++c)
    if (iupacBases(char(c)) != 0) letters += char(c);
  const auto entry = [&](std::size_t index) {
    // The high byte holds the symbol XOR 'X' and the low byte the flags. A zero entry, as every
    // unwritten key holds, therefore stands for 'X' with no flags, which is what resolvingTable
    // gives a triple holding an empty set.
    return std::uint16_t((std::uint8_t(table.symbols[index]) ^ std::uint8_t('X')) << 8 | table.flags[index]);
  };
  for (char a : letters)
    for (char b : letters)
      for (char c : letters) {
        // Padded to four bytes with a zero, for ByteCodons::key, which reads them little-endian.
        const unsigned char codon[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                        static_cast<unsigned char>(c), 0};
        const std::size_t key = ByteCodons::key(codon);
        bytes->forward[key] = entry(table.forward(codon));
        bytes->reverse[key] = entry(table.reverse(codon));
      }
  // Shared, so copies of the table use the same two mappings instead of each making its own.
  table.byteCodons = std::move(bytes);
  return table;
}

// A linear search of the 27 tables. It returns nullptr for a number kNcbiTables lacks, such as 7,
// 8 or 17 to 20.
const NcbiTable* findNcbiTable(int id) {
  for (const NcbiTable& table : kNcbiTables)
    if (table.id == id) return &table;
  return nullptr;
}

// Sets codonBit(codon) for each codon that the table's start line marks 'M'.
CodonSet startCodons(const NcbiTable& table) {
  CodonSet set = 0;
  for (int codon = 0; codon < kCodonCount; ++codon)
    if (table.starts[std::size_t(codon)] == 'M') set |= codonBit(codon);
  return set;
}

// Sets codonBit(codon) for each codon the symbols read as 'M'. The windows' codes use this as
// their start set.
CodonSet methionineCodons(std::string_view symbols) {
  CodonSet set = 0;
  for (int codon = 0; codon < kCodonCount; ++codon)
    if (symbols[std::size_t(codon)] == 'M') set |= codonBit(codon);
  return set;
}

std::optional<NamedCode> findCode(std::string_view name) {
  // The windows' codes: their tables, the codons they read as methionine as
  // starts (the windows' ORF searches start at "Met"), and their cells.
  const struct {
    std::string_view name;
    const GeneticCode& code;
    const CellStyle& cells;
  } windows[] = {
      {"standard", kStandardCode, kStandardCells},
      {"vertebrate", kVertebrateMitochondrialCode, kMitochondrialCells},
      {"mus", kMouseMitochondrialCode, kMitochondrialCells},
  };
  // Window names must match exactly, case included, and are tried before any number.
  for (const auto& w : windows)
    if (name == w.name) return NamedCode{std::string(name), w.code.name, w.code.symbols, methionineCodons(w.code.symbols), &w.cells};

  // Otherwise the name must be an NCBI number in plain decimal. Trailing text, an empty name and a
  // leading '0' ("0", "01") are refused, so each table answers to one spelling, the one kept in
  // the result. A negative or unused number finds no table.
  int id = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
  if (error != std::errc() || end != name.data() + name.size() || name.empty() || name[0] == '0') return std::nullopt;
  const NcbiTable* table = findNcbiTable(id);
  if (!table) return std::nullopt;
  return NamedCode{std::string(name), table->name, table->aminoAcids, startCodons(*table), &kStandardCells};
}

std::string codonList(CodonSet codons) {
  // Codons come out in numeric order, comma-separated, each as three kBaseOrder letters picked by
  // its base-4 digits; codon 3 takes kBaseOrder[0], [0] and [3]. An empty set gives an empty
  // string.
  std::string list;
  for (int codon = 0; codon < kCodonCount; ++codon) {
    if (!(codons & codonBit(codon))) continue;
    if (!list.empty()) list += ',';
    for (int shift : {16, 4, 1}) list += kBaseOrder[std::size_t(codon / shift % 4)];
  }
  return list;
}

}  // namespace bxl
