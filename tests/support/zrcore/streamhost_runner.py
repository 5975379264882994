"""Runs the local test host's streaming side for the client's RTSP tests.

Usage: streamhost_runner.py '<StreamOptions as JSON>'  (key as hex)
Prints one JSON line {"event": "ready", ...} with the session's RTSP URL,
ports and ping tokens, then every event of the session as a JSON line, and
stops the session when its standard input closes. Each line written to its
standard input is a host message cue, as the test host's "stream/message"
control request takes it ({"kind": "cursor", "cursor_id": 1, ...}); its answer
is printed as {"event": "cue", "status": ..., "answer": {...}}."""

import json
import sys
import threading

from testhost.stream.events import EventRecorder
from testhost.stream.plugin import control_request
from testhost.stream.session import StreamHost, StreamOptions

_lock = threading.Lock()


def emit(record):
    with _lock:
        sys.stdout.write(json.dumps(record, default=str) + "\n")
        sys.stdout.flush()


def main():
    options = json.loads(sys.argv[1]) if len(sys.argv) > 1 else {}
    if "key" in options:
        options["key"] = bytes.fromhex(options["key"])
    if "legacy_ports" in options:
        options["legacy_ports"] = tuple(options["legacy_ports"])
    events = EventRecorder(sink=lambda event, fields: emit({"event": event, **fields}))
    host = StreamHost(StreamOptions(**options), events).start()
    emit({"event": "ready", "rtsp_url": host.rtsp_url, "rtsp_port": host.rtsp_port,
          "audio_port": host.audio_sock.getsockname()[1], "video_port": host.video_sock.getsockname()[1],
          "microphone_port": host.mic_sock.getsockname()[1], "control_port": host.control_port,
          "audio_token": host.audio_token, "video_token": host.video_token, "session_id": host.session_id})
    try:
        for line in sys.stdin:
            if not line.strip():
                continue
            try:
                status, answer = control_request(host, "message", "POST", json.loads(line))
            except ValueError as exc:
                status, answer = 400, {"error": str(exc)}
            emit({"event": "cue", "status": status, "answer": answer})
    finally:
        host.stop()


if __name__ == "__main__":
    main()
