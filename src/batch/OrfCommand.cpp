// orf: the ORFs of every record, as the ORF window's list lines or as
// tab-separated values, protein FASTA, GFF3 or BED.
#include <algorithm>
#include <charconv>

#include "batch/Commands.h"
#include "batch/InOrder.h"
#include "orf/OrfSearch.h"
#include "orf/OrfText.h"

namespace bxl::batch {
namespace {

constexpr std::size_t kFastaWidth = 60;

// GFF3 writes characters that would break its fields as %XX: in the seqid
// column every one outside its own set, in attribute values control
// characters and "%;=&,".
std::string gffEscaped(std::string_view value, bool attribute) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  static constexpr std::string_view kSeqidCharacters = ".:^*$@!+_?-|";
  std::string text;
  for (char c : value) {
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    const bool escaped = attribute ? b < 0x20 || b == 0x7F || std::string_view("%;=&,").find(c) != std::string_view::npos
                                   : !plain && kSeqidCharacters.find(c) == std::string_view::npos;
    if (escaped)
      (text += '%') += kHex[b >> 4], text += kHex[b & 15];
    else
      text += c;
  }
  return text;
}

// Appends to a text through a cursor, into room made beforehand: ORF lines
// are many and short.
class Cursor {
 public:
  Cursor(std::string& text, std::size_t room) : text_(text), start_(text.size()) {
    text.resize(start_ + room);
    at_ = text.data() + start_;
  }
  ~Cursor() { text_.resize(std::size_t(at_ - text_.data())); }
  Cursor& operator<<(std::string_view piece) {
    at_ = std::copy(piece.begin(), piece.end(), at_);
    return *this;
  }
  Cursor& operator<<(char c) {
    *at_++ = c;
    return *this;
  }
  Cursor& operator<<(std::size_t n) {
    at_ = std::to_chars(at_, at_ + 20, n).ptr;
    return *this;
  }

 private:
  std::string& text_;
  std::size_t start_;
  char* at_;
};

// How the ORFs of one frame of a record are written: the parts of their lines
// that only the record and the frame decide, made once. Each ORF is named
// NAME_frame_N_FIRST_LAST after its frame and its lowest and highest base.
class OrfLines {
 public:
  OrfLines(OrfFormat format, std::string_view name, int frame)
      : format_(format), strand_(frame > 0 ? '+' : '-'), frame_(std::to_string(frame)) {
    name_ = format == OrfFormat::Gff3 ? gffEscaped(name, false) : std::string(name);
    idPrefix_ = (format == OrfFormat::Gff3 ? gffEscaped(name, true) : std::string(name)) + "_frame_" + frame_ + "_";
  }

  void append(std::string& text, const orf::OrfExtent& extent, std::string_view peptide) const {
    const std::size_t aminoAcids = peptide.size();
    Cursor out(text, 2 * (name_.size() + idPrefix_.size()) + 160 + aminoAcids + aminoAcids / kFastaWidth);
    switch (format_) {
      case OrfFormat::Tsv:
        out << name_ << '\t' << frame_ << '\t' << strand_ << '\t' << extent.first << '\t' << extent.last << '\t'
            << aminoAcids << '\t' << peptide << '\n';
        break;
      case OrfFormat::Fasta:
        out << '>' << idPrefix_ << extent.first << '_' << extent.last << " frame=" << frame_ << " strand=" << strand_
            << " start=" << extent.first << " end=" << extent.last << " length_aa=" << aminoAcids << '\n';
        for (std::size_t at = 0; at < aminoAcids; at += kFastaWidth) out << peptide.substr(at, kFastaWidth) << '\n';
        break;
      case OrfFormat::Gff3:
        out << name_ << "\tbxltranslation\tORF\t" << extent.first << '\t' << extent.last << "\t.\t" << strand_
            << "\t.\tID=" << idPrefix_ << extent.first << '_' << extent.last << ";frame=" << frame_
            << ";length_aa=" << aminoAcids << ";peptide=" << peptide << '\n';
        break;
      case OrfFormat::Bed:
        out << name_ << '\t' << extent.first - 1 << '\t' << extent.last << '\t' << idPrefix_ << extent.first << '_'
            << extent.last << "\t0\t" << strand_ << '\t' << frame_ << '\t' << aminoAcids << '\t' << peptide << '\n';
        break;
      case OrfFormat::List:
        break;
    }
  }

