#!/usr/bin/env bash
# Installs what is missing, builds the client, starts one local test host on
# loopback, pairs the client with it by PIN and lists the host's apps with
# the client's own command line. Nothing leaves the machine: the host listens
# on 127.0.0.1 only, and the client runs with CORVANTIS_LOCAL_ONLY=1 (no
# compatibility download, outside port test, STUN, Wake-on-LAN or mDNS).
#
# Extra arguments go to the list action, e.g. --csv or --verbose.
# The client's settings and cache live under build/run-client/client, not in
# your own home, and the test host keeps its certificate and paired clients
# under build/run-client/testhost, so a second run finds everything paired.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

if [ "${SKIP_INSTALL:-0}" != 1 ]; then
  bash scripts/install-deps.sh
fi
bash scripts/build.sh --target corvantis corvantis-pairtool

PIN="${PIN:-4321}"
RUN_DIR="$ROOT/build/run-client"
HOST_DIR="$RUN_DIR/testhost"
CLIENT_HOME="$RUN_DIR/client"
mkdir -p "$HOST_DIR" "$CLIENT_HOME"
chmod 700 "$CLIENT_HOME"

export HOME="$CLIENT_HOME"
export XDG_CONFIG_HOME="$CLIENT_HOME/config" XDG_CACHE_HOME="$CLIENT_HOME/cache"
export XDG_DATA_HOME="$CLIENT_HOME/data" XDG_RUNTIME_DIR="$CLIENT_HOME/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export CORVANTIS_LOCAL_ONLY=1
# The list action opens no window.
export QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=offscreen

EVENTS="$RUN_DIR/testhost-events.jsonl"
: > "$EVENTS"
HOST_PID=""
stop_host() {
  if [ -n "$HOST_PID" ] && kill -0 "$HOST_PID" 2>/dev/null; then
    kill "$HOST_PID" 2>/dev/null || true
    wait "$HOST_PID" 2>/dev/null || true
  fi
}
trap stop_host EXIT INT TERM

echo "Starting a local test host on 127.0.0.1 (PIN $PIN)..."
PYTHONPATH="$ROOT/tools/testhost" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m testhost \
  --address 127.0.0.1 --http-port 0 --https-port 0 --pin "$PIN" \
  --state-dir "$HOST_DIR" --no-stream --events "$EVENTS" 2>"$RUN_DIR/testhost.log" &
HOST_PID=$!

# The host writes a "ready" event with the ports it chose.
PORT=""
for _ in $(seq 300); do
  PORT=$(/usr/bin/python3 - "$EVENTS" <<'EOF'
import json, sys
for line in open(sys.argv[1], encoding="utf-8"):
    try:
        event = json.loads(line)
    except ValueError:
        continue
    if event.get("event") == "ready":
        print(event["http_port"])
        break
EOF
)
  [ -n "$PORT" ] && break
  kill -0 "$HOST_PID" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$PORT" ]; then
  echo "The test host did not start; see $RUN_DIR/testhost.log" >&2
  exit 1
fi
HOST="127.0.0.1:$PORT"

echo "Pairing with $HOST..."
build/bin/corvantis-pairtool "$HOST" "$PIN" 2>"$RUN_DIR/pairtool.log" || {
  echo "Pairing failed; see $RUN_DIR/pairtool.log" >&2
  exit 1
}

echo "\$ corvantis list $HOST $*"
status=0
build/bin/corvantis list "$HOST" "$@" 2>"$RUN_DIR/client.log" || status=$?
if [ "$status" -ne 0 ]; then
  cat "$RUN_DIR/client.log" >&2
fi
exit "$status"
