#!/usr/bin/env bash
# The ORF window's printout read back from its PDF files: the map alone on a
# portrait page, then the report on landscape pages, as the user gets them.
. "$(dirname "$0")/../../print_pdf_common.sh"
run_print_script <<'SCRIPT'
set TForm3.RichEdit1 "CTGATGAAAGCCTGACTGCATCATGC"
click TForm3.Btn3LetterCode
click TForm3.BitOpenORF
click TForm27.BtnLargest
click TForm27.RadioButton12
answer OK
click TForm27.BtnPRINT
SCRIPT
map=$dir/01-ORF_map.pdf report=$dir/02-ORF.pdf
need_print_jobs "$map" "$report"
expect_info "$map" '^Title: *ORF map$' "the map's document is not titled ORF map"
expect_info "$map" 'Page size: *595 x 842' "the map's page is not A4 portrait"
expect_info "$map" '^Pages: *1$' "the map takes more than one page"
# One picture, the map's surface as the window shows it, without lossy compression.
images=$(pdfimages -list "$map" | tail -n +3 | awk '{print $4 "x" $5 " " $9}')
[ "$images" = "967x135 image" ] || { echo "the map page holds pictures $images, not one of 967x135 stored whole"; failed=1; }
expect_info "$report" '^Title: *ORF$' "the report is not titled ORF"
expect_info "$report" 'Page size: *842 x 595' "the report is not A4 landscape"
# The title, the heading and the result and frame captions after five blanks,
# then the list's lines; the blank lines are lines of one blank. The page is
# set in a font of fixed pitch, so the indents read back exactly.
expected='     BeXalo

     OPEN READING FRAMES

     The largest peptide is in Frame 1. Has 3 amino acids
     Frame 1

The Largest ORF is in Frame 1 is at 4 bp of the nucleotide sequence
MetLysAla***'
expect_text report "$expected" "$(pdftotext -layout "$report" - | sed 's/[[:space:]]*$//' | head -9)"
exit $failed
