#!/usr/bin/env bash
# The README's batch examples, run as they are written, on small files named
# as they name them.
set -u
program=$1 readme=$2 files=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir -p bin samples
ln -s "$program" bin/bxltranslation
export PATH=$work/bin:$PATH
gzip -c "$files/records.fa" >genome.fa.gz
cp "$files/two.gb" contigs.gb
cp "$files/records.fa" samples/a.fa
cp "$files/plain.txt" samples/b.fa

# The code block after the "## Batch mode" heading, comment lines left out.
examples=$(awk '/^## Batch mode/ { section = 1 } section && /^```sh/ { block = 1; next } block && /^```/ { exit }
                block && !/^#/ { print }' "$readme")
[ "$(printf '%s\n' "$examples" | wc -l)" = 3 ] || { echo "expected three examples, found:"; echo "$examples"; exit 1; }
if ! bash -euo pipefail -c "$examples"; then
  echo "the examples failed"; exit 1
fi
failed=0
expect() {  # FILE TEXT: the file holds the text
  grep -qF -- "$2" "$1" || { echo "$1 lacks: $2"; cat "$1"; failed=1; }
}
expect proteins.fa ">rna_frame_1"
expect orfs.gff3 "##gff-version 3"
expect samples/a.fa.orfs.tsv "dna	1	+	1	6	1	M"
expect samples/b.fa.orfs.tsv "b	1	+	1	15	4	MKFG"
exit $failed
