#pragma once
// The three sub-commands over their settings, and what they share: the run's
// streams, the codes they translate with, and the reading of every input.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "batch/Options.h"
#include "batch/Output.h"
#include "sequence/Records.h"
#include "translation/Translation.h"

namespace bxl::batch {

enum ExitStatus { kDone = 0, kBadInput = 1, kBadUsage = 2 };

struct Run {
  std::string_view command;  // "translate", for messages
  Output& out;
  Output& err;
  Progress& progress;
  int stdinFd = 0;
  unsigned threads = 1;
  // Records of this many bases or more are cut into pieces worked on side by
  // side; the tests make it small to see the pieces meet.
  std::size_t pieceBases = 1 << 17;
  // Codons of a piece of proteins or ORFs. Their text is a third of the bases'
  // and quick to make, so such pieces are eight times as long: otherwise the
  // hand-overs between threads cost more than the work.
  std::size_t pieceCodons() const { return pieceBases * 8 / 3; }

  // A line on standard error, after the command's name; `text` is UTF-8
  // already (record names go through utf8()).
  void message(std::string_view text);
};

// A code as a run translates with it: prepared once, shared by every record.
struct PreparedCode {
  NamedCode code;
  CodonTable table;
  std::unique_ptr<FrameTranslator> cells;  // over `table`, in the code's cells
};

class Codes {
 public:
  // `setting` is a CODE or "auto"; `starts`, when given, replaces the codes'
  // own start codons.
  Codes(std::string setting, std::optional<CodonSet> starts) : setting_(std::move(setting)), starts_(starts) {}
  // The code given, or for "auto" the record's /transl_table, else standard.
  const PreparedCode& forRecord(const SequenceRecord& record, Run& run);

 private:
  const PreparedCode& prepared(const std::string& name);
  std::string setting_;
  std::optional<CodonSet> starts_;
  std::map<std::string, std::unique_ptr<PreparedCode>> prepared_;
};

// Reads every input in turn (standard input when there is none) and hands
// each record over; bad inputs are reported and passed over.
ExitStatus forEachRecord(const std::vector<std::string>& files, Run& run,
                         const std::function<void(SequenceRecord&)>& each);

ExitStatus runTranslate(const TranslateSettings& settings, Run& run);
ExitStatus runOrf(const OrfSettings& settings, Run& run);
ExitStatus runCodon(const CodonSettings& settings, Run& run);

// The head of an output: the program, its version and the settings.
std::string commentLine(std::string_view marker, std::string_view settings);

}  // namespace bxl::batch
