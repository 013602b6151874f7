#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer (warnings are errors), checks
# the sources with clang-format and clang-tidy, runs every test, then runs each fuzz target for 20 seconds (fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh --tests
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTW_SANITIZE=ON -DTW_WERROR=ON -DTW_BUILD_BENCH=OFF
cmake --build build-test

# Layout of every file, and clang-tidy on the files of the newest commit (the whole tree: scripts/lint.sh build-test).
if git rev-parse -q --verify HEAD~1 >/dev/null; then
  scripts/lint.sh build-test HEAD~1
else
  scripts/lint.sh build-test
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

# The documentation's pictures, taken into a folder of their own, so that the script keeps working.
shots=$(mktemp -d)
scripts/screenshots.sh build-test "$shots"
rm -rf "$shots"

# The fuzz targets, briefly, so that they keep building and keep holding on the seeds and what 20 s find.
./fuzz.sh 20
