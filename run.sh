#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
if [ -x build/src/app/tellerwerk ]; then
  exec build/src/app/tellerwerk "$@"
fi
echo "Built the engine, the tests and the benchmarks in build/; the window is not there yet."
