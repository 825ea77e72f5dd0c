#!/usr/bin/env bash
# A printed translation is a landscape PDF whose text is the header and the
# display, line by line: what the user gets on paper, read back from the file.
. "$(dirname "$0")/print_pdf_common.sh"
run_print_script <<'SCRIPT'
set TForm3.RichEdit1 "ATGAAATTTG"
click TForm3.Btn1LetterCode
click TForm3.AdvSmoothButton2
answer OK
click TForm3.ButtonPRINT
SCRIPT
pdf=$dir/01-Translation.pdf
need_print_jobs "$pdf"
pdfinfo "$pdf" | grep -q 'Page size: *842 x 595' || { echo "the page is not A4 landscape:"; pdfinfo "$pdf"; failed=1; }
expect_info "$pdf" '^Title: *Translation$' "the document is not titled Translation"
# -layout keeps each printed line on a line of its own: the header, a blank
# line, the (empty) file line, a blank line, then the display's lines. The
# indents of the lines are checked on the print buffer by the script tests;
# read back from a PDF they are only approximate, so they are not compared.
expected='BeXalo-Translation



10
|
ATGAAATTTG
M··K··F··
·*··N··L··
··E··I···'
expect_text text "$expected" "$(pdftotext -layout "$pdf" - | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | head -10)"
exit $failed
