"""`corvantis stream` ended by what a person or a system does to it: a
signal while the stream runs or reconnects, a host that dies mid-stream.
The real client in a window on this test's own X display (with a window
manager), against a streaming local test host on loopback; the final dialog
read as a screen reader reads it."""

import signal
import time

import pytest

from cliwindow import (STREAM_OPTIONS, ClientLog, finish, focused_stream_window, home, hosts, press,  # noqa: F401
                       start_client, streaming_host, until, wait_for_text)


def stream_with_log(root, home, hosts, *options, environment=()):
    """A stream of the Desktop of a fresh paired host, in a window with the
    focus and showing the host's picture (only a stream that showed video is
    worth a reconnect); the host, the client and its log."""
    host, picture = streaming_host(root, hosts)
    home.pair(host)
    client = start_client(home, "stream", host.address, "Desktop", *STREAM_OPTIONS, *options,
                          environment={"SDL_AUDIODRIVER": "dummy", **dict(environment)})
    log = ClientLog(client)
    focused_stream_window(host, client, picture)
    return host, client, log


@pytest.mark.parametrize("signum, quit_after", [(signal.SIGINT, True), (signal.SIGTERM, False)],
                         ids=["SIGINT with quit-after", "SIGTERM"])
def test_a_signal_ends_a_running_stream_at_once(root, home, hosts, signum, quit_after):
    host, client, log = stream_with_log(root, home, hosts, *(["--quit-after"] if quit_after else []))
    sent = time.monotonic()
    client.send_signal(signum)
    assert finish(client) == 128 + signum, str(log)
    assert time.monotonic() - sent < 10
    # The host quits the app only where the quit-after choice says so.
    assert any(e.get("event") == "request" and e.get("path") == "/cancel" for e in host.events) == quit_after


def kill_host(host):
    """The host dies without a word: nothing answers at its ports any more."""
    host.process.kill()
    host.process.wait()


def test_sigterm_while_reconnecting_ends_the_stream_at_once(root, home, hosts):
    host, client, log = stream_with_log(root, home, hosts, "--quit-after")
    kill_host(host)
    assert log.wait_for("Reconnect attempt after", 60), str(log)
    sent = time.monotonic()
    client.send_signal(signal.SIGTERM)
    assert finish(client) == 128 + signal.SIGTERM, str(log)
    assert time.monotonic() - sent < 10


# The reconnect's clock ten times faster: its 60 s window passes in about 6.
RECONNECT_CLOCK_RATE = 10


def test_a_host_that_dies_mid_stream_is_named_in_the_final_dialog_and_the_stream_fails(root, home, hosts):
    host, client, log = stream_with_log(root, home, hosts,
                                        environment={"CORVANTIS_RECONNECT_CLOCK_RATE": str(RECONNECT_CLOCK_RATE)})
    kill_host(host)
    # The core notices within seconds; the reconnect then tries until its window has passed.
    assert log.wait_for("Reconnect attempt after", 60), str(log)
    first_attempt = time.monotonic()
    assert log.wait_for("the host stopped answering", 120), str(log)
    # Well short of the window in real time: the faster clock ended it.
    assert time.monotonic() - first_attempt < 60 / 2, str(log)
    wait_for_text(client, "host-stopped-answering", f"The host stopped answering ({host.address}).")
    assert "Error code" not in str(log)
    press("Return")
    assert finish(client) == 5  # the stream failed (the table of exit codes, docs/command-line.md)
