#pragma once
// The arguments of the sub-commands, their settings, and the comment line that
// names the settings at the head of every output.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "orf/OrfFinder.h"
#include "orf/OrfSearch.h"
#include "translation/CodeTables.h"
#include "translation/Translation.h"

namespace bxl::batch {

// "auto": each GenBank or EMBL entry's /transl_table, else standard.
inline constexpr std::string_view kAutoCode = "auto";

enum class TranslateFormat { Display, Fasta, Tsv };
enum class OrfFormat { List, Tsv, Fasta, Gff3, Bed };

struct TranslateSettings {
  std::string code{kAutoCode};
  bool threeLetter = false;
  std::vector<int> frames{1, 2, 3};
  TranslateFormat format = TranslateFormat::Display;
  std::vector<std::string> files;  // none: standard input
};

struct OrfSettings {
  std::string code{kAutoCode};
  std::vector<int> frames{1, 2, 3};
  orf::OrfMode mode = orf::OrfMode::All;
  std::optional<CodonSet> starts;  // none: each code's own start codons
  std::size_t minAminoAcids = 1;
  OrfFormat format = OrfFormat::Tsv;
  std::vector<std::string> files;
};

struct CodonSettings {
  std::vector<std::string> codons;
};

// What the arguments asked for: settings, the help text, or a usage error.
struct Help {
  std::string_view text;
};
struct UsageError {
  std::string message;
};
template <typename Settings>
using Parsed = std::variant<Settings, Help, UsageError>;

Parsed<TranslateSettings> parseTranslate(const std::vector<std::string_view>& args);
Parsed<OrfSettings> parseOrf(const std::vector<std::string_view>& args);
Parsed<CodonSettings> parseCodon(const std::vector<std::string_view>& args);

// The settings as arguments that give them again: "--code 11 --frames 1,-1 ...".
std::string describe(const TranslateSettings& settings);
std::string describe(const OrfSettings& settings);

std::string_view formatName(TranslateFormat format);
std::string_view formatName(OrfFormat format);
std::string frameList(const std::vector<int>& frames);

// The program and its version, as the comment lines name it.
std::string_view programVersion();

}  // namespace bxl::batch
