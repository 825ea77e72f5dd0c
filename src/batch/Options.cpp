/*
 * Parses the arguments of the translate, orf and codon sub-commands into settings, the help text,
 * or a usage error, and writes settings back as arguments for the head comment of each output. One
 * generic parser walks the arguments once. It matches "--name" and "--name=value" against a table
 * of options, each with an apply function that fills the settings and returns an error message or
 * an empty string, and it hands every other argument to an operand callback. Each sub-command
 * builds its table from shared value parsers for code, frames, starts and format, then adds checks
 * that span several options. describe and frameList spell the settings the way the options accept
 * them.
 */
#include "batch/Options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>

#ifndef BXL_VERSION
// Used when the build defines no version; programVersion joins it to the program name by
// string-literal concatenation, so it must stay a string literal.
#define BXL_VERSION "0"
#endif

namespace bxl::batch {
namespace {

constexpr std::string_view kTranslateHelp =
    "usage: bxltranslation translate [OPTION]... [FILE]...\n"
    "Translate every sequence of the FILEs (standard input when there is none, or\n"
    "for \"-\") in the chosen reading frames and write the result to standard output.\n"
    "\n"
    "  --code CODE      genetic code: an NCBI translation table number (1-6, 9-16,\n"
    "                   21-33), or the workbench's standard, vertebrate or mus.\n"
    "                   auto, the default, takes a GenBank or EMBL entry's\n"
    "                   /transl_table, else standard. vertebrate is the workbench's\n"
    "                   vertebrate mitochondrial table, which reads ATT as Met\n"
    "                   where NCBI table 2 reads it as Ile; mus is NCBI table 2.\n"
    "  --frames LIST    frames, comma-separated, from 1, 2, 3, -1, -2, -3, or all\n"
    "                   (default 1,2,3). 1, 2, 3 start at the first, second, third\n"
    "                   base; -1, -2, -3 read the reverse complement from its\n"
    "                   first, second, third base (the sequence's last, last but\n"
    "                   one, last but two bases), as NCBI ORFfinder numbers them.\n"
    "  --three-letter   amino acids as three-letter names (Met, Xaa, *** a stop)\n"
    "  --format FORMAT  display (default): the workbench's display, blocks of 80\n"
    "                   positions with number line, ruler, bases and frames, each\n"
    "                   record headed by \">NAME\"; a reverse frame's line puts\n"
    "                   each amino acid across the three bases of its codon.\n"
    "                   fasta: one protein record per frame, named NAME_frame_N.\n"
    "                   tsv: record, frame and protein, one line per frame.\n"
    "  --help           show this help\n"
    "\n"
    "Input: plain text, BXL documents (*.bxl), FASTA (many records, \";\" comments),\n"
    "GenBank and EMBL flat files (every entry), any of them gzip-compressed.\n"
    "Ambiguity codes (N, R, Y, ...) read as the amino acid all their bases agree\n"
    "on, else X; they are never refused nor deleted. Output is UTF-8 and starts\n"
    "with a comment line naming the version and the settings.\n"
    "Exit status: 0 done, 1 bad input (the other inputs are still read), 2 bad usage.\n";

constexpr std::string_view kOrfHelp =
    "usage: bxltranslation orf [OPTION]... [FILE]...\n"
    "Find the open reading frames of every sequence of the FILEs (standard input\n"
    "when there is none, or for \"-\"): an ORF runs from a start codon to the first\n"
    "stop codon after it in the same frame.\n"
    "\n"
    "  --code CODE      as for translate: an NCBI table number (1-6, 9-16, 21-33),\n"
    "                   standard, vertebrate (reads ATT as Met, unlike NCBI table\n"
    "                   2), mus, or auto (the default: /transl_table, else standard)\n"
    "  --frames LIST    as for translate, from 1, 2, 3, -1, -2, -3 or all (default\n"
    "                   1,2,3); -1, -2, -3 are numbered as NCBI ORFfinder numbers\n"
    "                   them, from the last, last but one, last but two base.\n"
    "  --all            every ORF: one for every start followed by a stop, so\n"
    "                   nested ORFs share their stop (the default)\n"
    "  --largest        the largest ORF of each frame: the longest of those that\n"
    "                   begin at the first start after the frame's beginning or\n"
    "                   after a stop; the leftmost among equals\n"
    "  --starts LIST    start codons, comma-separated (ATG,GTG,TTG,CTG,ATT); code,\n"
    "                   the default, takes the code's own: an NCBI table's starts,\n"
    "                   or the codons standard, vertebrate and mus read as Met\n"
    "  --min-aa N       only ORFs of at least N amino acids, the start counted and\n"
    "                   the stop not (default 1)\n"
    "  --format FORMAT  tsv (default): record, frame, strand, start, end, length_aa\n"
    "                   and peptide, under a header line.\n"
    "                   fasta: the peptides, named NAME_frame_N_START_END.\n"
    "                   gff3, bed: ORF features with that name as their ID (bed\n"
    "                   is BED6+3: frame, length_aa and peptide follow its six\n"
    "                   columns; declare them so to tools that read BED).\n"
    "                   list: the lines of the workbench's ORF window, frame by\n"
    "                   frame, for frames 1, 2, 3; it starts at the codons the\n"
    "                   code reads as Met, or at one of GTG, TTG, CTG, ATT given\n"
    "                   with --starts (the window's alternative start search).\n"
    "  --help           show this help\n"
    "\n"
    "Coordinates count bases of the sequence as given: start and end are the\n"
    "lowest and the highest base of an ORF on either strand, its stop codon\n"
    "included; 1-based and inclusive in tsv, fasta and gff3, 0-based and\n"
    "half-open in bed. The peptide begins with M (a start codon reads as Met) and\n"
    "leaves the stop out. Input and output as for translate.\n"
    "Exit status: 0 done, 1 bad input (the other inputs are still read), 2 bad usage.\n";

// codon has no options of its own, so --help and "--" are the only option arguments it accepts.
constexpr std::string_view kCodonHelp =
    "usage: bxltranslation codon CODON...\n"
    "Look up the amino acid of each CODON in the standard code, as the genetic code\n"
    "window answers it: \"Phe (F)\", \"Stop\". A codon is three letters A, C, G and\n"
    "T, or A, C, G and U, in either case. Each answer goes to standard output as\n"
    "the codon in capitals, a tab and the answer.\n"
    "Exit status: 0 every codon found, 1 some CODON is not a codon, 2 bad usage.\n";

// "'value'" and what follows; built by appending, which GCC's -Wrestrict
// does not misread as "'" + std::string(...) does.
std::string quoted(std::string_view value, std::string_view after) {
  std::string text = "'";
  text.append(value).append("'").append(after);
  return text;
}

// An option of a sub-command: its name, whether it takes a value, and what it
// does with the value; an error message when the value is bad.
template <typename Settings>
struct Option {
  std::string_view name;
  bool takesValue;
  // Returns an empty string when the value was taken; any other text aborts parsing as a usage
  // error, prefixed with the option's name.
  std::function<std::string(Settings&, std::string_view)> apply;
};

// Options and operands may be mixed in any order and are applied left to right. An error returns
// at once, so for {"--frames", "9", "--help"} the frame error wins, while {"--frames", "1", "x",
// "--help"} sets the frames, stores "x" as an operand and then returns Help.
template <typename Settings>
Parsed<Settings> parse(std::string_view command, std::string_view help, const std::vector<std::string_view>& args,
                       const std::vector<Option<Settings>>& options,
                       const std::function<std::string(Settings&, std::string_view)>& operand) {
  Settings settings;
  const auto usage = [&](const std::string& message) {
    return UsageError{"bxltranslation " + std::string(command) + ": " + message + "\nTry 'bxltranslation " +
                      std::string(command) + " --help'."};
  };
  // Set by "--", after which even "--help" or "--code" is taken as an operand.
  bool operandsOnly = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // "-" names standard input, and any argument without a leading "--" is an operand, so "-x" is
    // a file name rather than an option.
    if (operandsOnly || arg == "-" || !arg.starts_with("--")) {
      if (std::string problem = operand(settings, arg); !problem.empty()) return usage(problem);
      continue;
    }
    if (arg == "--") {
      operandsOnly = true;
      continue;
    }
    if (arg == "--help") return Help{help};
    // Without '=', find gives npos and substr keeps the whole argument as the name.
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    const auto option = std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.name == name; });
    if (option == options.end()) return usage("unknown option " + std::string(name));
    std::string_view value;
    if (option->takesValue) {
      if (equals != std::string_view::npos) {
        value = arg.substr(equals + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken even when it starts with "--": "--code --frames" sets the
        // code to "--frames", which parseCode then refuses.
        value = args[++i];
      } else {
        return usage(std::string(name) + " needs a value");
      }
    } else if (equals != std::string_view::npos) {
      return usage(std::string(name) + " takes no value");
    }
    if (std::string problem = option->apply(settings, value); !problem.empty())
      return usage(std::string(name) + ": " + problem);
  }
  // Settings converts implicitly to the Parsed variant.
  return settings;
}

