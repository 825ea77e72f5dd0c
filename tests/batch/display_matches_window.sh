#!/usr/bin/env bash
# The display format against the main window's display of the same sequence:
# the window's is read from the script driver's dump of TForm3.RichEditProt.
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 230 bases (three blocks), in both cases, with some RNA.
sequence=""
for piece in ATGGCCAAAuuuGGGtaaCCCATGcgtACGTTTGAC ATTATAAGAAGGTGAUGACCAUAGGCatgTGGtga; do
  sequence+=$piece
done
sequence+=$sequence$sequence
sequence+=ACGTACGTACGTACGTACGTACGTAC
failed=0

# check NAME CLICKS BATCH-ARGUMENTS...
check() {
  local name=$1 clicks=$2
  shift 2
  printf 'set TForm3.RichEdit1 "%s"\nclick TForm3.ButtonABRIR\nclick TForm3.ButtonEDITAR\n%s\ndump TForm3.RichEditProt\n' \
    "$sequence" "$clicks" >"$work/script.bxs"
  if ! QT_QPA_PLATFORM=offscreen "$program" --script "$work/script.bxs" >"$work/dump" 2>"$work/err"; then
    echo "$name: the script failed"; cat "$work/err"; failed=1; return
  fi
  # The text between the quotes, its CR LF line ends as the batch mode's LF.
  local quoted
  quoted=$(sed -n 's/^TForm3\.RichEditProt\.text = "\(.*\)"$/\1/p' "$work/dump" | sed 's/\\r\\n/\\n/g')
  printf '%b\n' "$quoted" >"$work/window"
  # The batch output after its comment line and the record's name.
  printf '>seq\n%s\n' "$sequence" | "$program" "$@" | tail -n +3 >"$work/batch"
  if ! cmp -s "$work/window" "$work/batch"; then
    echo "$name: the batch display differs from the window's"
    diff "$work/window" "$work/batch" | head -20
    failed=1
  fi
}

check "1 letter code" "click TForm3.Btn1LetterCode" translate --code standard
check "3 letters code" "click TForm3.Btn3LetterCode" translate --three-letter
check "Vertebrate" $'click TForm3.Mitochondrial\nclick TForm3.BtnVertebrate' translate --code vertebrate
check "Mus" $'click TForm3.Mitochondrial\nclick TForm3.BtnMus' translate --code mus
check "Frame 2 alone" $'click TForm3.Btn1LetterCode\nclick TForm3.Button12' translate --frames 2
exit $failed
