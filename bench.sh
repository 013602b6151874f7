#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds optimised and runs the engine and the window benchmarks (the window offscreen).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF
cmake --build build-bench --target tellerwerk_bench tellerwerk_ui_bench tellerwerk_peak_memory
build-bench/bench/tellerwerk_bench "$@"
QT_QPA_PLATFORM=offscreen build-bench/bench/tellerwerk_ui_bench "$@"
