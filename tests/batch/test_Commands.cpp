// The sub-commands as a user runs them: arguments, inputs of every format and
// the outputs they give, exit codes and messages.
#include <gtest/gtest.h>
#include <zlib.h>

#include "BatchRun.h"

namespace bxl::batch {
namespace {

struct Case {
  std::vector<std::string> args;
  std::string input;     // standard input
  std::string expected;  // the whole output; "{v}" is the program and version
};

void expectOutputs(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Ran ran = runBatch(c.args, {c.input});
    std::string command;
    for (const std::string& arg : c.args) command += arg + ' ';
    EXPECT_EQ(ran.status, 0) << command << ran.err;
    EXPECT_EQ(ran.out, versioned(c.expected)) << command;
  }
}

TEST(Translate, WritesProteinsOfAnyFramesCodeAndLetters) {
  const std::string records = fixture("records.fa");
  expectOutputs({
      // Comment lines are passed over; U reads as T; ambiguity codes read the
      // amino acid their bases agree on (GGN: Gly), else X (RYA).
      {{"translate", "--format", "fasta", "--frames", "1,-1", records}, "",
       ";{v} translate --code auto --frames 1,-1 --format fasta\n"
       ">rna_frame_1\nMKFGX\n>rna_frame_-1\nXXKFH\n"
       ">dna_frame_1\nM**\n>dna_frame_-1\nLSH\n"},
      // NCBI table 4 reads TGA as Trp; three-letter names, X as Xaa.
      {{"translate", "--format", "tsv", "--three-letter", "--code", "4", "--frames", "1", records}, "",
       "# {v} translate --code 4 --frames 1 --three-letter --format tsv\nrecord\tframe\tprotein\n"
       "rna\t1\tMetLysPheGlyXaa\ndna\t1\tMetTrp***\n"},
      // Lines of sixty amino acids; an incomplete last codon is left out.
      {{"translate", "--format", "fasta", "--frames", "2"}, ">long\nA" + std::string(183, 'C') + "\n",
       ";{v} translate --code auto --frames 2 --format fasta\n>long_frame_2\n" + std::string(60, 'P') + "\n" +
           std::string(1, 'P') + "\n"},
      // An empty record keeps its name; a frame without codons is empty.
      {{"translate", "--format", "tsv", "--frames", "3,-3"}, ">empty\n>short\nAC\n",
       "# {v} translate --code auto --frames 3,-3 --format tsv\nrecord\tframe\tprotein\n"
       "empty\t3\t\nempty\t-3\t\nshort\t3\t\nshort\t-3\t\n"},
  });
}

// Every record of every format, plain or compressed, from a file or from
// standard input; a GenBank or EMBL entry's /transl_table picks its code
// unless one is given.
TEST(Translate, ReadsEveryInputFormat) {
  // Written compressed here; the test data holds no generated files.
  const std::string gz = "/tmp/bxl_batch_records_" + std::to_string(::getpid()) + ".fa.gz";
  {
    gzFile file = gzopen(gz.c_str(), "wb");
    const std::string text = ">zipped\nATGAAATGA\n";
    gzwrite(file, text.data(), unsigned(text.size()));
    gzclose(file);
  }
  // UTF-16 with a byte-order mark, as some editors save text.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string(">wide\r\nATGTAA\r\n")) utf16 += std::string{c, '\0'};
  const TempFile wide(utf16, ".fa");

  const std::string head = "# {v} translate --code auto --frames 1 --format tsv\nrecord\tframe\tprotein\n";
  const std::string standardHead = "# {v} translate --code standard --frames 1 --format tsv\nrecord\tframe\tprotein\n";
  const struct {
    std::vector<std::string> files;
    std::string input, expected;
    std::string_view code = "auto";
  } cases[] = {
      {{fixture("records.fa")}, "", "rna\t1\tMKFGX\ndna\t1\tM**\n"},
      // Entry 1 says /transl_table=2: TGA is Trp, AGA a stop.
      {{fixture("two.gb")}, "", "ZX000001.1\t1\tMW**\nZX000002\t1\tM**\n"},
      {{fixture("two.gb")}, "", "ZX000001.1\t1\tM*R*\nZX000002\t1\tM**\n", "standard"},
      // /transl_table=11 starts at GTG, but inside a protein GTG is Val.
      {{fixture("one.embl")}, "", "ZX000003.4\t1\tVL*\n"},
      // Position numbers, blanks and CR LF line ends are no bases.
      {{fixture("plain.txt")}, "", "plain\t1\tMKFG*\n"},
      {{fixture("document.bxl")}, "", "document\t1\tMKF*\n"},
      {{gz}, "", "zipped\t1\tMK*\n"},
      {{wide.path()}, "", "wide\t1\tM*\n"},
      {{}, "ATGCCC\nTAA\n", "stdin\t1\tMP*\n"},
      {{"-", fixture("plain.txt")}, ">piped\nATG\n", "piped\t1\tM\nplain\t1\tMKFG*\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"translate", "--code", std::string(c.code), "--frames", "1", "--format", "tsv"};
    args.insert(args.end(), c.files.begin(), c.files.end());
    const Ran ran = runBatch(args, {c.input});
    EXPECT_EQ(ran.status, 0) << args.back() << ran.err;
    EXPECT_EQ(ran.out, versioned(c.code == "auto" ? head : standardHead) + c.expected) << args.back();
  }
  std::remove(gz.c_str());
}

TEST(Orf, WritesOrfsOfBothStrandsInEveryFormat) {
  // Frame 1 holds ATG AAA TAG; the reverse strand reads ATG AAG TAA over bases 13 to 21.
  const std::string twoStrands = ">orfs\nATGAAATAGCCCTTACTTCAT\n";
  // GTG ATG AAA TAA: an ATG start, or a GTG one with a nested ATG.
  const std::string alternative = ">alt\nGTGATGAAATAA\n";
  expectOutputs({
      {{"orf", "--frames", "all"}, twoStrands,
       "# {v} orf --code auto --frames 1,2,3,-1,-2,-3 --all --starts code --min-aa 1 --format tsv\n"
       "record\tframe\tstrand\tstart\tend\tlength_aa\tpeptide\n"
       "orfs\t1\t+\t1\t9\t2\tMK\norfs\t-1\t-\t13\t21\t2\tMK\n"},
      {{"orf", "--frames", "-1,1", "--format", "gff3"}, twoStrands,
       "##gff-version 3\n# {v} orf --code auto --frames -1,1 --all --starts code --min-aa 1 --format gff3\n"
       "orfs\tbxltranslation\tORF\t13\t21\t.\t-\t.\tID=orfs_frame_-1_13_21;frame=-1;length_aa=2;peptide=MK\n"
       "orfs\tbxltranslation\tORF\t1\t9\t.\t+\t.\tID=orfs_frame_1_1_9;frame=1;length_aa=2;peptide=MK\n"},
      // A name that GFF3 would read as field or attribute syntax is escaped.
      {{"orf", "--frames", "1", "--format", "gff3"}, ">a;b=c#1\nATGAAATAG\n",
       "##gff-version 3\n# {v} orf --code auto --frames 1 --all --starts code --min-aa 1 --format gff3\n"
       "a%3Bb%3Dc%231\tbxltranslation\tORF\t1\t9\t.\t+\t.\tID=a%3Bb%3Dc#1_frame_1_1_9;frame=1;length_aa=2;peptide=MK\n"},
      // BED counts from 0 and leaves the end out.
      {{"orf", "--frames", "-1", "--format", "bed"}, twoStrands,
       "# {v} orf --code auto --frames -1 --all --starts code --min-aa 1 --format bed\n"
       "orfs\t12\t21\torfs_frame_-1_13_21\t0\t-\t-1\t2\tMK\n"},
      {{"orf", "--format", "fasta", "--code", "11"}, alternative,
       ";{v} orf --code 11 --frames 1,2,3 --all --starts TTG,CTG,ATT,ATC,ATA,ATG,GTG --min-aa 1 --format fasta\n"
       ">alt_frame_1_1_12 frame=1 strand=+ start=1 end=12 length_aa=3\nMMK\n"
       ">alt_frame_1_4_12 frame=1 strand=+ start=4 end=12 length_aa=2\nMK\n"},
      // A start codon given reads as Met; the minimum drops the nested ORF.
      {{"orf", "--frames", "1", "--starts", "gug,ATG", "--min-aa", "3"}, alternative,
       "# {v} orf --code auto --frames 1 --all --starts ATG,GTG --min-aa 3 --format tsv\n"
       "record\tframe\tstrand\tstart\tend\tlength_aa\tpeptide\nalt\t1\t+\t1\t12\t3\tMMK\n"},
      {{"orf", "--frames", "1", "--largest", "--code", "standard"}, alternative + ">none\nCCCCCC\n",
       "# {v} orf --code standard --frames 1 --largest --starts ATG --min-aa 1 --format tsv\n"
       "record\tframe\tstrand\tstart\tend\tlength_aa\tpeptide\nalt\t1\t+\t4\t12\t2\tMK\n"},
  });
}

// The list format writes the ORF window's lines under each frame's caption.
TEST(Orf, ListWritesTheOrfWindowsLines) {
  expectOutputs({
      {{"orf", "--format", "list"}, ">nested\nATGGCCATGAAATAA\n",
       "# {v} orf --code auto --frames 1,2,3 --all --starts code --min-aa 1 --format list\n>nested\nFRAME 1\n"
       "ORF starts at position: 1 bp. Stop codon at: 13 bp. Length= 4 aminoacids\nMetAlaMetLys***\n\n"
       "ORF starts at position: 7 bp. Stop codon at: 13 bp. Length= 2 aminoacids\nMetLys***\n\n"
       "FRAME 2\nFRAME 3\n"},
      {{"orf", "--format", "list", "--frames", "1", "--largest", "--code", "standard"}, ">big\ngccatggccaaataaggc\n",
       "# {v} orf --code standard --frames 1 --largest --starts ATG --min-aa 1 --format list\n>big\nFRAME 1\n"
       "The Largest ORF in Frame 1 is at 4 bp\nMetAlaLys***\n"},
      {{"orf", "--format", "list", "--frames", "1", "--starts", "GTG"}, ">alt\ngcggtgaaacgttaa\n",
       "# {v} orf --code auto --frames 1 --all --starts GTG --min-aa 1 --format list\n>alt\nFRAME 1\n"
       "ORF at 4 bp\nLength of protein 3 aminoacids\nValLysArg***\n \n"},
  });
}

TEST(Codon, AnswersAsTheLookupWindowDoes) {
  const Ran ran = runBatch({"codon", "aug", "ATG", "UUU", "TTT", "tga", "UAG", "AGG"});
  EXPECT_EQ(ran.status, 0) << ran.err;
  EXPECT_EQ(ran.out, versioned("# {v} codon\nAUG\tMet (M)\nATG\tMet (M)\nUUU\tPhe (F)\nTTT\tPhe (F)\nTGA\tStop\n"
                               "UAG\tStop\nAGG\tArg (R)\n"));
  // Not codons: T and U mixed, other letters, too few or too many letters.
  const Ran bad = runBatch({"codon", "UTG", "GGG", "XYZ", "AAN", "AU", "ATGA"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, versioned("# {v} codon\nGGG\tGly (G)\n"));
  EXPECT_EQ(bad.err,
            "bxltranslation codon: UTG: This is not a codon\nbxltranslation codon: XYZ: This is not a codon\n"
            "bxltranslation codon: AAN: This is not a codon\nbxltranslation codon: AU: Enter 3 nucleotides\n"
            "bxltranslation codon: AU: This is not a codon\nbxltranslation codon: ATGA: This is not a codon\n");
}

TEST(Commands, RefuseBadUsageAndReportBadInput) {
  const TempFile empty("");
  const TempFile binary(std::string("ATG\0\0\0\x01", 7));
  const TempFile cut("LOCUS       CUT 6 bp\nORIGIN\n        1 atgaaa\n", ".gb");
  const struct {
    std::vector<std::string> args;
    int status;
    std::string error;  // standard error holds it
  } cases[] = {
      {{"translate", "--bogus"}, 2, "unknown option --bogus\nTry 'bxltranslation translate --help'."},
      {{"translate", "--code", "7"}, 2, "--code: unknown code '7'"},
      {{"orf", "--code", "Standard"}, 2, "--code: unknown code 'Standard'"},
      {{"translate", "--frames", "1,4"}, 2, "'4' is no frame"},
      {{"translate", "--frames", "1,-1,1"}, 2, "frame 1 is given twice"},
      {{"translate", "--frames=", "-"}, 2, "'' is no frame"},
      {{"translate", "--format"}, 2, "--format needs a value"},
      {{"translate", "--format", "xml"}, 2, "unknown format 'xml'; formats are display, fasta, tsv"},
      {{"translate", "--three-letter=yes"}, 2, "--three-letter takes no value"},
      {{"orf", "--min-aa", "-3"}, 2, "'-3' is no whole number"},
      {{"orf", "--starts", "ATG,AXG"}, 2, "'AXG' is no codon"},
      {{"orf", "--format", "list", "--frames", "1,-1"}, 2, "--format list takes frames 1, 2 and 3 only"},
      {{"orf", "--format", "list", "--starts", "ATG,GTG"}, 2, "or at one of GTG, TTG, CTG, ATT given alone"},
      {{"orf", "--format", "list", "--starts", "GTG", "--largest"}, 2, "no largest ORF for an alternative start"},
      {{"codon"}, 2, "give one codon or more"},
      {{"codon", "--three"}, 2, "unknown option --three"},
      // Bad input: reported, and the other inputs are still read.
      {{"translate", "--format", "tsv", "/nonexistent/x.fa", fixture("plain.txt")}, 1,
       "bxltranslation translate: /nonexistent/x.fa: No such file or directory"},
      {{"translate", fixture("protein.bxl")}, 1, "protein.bxl: a protein document"},
      {{"orf", empty.path()}, 1, "no sequence"},
      {{"translate", binary.path()}, 1, "not a text file"},
      {{"translate", "--format", "tsv", cut.path()}, 1, "the entry CUT ends without its \"//\" line"},
  };
  for (const auto& c : cases) {
    const Ran ran = runBatch(c.args);
    EXPECT_EQ(ran.status, c.status) << c.args[1];
    EXPECT_NE(ran.err.find(c.error), std::string::npos) << ran.err;
    if (c.status == 2) {
      EXPECT_EQ(ran.out, "") << c.args[1];
    }
  }
  // The good file after the missing one, and the cut entry, are still written.
  EXPECT_NE(runBatch({"translate", "--format", "tsv", "/nonexistent/x.fa", fixture("plain.txt")}).out.find("plain\t1\tMKFG*"),
            std::string::npos);
  EXPECT_NE(runBatch({"translate", "--format", "tsv", cut.path()}).out.find("CUT\t1\tMK"), std::string::npos);
}

TEST(Commands, HelpNamesTheOptionsAndHowFramesAndCodesAreNumbered) {
  const struct {
    std::string command;
    std::vector<std::string> mentions;
  } cases[] = {
      {"translate", {"usage: bxltranslation translate", "--code CODE", "reads ATT as Met", "NCBI table 2", "-1, -2, -3",
                     "as NCBI ORFfinder numbers them", "--three-letter", "Exit status"}},
      {"orf", {"usage: bxltranslation orf", "--largest", "--starts LIST", "--min-aa N", "gff3", "0-based",
               "NCBI ORFfinder", "reads ATT as Met"}},
      {"codon", {"usage: bxltranslation codon CODON...", "standard code"}},
  };
  for (const auto& c : cases) {
    const Ran ran = runBatch({c.command, "--help"});
    EXPECT_EQ(ran.status, 0);
    for (const std::string& mention : c.mentions) EXPECT_NE(ran.out.find(mention), std::string::npos) << mention;
  }
}

}  // namespace
}  // namespace bxl::batch
