#!/usr/bin/env bash
# Installs what is missing, builds the engine and the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs every target for the given seconds (default 60) on a copy of
# its seed corpus. Fails when a target finds a crash, a leak, undefined behaviour or a broken property; the input
# that shows it is left in build-fuzz/artifacts/.
#
#     ./fuzz.sh [seconds]
#     build-fuzz/fuzz/fuzz_datafile build-fuzz/artifacts/fuzz_datafile-crash-...   # replays one finding
set -euo pipefail
cd "$(dirname "$0")"
seconds="${1:-60}"
targets=(fuzz_datafile fuzz_csvimport fuzz_numbertext fuzz_sorting)

./scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTW_FUZZ=ON -DTW_WERROR=ON
cmake --build build-fuzz

# A smaller quarantine for freed memory than the default 256 MB keeps long runs below libFuzzer's 2 GB limit.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset LSAN_OPTIONS

mkdir -p build-fuzz/artifacts
failed=()
for target in "${targets[@]}"; do
  # The targets add what they find to a scratch corpus, so the seeds in the repository stay few and small.
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  echo "== $target: ${seconds} s"
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
         -artifact_prefix="build-fuzz/artifacts/$target-" "$corpus" 2>"build-fuzz/$target.log"; then
    tail -n 60 "build-fuzz/$target.log" >&2
    failed+=("$target")
  else
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "build-fuzz/$target.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (inputs in build-fuzz/artifacts/, logs in build-fuzz/<target>.log)" >&2
  exit 1
fi