// Takes "auto" or any name or number that findCode resolves; on error the code is left as it was.
std::string parseCode(std::string& code, std::string_view value) {
  if (value != kAutoCode && !findCode(value))
    return "unknown code " + quoted(value, "; give an NCBI table number (1-6, 9-16, 21-33), standard, vertebrate, mus or auto");
  code = value;
  return {};
}

// Clears the frames first, so a second --frames replaces the first rather than adding to it. The
// loop runs while at <= size so that an empty value or a trailing comma yields an empty item,
// which from_chars refuses. "1,-1" gives item "1" (at 0, comma 1), then "-1" (at 2, comma 4), and
// stops at at 5; a repeated frame is refused.
std::string parseFrames(std::vector<int>& frames, std::string_view value) {
  frames.clear();
  if (value == "all") {
    frames.assign(kAllFrames.begin(), kAllFrames.end());
    return {};
  }
  for (std::size_t at = 0; at <= value.size();) {
    // find returns npos past the last item; min turns it into the end of the value.
    const std::size_t comma = std::min(value.find(',', at), value.size());
    const std::string_view item = value.substr(at, comma - at);
    int frame = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), frame);
    if (error != std::errc() || end != item.data() + item.size() ||
        std::find(kAllFrames.begin(), kAllFrames.end(), frame) == kAllFrames.end())
      return quoted(item, " is no frame; frames are 1, 2, 3, -1, -2, -3");
    if (std::find(frames.begin(), frames.end(), frame) != frames.end())
      return "frame " + std::string(item) + " is given twice";
    frames.push_back(frame);
    at = comma + 1;
  }
  return {};
}

