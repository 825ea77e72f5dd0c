#!/usr/bin/env bash
# A printed graph is one page holding the graph's picture, 1001 x 490 pixels,
# stretched to 4000 x 2000 printer pixels: at the PDF's 1200 dots an inch that
# is 300 x 294 pixels an inch. The picture is stored without lossy compression.
. "$(dirname "$0")/print_pdf_common.sh"
run_print_script <<'SCRIPT'
set TForm3.RichEdit1 "ATGGCCTAAATGTGA"
click TForm3.Btn1LetterCode
click TForm3.BitGraphic
click TForm17.AdvSmoothButton1
answer OK
click TForm17.ButtonPRINT
SCRIPT
pdf=$dir/01-Translation_Graph.pdf
need_print_jobs "$pdf"
expect_info "$pdf" '^Title: *Translation Graph$' "the document is not titled Translation Graph"
expect_info "$pdf" '^Pages: *1$' "the graph does not print on one page"
# page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
images=$(pdfimages -list "$pdf" | tail -n +3)
expected='1 image 1001 490 image 300 294'
actual=$(awk '{print $1, $3, $4, $5, $9, $13, $14}' <<<"$images")
if [ "$actual" != "$expected" ]; then
  echo "printed picture differs: expected '$expected', got:"; echo "$images"; failed=1
fi
exit $failed