 private:
  OrfFormat format_;
  char strand_;
  std::string frame_, name_, idPrefix_;
};

// A stretch of a frame's codons that holds whole ORFs.
struct OrfPiece {
  int frame;
  std::size_t firstCodon, endCodon;
};

// Every frame in stretches of about `codons` codons, each cut just after a stop.
std::vector<OrfPiece> orfPieces(const SequenceRecord& record, const CodonTable& table, const OrfSettings& settings,
                                std::size_t codons) {
  std::vector<OrfPiece> pieces;
  for (int frame : settings.frames) {
    const std::size_t total = codonsInFrame(record.sequence.size(), frame);
    // Each frame's largest ORF is searched in one piece.
    if (settings.mode == orf::OrfMode::Largest) codons = total;
    std::size_t first = 0;
    do {
      const std::size_t end =
          total - first <= codons ? total : std::min(total, orf::nextStop(record.sequence, table, frame, first + codons) + 1);
      pieces.push_back({frame, first, end});
      first = end;
    } while (first < total);
  }
  return pieces;
}

// The ORFs of one piece, in the chosen format and in UTF-8.
std::string pieceOrfs(const SequenceRecord& record, const PreparedCode& code, const OrfSettings& settings,
                      const OrfPiece& piece) {
  std::vector<orf::FrameOrf> orfs;
  orf::findOrfs(record.sequence, code.table, piece.frame, settings.mode, settings.minAminoAcids, piece.firstCodon,
                piece.endCodon, orfs);
  const OrfLines lines(settings.format, utf8(record.name), piece.frame);
  std::string text, peptides;
  text.reserve(orfs.size() * (record.name.size() + 64));
  std::size_t translatedFrom = 0, translatedTo = 0;  // codons of the frame in `peptides`
  for (const orf::FrameOrf& o : orfs) {
    // Nested ORFs share their stop: the longest is translated once and the
    // others are its ends.
    if (o.stopCodon != translatedTo || o.startCodon < translatedFrom) {
      translatedFrom = o.startCodon;
      translatedTo = o.stopCodon;
      peptides.resize(o.aminoAcids());
      translateCodons(record.sequence, code.table, piece.frame, o.startCodon, o.aminoAcids(), peptides.data());
    }
    // A start codon reads as Met, whatever it reads inside a protein.
    const std::size_t at = o.startCodon - translatedFrom;
    const char first = peptides[at];
    peptides[at] = 'M';
    lines.append(text, orf::extentOf(o, record.sequence.size(), piece.frame), std::string_view(peptides).substr(at));
    peptides[at] = first;
  }
  return text;
}

// ---- The ORF window's lines ------------------------------------------------

template <typename Orfs>
void dropShort(Orfs& orfs, std::size_t minAminoAcids) {
  std::erase_if(orfs, [&](const orf::Orf& o) { return std::size_t(o.aminoAcids()) < minAminoAcids; });
}

std::vector<std::string> listLines(const SequenceRecord& record, const std::string& frameText, int frame,
                                   const OrfSettings& settings) {
  using namespace orf;
  if (settings.starts) {
    // One alternative start, as the window's alternative-start search finds it.
    for (std::size_t c = 0; c < kStartCodons.size(); ++c) {
      std::string codon(kStartCodons[c].codon);
      for (char& ch : codon) ch = char(ch - 'a' + 'A');
      if (*settings.starts != codonBit(codonIndex(codon))) continue;
      AlternativeStarts found =
          findAlternativeStarts(searchableNucleotides(record.sequence), frameText, StartCodon(c));
      dropShort(found.orfs, settings.minAminoAcids);
      return alternativeStartLines(found, frameText, Language::English);
    }
    return {};
  }
  if (settings.mode == OrfMode::Largest) {
    OrfState state;
    state.textoMarco(frame) = frameText;
    const LargestInFrame largest = searchLargestInFrame(state, frame);
    if (largest.outcome == FrameOutcome::Found && std::size_t(largest.orf.aminoAcids()) < settings.minAminoAcids)
      return {};
    return largestInFrameLines(largest, state, Language::English);
  }
  AllOrfs all = listAllOrfs(frameText, frame);
  dropShort(all.orfs, settings.minAminoAcids);
  return allOrfsLines(all, frameText);
}

void writeList(const SequenceRecord& record, const PreparedCode& code, const OrfSettings& settings, Run& run) {
  // The frames in three-letter names, as the ORF window holds them.
  FrameStrings frames = code.cells->translate(record.sequence);
  for (std::string& frame : frames) convertToThreeLetter(frame);
  std::string text = ">" + record.name + "\n";
  for (int frame : settings.frames) {
    text += orf::frameCaption(frame, orf::Language::English) + "\n";
    for (const std::string& line : listLines(record, frames[std::size_t(frame - 1)], frame, settings))
      (text += line) += '\n';
  }
  run.out.write(utf8(text));
}

}  // namespace

ExitStatus runOrf(const OrfSettings& settings, Run& run) {
  const std::string settingsText = describe(settings);
  switch (settings.format) {
    case OrfFormat::Tsv:
      run.out.write(commentLine("# ", settingsText) + "record\tframe\tstrand\tstart\tend\tlength_aa\tpeptide\n");
      break;
    case OrfFormat::Fasta:
      run.out.write(commentLine(";", settingsText));
      break;
    case OrfFormat::Gff3:
      // The version line must come first in GFF3.
      run.out.write("##gff-version 3\n" + commentLine("# ", settingsText));
      break;
    case OrfFormat::Bed:
    case OrfFormat::List:
      run.out.write(commentLine("# ", settingsText));
      break;
  }
  // The window's searches start at "Met": the list's table keeps the code's own starts.
  Codes codes(settings.code, settings.format == OrfFormat::List ? std::nullopt : settings.starts);
  return forEachRecord(settings.files, run, [&](SequenceRecord& record) {
    const PreparedCode& code = codes.forRecord(record, run);
    if (settings.format == OrfFormat::List) {
      writeList(record, code, settings, run);
      return;
    }
    // Pieces of the frames side by side, written in the order of the frames.
    const std::vector<OrfPiece> pieces = orfPieces(record, code.table, settings, run.pieceCodons());
    inOrder(
        pieces.size(), run.threads, [&](std::size_t i) { return pieceOrfs(record, code, settings, pieces[i]); },
        [&](std::string&& text) { run.out.write(text); });
  });
}

}  // namespace bxl::batch
