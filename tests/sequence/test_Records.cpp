/*
 * Checks that the three ways of reading sequence records agree on GenBank, EMBL and FASTA text.
 * These are readRecords over a stream, recogniseRecords over a whole text, and a RecordReader fed
 * in chunks. recogniseRecords reports the format, the record count and the first record in full.
 * The reader is driven as feed, drain next(), then finish() and drain again. Further tests cover
 * format detection from the first non-blank line, entries cut short, wrong input-size hints, name
 * and description fallbacks, the choice of transl_table, and the English and Spanish messages from
 * recordMessage.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "sequence/Records.h"

namespace bxl {

// gtest finds this overload by argument-dependent lookup in namespace bxl, so a failed EXPECT_EQ
// on records prints their fields instead of raw bytes; the format prints as its integer value and
// ", incomplete" appears only when complete is false.
void PrintTo(const SequenceRecord& r, std::ostream* out) {
  *out << "{format " << int(r.format) << ", name \"" << r.name << "\", description \"" << r.description
       << "\", sequence \"" << r.sequence << "\", transl_table " << r.translTable
       << (r.complete ? "" : ", incomplete") << "}";
}

namespace {

using Format = RecordFormat;

using test::fixture;

// Every record of the text, fed to the reader in chunks of `chunk` bytes;
// the reader is told the input's size when it is not 0.
std::vector<SequenceRecord> readInChunks(std::string_view text, std::size_t chunk, std::size_t inputSize = 0) {
  RecordReader reader;
  // A size of 0 means the reader is told nothing, so setInputSize is skipped and the reader keeps
  // its default.
  if (inputSize != 0) reader.setInputSize(inputSize);
  std::vector<SequenceRecord> records;
  // The last chunk may be shorter: a 10-byte text in chunks of 3 is fed as 3, 3, 3 and 1 bytes.
  for (std::size_t at = 0; at < text.size(); at += chunk) {
    // Records are drained after every feed, so a record that ends mid-input comes out before the
    // next chunk arrives.
    reader.feed(text.substr(at, chunk));
    while (auto record = reader.next()) records.push_back(std::move(*record));
  }
  // finish() releases the last record, which may have no closing line or "//", so the queue is
  // drained once more.
  reader.finish();
  while (auto record = reader.next()) records.push_back(std::move(*record));
  return records;
}

// Drops every CR and writes lineEnd for each LF, so "a\r\nb\n" with "\r" becomes "a\rb\r";
// fixtures can then be given any single kind of line end.
std::string withLineEnds(std::string text, const std::string& lineEnd) {
  std::string out;
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n') out += lineEnd;
    else out.push_back(c);
  }
  return out;
}

// Expected records default to code 0 and complete, which is what the reader gives when no usable
// /transl_table is found and the entry closes properly.
SequenceRecord record(Format format, std::string name, std::string description, std::string sequence,
                      int translTable = 0, bool complete = true) {
  return {format, std::move(name), std::move(description), std::move(sequence), translTable, complete};
}

// The sequences the fixtures' sequence sections must give once their position numbers and blanks
// are dropped; case is kept as written.
const std::string kGeneA =
    "atggctaaagacaattacataacatacacgtcagcacgaaacttgttggcccagtgtgaatcgcttacaagggttaagtaagtgtgatgcatacgcctttact"
    "tgctgtgtccaccccatcggactgtaa";
const std::string kGeneB = "atggcatttttattacactcagaaacagaactcgggtaattttgacaggtcacgcagaggcgcgccctcctgtga";
const std::string kGeneC =
    "atgaagtgcgtggacactcgctatgaatctctgatttacccactctgccaaactccagcgcggtcagttccatcaccctaagtaacctaa";

// Each fixture file with every record the reader must give from it, in order.
const struct {
  const char* file;
  std::vector<SequenceRecord> records;
} kFixtures[] = {
    {"two-entries.gb",
     {record(Format::GenBank, "ZQ000101.2",
             "Synthetic construct mitochondrial test gene A (tgaA) gene, partial cds; written for the reader's tests.",
             kGeneA, 5),
      record(Format::GenBank, "ZQ000102.1", "Synthetic construct bacterial test gene B (tgbB) gene, complete cds.",
             kGeneB, 11)}},
    {"entry.embl",
     {record(Format::Embl, "ZQ000201.3",
             "Synthetic construct test gene C (tgcC) gene, complete cds; written for the reader's tests.", kGeneC,
             4)}},
    {"comments.fasta",
     {record(Format::Fasta, "rec1", "rec1 first record, with IUPAC codes", "ATGAAATTTGRYKMSWnn"),
      record(Format::Fasta, "rec2", "rec2 second record", "CCCGGG"), record(Format::Fasta, "rec3", "rec3", "TTT")}},
};

TEST(Records, FlatFilesGiveEachRecordWithoutAnnotationNumbersOrBlanks) {
  for (const auto& f : kFixtures) {
    const std::string text = fixture(f.file);
    std::istringstream in(text);
    std::vector<SequenceRecord> streamed;
    // readRecords hands each record to the callback as an rvalue and returns true when the stream
    // was read through.
    EXPECT_TRUE(readRecords(in, [&](SequenceRecord&& r) { streamed.push_back(std::move(r)); }));
    EXPECT_EQ(streamed, f.records) << f.file;

    const RecordText whole = recogniseRecords(text);
    EXPECT_EQ(whole.format, f.records[0].format) << f.file;
    EXPECT_EQ(whole.records, f.records.size()) << f.file;
    // recogniseRecords counts every record but keeps only the first one whole.
    EXPECT_EQ(whole.first, f.records[0]) << f.file;
  }
}

// Sequence lines are taken a stretch at a time up to the next ">" or ";":
// comment lines inside a record, those characters inside a line, numbers,
// blanks and every kind of line end read as they do line by line.
TEST(Records, StretchesOfSequenceLinesReadLikeSingleLines) {
  // Trace: "10 ACG TTA" loses its number and blanks; in "GG>C;A" the '>' and ';' are not at a line
  // start, so they stay; ";comment ACGT" opens a line and is dropped; "\r" ends "TTT"; ">r2 x"
  // opens a record named "r2" described "r2 x"; the blank line and "20 " vanish, giving "AAACCC".
  const std::string text = ">r1\n10 ACG TTA\r\nGG>C;A\n;comment ACGT\nTTT\r>r2 x\nAAA\n\n20 CCC\r\n";
  const std::vector<SequenceRecord> expected = {record(Format::Fasta, "r1", "r1", "ACGTTAGG>C;ATTT"),
                                                record(Format::Fasta, "r2", "r2 x", "AAACCC")};
  // Small chunks split the CR LF pair, the number and the header at every offset; 1000 bytes
  // covers the whole text in one feed.
  for (std::size_t chunk : {1, 2, 3, 5, 8, 13, 64, 1000}) EXPECT_EQ(readInChunks(text, chunk), expected) << "chunks of " << chunk;
}

// Records large enough to take room for the rest of the input at once come
// out the same whether the size told is exact, too small (a compressed file's)
// or too large, and a record that took more than it needed gives it back.
TEST(Records, LargeRecordsAreTheSameWhateverInputSizeIsTold) {
  std::string text, first, second;
  // 3,000,000 and 1,500,000 bases give records far larger than one 1 MiB chunk, so each record
  // spans several feeds.
  for (std::size_t i = 0; i < 3'000'000; ++i) first.push_back("ACGT"[(i * 7 + i / 5) % 4]);
  for (std::size_t i = 0; i < 1'500'000; ++i) second.push_back("TTGCA"[i % 5]);
  for (const auto& [name, sequence] : {std::pair{"one", &first}, std::pair{"two", &second}}) {
    text += std::string(">") + name + "\n";
    // At 60 bases a line, the first record takes 50,000 sequence lines.
    for (std::size_t at = 0; at < sequence->size(); at += 60) text += sequence->substr(at, 60) + "\n";
  }
  // Sizes told: exact; 1000, far below the text, as a compressed file's size would be; and four
  // times the text.
  for (const std::size_t told : {text.size(), std::size_t(1000), 4 * text.size()}) {
    const std::vector<SequenceRecord> records = readInChunks(text, 1 << 20, told);
    ASSERT_EQ(records.size(), 2u) << "told " << told;
    EXPECT_EQ(records[0].sequence, first) << "told " << told;
    EXPECT_EQ(records[1].sequence, second) << "told " << told;
    // With four times the size told, a record that reserved room for the rest of the input would
    // hold far more than it needs; its capacity must come back to at most twice its length.
    EXPECT_LE(records[1].sequence.capacity(), 2 * second.size()) << "told " << told;
  }
}

// Chunks may cut lines, CR LF pairs and keywords anywhere; line ends may be
// of any kind.
TEST(Records, AnySplitOfTheInputAndAnyLineEndGiveTheSameRecords) {
  // Each fixture with each line end and six chunk sizes; with "\r\n" and chunks of 1, CR and LF
  // always arrive in separate feeds.
  for (const auto& f : kFixtures) {
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
      const std::string text = withLineEnds(fixture(f.file), lineEnd);
      for (std::size_t chunk : {1, 2, 3, 7, 64, 100000})
        EXPECT_EQ(readInChunks(text, chunk), f.records) << f.file << ", chunks of " << chunk;
    }
  }
}

TEST(Records, DecidesTheFormatByTheFirstLineThatIsNotBlank) {
  const struct {
    std::string text;
    Format format;
    std::size_t records;
    std::string firstSequence;
  } cases[] = {
      {"", Format::None, 0, ""},
      {" \t\n\r\n", Format::None, 0, ""},
      {"ATGAAA\nCCC\n", Format::None, 0, ""},
      {"ATG\n>b\nCC\n", Format::None, 0, ""},  // a '>' further down makes no record
      {" >a\nATG\n", Format::None, 0, ""},
      {";comment\n;another\n", Format::None, 0, ""},
      {";comment\nATG\n>a\nCC\n", Format::None, 0, ""},  // comments, then text
      {";comment\nLOCUS       X 3 bp\nORIGIN\n 1 acg\n//\n", Format::None, 0, ""},
      {"LOCUSX 3 bp\nORIGIN\n 1 acg\n//\n", Format::None, 0, ""},
      {"ID 1\nATG\n", Format::None, 0, ""},
      {"\n  \n;c1\n\n;c2\n>a x\nAC GT 12\n>b\n", Format::Fasta, 2, "ACGT"},
      {">a\n;inner comment\nAC\n;\nGT", Format::Fasta, 1, "ACGT"},
      {">", Format::Fasta, 1, ""},
      {"LOCUS\nORIGIN\n        1 acgt\n//", Format::GenBank, 1, "acgt"},
      {"\nLOCUS\tX\nORIGIN\n        1 acgt\n//\n", Format::GenBank, 1, "acgt"},
      {"ID   X; SV 1\nSQ   Sequence 4 BP;\n     acgt  4\n//\n", Format::Embl, 1, "acgt"},
  };
  // Text in no record format yields format None, no count and an empty first sequence.
  for (const auto& c : cases) {
    const RecordText found = recogniseRecords(c.text);
    EXPECT_EQ(found.format, c.format) << testing::PrintToString(c.text);
    EXPECT_EQ(found.records, c.records) << testing::PrintToString(c.text);
    EXPECT_EQ(found.first.sequence, c.firstSequence) << testing::PrintToString(c.text);
    // The reader agrees, and gives a text in no record format as one record.
    const std::vector<SequenceRecord> streamed = readInChunks(c.text, 5);
    // Counts are compared only for known formats, because the reader gives text in no format as
    // one record while recogniseRecords counts none.
    if (c.format != Format::None) {
      EXPECT_EQ(streamed.size(), c.records) << testing::PrintToString(c.text);
      if (!streamed.empty()) {
        EXPECT_EQ(streamed[0], found.first);
      }
    }
  }
  // Trace: " ATG 1" gives "ATG" once the blank and the number go, the empty line adds nothing, and
  // "C-c*" is kept with its dash, lower case and star.
  EXPECT_EQ(readInChunks(" ATG 1\n\nC-c*\n", 3), (std::vector{record(Format::None, "", "", "ATGC-c*")}));
  // In text of no format, lines opening with ';' are kept as sequence, their ';' included; only
  // the blank and the digit go, giving ";comment;ac".
  EXPECT_EQ(readInChunks(";comment 1\n;ac\n", 3), (std::vector{record(Format::None, "", "", ";comment;ac")}));
  // Text of blanks and line ends only gives no record at all.
  EXPECT_TRUE(readInChunks("\n \n", 1).empty());
}

// Entries cut short keep their annotation out of the sequence: an entry
// without "//" ends where the next one opens, or at the end of the text.
TEST(Records, EntriesCutShortStillKeepTheirAnnotationOut) {
  // A1 has no "//" and ends when LOCUS B2 opens, so it is incomplete. B2 has "//" but no ORIGIN,
  // so it is complete with an empty sequence. The stray line is in no entry. C3 runs to the end of
  // the text, takes its name from VERSION, and its "/transl_table=x" is not a number, so its code
  // stays 0.
  const std::string genBank =
      "LOCUS       A1 8 bp\nACCESSION   A1\nORIGIN\n        1 acgtacgt\n"
      "LOCUS       B2 4 bp\nDEFINITION  no origin.\nCONTIG      join(X:1..4)\n//\n"
      "stray line between entries\n"
      "LOCUS       C3 4 bp\nVERSION     C3.7\nFEATURES             Location/Qualifiers\n"
      "     CDS             1..4\n                     /transl_table=x\nORIGIN\n        1 ggcc\n";
  EXPECT_EQ(readInChunks(genBank, 4), (std::vector{record(Format::GenBank, "A1", "", "acgtacgt", 0, false),
                                                   record(Format::GenBank, "B2", "no origin.", ""),
                                                   record(Format::GenBank, "C3.7", "", "ggcc", 0, false)}));
  // OLD01's ID line has no SV, so its name is the first AC accession, P1, and its "acgt 4" loses
  // the trailing count. It ends incomplete where NEW02 opens, and NEW02 is named from its ID and
  // SV as "NEW02.2".
  const std::string embl =
      "ID   OLD01    standard; DNA; FUN; 4 BP.\nAC   P1; P2;\nSQ   Sequence\n     acgt 4\n"
      "ID   NEW02; SV 2; linear\nDE   second\nSQ\n     tt  2\n//\n";
  EXPECT_EQ(readInChunks(embl, 4), (std::vector{record(Format::Embl, "P1", "", "acgt", 0, false),
                                                record(Format::Embl, "NEW02.2", "second", "tt")}));
  EXPECT_EQ(recogniseRecords(embl).records, 2u);
}

// FASTA names are the header's first word with leading blanks and tabs skipped, and descriptions
// are the whole header trimmed at both ends. In GenBank, VERSION's first word outranks ACCESSION,
// even when it comes first, and ACCESSION outranks LOCUS. DEFINITION continuation lines join with
// one space up to the next keyword. In EMBL an ID with SV gives "name.SV" over AC.
TEST(Records, NamesFallBackToWhatTheHeaderHolds) {
  const struct {
    std::string text;
    std::string name;
    std::string description;
  } cases[] = {
      {">  sp|P1|X  a  gene \n", "sp|P1|X", "sp|P1|X  a  gene"},
      {">\tname\n", "name", "name"},
      {"LOCUS       LOC1 4 bp\nACCESSION   ACC1 ACC2\nORIGIN\n//\n", "ACC1", ""},
      {"LOCUS       LOC1 4 bp\nVERSION     ACC1.3  GI:1\nACCESSION   ACC1\nORIGIN\n//\n", "ACC1.3", ""},
      {"LOCUS\nDEFINITION  one\n            two\nKEYWORDS    .\n            three\n//\n", "", "one two"},
      {"ID   ENT1    standard; DNA\nSQ\n//\n", "ENT1", ""},
      {"ID   ENT1; SV 4; linear\nAC   ACC1;\nSQ\n//\n", "ENT1.4", ""},
  };
  for (const auto& c : cases) {
    const SequenceRecord first = recogniseRecords(c.text).first;
    EXPECT_EQ(first.name, c.name) << c.text;
    EXPECT_EQ(first.description, c.description) << c.text;
  }
}

// The code of an entry is that of the first usable /transl_table of its
// features; the qualifier elsewhere in the annotation does not count.
TEST(Records, TheEntrysCodeIsTheFirstTranslTableOfItsFeatures) {
  // The COMMENT line's /transl_table=3 lies outside FEATURES, so it never counts in the cases
  // below.
  const std::string genBankFeatures = "LOCUS       X 3 bp\nCOMMENT     /transl_table=3\nFEATURES             Location\n";
  const struct {
    std::string text;
    // 0 means no usable code. A value past the integer range is passed over for the next CDS's 2.
    // An out-of-range 1000 and an empty value give 0. In EMBL only FT lines count, not CC.
    int code;
  } cases[] = {
      {genBankFeatures + "     CDS   1..3\n           /transl_table=11\n     CDS   1..3\n   /transl_table=4\n//\n", 11},
      {genBankFeatures + "     CDS   1..3\n           /transl_table=99999999999999999999\n"
                         "     CDS   1..3\n           /transl_table=2\n//\n", 2},
      {genBankFeatures + "           /transl_table=1000 /transl_table=\n//\n", 0},
      {genBankFeatures + "ORIGIN\n//\n", 0},
      {"ID   X; SV 1\nCC   /transl_table=3\nFT   CDS 1..3\nFT        /transl_table=23\n//\n", 23},
  };
  for (const auto& c : cases) EXPECT_EQ(recogniseRecords(c.text).first.translTable, c.code) << c.text;
}

// The four arguments are format, record count, where the text came from, and a language code ("En"
// or "Es"); the expected text changes with the source and with whether the count is one or more.
TEST(Records, MessagesSayWhatWasLeftOutInBothLanguages) {
  const struct {
    Format format;
    std::size_t records;
    RecordSource source;
    const char* english;
    const char* spanish;
  } cases[] = {
      {Format::Fasta, 1, RecordSource::Paste, "The pasted text is a FASTA record: its header line was left out.",
       "El texto pegado es un registro FASTA: se ha omitido su l\xEDnea de cabecera."},
      {Format::GenBank, 1, RecordSource::Paste,
       "The pasted text is a GenBank entry: its annotation lines were left out.",
       "El texto pegado es una entrada GenBank: se han omitido sus l\xEDneas de anotaci\xF3n."},
      {Format::Embl, 1, RecordSource::Paste, "The pasted text is an EMBL entry: its annotation lines were left out.",
       "El texto pegado es una entrada EMBL: se han omitido sus l\xEDneas de anotaci\xF3n."},
      {Format::Fasta, 3, RecordSource::Paste,
       "The pasted text holds 3 FASTA records: only the sequence of the first one was pasted.",
       "El texto pegado contiene 3 registros FASTA: solo se ha pegado la secuencia del primero."},
      {Format::Embl, 12, RecordSource::Paste,
       "The pasted text holds 12 EMBL entries: only the sequence of the first one was pasted.",
       "El texto pegado contiene 12 entradas EMBL: solo se ha pegado la secuencia de la primera."},
      {Format::Fasta, 3, RecordSource::File, "The file holds 3 sequences; only the first one was loaded.",
       "El archivo contiene 3 secuencias; solo se ha cargado la primera."},
      {Format::GenBank, 2, RecordSource::File, "The file holds 2 GenBank entries; only the first one was loaded.",
       "El archivo contiene 2 entradas GenBank; solo se ha cargado la primera."},
      {Format::Embl, 2, RecordSource::File, "The file holds 2 EMBL entries; only the first one was loaded.",
       "El archivo contiene 2 entradas EMBL; solo se ha cargado la primera."},
      // A file of one record, and text in no record format, need no word.
      {Format::GenBank, 1, RecordSource::File, "", ""},
      {Format::None, 0, RecordSource::Paste, "", ""},
  };
  for (const auto& c : cases) {
    // The same case must give the English and the Spanish text, both compared byte for byte.
    EXPECT_EQ(recordMessage(c.format, c.records, c.source, "En"), c.english);
    EXPECT_EQ(recordMessage(c.format, c.records, c.source, "Es"), c.spanish);
  }
}

}  // namespace
}  // namespace bxl
