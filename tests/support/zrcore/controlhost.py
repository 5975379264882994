"""The host side of a control stream for the control-stream tests.

Runs the local test host's streaming side on free loopback ports without
the HTTPS launch (the client under test is driven stage by stage), prints
every event of the host as one JSON object per line on standard output and
takes commands, one JSON object per line, on standard input:
  {"kind": "rumble", ...}             a host message, as the test host's
                                      control requests name them
  {"kind": "raw", "name": "cursor", "payload": "<hex>", "disconnect": b}
                                      a host message with a payload built by
                                      the test, optionally followed by the
                                      host's disconnection
  {"kind": "tamper", "count": n}      flips a tag bit of the next n
                                      encrypted messages
  {"kind": "quit"}
"""

import argparse
import json
import sys
import threading

from testhost.stream import control, plugin
from testhost.stream.events import EventRecorder
from testhost.stream.session import StreamHost, StreamOptions

ENCRYPT_CONTROL = 0x1

_print_lock = threading.Lock()


def emit(event, fields):
    line = json.dumps({"event": event, **fields}, default=str)
    with _print_lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


_tamper = {"count": 0}
_original_wrap = control.EncryptedFraming.wrap


def _wrap(self, msg_type, payload):
    data = _original_wrap(self, msg_type, payload)
    if _tamper["count"] > 0:
        _tamper["count"] -= 1
        data = data[:8] + bytes([data[8] ^ 0x01]) + data[9:]
    return data


control.EncryptedFraming.wrap = _wrap


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--key", default="00" * 16)
    parser.add_argument("--control-encryption", type=int, default=0)
    args = parser.parse_args()

    options = StreamOptions(app_version=args.version, key=bytes.fromhex(args.key), address="127.0.0.1",
                            legacy_ports=(0, 0, 0), send_video=False, send_audio=False)
    host = StreamHost(options, EventRecorder(sink=emit))
    if args.control_encryption:
        host.negotiated.stream_encryption = ENCRYPT_CONTROL
    host.start()
    try:
        for line in sys.stdin:
            command = json.loads(line)
            kind = command.get("kind")
            if kind == "quit":
                break
            if kind == "tamper":
                _tamper["count"] = int(command.get("count", 1))
                emit("command_done", {"kind": kind})
                continue
            if kind == "raw":
                host.send_control(command["name"], bytes.fromhex(command["payload"]),
                                  reliable=command.get("reliable", True),
                                  disconnect_after=command.get("disconnect", False))
                emit("command_done", {"kind": kind})
                continue
            status, answer = plugin.control_request(host, "message", "POST", command)
            emit("command_done", {"kind": kind, "status": status, **answer})
    finally:
        host.stop()


if __name__ == "__main__":
    main()
