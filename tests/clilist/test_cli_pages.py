"""`corvantis stream` and `quit` up to the stream, and a host that never
answers any action, as a person meets them: the real client in a window on
this test's own X display (with a window manager), its stages and dialogs
read as a screen reader reads them and answered by a key press, against local
test hosts on loopback. None of these gets as far as a stream
(test_cli_stream_page.py has those)."""

import pytest

from loopback import closed_port
from cliwindow import (HOST_NAME, QUIT_HOLD_MS, finish, home, hosts, press, start_client, state_events,  # noqa: F401
                       wait_for_text)

NOT_PAIRED = f"Computer {HOST_NAME} has not been paired. Please open Corvantis to pair before streaming."
# The host's app list without the running app (id 2).
DESKTOP_ONLY_APP_LIST = {
    "kind": "body", "command": "applist",
    "body": '<?xml version="1.0" encoding="utf-8"?><root status_code="200"><App><IsHdrSupported>0</IsHdrSupported>'
            '<AppTitle>Desktop</AppTitle><ID>1</ID><IsAppCollectorGame>0</IsAppCollectorGame></App></root>'}


def test_quit_shows_its_stage_exits_zero_and_the_host_runs_no_app(home, hosts):
    host = hosts(running_app=2, faults=[{"kind": "delay", "command": "cancel", "delay_ms": QUIT_HOLD_MS, "times": 1}])
    home.pair(host)
    client = start_client(home, "quit", host.address)
    wait_for_text(client, "quit-quitting", "Quitting app...")
    assert finish(client) == 0, client.stderr.read().decode(errors="replace")
    assert state_events(host)[-1]["running_app"] == 0


@pytest.mark.parametrize("action, logged", [(["quit"], False), (["stream", "Desktop"], True)], ids=["quit", "stream"])
def test_unpaired_host_fails_in_a_dialog_whose_closing_ends_the_client(home, action, logged, hosts):
    host = hosts()
    command, *rest = action
    client = start_client(home, command, host.address, *rest)
    wait_for_text(client, f"not-paired-{command}", NOT_PAIRED)
    press("Return")
    assert finish(client) == 255
    # Only the stream page writes its failure to the log, as an error.
    errors = [line for line in client.stderr.read().decode(errors="replace").splitlines()
              if "Qt Critical" in line and NOT_PAIRED in line]
    assert len(errors) == (1 if logged else 0), errors


@pytest.mark.parametrize("action", [["quit"], ["pair"], ["stream", "Desktop"]], ids=lambda a: a[0])
def test_host_that_never_answers_fails_in_a_dialog_whose_closing_ends_the_client(home, action):
    command, *rest = action
    # Nothing listens there; the short search keeps the test quick.
    port = closed_port()
    client = start_client(home, command, f"127.0.0.1:{port}", *rest, seek_timeout_ms=1500)
    wait_for_text(client, f"never-answers-{command}", f"Failed to connect to 127.0.0.1:{port}")
    press("Escape")
    assert finish(client) == 255


@pytest.mark.parametrize("faults, running", [([], "Steam"), ([DESKTOP_ONLY_APP_LIST], "<UNKNOWN>")],
                         ids=["listed app", "app missing from the list"])
def test_stream_asks_before_quitting_another_app_and_no_leaves_it_running(home, faults, running, hosts):
    host = hosts(running_app=2, faults=faults)
    home.pair(host)
    client = start_client(home, "stream", host.address, "desktop")
    wait_for_text(client, "quit-question", f"Are you sure you want to quit {running}?")
    # No has the focus: Return answers it, as Escape would.
    press("Return", client, focused="No")
    assert finish(client) == 0
    assert not any(e.get("path") == "/cancel" for e in host.events)
    assert not state_events(host) or state_events(host)[-1]["running_app"] == 2


def test_stream_of_an_unknown_app_fails_when_the_app_search_ends(home, hosts):
    host = hosts()
    home.pair(host)
    client = start_client(home, "stream", host.address, "Solitaire",
                          environment={"CORVANTIS_CLI_APP_SEARCH_TIMEOUT_MS": "1500"})
    wait_for_text(client, "unknown-app", "Failed to find application Solitaire")
    press("Escape")
    assert finish(client) == 2
