#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests and benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTW_BUILD_TESTS=OFF -DTW_BUILD_BENCH=OFF
cmake --build build --target tellerwerk
exec build/src/ui/shell/tellerwerk "$@"
