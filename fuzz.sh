#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the engine and the libFuzzer targets of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the targets on their seed corpora. Fails when a target finds a crash, a leak,
# undefined behaviour or a broken property; the input that shows it is left in BUILD/artifacts/. A target that is
# not built (not yet in fuzz/CMakeLists.txt) is skipped.
#
#     ./fuzz.sh [seconds]                 # each target for the given seconds (default 60), one after the other
#     ./fuzz.sh --long [target...]        # the long campaign (below), of all targets or the ones named
#     build-fuzz/fuzz/fuzz_datafile build-fuzz/artifacts/fuzz_datafile-crash-...   # replays one finding
#
# The long campaign runs each target until 10 million executions or 20 minutes, whichever comes first, FUZZ_JOBS
# targets at a time (default 2), then minimises what it found (-merge=1 into a fresh folder) and keeps only the
# minimised seeds in fuzz/corpus/<target>/. A finding is minimised too (-minimize_crash=1) and left beside the
# artifact as ...-minimal. Logs: BUILD/long/<target>.log and BUILD/long/<target>-merge.log.
#
# The long campaign also runs the fault sweeps of tests/sweep in full: every changing command with each failing
# system call at every N and with every error of each call (TW_SWEEP_ALL_ERRORS=1, TW_SWEEP_STEP=1), from the test
# build SWEEP_BUILD_DIR (default build-test, configured as ./test.sh does). Log: BUILD/long/fault_sweeps.log.
#
# Environment: FUZZ_BUILD_DIR (default build-fuzz) to fuzz from a build of its own while another one goes on;
# FUZZ_JOBS for the long campaign; FUZZ_RUNS and FUZZ_SECONDS to change its limits.
set -euo pipefail
cd "$(dirname "$0")"

all_targets=(fuzz_datafile fuzz_csvimport fuzz_numbertext fuzz_sorting fuzz_journal)
build="${FUZZ_BUILD_DIR:-build-fuzz}"
long=0
if [ "${1:-}" = "--long" ]; then
  long=1
  shift
  targets=("$@")
  [ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")
else
  seconds="${1:-60}"
  targets=("${all_targets[@]}")
fi

./scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTW_FUZZ=ON -DTW_WERROR=ON
cmake --build "$build"

# A smaller quarantine for freed memory than the default 256 MB keeps long runs below libFuzzer's 2 GB limit.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
unset LSAN_OPTIONS

built=()
for target in "${targets[@]}"; do
  if [ -x "$build/fuzz/$target" ]; then
    built+=("$target")
  else
    echo "== $target: not built, skipped"
  fi
done

mkdir -p "$build/artifacts"

# The number of files and their bytes in a folder.
files_and_bytes() {
  echo "$(find "$1" -type f | wc -l) files / $(find "$1" -type f -printf '%s\n' | awk '{s += $1} END {print s + 0}') bytes"
}

# Shortens the first finding of a target to its smallest input, next to the finding.
minimise_finding() {
  local target="$1" finding
  finding=$(find "$build/artifacts" -maxdepth 1 -name "$target-*" ! -name '*-minimal' -print -quit)
  [ -n "$finding" ] || return 0
  "$build/fuzz/$target" -minimize_crash=1 -runs=100000 -timeout=10 -exact_artifact_path="$finding-minimal" \
    "$finding" >"$build/long/$target-minimise.log" 2>&1 || true
}

# One target of the long campaign: fuzz on a scratch corpus, then merge it into a fresh folder that replaces the
# seeds in the repository.
long_run() {
  local target="$1" corpus="$build/long/corpus/$target" minimal="$build/long/minimal/$target" status=0
  rm -rf "$corpus" "$minimal"
  mkdir -p "$corpus" "$minimal"
  cp fuzz/corpus/"$target"/* "$corpus"/ 2>/dev/null || true
  local before
  echo "== $target: started $(date -u +%H:%M:%S)"
  "$build/fuzz/$target" -runs="${FUZZ_RUNS:-10000000}" -max_total_time="${FUZZ_SECONDS:-1200}" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" >"$build/long/$target.log" 2>&1 ||
    status=$?
  before=$(files_and_bytes "$corpus")
  "$build/fuzz/$target" -merge=1 -timeout=10 "$minimal" "$corpus" >"$build/long/$target-merge.log" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    rm -rf fuzz/corpus/"$target"
    mkdir -p fuzz/corpus/"$target"
    cp "$minimal"/* fuzz/corpus/"$target"/
  else
    minimise_finding "$target"
  fi
  echo "== $target: exit $status, corpus $before before, $(files_and_bytes "$minimal") minimised"
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)|#[0-9]+.*(DONE|cov:)' "$build/long/$target.log" |
    tail -n 4 || true
  echo "$status" >"$build/long/$target.status"
}

# Every changing command with each system call and allocation failing in turn, every error of each call.
fault_sweeps() {
  local tests="${SWEEP_BUILD_DIR:-build-test}" status=0
  cmake -S . -B "$tests" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON -DTW_WERROR=ON >/dev/null
  cmake --build "$tests" --target fault_sweep_tests
  echo "== fault sweeps: started $(date -u +%H:%M:%S)"
  QT_QPA_PLATFORM=offscreen TW_SWEEP_ALL_ERRORS=1 TW_SWEEP_STEP=1 TW_SWEEP_ALLOCATION_STEP=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
    "$tests/tests/sweep/fault_sweep_tests" >"$build/long/fault_sweeps.log" 2>&1 || status=$?
  grep -E '^\[ sweep|PASSED|FAILED' "$build/long/fault_sweeps.log" || true
  return "$status"
}

if [ "$long" -eq 1 ]; then
  mkdir -p "$build/long"
  jobs="${FUZZ_JOBS:-2}"
  failed=()
  fault_sweeps || failed+=(fault_sweeps)
  for target in "${built[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
      wait -n || true
    done
    rm -f "$build/long/$target.status"
    long_run "$target" &
  done
  wait
  for target in "${built[@]}"; do
    [ "$(cat "$build/long/$target.status" 2>/dev/null)" = 0 ] || failed+=("$target")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "Findings in: ${failed[*]} (inputs in $build/artifacts/, logs in $build/long/)" >&2
    exit 1
  fi
  exit 0
fi

failed=()
for target in "${built[@]}"; do
  # The targets add what they find to a scratch corpus, so the seeds in the repository stay few and small.
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp fuzz/corpus/"$target"/* "$corpus"/
  echo "== $target: ${seconds} s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
         -artifact_prefix="$build/artifacts/$target-" "$corpus" 2>"$build/$target.log"; then
    tail -n 60 "$build/$target.log" >&2
    failed+=("$target")
  else
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$build/$target.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Findings in: ${failed[*]} (inputs in $build/artifacts/, logs in $build/<target>.log)" >&2
  exit 1
fi
