#include "sequence/SequenceFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>

#include "sequence/TextEncoding.h"

namespace bxl {
namespace {

constexpr std::size_t kHeaderLines = 16;
constexpr std::size_t kTypeLine = 7;
constexpr std::size_t kShownRecordLength = 40;

// lower: the expected text in lower case.
bool equalsIgnoringCase(std::string_view text, std::string_view lower) {
  return text.size() == lower.size() &&
         std::equal(text.begin(), text.end(), lower.begin(),
                    [](char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a + 0x20) : a) == b; });
}

bool endsWithBxl(std::string_view name) {
  constexpr std::string_view suffix = ".bxl";
  return name.size() >= suffix.size() && equalsIgnoringCase(name.substr(name.size() - suffix.size()), suffix);
}

bool isFontMarker(std::string_view line) { return equalsIgnoringCase(line, "font"); }

// Decimal digits only; a number beyond size_t saturates, which puts the range
// past the end of any text.
std::optional<std::size_t> parseCount(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::size_t value = 0;
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const auto digit = std::size_t(c - '0');
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return value;
}

struct Record {
  std::size_t start;
  char code;
  std::size_t length;
};

std::optional<Record> parseRecord(std::string_view line) {
  const std::size_t dash = line.find('-');
  if (dash == std::string_view::npos || dash + 1 >= line.size()) return std::nullopt;
  const auto start = parseCount(line.substr(0, dash));
  const auto length = parseCount(line.substr(dash + 2));
  if (!start || !length) return std::nullopt;
  return Record{*start, line[dash + 1], *length};
}

enum class Effect { Bold, Italic, Underline, Strikeout, Color };

struct Code {
  char code;
  Effect effect;
  Rgb color;
};

constexpr std::array<Code, 20> kCodes = {{
    {'B', Effect::Bold, {}},
    {'I', Effect::Italic, {}},
    {'U', Effect::Underline, {}},
    {'S', Effect::Strikeout, {}},
    {'b', Effect::Color, {0, 0, 255}},      // blue
    {'w', Effect::Color, {255, 255, 255}},  // white
    {'r', Effect::Color, {255, 0, 0}},      // red
    {'m', Effect::Color, {128, 0, 0}},      // maroon
    {'s', Effect::Color, {192, 192, 192}},  // silver
    {'l', Effect::Color, {0, 255, 0}},      // lime
    {'y', Effect::Color, {255, 255, 0}},    // yellow
    {'f', Effect::Color, {255, 0, 255}},    // fuchsia
    {'g', Effect::Color, {0, 128, 0}},      // green
    {'o', Effect::Color, {128, 128, 0}},    // olive
    {'q', Effect::Color, {0, 255, 255}},    // aqua
    {'n', Effect::Color, {0, 0, 128}},      // navy
    {'p', Effect::Color, {128, 0, 128}},    // purple
    {'t', Effect::Color, {0, 128, 128}},    // teal
    {'a', Effect::Color, {128, 128, 128}},  // gray
    {'k', Effect::Color, {0, 0, 0}},        // black
}};

// Styles add to what a character has; a colour replaces its colour. A code
// outside the table changes nothing.
void apply(const Record& record, std::vector<TextStyle>& styles) {
  const auto code = std::find_if(kCodes.begin(), kCodes.end(), [&](const Code& c) { return c.code == record.code; });
  if (code == kCodes.end() || record.start >= styles.size()) return;
  const std::size_t end = record.start + std::min(record.length, styles.size() - record.start);
  for (std::size_t i = record.start; i < end; ++i) {
    TextStyle& s = styles[i];
    switch (code->effect) {
      case Effect::Bold: s.bold = true; break;
      case Effect::Italic: s.italic = true; break;
      case Effect::Underline: s.underline = true; break;
      case Effect::Strikeout: s.strikeout = true; break;
      case Effect::Color: s.color = code->color; break;
    }
  }
}

std::vector<StyleRun> runsOf(const std::vector<TextStyle>& styles) {
  std::vector<StyleRun> runs;
  for (std::size_t i = 0; i < styles.size();) {
    std::size_t end = i + 1;
    while (end < styles.size() && styles[end] == styles[i]) ++end;
    if (!styles[i].isPlain()) runs.push_back({i, end - i, styles[i]});
    i = end;
  }
  return runs;
}

void readDocument(SequenceFile& file) {
  const LineList& lines = file.lines;
  if (lines.size() <= kTypeLine) {
    file.kind = SequenceFile::Kind::Refused;
    file.problem = SequenceFile::Problem::TooFewLines;
    return;
  }
  if (lines[kTypeLine] == "PROTEIN") {
    file.kind = SequenceFile::Kind::Protein;
    return;
  }
  std::size_t textEnd = 0;
  while (textEnd < lines.size() && !isFontMarker(lines[textEnd])) ++textEnd;
  file.text = lines.joined(kHeaderLines, textEnd);
  if (textEnd == lines.size()) return;
  if (textEnd + 1 == lines.size()) {
    // A marker with nothing after it is not kept among the file's lines.
    file.lines.pop_back();
    return;
  }
  std::vector<TextStyle> styles(file.text.size());
  for (std::size_t i = textEnd + 1; i < lines.size(); ++i) {
    const auto record = parseRecord(lines[i]);
    if (!record) {
      file.problem = SequenceFile::Problem::BadRecord;
      file.badRecordLine = i + 1;
      file.badRecord = std::string(lines[i]);
      break;
    }
    apply(*record, styles);
  }
  file.runs = runsOf(styles);
}