// "code" clears the set so that each code's own starts are used. Each item is upper-cased and U
// becomes T before codonIndex, which is negative for anything else. "atg,GUG" sets the bits of ATG
// and GTG, and a repeated codon only sets its bit again.
std::string parseStarts(std::optional<CodonSet>& starts, std::string_view value) {
  if (value == "code") {
    starts.reset();
    return {};
  }
  CodonSet set = 0;
  for (std::size_t at = 0; at <= value.size();) {
    const std::size_t comma = std::min(value.find(',', at), value.size());
    std::string codon(value.substr(at, comma - at));
    for (char& c : codon) {
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
      if (c == 'U') c = 'T';
    }
    const int index = codonIndex(codon);
    if (index < 0) return quoted(value.substr(at, comma - at), " is no codon of A, C, G, T or U");
    set |= codonBit(index);
    at = comma + 1;
  }
  starts = set;
  return {};
}

// Matches the value against formatName of each allowed format; on failure it names those formats
// in the array's order, such as "display, fasta, tsv".
template <typename Format, std::size_t N>
std::string parseFormat(Format& format, std::string_view value, const std::array<Format, N>& formats) {
  for (Format f : formats)
    if (formatName(f) == value) {
      format = f;
      return {};
    }
  std::string names;
  for (Format f : formats) {
    if (!names.empty()) names += ", ";
    names += formatName(f);
  }
  return "unknown format " + quoted(value, "; formats are ") + names;
}

// Files keep the order of the command line; "-" is stored as given.
std::string fileOperand(std::vector<std::string>& files, std::string_view arg) {
  files.emplace_back(arg);
  return {};
}

}  // namespace

std::string_view programVersion() { return "bxltranslation " BXL_VERSION; }

// The final return covers a value outside the enumerators, which the switch does not handle.
std::string_view formatName(TranslateFormat format) {
  switch (format) {
    case TranslateFormat::Display: return "display";
    case TranslateFormat::Fasta: return "fasta";
    case TranslateFormat::Tsv: return "tsv";
  }
  return {};
}

std::string_view formatName(OrfFormat format) {
  switch (format) {
    case OrfFormat::List: return "list";
    case OrfFormat::Tsv: return "tsv";
    case OrfFormat::Fasta: return "fasta";
    case OrfFormat::Gff3: return "gff3";
    case OrfFormat::Bed: return "bed";
  }
  return {};
}

// {1, -1} gives "1,-1"; no frames give "".
std::string frameList(const std::vector<int>& frames) {
  std::string list;
  for (int frame : frames) {
    if (!list.empty()) list += ',';
    list += std::to_string(frame);
  }
  return list;
}

Parsed<TranslateSettings> parseTranslate(const std::vector<std::string_view>& args) {
  using S = TranslateSettings;
  const std::vector<Option<S>> options = {
      {"--code", true, [](S& s, std::string_view v) { return parseCode(s.code, v); }},
      {"--frames", true, [](S& s, std::string_view v) { return parseFrames(s.frames, v); }},
      {"--three-letter", false, [](S& s, std::string_view) { return s.threeLetter = true, std::string(); }},
      {"--format", true,
       [](S& s, std::string_view v) {
         return parseFormat(s.format, v, std::array{TranslateFormat::Display, TranslateFormat::Fasta, TranslateFormat::Tsv});
       }},
  };
  return parse<S>("translate", kTranslateHelp, args, options,
                  [](S& s, std::string_view arg) { return fileOperand(s.files, arg); });
}

