#!/usr/bin/env bash
# Installs what is missing, builds the client, starts one local test host on
# loopback that streams a test picture and two tones, pairs the client with
# it by PIN, lists the host's apps with the client's own command line and
# streams its Desktop (scripts/run_client.py does the steps after the build).
# Nothing leaves the machine: the host listens on 127.0.0.1 only, and the
# client runs with CORVANTIS_LOCAL_ONLY=1 (no compatibility download, outside
# port test, STUN, Wake-on-LAN or mDNS).
#
#   run-client.sh [--headless] [list options, e.g. --csv or --verbose]
#
# With DISPLAY set the stream opens on that display with sound, and ends when
# the user ends it (Ctrl+Alt+Shift+Q). With --headless, or without DISPLAY,
# it runs on a private virtual display with no person at the machine: the
# picture, sound and a key press are checked, the stream is ended with the
# quit combination, and what was seen is reported (exit 0 only when all of it
# worked).
# The client's settings and cache live under build/run-client/client, not in
# your own home, and the test host keeps its certificate and paired clients
# under build/run-client/testhost, so a second run finds everything paired.
# SKIP_INSTALL=1 skips the package check, SKIP_BUILD=1 the build; RUN_DIR,
# CORVANTIS_BIN and CORVANTIS_PAIRTOOL move the run's folder and the programs.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

headless=0
[ -z "${DISPLAY:-}" ] && headless=1
list_options=()
for argument in "$@"; do
  case "$argument" in
    --headless) headless=1 ;;
    *) list_options+=("$argument") ;;
  esac
done

if [ "${SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh
fi
if [ "${SKIP_BUILD:-0}" != 1 ]; then
  bash scripts/build.sh --target corvantis corvantis-pairtool
fi

run=(/usr/bin/python3 "$ROOT/scripts/run_client.py"
  --run-dir "${RUN_DIR:-$ROOT/build/run-client}" --pin "${PIN:-4321}"
  --client "${CORVANTIS_BIN:-$ROOT/build/bin/corvantis}"
  --pairtool "${CORVANTIS_PAIRTOOL:-$ROOT/build/bin/corvantis-pairtool}")
export PYTHONDONTWRITEBYTECODE=1
if [ "$headless" = 1 ]; then
  # A display of its own with a window manager, gone when the run ends.
  exec tests/support/with-display --window-manager "${run[@]}" --headless "${list_options[@]}"
fi
exec "${run[@]}" "${list_options[@]}"
