#!/usr/bin/env bash
# Batch mode against EMBOSS on one 100 Mb random FASTA: each sub-command and
# the EMBOSS program that does the same work, side by side, with their best
# wall time over a few runs, their peak memory, and the ratio.
# Configured by CMake into the build's bench folder; ./bxl bench runs it.
set -euo pipefail
program=@BXLTRANSLATION@
data=@BENCH_DATA@
runs=${BXL_BENCH_RUNS:-3}
bases=${BXL_BENCH_BASES:-100000000}

for tool in transeq showseq getorf /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "bench_batch: $tool is missing (./bxl bench installs emboss and time)"; exit 1; }
done

# The data: random bases in lines of 60, made once and kept in the build.
mkdir -p "$data"
fasta=$data/random-$bases.fa
if [ ! -s "$fasta" ]; then
  echo "making $fasta"
  {
    echo ">random $bases random bases"
    # Every byte value to one of the four bases, 64 each, so they come out uniform.
    head -c "$bases" /dev/urandom | tr '\000-\377' "$(printf 'ACGT%.0s' $(seq 64))" | fold -w 60
    echo
  } >"$fasta.part"
  mv "$fasta.part" "$fasta"
fi

# best COMMAND...: over the runs, output thrown away, the best wall time (s)
# with that run's processor time (user and system, s) and peak resident memory
# (MB); prints "seconds cpu megabytes". The wall time is read from the clock in
# milliseconds, as GNU time gives it only to the hundredth of a second.
best() {
  local best_time="" best_cpu="" best_memory="" log start end
  log=$(mktemp)
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S %M' -o "$log" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    read -r user system kilobytes <"$log"
    seconds=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", (b - a) / 1e9 }')
    if [ -z "$best_time" ] || awk -v a="$seconds" -v b="$best_time" 'BEGIN { exit !(a < b) }'; then
      best_time=$seconds
      best_cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
      best_memory=$((kilobytes / 1024))
    fi
  done
  rm -f "$log"
  echo "$best_time $best_cpu $best_memory"
}

echo "== batch mode and EMBOSS on $((bases / 1000000)) Mb of random bases ($(nproc) cores, load $(cut -d" " -f1 /proc/loadavg), best wall time of $runs runs, output to /dev/null)"
# compare GOAL "OURS" "THEIRS": both command lines, word-split; FASTA stands for the data.
compare() {
  local goal=$1 ours=${2//FASTA/$fasta} theirs=${3//FASTA/$fasta}
  # shellcheck disable=SC2086
  read -r our_time our_cpu our_memory < <(best "$program" $ours)
  # shellcheck disable=SC2086
  read -r their_time their_cpu their_memory < <(best $theirs)
  local ratio cpu_ratio verdict="at least the goal"
  ratio=$(awk -v a="$their_time" -v b="$our_time" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
  cpu_ratio=$(awk -v a="$their_cpu" -v b="$our_cpu" 'BEGIN { printf "%.1f", (b > 0 ? a / b : 0) }')
  awk -v r="$ratio" -v g="$goal" 'BEGIN { exit !(r >= g) }' || verdict="SHORT of the goal"
  echo "$2  vs  $3"
  printf '  %-16s %7s s wall %7s s processor %6s MB peak\n' bxltranslation "$our_time" "$our_cpu" "$our_memory" \
    "${3%% *}" "$their_time" "$their_cpu" "$their_memory"
  printf '  %sx faster (goal %sx): %s; %sx less processor time\n' "$ratio" "$goal" "$verdict" "$cpu_ratio"
}

compare 8 "translate --format fasta FASTA" "transeq -auto -sequence FASTA -outseq /dev/null -frame 1,2,3"
compare 30 "translate --format display FASTA" \
  "showseq -auto -sequence FASTA -outfile /dev/null -format 0 -things N,T,S,1,2,3,B -width 80"
# getorf reads the reverse strand too unless told not to: both strands on both sides.
compare 10 "orf --all --frames all --format tsv FASTA" "getorf -auto -sequence FASTA -outseq /dev/null -find 1"
