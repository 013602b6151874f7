#!/usr/bin/env bash
# Builds optimised and runs the benchmarks.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF
cmake --build build-bench --target tellerwerk_bench
exec build-bench/bench/tellerwerk_bench "$@"
