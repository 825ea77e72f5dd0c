#pragma once
// The records of one input: a file or standard input, plain or gzip-compressed,
// in any encoding the text decoder knows, read in chunks and handed over one
// record at a time, so memory stays within a few times the largest record.
//
// A file whose name ends in ".bxl" (before any ".gz") is a BXL document, read
// as the workbench reads it; anything else goes through the record
// recogniser: FASTA, GenBank and EMBL records, or plain text as one record.
#include <functional>
#include <string>
#include <string_view>

#include "batch/Output.h"
#include "sequence/Records.h"

namespace bxl::batch {

// Standard input's name.
inline constexpr std::string_view kStandardInput = "-";

struct InputResult {
  std::size_t records = 0;
  std::string problem;  // what made it bad input; empty when it was read whole
};

// `each` gets every record with a name: its own, else one made from the
// input's name. `stdinFd` is read for "-".
InputResult readInput(std::string_view path, int stdinFd, Progress& progress,
                      const std::function<void(SequenceRecord&)>& each);

}  // namespace bxl::batch
