/*
 * Checks the translation tables and the code paths that read codons through them. The NCBI tables
 * are checked against how each differs from the standard code and against its start codons. The
 * windows' named codes are checked codon by codon against the batch table built from them. Further
 * tests cover how ambiguity codes resolve, reverse frames against a written reverse complement,
 * and the byte-lookup path against the plain table lookup. codonName turns an index 0–63 into its
 * three bases, and readCodon looks three bytes up in a CodonTable.
 */
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "translation/CodeTables.h"
#include "translation/Translation.h"

namespace bxl {
namespace {

// The index is read as three base-4 digits, first base most significant: 32 gives digits 2, 0, 0,
// which the test below asserts is "ATT".
std::string codonName(int codon) {
  return {kBaseOrder[std::size_t(codon / 16)], kBaseOrder[std::size_t(codon / 4 % 4)], kBaseOrder[std::size_t(codon % 4)]};
}

// forward reads the three bytes at the pointer and gives the index into symbols; flags uses the
// same index.
char readCodon(const CodonTable& table, std::string_view codon) {
  return table.symbols[table.forward(reinterpret_cast<const unsigned char*>(codon.data()))];
}

// Every table against NCBI's notes on how it differs from the standard code,
// and its start codons.
TEST(NcbiTables, DifferFromTheStandardCodeWhereNcbiSaysAndStartWhereItSays) {
  // Each table's expected codon-to-amino-acid differences from the standard code, and its start
  // codons listed in codon-index order as codonList writes them.
  const struct {
    int id;
    std::map<std::string, char> differences;
    std::string starts;
  } tables[] = {
      {1, {}, "TTG,CTG,ATG"},
      {2, {{"AGA", '*'}, {"AGG", '*'}, {"ATA", 'M'}, {"TGA", 'W'}}, "ATT,ATC,ATA,ATG,GTG"},
      {3, {{"ATA", 'M'}, {"CTT", 'T'}, {"CTC", 'T'}, {"CTA", 'T'}, {"CTG", 'T'}, {"TGA", 'W'}}, "ATA,ATG,GTG"},
      {4, {{"TGA", 'W'}}, "TTA,TTG,CTG,ATT,ATC,ATA,ATG,GTG"},
      {5, {{"AGA", 'S'}, {"AGG", 'S'}, {"ATA", 'M'}, {"TGA", 'W'}}, "TTG,ATT,ATC,ATA,ATG,GTG"},
      {6, {{"TAA", 'Q'}, {"TAG", 'Q'}}, "ATG"},
      {9, {{"AAA", 'N'}, {"AGA", 'S'}, {"AGG", 'S'}, {"TGA", 'W'}}, "ATG,GTG"},
      {10, {{"TGA", 'C'}}, "ATG"},
      {11, {}, "TTG,CTG,ATT,ATC,ATA,ATG,GTG"},
      {12, {{"CTG", 'S'}}, "CTG,ATG"},
      {13, {{"AGA", 'G'}, {"AGG", 'G'}, {"ATA", 'M'}, {"TGA", 'W'}}, "TTG,ATA,ATG,GTG"},
      {14, {{"AAA", 'N'}, {"AGA", 'S'}, {"AGG", 'S'}, {"TAA", 'Y'}, {"TGA", 'W'}}, "ATG"},
      {15, {{"TAG", 'Q'}}, "ATG"},
      {16, {{"TAG", 'L'}}, "ATG"},
      {21, {{"TGA", 'W'}, {"ATA", 'M'}, {"AGA", 'S'}, {"AGG", 'S'}, {"AAA", 'N'}}, "ATG,GTG"},
      {22, {{"TCA", '*'}, {"TAG", 'L'}}, "ATG"},
      {23, {{"TTA", '*'}}, "ATT,ATG,GTG"},
      {24, {{"AGA", 'S'}, {"AGG", 'K'}, {"TGA", 'W'}}, "TTG,CTG,ATG,GTG"},
      {25, {{"TGA", 'G'}}, "TTG,ATG,GTG"},
      {26, {{"CTG", 'A'}}, "CTG,ATG"},
      {27, {{"TAA", 'Q'}, {"TAG", 'Q'}, {"TGA", 'W'}}, "ATG"},
      {28, {{"TAA", 'Q'}, {"TAG", 'Q'}, {"TGA", 'W'}}, "ATG"},
      {29, {{"TAA", 'Y'}, {"TAG", 'Y'}}, "ATG"},
      {30, {{"TAA", 'E'}, {"TAG", 'E'}}, "ATG"},
      {31, {{"TAA", 'E'}, {"TAG", 'E'}, {"TGA", 'W'}}, "ATG"},
      {32, {{"TAG", 'W'}}, "TTG,CTG,ATT,ATC,ATA,ATG,GTG"},
      {33, {{"TAA", 'Y'}, {"TGA", 'W'}, {"AGA", 'S'}, {"AGG", 'K'}}, "TTG,CTG,ATG,GTG"},
  };
  // The counts must match so that every entry of kNcbiTables meets a case below.
  ASSERT_EQ(std::size(tables), kNcbiTables.size());
  for (const auto& t : tables) {
    const NcbiTable* table = findNcbiTable(t.id);
    ASSERT_NE(table, nullptr) << t.id;
    ASSERT_EQ(table->aminoAcids.size(), 64u);
    std::map<std::string, char> differences;
    // Every codon that differs is collected, so a missing difference or an extra one both fail the
    // map comparison.
    for (int codon = 0; codon < kCodonCount; ++codon)
      if (table->aminoAcids[std::size_t(codon)] != kStandardCode.symbols[std::size_t(codon)])
        differences[codonName(codon)] = table->aminoAcids[std::size_t(codon)];
    EXPECT_EQ(differences, t.differences) << "table " << t.id;
    EXPECT_EQ(codonList(startCodons(*table)), t.starts) << "table " << t.id;
  }
  // Ids that name no NCBI table give a null pointer.
  for (int unused : {0, 7, 8, 17, 20, 34}) EXPECT_EQ(findNcbiTable(unused), nullptr) << unused;
}

// The windows' names give the windows' tables, codon by codon, with their
// cells; vertebrate differs from NCBI table 2 only in ATT, which it reads as Met.
TEST(NamedCodes, WindowNamesAreTheWindowsTablesCodonByCodon) {
  const struct {
    std::string_view name;
    const GeneticCode& window;
    const CellStyle& cells;
    std::string starts;
  } names[] = {
      {"standard", kStandardCode, kStandardCells, "ATG"},
      {"vertebrate", kVertebrateMitochondrialCode, kMitochondrialCells, "ATT,ATA,ATG"},
      {"mus", kMouseMitochondrialCode, kMitochondrialCells, "ATA,ATG"},
  };
  for (const auto& n : names) {
    const auto code = findCode(n.name);
    ASSERT_TRUE(code) << n.name;
    EXPECT_EQ(code->cells, &n.cells);
    EXPECT_EQ(codonList(code->starts), n.starts);
    // The batch path's table, built from the same symbols and starts as the named code.
    const CodonTable table = resolvingTable(code->symbols, code->starts);
    for (int codon = 0; codon < kCodonCount; ++codon) {
      const std::string bases = codonName(codon);
      // The cells the window writes for the codon, and the batch table's.
      const FrameStrings window = translateFrames(bases, n.window, n.cells);
      // Only the first frame is compared, since a single codon fills only that frame.
      const FrameStrings batch = FrameTranslator(table, n.cells).translate(bases);
      EXPECT_EQ(batch[0], window[0]) << n.name << ' ' << bases;
      // The batch lookup and the window's symbolOf must agree on every codon.
      EXPECT_EQ(readCodon(table, bases), n.window.symbolOf(bases)) << n.name << ' ' << bases;
    }
  }
  // "mus" is NCBI table 2 exactly, while "vertebrate" differs from it only at ATT.
  const std::string_view table2 = findNcbiTable(2)->aminoAcids;
  EXPECT_EQ(findCode("mus")->symbols, table2);
  for (int codon = 0; codon < kCodonCount; ++codon) {
    if (codonName(codon) == "ATT") continue;
    EXPECT_EQ(findCode("vertebrate")->symbols[std::size_t(codon)], table2[std::size_t(codon)]) << codonName(codon);
  }
  const int att = 32;
  ASSERT_EQ(codonName(att), "ATT");
  EXPECT_EQ(findCode("vertebrate")->symbols[att], 'M');
  EXPECT_EQ(table2[att], 'I');
}

// Names are taken only as NCBI ids in plain decimal or as window names in lower case: a leading
// zero, sign, trailing blank, capital, suffix or out-of-range number is refused.
TEST(NamedCodes, TakeTheNumbersNcbiUsesAndTheWindowsNamesOnly) {
  for (std::string_view name : {"1", "11", "33", "standard", "mus"}) EXPECT_TRUE(findCode(name)) << name;
  for (std::string_view name : {"", "0", "01", "7", "34", "+1", "1 ", "Standard", "11x", "99999999999"})
    EXPECT_FALSE(findCode(name)) << name;
  // A numeric name takes that NCBI table's starts and the standard cells.
  EXPECT_EQ(findCode("11")->starts, startCodons(*findNcbiTable(11)));
  EXPECT_EQ(findCode("11")->cells, &kStandardCells);
}

// A codon of ambiguity codes reads what all its expansions agree on, else X;
// it starts or stops only when all its expansions do.
TEST(ResolvingTable, AmbiguityCodesReadTheAminoAcidTheirExpansionsAgreeOn) {
  const struct {
    int table;
    std::string_view codon;
    char symbol;
    bool start, stop;
  } cases[] = {
      {1, "ATG", 'M', true, false},  {1, "atg", 'M', true, false},  {1, "AUG", 'M', true, false},
      {1, "TTR", 'L', false, false},  // TTA, TTG: both Leu, but only TTG starts
      {1, "YTG", 'L', true, false},  // CTG, TTG: Leu, and both start
      {1, "TTY", 'F', false, false}, {1, "CTN", 'L', false, false}, {1, "GGN", 'G', false, false},
      {1, "MGR", 'R', false, false}, {1, "TAR", '*', false, true},  {1, "TRA", '*', false, true},
      {1, "ATH", 'I', false, false}, {1, "ATN", 'X', false, false}, {1, "NNN", 'X', false, false},
      {1, "NTG", 'X', false, false}, {1, "TAN", 'X', false, false}, {1, "AT-", 'X', false, false},
      {1, "A.G", 'X', false, false}, {1, "XYZ", 'X', false, false},
      {2, "AGR", '*', false, true},  {2, "TGR", 'W', false, false}, {2, "ATN", 'X', true, false},
      {11, "NTG", 'X', true, false},  // ATG, CTG, GTG and TTG all start
  };
  for (const auto& c : cases) {
    const NcbiTable& ncbi = *findNcbiTable(c.table);
    const CodonTable table = resolvingTable(ncbi.aminoAcids, startCodons(ncbi));
    // The flags array shares the symbols' index, so one forward lookup serves both.
    const std::uint8_t flags = table.flags[table.forward(reinterpret_cast<const unsigned char*>(c.codon.data()))];
    EXPECT_EQ(readCodon(table, c.codon), c.symbol) << c.table << ' ' << c.codon;
    EXPECT_EQ(bool(flags & CodonTable::kStart), c.start) << c.table << ' ' << c.codon;
    EXPECT_EQ(bool(flags & CodonTable::kStop), c.stop) << c.table << ' ' << c.codon;
  }
}

// The reverse frames read the reverse complement, ambiguity codes included:
// the same amino acids as translating a reverse complement written out.
TEST(ReverseFrames, ReadTheReverseComplementFromItsFirstSecondAndThirdBase) {
  // The standard code with a start set of 0, so no codon is marked as a start.
  const CodonTable table = resolvingTable(kStandardCode.symbols, 0);
  const auto translate = [&](std::string_view sequence, int frame) {
    // codonsInFrame gives the whole codons in the frame; the '?' fill would show any cell left
    // unwritten.
    std::string protein(codonsInFrame(sequence.size(), frame), '?');
    translateCodons(sequence, table, frame, 0, protein.size(), protein.data());
    return protein;
  };
  // ATGAAATTTG reversed and complemented is CAAATTTCAT.
  const struct {
    int frame;
    std::string protein;
  } cases[] = {{1, "MKF"}, {2, "*NL"}, {3, "EI"}, {-1, "QIS"}, {-2, "KFH"}, {-3, "NF"}};
  for (const auto& c : cases) EXPECT_EQ(translate("ATGAAATTTG", c.frame), c.protein) << c.frame;
  // Too short a text gives no codon: "ATG" in frame -2 leaves only two bases.
  EXPECT_EQ(translate("", -1), "");
  EXPECT_EQ(translate("AT", -1), "");
  EXPECT_EQ(translate("ATG", -2), "");

  // Complements every letter the random text below can use, ambiguity codes included: U pairs with
  // A, S, W and N are their own complements, and '-' stays.
  const auto complement = [](char c) {
    const std::string_view from = "ACGTURYSWKMBDHVNacgturyswkmbdhvn-", to = "TGCAAYRSWMKVHDBNtgcaayrswmkvhdbn-";
    return to[from.find(c)];
  };
  // A fixed seed makes the random sequences the same on every run.
  std::mt19937 random(7);
  const std::string_view letters = "ACGTURYSWKMBDHVNacgtn-";
  for (int round = 0; round < 20; ++round) {
    std::string sequence(random() % 40, 'A');
    for (char& c : sequence) c = letters[random() % letters.size()];
    const std::string reversed(sequence.rbegin(), sequence.rend());
    std::string rc;
    for (char c : reversed) rc += complement(c);
    // Frame -k of the text must equal frame k of its written reverse complement.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(translate(sequence, -k), translate(rc, k)) << sequence << ' ' << k;
  }
}

// The byte lookup reads every letter, and every character that is none, as
// the table does, on both strands and up to the text's last byte.
TEST(ByteCodons, ReadWhatTheTableReads) {
  const NcbiTable& ncbi = *findNcbiTable(11);
  const CodonTable table = resolvingTable(ncbi.aminoAcids, startCodons(ncbi));
  // withByteCodons adds byte-indexed lookups to a copy of the table, and the assertion makes sure
  // they are there.
  const CodonTable fast = withByteCodons(table);
  ASSERT_TRUE(fast.byteCodons);
  std::mt19937 random(9);
  // Non-base characters and a byte above 127 check that characters outside the base codes read as
  // the plain table reads them.
  const std::string_view letters = "ACGTUacgtuRYSWKMBDHVNn-.*X \xB7";
  for (int round = 0; round < 200; ++round) {
    std::string sequence(random() % 60, 'A');
    for (char& c : sequence) c = letters[random() % letters.size()];
    for (int frame : kAllFrames) {
      const std::size_t codons = codonsInFrame(sequence.size(), frame);
      std::string slow(codons, '?'), quick(codons, '?');
      translateCodons(sequence, table, frame, 0, codons, slow.data());
      translateCodons(sequence, fast, frame, 0, codons, quick.data());
      EXPECT_EQ(quick, slow) << sequence << " frame " << frame;
      // The same in two pieces, as the batch mode cuts a frame.
      const std::size_t cut = codons == 0 ? 0 : random() % (codons + 1);
      std::string pieces(codons, '?');
      translateCodons(sequence, fast, frame, 0, cut, pieces.data());
      // The second piece starts at codon cut and writes from pieces + cut, as a later batch piece
      // would.
      translateCodons(sequence, fast, frame, cut, codons - cut, pieces.data() + cut);
      EXPECT_EQ(pieces, slow) << sequence << " frame " << frame << " cut at " << cut;
    }
    for (int codon = 0; codon < 3 && sequence.size() >= 3; ++codon) {
      const auto* p = reinterpret_cast<const unsigned char*>(sequence.data());
      // key(p) turns the three bytes into the lookup's index, and flags() takes the start and stop
      // bits from the entry, which must match the plain table's forward and reverse flags.
      EXPECT_EQ(ByteCodons::flags(fast.byteCodons->forward[ByteCodons::key(p)]), table.flags[table.forward(p)]) << sequence;
      EXPECT_EQ(ByteCodons::flags(fast.byteCodons->reverse[ByteCodons::key(p)]), table.flags[table.reverse(p)]) << sequence;
    }
  }
}

}  // namespace
}  // namespace bxl
