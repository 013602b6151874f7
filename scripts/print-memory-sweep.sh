#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs "tellerwerk-cli print" under a sweep of address-space limits (ulimit -v) and counts how each run ended: printed,
# refused with the memory message, other error, or killed by a signal. A run that failed must leave no PDF and no
# temporary file beside it. Needs a build without sanitizers (AddressSanitizer cannot run under such a limit).
#
#     scripts/print-memory-sweep.sh CLI DATA.zat FROM_MB TO_MB STEP_KB [PRINT ARGUMENTS...]
#     e.g. scripts/print-memory-sweep.sh build-rel/src/cli/tellerwerk-cli gross.zat 80 140 512 sales
set -uo pipefail
cli=$(realpath "${1:?usage: CLI DATA.zat FROM_MB TO_MB STEP_KB [PRINT ARGUMENTS...]}")
data=$(realpath "${2:?data file}")
from=$((${3:?from MB} * 1024))
to=$((${4:?to MB} * 1024))
step=${5:?step KB}
shift 5
[ $# -gt 0 ] || set -- sales

# fresh_font_configuration FOLDER: a font configuration of its own, so that no run empties the system's font cache.
source "$(dirname "$0")/fresh-font-configuration.sh"

out=$(mktemp -d)
fonts=$(mktemp -d)
trap 'rm -rf "$out" "$fonts"' EXIT
printed=0 refused=0 failed=0 signalled=0 leftovers=0
for ((limit = from; limit <= to; limit += step)); do
  rm -rf "${out:?}"/* "$out"/.[!.]* 2>/dev/null
  # The braces keep the shell's own note of a killed run ("Aborted") off the output.
  fontconfig=$(fresh_font_configuration "$fonts")
  { (ulimit -v "$limit" && FONTCONFIG_FILE="$fontconfig" QT_QPA_PLATFORM=offscreen exec "$cli" print "$@" "$data" --pdf "$out/ausdruck.pdf") \
      >/dev/null 2>"$out/.err"; } 2>/dev/null
  status=$?
  message=$(head -c 300 "$out/.err")
  rm -f "$out/.err"
  if [ $status -eq 0 ]; then
    printed=$((printed + 1))
    continue
  fi
  if [ -n "$(ls -A "$out")" ]; then
    leftovers=$((leftovers + 1))
    echo "${limit} KiB: left behind: $(ls -A "$out" | tr '\n' ' ')"
  fi
  if [ $status -gt 128 ]; then
    signalled=$((signalled + 1))
    echo "${limit} KiB: signal $((status - 128)) ${message//$'\n'/ }"
  elif [ "$message" = "tellerwerk-cli: Der Arbeitsspeicher reicht nicht aus." ]; then
    refused=$((refused + 1))
  else
    failed=$((failed + 1))
    echo "${limit} KiB: status $status ${message//$'\n'/ }"
  fi
done
echo "printed $printed, memory message $refused, other errors $failed, signals $signalled, files left $leftovers"
