/*
 * Turns style runs into format runs, merges adjacent equal runs, and marks pattern matches through
 * RichEdit::restyleMatches.
 */
#include "platform/richtext/FormatRuns.h"

namespace bxl::platform {

void appendFormatRun(std::vector<FormatRun>& runs, const FormatRun& run) {
  // Extends the last run instead of adding one when the new run starts where it ends and has the
  // same format.
  if (!runs.empty() && runs.back().start + runs.back().length == run.start && runs.back().format == run.format)
    runs.back().length += run.length;
  else
    runs.push_back(run);
}

std::vector<FormatRun> formatRunsOf(std::span<const StyleRun> styles) {
  std::vector<FormatRun> runs;
  runs.reserve(styles.size());
  for (const StyleRun& run : styles) {
    const TextStyle& style = run.style;
    runs.push_back({qsizetype(run.start), qsizetype(run.length),
                    CharFormat{QColor(style.color.red, style.color.green, style.color.blue), style.bold, style.italic,
                               style.underline, style.strikeout}});
  }
  return runs;
}

std::size_t markMatches(RichEdit& edit, const QString& pattern, const QColor& color) {
  // Options 0 sets neither FindMatchCase nor FindWholeWord; each match keeps its format but takes
  // the colour, bold and underline.
  return edit.restyleMatches(pattern, 0, [&color](CharFormat& format) {
    format.color = color;
    format.bold = format.underline = true;
  });
}

}  // namespace bxl::platform