Parsed<OrfSettings> parseOrf(const std::vector<std::string_view>& args) {
  using S = OrfSettings;
  const std::vector<Option<S>> options = {
      {"--code", true, [](S& s, std::string_view v) { return parseCode(s.code, v); }},
      {"--frames", true, [](S& s, std::string_view v) { return parseFrames(s.frames, v); }},
      {"--all", false, [](S& s, std::string_view) { return s.mode = orf::OrfMode::All, std::string(); }},
      {"--largest", false, [](S& s, std::string_view) { return s.mode = orf::OrfMode::Largest, std::string(); }},
      {"--starts", true, [](S& s, std::string_view v) { return parseStarts(s.starts, v); }},
      {"--min-aa", true,
       [](S& s, std::string_view v) {
         // Parses into a size_t, so "-1", a fraction or a number too large for size_t fails and
         // leaves the value unchanged; "0" is accepted.
         const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), s.minAminoAcids);
         return error == std::errc() && end == v.data() + v.size() && !v.empty()
                    ? std::string()
                    : quoted(v, " is no whole number");
       }},
      {"--format", true,
       [](S& s, std::string_view v) {
         return parseFormat(s.format, v,
                            std::array{OrfFormat::Tsv, OrfFormat::Fasta, OrfFormat::Gff3, OrfFormat::Bed, OrfFormat::List});
       }},
  };
  // The list format has rules of its own, checked only after the whole command line parsed without
  // error.
  Parsed<S> parsed = parse<S>("orf", kOrfHelp, args, options,
                              [](S& s, std::string_view arg) { return fileOperand(s.files, arg); });
  // The ORF window searches frames 1 to 3 for "Met", or for one alternative start.
  if (auto* s = std::get_if<S>(&parsed); s && s->format == OrfFormat::List) {
    const auto usage = [](const std::string& message) {
      return UsageError{"bxltranslation orf: " + message + "\nTry 'bxltranslation orf --help'."};
    };
    // A reverse frame anywhere in the list is refused.
    for (int frame : s->frames)
      if (frame < 0) return usage("--format list takes frames 1, 2 and 3 only");
    if (s->starts) {
      // --starts must equal the single bit of one codon of orf::kStartCodons; a set of two codons,
      // such as "GTG,TTG", matches none of them and is refused.
      const bool oneAlternative = std::any_of(orf::kStartCodons.begin(), orf::kStartCodons.end(), [&](const auto& v) {
        std::string codon(v.codon);
        for (char& c : codon) c = char(c - 'a' + 'A');
        return *s->starts == codonBit(codonIndex(codon));
      });
      if (!oneAlternative)
        return usage("--format list starts at the codons the code reads as Met (give no --starts), or at one of GTG, "
                     "TTG, CTG, ATT given alone");
      // --largest is refused only together with an alternative start; the list format with the
      // code's own starts may use it.
      if (s->mode == orf::OrfMode::Largest) return usage("--format list has no largest ORF for an alternative start");
    }
  }
  return parsed;
}

// With an empty option table, any "--x" other than --help and "--" is an unknown option. Codons
// are only collected here; their letters are not checked.
Parsed<CodonSettings> parseCodon(const std::vector<std::string_view>& args) {
  Parsed<CodonSettings> parsed = parse<CodonSettings>(
      "codon", kCodonHelp, args, {}, [](CodonSettings& s, std::string_view arg) {
        s.codons.emplace_back(arg);
        return std::string();
      });
  // Applies only when parsing succeeded; Help and UsageError pass through unchanged.
  if (auto* s = std::get_if<CodonSettings>(&parsed); s && s->codons.empty())
    return UsageError{"bxltranslation codon: give one codon or more\nTry 'bxltranslation codon --help'."};
  return parsed;
}

// Every setting is written, defaults included: the defaults give "translate --code auto --frames
// 1,2,3 --format display".
std::string describe(const TranslateSettings& s) {
  return "translate --code " + s.code + " --frames " + frameList(s.frames) + (s.threeLetter ? " --three-letter" : "") +
         " --format " + std::string(formatName(s.format));
}

// "code" is written only when no --starts was given and findCode finds no table for the code.
std::string describe(const OrfSettings& s) {
  // The start codons by name once the code is known.
  std::string starts = "code";
  if (s.starts)
    starts = codonList(*s.starts);
  else if (const auto code = findCode(s.code))
    starts = codonList(s.format == OrfFormat::List ? methionineCodons(code->symbols) : code->starts);
  // The mode is always written as one of its two flags, and --min-aa as a number, so the line can
  // be given again as arguments.
  return "orf --code " + s.code + " --frames " + frameList(s.frames) +
         (s.mode == orf::OrfMode::All ? " --all" : " --largest") + " --starts " + starts + " --min-aa " +
         std::to_string(s.minAminoAcids) + " --format " + std::string(formatName(s.format));
}

}  // namespace bxl::batch
