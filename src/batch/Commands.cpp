/*
 * Holds what the batch sub-commands share. Run::message writes a problem to standard error after
 * closing the progress line, and forEachRecord feeds every record from each input in turn,
 * reporting a bad input and moving on to the next. Codes builds each translation code the first
 * time a name is asked for and keeps it for the rest of the run. runCodon answers single codons as
 * the genetic code window does.
 */
#include "batch/Commands.h"

#include "batch/Input.h"
#include "translation/CodonLookup.h"

namespace bxl::batch {

void Run::message(std::string_view text) {
  // The progress line is closed first, so the message does not land in the middle of it; the flush
  // makes it appear at once.
  progress.finish();
  err.write("bxltranslation " + std::string(command) + ": " + std::string(text) + "\n");
  err.flush();
}

// For example, marker "# " and settings "codon" give "# " followed by the version, a space,
// "codon" and a newline.
std::string commentLine(std::string_view marker, std::string_view settings) {
  return std::string(marker) + std::string(programVersion()) + " " + std::string(settings) + "\n";
}

// Each name is prepared once and the same object is returned on every later call; because it lives
// behind a unique_ptr, its address stays fixed, and so does that of the table its FrameTranslator
// is built over.
const PreparedCode& Codes::prepared(const std::string& name) {
  std::unique_ptr<PreparedCode>& slot = prepared_[name];
  if (!slot) {
    slot = std::make_unique<PreparedCode>();
    slot->code = *findCode(name);
    // Start codons given to the run replace the code's own, when there are any.
    slot->table = withByteCodons(resolvingTable(slot->code.symbols, starts_.value_or(slot->code.starts)));
    slot->cells = std::make_unique<FrameTranslator>(slot->table, *slot->code.cells);
  }
  return *slot;
}

const PreparedCode& Codes::forRecord(const SequenceRecord& record, Run& run) {
  // A code named in the settings applies to every record, whatever the record's /transl_table
  // says.
  if (setting_ != kAutoCode) return prepared(setting_);
  // A transl_table of 0 means the record names none, and it is read with standard.
  if (record.translTable != 0) {
    const std::string number = std::to_string(record.translTable);
    if (findCode(number)) return prepared(number);
    // A table number that is not known is reported, and the record is still translated with
    // standard.
    run.message(utf8(record.name) + ": /transl_table=" + number + " is no NCBI translation table; it is read with standard");
  }
  return prepared("standard");
}

ExitStatus forEachRecord(const std::vector<std::string>& files, Run& run,
                         const std::function<void(SequenceRecord&)>& each) {
  // With no files given, standard input is read once as the only input.
  static const std::vector<std::string> standardInput = {std::string(kStandardInput)};
  ExitStatus status = kDone;
  for (const std::string& file : files.empty() ? standardInput : files) {
    const InputResult result = readInput(file, run.stdinFd, run.progress, [&](SequenceRecord& record) {
      each(record);
      run.progress.record();
    });
    if (!result.problem.empty()) {
      run.message(result.problem);
      // One bad input makes the final status 1, but the remaining inputs are still read.
      status = kBadInput;
    }
  }
  run.progress.finish();
  return status;
}

// The genetic code window's messages.
constexpr std::string_view kEnterThreeNucleotides = "Enter 3 nucleotides";
constexpr std::string_view kNotACodon = "This is not a codon";

ExitStatus runCodon(const CodonSettings& settings, Run& run) {
  ExitStatus status = kDone;
  run.out.write(commentLine("# ", "codon"));
  for (const std::string& entry : settings.codons) {
    std::string codon = entry;
    // Only ASCII letters are upper-cased, so "atg" is looked up as "ATG".
    for (char& c : codon)
      if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (const auto answer = lookupCodon(codon)) {
      run.out.write(codon + "\t" + std::string(*answer) + "\n");
      continue;
    }
    // The window asks for three letters when fewer were typed, then finds no codon.
    if (codon.size() < 3) run.message(codon + ": " + std::string(kEnterThreeNucleotides));
    run.message(codon + ": " + std::string(kNotACodon));
    // Any unknown entry makes the status 1, and the entries after it are still answered.
    status = kBadInput;
  }
  return status;
}

}  // namespace bxl::batch
