"""SIGTERM at each moment of a stream's start, from the search for the host to
the running stream: `corvantis stream` ends within a bound with 128 + the
signal's number and without a crash. The real client (CORVANTIS_BIN; the
program with its streaming session under AddressSanitizer in a second run)
in a window on this test's own X display, against a streaming local test
host on loopback, one stream at a time. Each moment is found by the client's
log line or the host's event that marks it, then a delay after it where the
moment has no mark of its own (the stream window and its overlays are made
in the seconds after the first video packet)."""

import signal
import subprocess
import time

import pytest

from cliwindow import (STREAM_OPTIONS, finish, focused_stream_window, home, hosts, start_client,  # noqa: F401
                       streaming_host)
from test_cli_stream_end import ClientLog

# From the signal to the end of the process; well above what a clean end
# takes on a loaded machine, far below the second signal the fault needed.
END_LIMIT_S = 20
# How long a moment may take to come; reached only when something is wrong.
MOMENT_WAIT_S = 90
FIRST_VIDEO_PACKET = "Received first video packet"
# Signs of a crash or of a sanitizer's report in the client's log.
CRASH_SIGNS = ["AddressSanitizer", "LeakSanitizer", "runtime error:", "Segmentation fault", "Aborted",
               "terminate called"]


def logged(text):
    def reached(host, client, log, picture):
        assert log.wait_for(text, MOMENT_WAIT_S), f"{text!r} never reached the log: {log}"
    return reached


def host_request(path):
    def reached(host, client, log, picture):
        assert host.wait_for(lambda e: e.get("event") == "request" and e.get("path") == path, MOMENT_WAIT_S,
                             give_up=lambda: client.poll() is not None), f"the host never saw {path}: {log}"
    return reached


def picture_shown(host, client, log, picture):
    focused_stream_window(host, client, picture)


# The host holds its answer to the launch this long, so that the signal comes
# while the client waits for it.
LAUNCH_HOLD = {"kind": "delay", "command": "launch", "delay_ms": 4000, "times": 1}

# name, the host's faults, the mark the moment follows, seconds after it, and
# whether the stream's orderly end quits the app on the host (--quit-after;
# None: the session may not have started yet). The quit is the last step of
# the session's clean-up, after the connection is stopped: an end that skips
# the clean-up leaves the app running.
MOMENTS = [
    ("seeking the host", [], logged("Interface loaded"), 0, None),
    ("waiting for the launch", [LAUNCH_HOLD], host_request("/launch"), 0.5, True),
    ("RTSP handshake", [], logged("Starting RTSP handshake"), 0, True),
    ("control stream start", [], logged("Starting control stream"), 0, True),
    ("first video packet", [], logged(FIRST_VIDEO_PACKET), 0, True),
    ("first video packet + 1 s", [], logged(FIRST_VIDEO_PACKET), 1, True),
    ("first video packet + 2 s", [], logged(FIRST_VIDEO_PACKET), 2, True),
    ("opening the stream window", [], logged("Opening the stream window"), 0, True),
    ("picture shown", [], picture_shown, 0, True),
]


@pytest.mark.parametrize("faults, mark, delay_s, quits", [m[1:] for m in MOMENTS], ids=[m[0] for m in MOMENTS])
def test_sigterm_at_each_moment_of_a_streams_start_ends_the_client_at_once(root, home, hosts, faults, mark,
                                                                         delay_s, quits):
    host, picture = streaming_host(root, hosts, faults=faults)
    home.pair(host)
    # Leaks are the stream tests' to find; here only a use of freed memory counts.
    client = start_client(home, "stream", host.address, "Desktop", *STREAM_OPTIONS, "--quit-after",
                          environment={"SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"},
                          readable=False)
    log = ClientLog(client)
    mark(host, client, log, picture)
    if delay_s:
        time.sleep(delay_s)
    assert client.poll() is None, f"the client ended before the signal: {log}"
    sent = time.monotonic()
    client.send_signal(signal.SIGTERM)
    try:
        client.wait(END_LIMIT_S)
    except subprocess.TimeoutExpired:
        pytest.fail(f"the client did not end within {END_LIMIT_S} s of the signal: {log}")
    took = time.monotonic() - sent
    assert log.wait_for_end(30), str(log)
    assert client.returncode == 128 + signal.SIGTERM, f"exit {client.returncode}: {log}"
    assert not [sign for sign in CRASH_SIGNS if sign in str(log)], str(log)
    assert took < END_LIMIT_S
    if quits is not None:
        quit_seen = any(e.get("event") == "request" and e.get("path") == "/cancel" for e in host.events)
        assert quit_seen == quits, f"the host {'never' if quits else ''} quit the app: {log}"