bool holdsOnlyBlanks(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

void refuseAsEmpty(SequenceFile& file) {
  file.kind = SequenceFile::Kind::Refused;
  file.problem = SequenceFile::Problem::NoSequence;
}

// A file in a record format loads the sequence of its first record; any other
// text loads all of its lines as they are. linesOf() gives the text's lines,
// perhaps in the text's own buffer: the text is not read after it.
template <class LinesOf>
void readPlainText(SequenceFile& file, std::string_view text, LinesOf linesOf) {
  RecordText records = recogniseRecords(text);
  file.format = records.format;
  file.records = records.records;
  if (records.format == RecordFormat::Fasta) file.fastaRecords = records.records;
  if (records.format == RecordFormat::None ? holdsOnlyBlanks(text) : records.first.sequence.empty()) {
    refuseAsEmpty(file);
    return;
  }
  file.lines = linesOf();
  if (records.format == RecordFormat::None)
    file.text = file.lines.joined(0, file.lines.size());
  else
    file.text = std::move(records.first.sequence);
}

// The record as the message shows it: a long line is cut.
std::string shownRecord(const std::string& record) {
  if (record.size() <= kShownRecordLength) return record;
  return record.substr(0, kShownRecordLength) + "...";
}

// own: the string holding the bytes, when its buffer may become the lines'.
SequenceFile readBytes(std::string_view name, std::string_view bytes, std::string* own) {
  SequenceFile file;
  // Bytes that are already in the code page are read where they are.
  const DetectedEncoding encoding = detectTextEncoding(bytes);
  std::string decoded;
  std::string_view text = bytes;
  if (encoding.encoding != TextEncoding::Windows1252) {
    decoded = toCodePage(bytes, encoding);
    text = decoded;
    own = &decoded;
  }
  const auto linesOf = [&] { return own ? LineList::inPlace(std::move(*own)) : LineList(text); };
  if (text.find('\0') != std::string_view::npos) {
    file.kind = SequenceFile::Kind::Refused;
    file.problem = SequenceFile::Problem::NotText;
    return file;
  }
  if (endsWithBxl(name)) {
    file.lines = linesOf();
    readDocument(file);
  } else {
    readPlainText(file, text, linesOf);
  }
  return file;
}

}  // namespace

SequenceFile readSequenceFile(std::string_view name, std::string_view bytes) { return readBytes(name, bytes, nullptr); }

SequenceFile readSequenceFileInPlace(std::string_view name, std::string&& bytes) { return readBytes(name, bytes, &bytes); }

OpenedSequenceFile openSequenceFile(const std::string& path) {
  OpenedSequenceFile opened;
  const auto fail = [&opened](int error) {
    opened.failure = OpenedSequenceFile::Failure::Unreadable;
    opened.reason = std::strerror(error);
    return opened;
  };
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    opened.failure = OpenedSequenceFile::Failure::Folder;
    return opened;
  }
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return fail(errno);
  std::string bytes;
  // Read straight into room for the whole file, so a genome's bytes are
  // neither moved as the text grows nor copied from a buffer.
  std::size_t expected = 1 << 16;
  if (const auto size = std::filesystem::file_size(path, ignored); !ignored) expected = std::size_t(size) + 1;
  std::size_t got = 0;
  for (;;) {
    if (bytes.size() - got < (1 << 16)) bytes.resize(std::max(expected, 2 * bytes.size() + (1 << 16)));
    const std::size_t read = std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
    got += read;
    if (read == 0) break;
  }
  bytes.resize(got);
  if (std::ferror(file.get())) return fail(errno);
  opened.document = readSequenceFileInPlace(path, std::move(bytes));
  return opened;
}

std::string sequenceFileMessage(const SequenceFile& file, std::string_view idioma) {
  const bool spanish = idioma == "Es";
  switch (file.problem) {
    case SequenceFile::Problem::NotText:
      return spanish ? "Este archivo no puede ser le\xED" "do: no es un archivo de texto."
                     : "This file can not be read: it is not a text file.";
    case SequenceFile::Problem::TooFewLines: {
      const std::string count = std::to_string(file.lines.size());
      return spanish ? "Este archivo no puede ser le\xED" "do como documento BXL: tiene " + count +
                           " l\xED" "neas y un documento tiene al menos 8."
                     : "This file can not be read as a BXL document: it has " + count +
                           " lines and a document has at least 8.";
    }
    case SequenceFile::Problem::BadRecord: {
      const std::string line = std::to_string(file.badRecordLine);
      const std::string record = shownRecord(file.badRecord);
      return spanish ? "L\xED" "nea " + line + ": el registro de formato '" + record +
                           "' no tiene la forma inicio-c\xF3" "digo-longitud (por ejemplo 0-B12). "
                           "Los registros anteriores se han aplicado."
                     : "Line " + line + ": the formatting record '" + record +
                           "' is not of the form start-code-length (for example 0-B12). "
                           "The records before it were applied.";
    }
    case SequenceFile::Problem::NoSequence: {
      if (file.records <= 1)
        return spanish ? "Este archivo no contiene ninguna secuencia." : "This file holds no sequence.";
      const std::string count = std::to_string(file.records);
      return spanish ? "El primero de los " + count + " registros de este archivo no contiene ninguna secuencia."
                     : "The first of the " + count + " records in this file holds no sequence.";
    }
    case SequenceFile::Problem::None:
      break;
  }
  if (file.kind == SequenceFile::Kind::Protein)
    return spanish ? "BeXalo detecta que este documento contiene una prote\xED" "na. En esta aplicaci\xF3" "n "
                     "solo se pueden abrir secuencias de nucle\xF3" "tidos."
                   : "BeXalo detected that this document holds a protein. Only nucleotide sequences can be "
                     "opened in this application.";
  return recordMessage(file.format, file.records, RecordSource::File, idioma);
}

}  // namespace bxl
