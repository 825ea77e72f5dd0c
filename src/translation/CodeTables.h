#pragma once
// Codon tables over every letter a sequence file may hold: the NCBI
// translation tables as published (one amino acid and one start mark per
// codon), the IUPAC ambiguity codes, and the codes a CODE argument can name.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "translation/GeneticCode.h"

namespace bxl {

// ---- Bases as sets ---------------------------------------------------------

// The bases a letter stands for, as a 4-bit set: A 1, C 2, G 4, T 8. U reads as
// T; N is all four; 0 means the character is no nucleotide code at all.
inline constexpr std::uint8_t kBaseA = 1, kBaseC = 2, kBaseG = 4, kBaseT = 8;

constexpr std::uint8_t iupacBases(char c) {
  switch (c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c) {
    case 'A': return kBaseA;
    case 'C': return kBaseC;
    case 'G': return kBaseG;
    case 'T': case 'U': return kBaseT;
    case 'R': return kBaseA | kBaseG;
    case 'Y': return kBaseC | kBaseT;
    case 'S': return kBaseC | kBaseG;
    case 'W': return kBaseA | kBaseT;
    case 'K': return kBaseG | kBaseT;
    case 'M': return kBaseA | kBaseC;
    case 'B': return kBaseC | kBaseG | kBaseT;
    case 'D': return kBaseA | kBaseG | kBaseT;
    case 'H': return kBaseA | kBaseC | kBaseT;
    case 'V': return kBaseA | kBaseC | kBaseG;
    case 'N': return kBaseA | kBaseC | kBaseG | kBaseT;
    default: return 0;
  }
}

// The complement of a set: A and T swap, C and G swap.
constexpr std::uint8_t complementBases(std::uint8_t bases) {
  return std::uint8_t((bases & kBaseA ? kBaseT : 0) | (bases & kBaseT ? kBaseA : 0) |
                      (bases & kBaseC ? kBaseG : 0) | (bases & kBaseG ? kBaseC : 0));
}

// ---- Codon tables ----------------------------------------------------------

// One entry per triple of base sets: first << 8 | second << 4 | third.
inline constexpr int kSetCodons = 16 * 16 * 16;

// Codons as sets of 64 bits, bit i for codon i (TCAG order, GeneticCode.h).
using CodonSet = std::uint64_t;
constexpr CodonSet codonBit(int index) { return CodonSet(1) << index; }

struct ByteCodons;

struct CodonTable {
  static constexpr std::uint8_t kStart = 1, kStop = 2;

  std::array<std::uint8_t, 256> bases{};        // set of every byte; 0: no base
  std::array<std::uint8_t, 256> complements{};  // set of every byte's complement
  std::array<char, kSetCodons> symbols{};       // 0: not a codon
  std::array<std::uint8_t, kSetCodons> flags{};  // kStart, kStop

  // The codon whose first base is at p, read forwards.
  std::size_t forward(const unsigned char* p) const {
    return std::size_t(bases[p[0]]) << 8 | std::size_t(bases[p[1]]) << 4 | bases[p[2]];
  }
  // The codon of the reverse strand over p[0..2]: its first base pairs with p[2].
  std::size_t reverse(const unsigned char* p) const {
    return std::size_t(complements[p[2]]) << 8 | std::size_t(complements[p[1]]) << 4 | complements[p[0]];
  }

  // Optional, for scans of whole genomes: see withByteCodons.
  std::shared_ptr<const ByteCodons> byteCodons;
};

// Every codon's amino acid and flags looked up by its three bytes as they
// stand in the text, in one step instead of one per base. The tables are
// large in address space but only the pages of the letters met are touched.
struct ByteCodons {
  // Indexed by key(): the symbol xor 'X' in the high byte, the flags in the
  // low one; zero ('X', no flags) for bytes that are no nucleotide codes.
  struct Free {
    void operator()(std::uint16_t* p) const;
  };
  std::unique_ptr<std::uint16_t[], Free> forward, reverse;  // reverse: the other strand's codon over the bytes

  // The three bytes from p; p[3] is read too and must exist.
  static std::size_t key(const unsigned char* p) {
    std::uint32_t word;
    std::memcpy(&word, p, 4);
    return word & 0xFFFFFF;  // little-endian: p[0] lowest
  }
  static char symbol(std::uint16_t entry) { return char((entry >> 8) ^ 'X'); }
  static std::uint8_t flags(std::uint16_t entry) { return std::uint8_t(entry); }
};

// The table with its byte lookup, for the IUPAC tables of resolvingTable.
CodonTable withByteCodons(CodonTable table);

// Every IUPAC code counts: a codon reads the amino acid all its expansions
// agree on, else X; it is a stop when all its expansions are stops and a start
// when all are in `starts`. A character that is no nucleotide code reads X.
// `symbols` gives one amino acid per codon in TCAG order.
CodonTable resolvingTable(std::string_view symbols, CodonSet starts);

// Only the four bases make codons (and U as T when `readsUAsT`); any other
// letter makes the codon no codon (symbol 0). The windows' translations.
CodonTable exactTable(std::string_view symbols, bool readsUAsT);

// ---- NCBI translation tables -----------------------------------------------

// A table as NCBI publishes it: the amino acids and start marks ('M') of the
// 64 codons in TCAG order (Base1 TTTT..., Base2 TTTTCCCC..., Base3 TCAG...).
struct NcbiTable {
  int id;
  std::string_view name;
  std::string_view aminoAcids;
  std::string_view starts;
};

extern const std::array<NcbiTable, 27> kNcbiTables;
const NcbiTable* findNcbiTable(int id);  // nullptr for a number NCBI does not use

// The codons a table marks as starts.
CodonSet startCodons(const NcbiTable& table);
// The codons a code reads as methionine: what the windows' ORF searches start at.
CodonSet methionineCodons(std::string_view symbols);

// ---- Codes by name ---------------------------------------------------------

// What a CODE names: an NCBI table number, or the windows' "standard",
// "vertebrate" and "mus", which are the windows' tables exactly.
struct NamedCode {
  std::string name;          // as given: "11", "vertebrate"
  std::string_view title;    // "Bacterial, Archaeal and Plant Plastid", "Vertebrate"
  std::string_view symbols;  // 64 amino acids in TCAG order
  CodonSet starts = 0;       // the default start codons of the ORF searches
  const CellStyle* cells = nullptr;  // how a display writes the frames
};

std::optional<NamedCode> findCode(std::string_view name);

// "ATG,GTG" for a set of codons, in TCAG order.
std::string codonList(CodonSet codons);

}  // namespace bxl
