#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the window headless with a data file under a sweep of address-space limits (ulimit -v) and tells for each
# limit how the start ended after WAIT seconds: the window waits for input (its event loop or a message box), it
# hangs with its main thread waiting on a semaphore (Qt's painter waiting for worker threads), or it ended with an
# exit status and its last line on stderr. Needs gdb and a build without sanitizers.
#
#     scripts/window-memory-sweep.sh PROGRAM DATA.zat FROM_MB TO_MB STEP_MB [WAIT]
#     e.g. scripts/window-memory-sweep.sh build-rel/src/ui/shell/tellerwerk gross.zat 560 800 10 15
set -uo pipefail
program=$(realpath "${1:?usage: PROGRAM DATA.zat FROM_MB TO_MB STEP_MB [WAIT]}")
data=$(realpath "${2:?data file}")
from=${3:?from MB}
to=${4:?to MB}
step=${5:?step MB}
wait=${6:-15}

# fresh_font_configuration FOLDER: a font configuration of its own, so that no run empties the system's font cache.
source "$(dirname "$0")/fresh-font-configuration.sh"

waiting=0 hung=0 ended=0
for ((limit = from; limit <= to; limit += step)); do
  home=$(mktemp -d)
  mkdir -m 700 "$home/runtime"
  fontconfig=$(fresh_font_configuration "$home")
  (ulimit -v $((limit * 1024)) && FONTCONFIG_FILE="$fontconfig" HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen exec "$program" "$data") >/dev/null 2>"$home/err" &
  pid=$!
  sleep "$wait"
  if kill -0 "$pid" 2>/dev/null; then
    stack=$(gdb -q -batch -p "$pid" -ex "thread 1" -ex "bt 30" 2>/dev/null | grep '^#')
    if grep -q 'QSemaphore::acquire' <<<"$stack"; then
      hung=$((hung + 1))
      echo "$limit MiB: hangs waiting for worker threads"
    else
      waiting=$((waiting + 1))
      grep -q 'QDialog::exec' <<<"$stack" && echo "$limit MiB: shows a message box" || echo "$limit MiB: window runs"
    fi
    { kill -9 "$pid" && wait "$pid"; } 2>/dev/null
  else
    wait "$pid"
    status=$?
    ended=$((ended + 1))
    echo "$limit MiB: ended with status $status: $(tail -n 1 "$home/err")"
  fi
  rm -rf "$home"
done
echo "waiting for input $waiting, hung $hung, ended $ended"
