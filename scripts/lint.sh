#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the layout of every source file with clang-format (.clang-format) and the sources with clang-tidy
# (.clang-tidy): all of them, or only those changed since REVISION, since clang-tidy takes about nine minutes for
# the whole tree on two cores.
#   scripts/lint.sh BUILD_DIR            clang-tidy on every source file
#   scripts/lint.sh BUILD_DIR REVISION   clang-tidy on the files changed since REVISION (e.g. HEAD~1, origin/main)
# BUILD_DIR is a configured build directory: clang-tidy reads its compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?"usage: scripts/lint.sh BUILD_DIR [REVISION]"}
revision=${2:-}
patterns=('src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h' 'tools/*.cpp')

mapfile -t sources < <(git ls-files -- "${patterns[@]}")
clang-format --dry-run --Werror "${sources[@]}"

# Every file of the project's own names its licence in its first lines (after a script's #! line).
licensed=("${patterns[@]}" 'tools/*.h' '*.in' '*.sh' '*.cmake' '*CMakeLists.txt' '*.awk' '*.supp' '*.desktop' '*.xml'
          '*.svg' '*.1' '.ci/run' '.clang-format' '.clang-tidy' '.gitignore')
unlicensed=$(git ls-files -- "${licensed[@]}" ':!fuzz/corpus' | while IFS= read -r file; do
  head -n 3 -- "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$file"
done)
if [ -n "$unlicensed" ]; then
  echo "lint: these files lack the line SPDX-License-Identifier: GPL-3.0-or-later at their head:" >&2
  echo "$unlicensed" >&2
  exit 1
fi

if [ -n "$revision" ]; then
  mapfile -t files < <(git diff --name-only --diff-filter=d "$revision" -- "${patterns[@]}")
else
  files=("${sources[@]}")
fi

# clang-tidy works on the translation units of the build directory; their headers come along.
mapfile -t units < <(printf '%s\n' "${files[@]}" | grep -E '^(src|tests|tools)/.*\.cpp$' || true)
if [ ${#units[@]} -gt 0 ]; then
  run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${units[@]/#/^$PWD/}" > "$build/clang-tidy.log" 2>&1 || {
    grep -E 'error:|warning:' "$build/clang-tidy.log" | sort -u
    echo "lint: clang-tidy found the problems above (whole log: $build/clang-tidy.log)" >&2
    exit 1
  }
fi
echo "lint: layout of ${#sources[@]} files, clang-tidy on ${#units[@]} of them"
