#!/usr/bin/env bash
# The sanitizer stage of the CI: the whole tree built with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-san/, each fuzz target run for a bounded time, then the
# whole test suite. Fails on any crash, leak, sanitizer report or failing test.
#   VELMOR_FUZZ_SECONDS   time per fuzz target (default 60); the targets run side by side
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
./scripts/setup.sh --sanitizers

jobs=$(nproc)
seconds=${VELMOR_FUZZ_SECONDS:-60}
# The longest input a fuzzer makes. It keeps out the multi-megabyte lines, lists and deeply
# nested records, which are the parsers' size limits' business rather than the fuzzers'.
max_len=65536
targets=(server_lines pushed_insert record_xml)
# The server-line target checks for leaks in the corpus pass below only: in its bounded run the
# check after every input that keeps memory (the windows' caches grow over the first inputs) took
# most of its time.
declare -A run_leak_check=([server_lines]=0 [pushed_insert]=1 [record_xml]=1)
# Each server-line input runs the whole client and so reaches some 20,000 coverage features. With
# libFuzzer's default, a feature stays on its list of rare features up to 255 hits, and after every
# input it searches that list for nearly each feature the input reached: about a quarter of the
# target's time. Up to 4 hits keeps the list short: side by side with the default, the target then
# tried more inputs in the same time and reached about the same coverage (more on average).
declare -A fuzz_options=([server_lines]="-entropic_feature_frequency_threshold=4" [pushed_insert]="" [record_xml]="")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export QT_QPA_PLATFORM=offscreen
# Temporary data folders on a memory file system when there is one: the record database syncs
# every write, which costs the fuzzers most of their time on a disk.
scratch_parent=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_parent=/dev/shm
scratch=$(mktemp -d "$scratch_parent/velmor-san.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch

started=$SECONDS
CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja -DVELMOR_SANITIZE=address,undefined -DVELMOR_FUZZ=ON >/dev/null
cmake --build build-san --parallel "$jobs"
echo "sanitizer build: $((SECONDS - started)) s"

started=$SECONDS
run=build-san/fuzz-run
rm -rf "$run"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$run/$t/corpus"
  inputs=("fuzz/$t/seeds")
  [ -d "fuzz/$t/regressions" ] && inputs+=("fuzz/$t/regressions")
  read -r -a options <<<"${fuzz_options[$t]}"
  build-san/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len="$max_len" -timeout=30 -rss_limit_mb=4096 \
    -detect_leaks="${run_leak_check[$t]}" -print_final_stats=1 -dict="fuzz/$t/$t.dict" -artifact_prefix="$run/$t/" \
    "${options[@]}" "$run/$t/corpus" "${inputs[@]}" >"$run/$t.log" 2>&1 &
  pids+=($!)
done
fuzz_failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$t: $(grep -m1 '^stat::number_of_executed_units' "$run/$t.log" | awk '{print $2}') inputs, nothing found"
  else
    fuzz_failed=1
    echo "fuzz_$t FAILED; the input is kept as: $(ls "$run/$t" | grep -v corpus | tr '\n' ' ')"
    tail -n 60 "$run/$t.log"
  fi
done
echo "fuzzing: $((SECONDS - started)) s"

# Every input of each corpus once more, with the leak check after each input that kept memory and
# at the end. libFuzzer gives its per-input check up after a thousand such inputs in one process
# and says so in its log: the inputs go in portions of 800, each in a process of its own, and a
# log that says so fails the stage, as a leak does.
started=$SECONDS
for t in "${targets[@]}"; do
  sources=("$run/$t/corpus" "fuzz/$t/seeds")
  [ -d "fuzz/$t/regressions" ] && sources+=("fuzz/$t/regressions")
  rm -rf "$run/$t/pass"
  mkdir -p "$run/$t/pass"
  n=0
  while IFS= read -r f; do
    d="$run/$t/pass/$((n / 800))"
    mkdir -p "$d"
    case $f in /*) ln -s "$f" "$d/$n" ;; *) ln -s "$root/$f" "$d/$n" ;; esac
    n=$((n + 1))
  done < <(find "${sources[@]}" -type f | sort)
  pass_failed=0
  for d in "$run/$t/pass"/*/; do
    log="$run/$t.leaks.$(basename "$d").log"
    if ! build-san/fuzz/fuzz_"$t" -runs=0 -timeout=30 -rss_limit_mb=4096 -detect_leaks=1 \
        -artifact_prefix="$run/$t/" "$d" >"$log" 2>&1; then
      pass_failed=1
      echo "fuzz_$t: the corpus pass FAILED"
      tail -n 60 "$log"
    elif grep -q "disabled leak detection" "$log"; then
      pass_failed=1
      echo "fuzz_$t: libFuzzer turned its per-input leak check off (memory kept from input to input)"
    fi
  done
  if [ "$pass_failed" -eq 0 ]; then
    echo "fuzz_$t: $n inputs checked for leaks, none found"
  else
    fuzz_failed=1
  fi
done
echo "leak pass: $((SECONDS - started)) s"

# Last, so that ctest's closing lines end the output.
tests_failed=0
(cd build-san && ctest --output-on-failure --timeout 300 -j "$jobs") || tests_failed=1
[ "$fuzz_failed" -eq 0 ] && [ "$tests_failed" -eq 0 ]
