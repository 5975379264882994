"""Line I/O of the scripted clipboard helpers: each script plays one way a
helper can behave towards the client."""
import base64
import json
import os
import sys

_sequence = 0


def messages():
    """The client's messages, one a line, until its input ends."""
    while True:
        line = sys.stdin.buffer.readline()
        if not line:
            return
        yield json.loads(line)


def send(kind, sequence=None, **members):
    global _sequence
    if sequence is None:
        _sequence += 1
        sequence = _sequence
    message = {"version": 1, "type": kind, "sequence": sequence, **members}
    sys.stdout.buffer.write(json.dumps(message, separators=(",", ":")).encode() + b"\n")
    sys.stdout.flush()


def frame(text):
    return base64.b64encode(text.encode()).decode()


def log(text):
    sys.stderr.write(text + "\n")
    sys.stderr.flush()


def log_pid():
    log(f"pid {os.getpid()}")
