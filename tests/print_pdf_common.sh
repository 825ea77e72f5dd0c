# Sourced by the tests that read a printout back from its PDF files. The test's
# first argument is the workbench; its print jobs go to a folder removed at exit.
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# Runs the driver script read from standard input with the print jobs written
# to $dir; a failing run ends the test with its errors.
run_print_script() {
  { printf 'print-dir "%s"\n' "$dir"; cat; } >"$dir/print.bxs"
  "$program" --script "$dir/print.bxs" >/dev/null 2>"$dir/err" || { cat "$dir/err"; exit 1; }
}

# Ends the test unless every named print job was written.
need_print_jobs() {
  local pdf
  for pdf in "$@"; do [ -s "$pdf" ] || { echo "no print job $(basename "$pdf")"; exit 1; }; done
}

# expect_info PDF PATTERN MESSAGE: a line of the file's pdfinfo matches PATTERN.
expect_info() {
  pdfinfo "$1" | grep -q "$2" || { echo "$3"; failed=1; }
}

# expect_text WHAT EXPECTED ACTUAL: the printed text read back is the expected one.
expect_text() {
  [ "$3" = "$2" ] || { echo "printed $1 differs:"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); failed=1; }
}
