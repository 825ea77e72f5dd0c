// translate: the frames of every record as the main window's display, as
// protein FASTA or as one tab-separated line per frame.
#include <algorithm>
#include <array>

#include "batch/Commands.h"
#include "batch/InOrder.h"
#include "translation/Display.h"

namespace bxl::batch {
namespace {

constexpr std::size_t kFastaWidth = 60;

// ---- The display -----------------------------------------------------------

// The nucleotide line as the main window shows it: upper case; its standard
// all-frames display shows RNA as DNA, the mitochondrial and one-frame
// displays keep its U. Every other letter stays in its place, so the line
// stays under the frames. Written without a table, so it runs many bytes at once.
void writeNucleotideLine(std::string_view bases, bool rnaAsDna, char* out) {
  for (std::size_t i = 0; i < bases.size(); ++i) {
    char c = bases[i];
    c = c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
    out[i] = rnaAsDna && c == 'U' ? 'T' : c;
  }
}

// The line of reverse frame -k under bases [from, to) of the sequence: each
// codon's cell across its three bases, in the order it reads in the forward
// frames ("M··", "Met"), and the filler under bases outside the frame's codons.
std::string reverseFrameLine(std::string_view sequence, const PreparedCode& code, int k, std::size_t from,
                             std::size_t to, bool threeLetter) {
  std::string line(to - from, code.cells->style().filler);
  const std::size_t length = sequence.size(), codons = codonsInFrame(length, -k);
  if (codons == 0) return line;
  const auto* bases = reinterpret_cast<const unsigned char*>(sequence.data());
  // Codon i covers bases left(i) to left(i) + 2, left(i) = length - k - 3i - 2,
  // from the right end leftwards; take those that reach into [from, to).
  const std::size_t last = length - std::size_t(k);  // left(0) + 2
  std::size_t i = last >= to + 2 ? (last - to - 2) / 3 : 0;
  for (; i < codons; ++i) {
    const std::size_t left = codonLeftBase(length, -k, i);
    if (left + 3 <= from) break;
    if (left >= to) continue;
    std::string_view cell = code.cells->cell(code.table.reverse(bases + left));
    if (threeLetter && cell[1] == kMiddleDot && cell[2] == kMiddleDot)
      if (const std::string_view name = threeLetterName(cell[0]); !name.empty()) cell = name;
    for (std::size_t c = 0; c < 3; ++c)
      if (left + c >= from && left + c < to) line[left + c - from] = cell[c];
  }
  return line;
}

// The blocks [first, end) of a record's display, in UTF-8. The buffers of the
// text in the code page are the thread's own and serve every piece it makes.
Piece displayPiece(std::string_view sequence, const PreparedCode& code, const TranslateSettings& settings,
                   Numbering numbering, std::size_t firstBlock, std::size_t endBlock) {
  thread_local std::string nucleotides, text;
  thread_local FrameStrings forward;
  const std::size_t length = sequence.size();
  const std::size_t from = std::min(length, firstBlock * kBlockWidth), to = std::min(length, endBlock * kBlockWidth);

  const bool oneFrame = settings.frames.size() == 1 && settings.frames[0] > 0;
  nucleotides.resize(to - from);
  writeNucleotideLine(sequence.substr(from, to - from), code.code.cells == &kStandardCells && !oneFrame,
                      nucleotides.data());

  // The forward frames of the bases from one codon before the piece (its first
  // base is a multiple of three, so the frames keep their phase) to two after
  // it: the cells at the piece's edges are whole, and at the ends of the
  // sequence the frames end as the window's do.
  const std::size_t start = from >= 3 ? from - 3 : 0;
  if (std::any_of(settings.frames.begin(), settings.frames.end(), [](int f) { return f > 0; })) {
    code.cells->translate(sequence.substr(start, std::min(length, to + 2) - start), forward);
    if (settings.threeLetter)
      for (std::string& frame : forward) convertToThreeLetter(frame);
  }
  std::vector<std::string> reverse;
  std::vector<std::string_view> lines;
  reverse.reserve(settings.frames.size());
  for (int frame : settings.frames) {
    if (frame > 0) {
      // Whole blocks of it: a frame's fillers may reach beyond a sequence of one or two bases.
      const std::string& f = forward[std::size_t(frame - 1)];
      lines.push_back(std::string_view(f).substr(std::min(f.size(), from - start), endBlock * kBlockWidth - from));
    } else {
      reverse.push_back(reverseFrameLine(sequence, code, -frame, from, to, settings.threeLetter));
      lines.push_back(reverse.back());
    }
  }
  const DisplayBlocks blocks{length, numbering, nucleotides, lines};
  const std::size_t room = displayBlocksRoom(blocks, firstBlock, endBlock);
  if (text.size() < room) text.resize(room);
  const std::string_view written(text.data(),
                                 std::size_t(writeDisplayBlocks(blocks, firstBlock, endBlock, text.data()) - text.data()));
  Piece piece(3 * written.size() + 16);
  piece.end(writeUtf8(piece.data(), written));
  return piece;
}

void writeRecordDisplay(const SequenceRecord& record, const PreparedCode& code, const TranslateSettings& settings, Run& run) {
  // One forward frame alone is the window's one-frame display, numbered as it is.
  Numbering numbering = numberingOf(DisplayKind::AllFrames);
  if (settings.frames.size() == 1 && settings.frames[0] > 0)
    numbering = numberingOf(std::array{DisplayKind::Frame1Only, DisplayKind::Frame2Only,
                                       DisplayKind::Frame3Only}[std::size_t(settings.frames[0] - 1)]);
  run.out.write(utf8(">" + record.name + "\n"));
  // Pieces of whole blocks whose first base is a multiple of three.
  const std::size_t blocksPerPiece = std::max<std::size_t>(3, run.pieceBases / kBlockWidth / 3 * 3);
  const std::size_t blocks = displayBlockCount(record.sequence.size());
  inOrder(
      (blocks + blocksPerPiece - 1) / blocksPerPiece, run.threads,
      [&](std::size_t piece) {
        return displayPiece(record.sequence, code, settings, numbering, piece * blocksPerPiece,
                            std::min(blocks, (piece + 1) * blocksPerPiece));
      },
      [&](Piece&& piece) { run.out.write(piece.text()); });
}

// ---- Proteins --------------------------------------------------------------

// A stretch of one frame's protein: codons [first, first + count).
struct ProteinPiece {
  int frame;
  std::size_t first, count;
  bool opens, closes;  // the frame's first and last piece
};

Piece proteinPiece(const SequenceRecord& record, const PreparedCode& code, const TranslateSettings& settings,
                   const ProteinPiece& piece) {
  thread_local std::string symbols;
  if (symbols.size() < piece.count) symbols.resize(piece.count);
  translateCodons(record.sequence, code.table, piece.frame, piece.first, piece.count, symbols.data());

  const bool fasta = settings.format == TranslateFormat::Fasta;
  std::string head;
  if (piece.opens)
    head = utf8((fasta ? ">" + record.name + "_frame_" : record.name + "\t") + std::to_string(piece.frame) +
                (fasta ? "\n" : "\t"));
  // FASTA lines end after every kFastaWidth amino acids of the frame; pieces
  // start at such ends.
  const std::size_t width = settings.threeLetter ? 3 : 1;
  const std::size_t lineEnds = fasta ? (piece.count + kFastaWidth - 1) / kFastaWidth : 0;
  Piece made(head.size() + piece.count * width + lineEnds + 1);
  char* out = std::copy(head.begin(), head.end(), made.data());
  for (std::size_t done = 0; done < piece.count;) {
    const std::size_t n = fasta ? std::min(kFastaWidth, piece.count - done) : piece.count;
    if (settings.threeLetter) {
      for (std::size_t i = done; i < done + n; ++i) out = std::copy_n(threeLetterName(symbols[i]).data(), 3, out);
    } else {
      out = std::copy_n(symbols.data() + done, n, out);
    }
    done += n;
    if (fasta) *out++ = '\n';
  }
  if (piece.closes && !fasta) *out++ = '\n';
  made.end(out);
  return made;
}

void writeProteins(const SequenceRecord& record, const PreparedCode& code, const TranslateSettings& settings, Run& run) {
  const std::size_t length = record.sequence.size();
  const std::size_t perPiece = std::max<std::size_t>(kFastaWidth, run.pieceCodons() / kFastaWidth * kFastaWidth);
  std::vector<ProteinPiece> pieces;
  for (int frame : settings.frames) {
    const std::size_t codons = codonsInFrame(length, frame);
    for (std::size_t first = 0; first == 0 || first < codons; first += perPiece)
      pieces.push_back({frame, first, std::min(perPiece, codons - first), first == 0, first + perPiece >= codons});
  }
  // An empty protein leaves its FASTA record with no sequence line.
  inOrder(
      pieces.size(), run.threads, [&](std::size_t i) { return proteinPiece(record, code, settings, pieces[i]); },
      [&](Piece&& piece) { run.out.write(piece.text()); });
}

}  // namespace

ExitStatus runTranslate(const TranslateSettings& settings, Run& run) {
  switch (settings.format) {
    case TranslateFormat::Display:
      run.out.write(commentLine("# ", describe(settings)));
      break;
    case TranslateFormat::Fasta:
      run.out.write(commentLine(";", describe(settings)));
      break;
    case TranslateFormat::Tsv:
      run.out.write(commentLine("# ", describe(settings)) + "record\tframe\tprotein\n");
      break;
  }
  Codes codes(settings.code, std::nullopt);
  return forEachRecord(settings.files, run, [&](SequenceRecord& record) {
    const PreparedCode& code = codes.forRecord(record, run);
    if (settings.format == TranslateFormat::Display)
      writeRecordDisplay(record, code, settings, run);
    else
      writeProteins(record, code, settings, run);
  });
}

}  // namespace bxl::batch
