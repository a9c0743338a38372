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
  build-san/fuzz/fuzz_"$t" -max_total_time="$seconds" -max_len="$max_len" -timeout=30 -rss_limit_mb=4096 \
    -detect_leaks=1 -print_final_stats=1 -dict="fuzz/$t/$t.dict" -artifact_prefix="$run/$t/" \
    "$run/$t/corpus" "${inputs[@]}" >"$run/$t.log" 2>&1 &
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

# Last, so that ctest's closing lines end the output.
tests_failed=0
(cd build-san && ctest --output-on-failure --timeout 300 -j "$jobs") || tests_failed=1
[ "$fuzz_failed" -eq 0 ] && [ "$tests_failed" -eq 0 ]
