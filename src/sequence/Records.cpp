/*
 * Splits a text into lines and sorts each line by a small state machine into FASTA records,
 * GenBank or EMBL entries, or one plain record, building each record's name, description,
 * translation table and cleaned sequence. RecordReader::feed cuts chunks into whole lines,
 * carrying a line cut by a chunk's end in partial_ and a CR at a chunk's end in afterCr_; line()
 * then dispatches on state_, and begin() and end() open and close records, which wait in ready_
 * until next() takes them. The format is fixed by the first record and every later record is
 * matched against it. readRecords drives a reader over a stream and recogniseRecords over one
 * text, while recordMessage turns a format and a count into the notice shown to the user.
 */
#include "sequence/Records.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <new>
#include <vector>

#include "sequence/LineEnds.h"
#include "sequence/TextSearch.h"

namespace bxl {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

bool isBlankLine(std::string_view text) {
  for (char c : text)
    if (!isBlank(c)) return false;
  return true;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The first word of a text, ended by a blank or one of `ends`.
std::string_view firstWord(std::string_view text, std::string_view ends = {}) {
  text = trim(text);
  std::size_t n = 0;
  while (n < text.size() && !isBlank(text[n]) && ends.find(text[n]) == std::string_view::npos) ++n;
  return text.substr(0, n);
}

// Characters a sequence line loses: position numbers and blanks, and the
// line ends between the lines of a stretch taken in whole.
constexpr std::array<bool, 256> kDropped = [] {
  std::array<bool, 256> dropped{};
  // Every byte these mark is below ':', which is what lets appendSequence skip eight bytes at a
  // time with holdsByteBelowColon.
  for (char c = '0'; c <= '9'; ++c) dropped[static_cast<unsigned char>(c)] = true;
  for (char c : {' ', '\t', '\v', '\f', '\n', '\r'}) dropped[static_cast<unsigned char>(c)] = true;
  return dropped;
}();

// Whether any of eight bytes is below ':', as digits, blanks and control
// characters are and letters are not.
bool holdsByteBelowColon(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  constexpr std::uint64_t ones = 0x0101010101010101u;
  // A byte below ':' wraps on subtraction and sets its high bit, as '5' (0x35) minus 0x3A gives
  // 0xFB, while 'A' (0x41) gives 0x07; the ~word mask keeps bytes of 0x80 and above from counting.
  return ((word - ones * ':') & ~word & (ones * 0x80)) != 0;
}

bool opensGenBank(std::string_view text) {
  // "LOCUS" alone or followed by a blank opens an entry; "LOCUSX" does not.
  return text.starts_with("LOCUS") && (text.size() == 5 || isBlank(text[5]));
}

bool opensEmbl(std::string_view text) { return text.starts_with("ID   "); }

bool closesEntry(std::string_view text) { return text.starts_with("//"); }

// A GenBank keyword stands at the start of its line; continuation lines start blank.
std::string_view keywordOf(std::string_view text) {
  return text.empty() || isBlank(text.front()) ? std::string_view{} : firstWord(text);
}

// An EMBL line code: two characters, then blanks.
std::string_view emblCode(std::string_view text) {
  // "DE   text" gives "DE" and a bare "XX" gives "XX", but "DEFINITION" gives nothing, as its
  // third character is not a blank.
  return text.size() >= 2 && (text.size() == 2 || text[2] == ' ') ? text.substr(0, 2) : std::string_view{};
}

// N of "/transl_table=N" in a feature line; 0 when absent or not a number of
// one to three digits.
int translTableIn(std::string_view text) {
  constexpr std::string_view qualifier = "/transl_table=";
  const std::size_t at = text.find(qualifier);
  if (at == std::string_view::npos) return 0;
  std::string_view digits = text.substr(at + qualifier.size());
  // "/transl_table=11" gives 11; "/transl_table=1234" gives 0, as its four digits are too many.
  digits = digits.substr(0, digits.find_first_not_of("0123456789"));
  if (digits.empty() || digits.size() > 3) return 0;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

void appendWords(std::string& to, std::string_view words) {
  words = trim(words);
  if (words.empty()) return;
  if (!to.empty()) to.push_back(' ');
  to.append(words);
}

}  // namespace

void RecordReader::feed(std::string_view chunk) {
  fed_ += chunk.size();
  // The whole chunk's size is kept so that reserveRestOfInput can count this chunk's unread part
  // from it.
  chunk_ = chunk.size();
  std::size_t i = 0;
  if (afterCr_ && !chunk.empty()) {
    afterCr_ = false;
    // The CR that ended the last chunk has already closed its line, so this LF is only the rest of
    // that line end.
    if (chunk.front() == '\n') i = 1;
  }
  LineEnds lineEnds(chunk);
  NextOccurrence header(chunk, ">"), comment(chunk, ";");
  while (i < chunk.size() && !stopped_) {
    if (state_ == State::Fasta && partial_.empty()) {
      // Inside a FASTA record, the whole lines before the first ">" or ";"
      // are sequence lines: they go in at once, without a pass per line.
      const std::size_t opening = std::min({header.from(i), comment.from(i), chunk.size()});
      // Walks back from the opening to the last line end before it, so a line holding '>' past its
      // start still goes through line(), which only looks at line starts.
      std::size_t lines = i;
      for (std::size_t at = opening; at > i; --at)
        if (chunk[at - 1] == '\n' || chunk[at - 1] == '\r') {
          lines = at;
          break;
        }
      if (lines > i) {
        // kDropped removes the line ends inside this stretch, so all of its lines join in one
        // call.
        appendSequence(chunk.substr(i, lines - i));
        i = lines;
        continue;
      }
    }
    std::size_t end = lineEnds.next(i);
    if (end == chunk.size()) {
      partial_.append(chunk.substr(i));
      // A line cut by the chunk's end waits in partial_ until the next chunk or finish() completes
      // it.
      return;
    }
    if (partial_.empty()) {
      line(chunk.substr(i, end - i));
    } else {
      partial_.append(chunk.substr(i, end - i));
      line(partial_);
      partial_.clear();
    }
    if (chunk[end] == '\r') {
      // A CR that is the chunk's last byte cannot yet show whether an LF follows, so afterCr_
      // marks it for the next feed.
      if (end + 1 == chunk.size())
        afterCr_ = true;
      else if (chunk[end + 1] == '\n')
        ++end;
    }
    i = end + 1;
  }
}

void RecordReader::finish() {
  // Runs after stopped_ is checked, so a reader that has stopped takes no more lines.
  if (!partial_.empty() && !stopped_) line(partial_);
  partial_.clear();
  afterCr_ = false;
  if (state_ == State::Comments && !firstOnly_) {
    // Comment lines and nothing else: a text in no record format.
    ++records_;
    inRecord_ = true;
  }
  // Only a GenBank or EMBL entry can be cut short; FASTA, plain and comment-only texts end
  // complete at the text's end.
  end(state_ != State::Header && state_ != State::Sequence);
  state_ = State::Between;
}

std::optional<SequenceRecord> RecordReader::next() {
  if (ready_.empty()) return std::nullopt;
  SequenceRecord record = std::move(ready_.front());
  ready_.pop_front();
  return record;
}

void RecordReader::line(std::string_view text) {
  switch (state_) {
    case State::Start:
    case State::Comments:
      lineAtStart(text);
      break;
    case State::Plain:
      appendSequence(text);
      break;
    case State::Fasta:
      // A '>' line both closes the record being read and opens the next one.
      if (text.starts_with('>')) {
        end(true);
        begin(text);
      } else if (!text.starts_with(';')) {
        appendSequence(text);
      }
      break;
    case State::Header:
    case State::Sequence:
      if (closesEntry(text)) {
        end(true);
        // Lines after "//" are passed over until another entry opens.
        state_ = State::Between;
      } else if (opensEntry(text)) {
        end(false);
        begin(text);
      } else if (state_ == State::Header) {
        headerLine(text);
      } else {
        appendSequence(text);
      }
      break;
    case State::Between:
      if (opensEntry(text)) begin(text);
      break;
  }
}

void RecordReader::lineAtStart(std::string_view text) {
  // Blank lines before the first record decide nothing.
  if (isBlankLine(text)) return;
  if (text.starts_with(';')) {
    // Comments of a FASTA text, unless no record follows; then they are text.
    state_ = State::Comments;
    // The comments are kept as sequence in case no record follows; begin() clears current_ when a
    // '>' line does come.
    appendSequence(text);
    return;
  }
  const bool fasta = text.starts_with('>');
  // After comment lines only '>' can open a record, since the state must still be Start for
  // GenBank or EMBL.
  const bool genBank = state_ == State::Start && opensGenBank(text);
  const bool embl = state_ == State::Start && opensEmbl(text);
  if (!fasta && !genBank && !embl) {
    if (firstOnly_) {
      // In recogniseRecords a text in no record format needs nothing more, so reading stops and
      // format_ stays None.
      stopped_ = true;
      return;
    }
    state_ = State::Plain;
    ++records_;
    inRecord_ = true;
    appendSequence(text);
    return;
  }
  format_ = fasta ? RecordFormat::Fasta : genBank ? RecordFormat::GenBank : RecordFormat::Embl;
  begin(text);
}

bool RecordReader::opensEntry(std::string_view text) const {
  return format_ == RecordFormat::GenBank ? opensGenBank(text) : opensEmbl(text);
}

void RecordReader::begin(std::string_view text) {
  ++records_;
  inRecord_ = true;
  // Everything from the record before, its names included, is reset so that nothing carries over.
  current_ = SequenceRecord{};
  current_.format = format_;
  continued_ = Continued::Other;
  locus_.clear();
  accession_.clear();
  version_.clear();
  switch (format_) {
    case RecordFormat::Fasta:
      state_ = State::Fasta;
      current_.description = trim(text.substr(1));
      current_.name = firstWord(current_.description);
      break;
    case RecordFormat::GenBank:
      state_ = State::Header;
      // Skips "LOCUS" and takes the first word after it as the locus name.
      locus_ = firstWord(text.substr(5));
      break;
    case RecordFormat::Embl: {
      // "ID   X56734; SV 1; linear; mRNA; STD; PLN; 1859 BP." or, in older
      // entries, "ID   AA03518    standard; DNA; FUN; 237 BP."
      state_ = State::Header;
      const std::string_view fields = trim(text.substr(2));
      // For the first example line this gives locus_ "X56734"; the second field "SV 1; ..." then
      // gives version_ "1", so end() names the record "X56734.1". The older form has no SV field
      // and leaves version_ empty.
      locus_ = firstWord(fields, ";");
      const std::size_t semicolon = fields.find(';');
      if (semicolon != std::string_view::npos) {
        const std::string_view second = trim(fields.substr(semicolon + 1));
        if (second.starts_with("SV") && second.size() > 2 && isBlank(second[2]))
          version_ = firstWord(second.substr(2), ";");
      }
      break;
    }
    case RecordFormat::None:
      break;
  }
}

void RecordReader::headerLine(std::string_view text) {
  if (format_ == RecordFormat::GenBank) {
    const std::string_view keyword = keywordOf(text);
    // Lines that start blank, feature lines included, belong to the last keyword, and only
    // DEFINITION and FEATURES keep anything from them.
    if (keyword.empty()) {
      if (continued_ == Continued::Description) appendWords(current_.description, text);
      if (continued_ == Continued::Features && current_.translTable == 0) current_.translTable = translTableIn(text);
      return;
    }
    const std::string_view rest = text.substr(keyword.size());
    continued_ = Continued::Other;
    if (keyword == "DEFINITION") {
      appendWords(current_.description, rest);
      continued_ = Continued::Description;
    } else if (keyword == "ACCESSION") {
      // Only the first ACCESSION word is kept, while a later VERSION replaces an earlier one.
      if (accession_.empty()) accession_ = firstWord(rest);
    } else if (keyword == "VERSION") {
      version_ = firstWord(rest);
    } else if (keyword == "FEATURES") {
      continued_ = Continued::Features;
    } else if (keyword == "ORIGIN") {
      // The ORIGIN line itself adds nothing to the sequence; the lines after it do.
      state_ = State::Sequence;
    }
    return;
  }
  const std::string_view code = emblCode(text);
  // With no code found, rest is the whole line, which then matches none of the codes below.
  const std::string_view rest = text.substr(code.size());
  if (code == "DE") {
    appendWords(current_.description, rest);
  } else if (code == "AC") {
    if (accession_.empty()) accession_ = firstWord(rest, ";");
  } else if (code == "FT") {
    if (current_.translTable == 0) current_.translTable = translTableIn(rest);
  } else if (code == "SQ") {
    state_ = State::Sequence;
  }
}

void RecordReader::end(bool complete) {
  // Stops a second end() from storing the same record twice, as when finish() follows a "//".
  if (!inRecord_) return;
  inRecord_ = false;
  // A record that was counted but not kept is dropped here.
  if (!keeping()) return;
  if (format_ == RecordFormat::GenBank)
    current_.name = !version_.empty() ? version_ : !accession_.empty() ? accession_ : locus_;
  else if (format_ == RecordFormat::Embl)
    current_.name = !version_.empty() ? locus_ + "." + version_ : !accession_.empty() ? accession_ : locus_;
  current_.complete = complete;
  // Room taken for the whole text and not needed goes back.
  if (current_.sequence.capacity() / 2 > current_.sequence.size()) current_.sequence.shrink_to_fit();
  ready_.push_back(std::move(current_));
  current_ = SequenceRecord{};
}

void RecordReader::appendSequence(std::string_view text) {
  if (!keeping()) return;
  std::string& sequence = current_.sequence;
  if (sequence.capacity() < reserve_) sequence.reserve(reserve_);
  constexpr std::size_t kLargeSequence = std::size_t(1) << 20;
  // Only a sequence of 1 MiB or more that is about to outgrow its buffer takes room for all the
  // input that remains.
  if (inputSize_ != 0 && sequence.size() >= kLargeSequence && sequence.size() + text.size() > sequence.capacity())
    reserveRestOfInput(sequence);
  // Runs of kept characters go in whole: a FASTA line is one copy. They are
  // passed eight bytes at a step while no byte can be one to drop.
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* run = p;
    while (end - p >= 8 && !holdsByteBelowColon(p)) p += 8;
    while (p < end && !kDropped[static_cast<unsigned char>(*p)]) ++p;
    sequence.append(run, std::size_t(p - run));
    while (p < end && kDropped[static_cast<unsigned char>(*p)]) ++p;
  }
}

void RecordReader::reserveRestOfInput(std::string& sequence) const {
  // The sequence still to come is at most the rest of this chunk and the input not yet fed.
  const std::size_t unread = inputSize_ > fed_ ? inputSize_ - fed_ : 0;
  try {
    // Counts all of the last chunk rather than only its unread part, which can only make the room
    // larger than needed.
    sequence.reserve(sequence.size() + chunk_ + unread);
  } catch (const std::bad_alloc&) {
    // No room for it all at once: the sequence grows step by step as usual.
  }
}

bool readRecords(std::istream& in, const std::function<void(SequenceRecord&&)>& each) {
  RecordReader reader;
  // A 64 KiB buffer, with records drained after each chunk so that finished records do not pile up
  // in ready_.
  std::vector<char> buffer(std::size_t(1) << 16);
  const auto drain = [&] {
    while (auto record = reader.next()) each(std::move(*record));
  };
  while (in) {
    in.read(buffer.data(), std::streamsize(buffer.size()));
    const std::streamsize count = in.gcount();
    // A short last read still yields its bytes; only a read that returns nothing ends the loop.
    if (count <= 0) break;
    reader.feed(std::string_view(buffer.data(), std::size_t(count)));
    drain();
  }
  reader.finish();
  drain();
  // Reaching the end of the stream sets eof and fail, but only bad counts as a read error.
  return !in.bad();
}

RecordText recogniseRecords(std::string_view text) {
  RecordReader reader;
  // Only the first record is filled; the others are counted through records_, with keeping() false
  // for them.
  reader.firstOnly_ = true;
  // The first record's sequence is at most the text: one allocation, no regrowth.
  reader.reserve_ = text.size();
  reader.feed(text);
  reader.finish();
  RecordText result;
  result.format = reader.format();
  if (result.format == RecordFormat::None) return result;
  // Counts every record that was begun, the first one included.
  result.records = reader.records();
  if (auto first = reader.next()) result.first = std::move(*first);
  return result;
}

namespace {

// Index 0 English, 1 Spanish; %1 stands for the number of records.
struct RecordWords {
  RecordFormat format;
  std::array<const char*, 2> pastedOne;
  std::array<const char*, 2> pastedSeveral;
  std::array<const char*, 2> fileSeveral;
};

constexpr std::array<RecordWords, 3> kRecordWords = {{
    {RecordFormat::Fasta,
     {"The pasted text is a FASTA record: its header line was left out.",
      "El texto pegado es un registro FASTA: se ha omitido su l\xED" "nea de cabecera."},
     {"The pasted text holds %1 FASTA records: only the sequence of the first one was pasted.",
      "El texto pegado contiene %1 registros FASTA: solo se ha pegado la secuencia del primero."},
     {"The file holds %1 sequences; only the first one was loaded.",
      "El archivo contiene %1 secuencias; solo se ha cargado la primera."}},
    {RecordFormat::GenBank,
     {"The pasted text is a GenBank entry: its annotation lines were left out.",
      "El texto pegado es una entrada GenBank: se han omitido sus l\xED" "neas de anotaci\xF3" "n."},
     {"The pasted text holds %1 GenBank entries: only the sequence of the first one was pasted.",
      "El texto pegado contiene %1 entradas GenBank: solo se ha pegado la secuencia de la primera."},
     {"The file holds %1 GenBank entries; only the first one was loaded.",
      "El archivo contiene %1 entradas GenBank; solo se ha cargado la primera."}},
    {RecordFormat::Embl,
     {"The pasted text is an EMBL entry: its annotation lines were left out.",
      "El texto pegado es una entrada EMBL: se han omitido sus l\xED" "neas de anotaci\xF3" "n."},
     {"The pasted text holds %1 EMBL entries: only the sequence of the first one was pasted.",
      "El texto pegado contiene %1 entradas EMBL: solo se ha pegado la secuencia de la primera."},
     {"The file holds %1 EMBL entries; only the first one was loaded.",
      "El archivo contiene %1 entradas EMBL; solo se ha cargado la primera."}},
}};

}  // namespace

std::string recordMessage(RecordFormat format, std::size_t records, RecordSource source, std::string_view idioma) {
  const RecordWords* words = nullptr;
  // Format None has no entry, so it gives an empty message.
  for (const RecordWords& w : kRecordWords)
    if (w.format == format) words = &w;
  if (words == nullptr || records == 0) return {};
  // Any language code other than "Es" gets English.
  const std::size_t language = idioma == "Es" ? 1 : 0;
  const char* text = source == RecordSource::Paste
                         ? (records == 1 ? words->pastedOne : words->pastedSeveral)[language]
                         : (records == 1 ? nullptr : words->fileSeveral[language]);
  if (text == nullptr) return {};
  std::string message = text;
  if (const std::size_t at = message.find("%1"); at != std::string::npos)
    message.replace(at, 2, std::to_string(records));
  return message;
}

}  // namespace bxl
