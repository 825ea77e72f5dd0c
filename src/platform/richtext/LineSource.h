#pragma once
// A read-only text made on demand, line by line, in the 8-bit code page: a
// rich edit shows it without holding it (the translation display of a whole
// chromosome is such a text, made from the nucleotides and the frames).
// Positions are 0-based and a line end is one character ("\n").
#include <QtGlobal>
#include <functional>
#include <string>
#include <string_view>

#include "sequence/TextSearch.h"

namespace bxl::platform {

class LineSource {
 public:
  virtual ~LineSource() = default;

  virtual qsizetype length() const = 0;
  virtual qsizetype lineCount() const = 0;
  virtual qsizetype lineStart(qsizetype line) const = 0;
  virtual qsizetype lineLength(qsizetype line) const = 0;
  // The line a position is on; a line's end belongs to it.
  virtual qsizetype lineOf(qsizetype position) const = 0;
  virtual qsizetype longestLine() const = 0;
  // Appends the characters [position, position + count), "\n" between lines.
  virtual void append(qsizetype position, qsizetype count, std::string& out) const = 0;
  // Every match of an 8-bit pattern from `from` on, one after the other as a
  // search from the end of each match finds them; found(at) returns false to
  // stop. fold: nullptr for an exact search.
  virtual void forEachMatch(std::string_view pattern, const ByteFold* fold, qsizetype from,
                            const std::function<bool(qsizetype)>& found) const = 0;
};

}  // namespace bxl::platform
