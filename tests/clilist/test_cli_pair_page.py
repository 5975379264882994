"""`corvantis pair` as a person meets it: the real client in a window on this
test's own display against a local test host on loopback, the stage and the
outcome read as a screen reader reads them, keys and clicks given to the window, the exit
code and what the host saw checked."""

import json
import os
import subprocess

import pytest

from loopback import silent_listener
from cliwindow import (HELP_PAGE, HOST_NAME, click_outside_the_dialog, finish, home, hosts,  # noqa: F401
                       opened_pages, press, shown_texts, start_client, until, wait_for_text)

# How long the host holds the first pairing request, as a person typing the
# PIN would: long enough to read the stage off the screen.
PIN_TYPING_MS = 15000
# How long a dialog that a click closed would take to end the client, with
# room for a loaded machine.
CLOSING_WINDOW_S = 5


def pairing_requests(host):
    return [e for e in host.events if e.get("event") == "request" and e.get("path") == "/pair"]


def test_pair_shows_the_pin_and_pairs_a_fresh_client(home, hosts):
    host = hosts(pin="4321", faults=[
        {"kind": "delay", "command": "pair", "when": {"phrase": "getservercert"}, "delay_ms": PIN_TYPING_MS,
         "times": 1}])
    client = start_client(home, "pair", host.address, "--pin", "4321")
    wait_for_text(client, "pair-pin", f"Please enter '4321' on {HOST_NAME}")
    wait_for_text(client, "pair-completed", "Pairing completed successfully")
    # Only Escape or its button closes it: a click beside it leaves the
    # client running (its closing would end the client within moments, as a
    # click beside the error dialog does) and the message showing.
    click_outside_the_dialog()
    with pytest.raises(subprocess.TimeoutExpired):
        client.wait(CLOSING_WINDOW_S)
    assert "Pairing completed successfully" in shown_texts(client)
    press("Return")
    assert finish(client) == 0
    with open(os.path.join(host.state_dir, "paired-clients.json"), encoding="utf-8") as f:
        assert len(json.load(f)) == 1
    # Paired for good: the list action now gets the apps.
    listed = home.list(host.address)
    assert listed.returncode == 0, listed.stderr
    assert listed.stdout.decode().splitlines() == ["Desktop", "Steam"]


def test_pair_with_an_already_paired_host_asks_nothing_and_a_click_beside_the_error_ends_it(home, hosts):
    host = hosts()
    home.pair(host)
    requests_before = len(pairing_requests(host))
    client = start_client(home, "pair", host.address, "--pin", "4321")
    wait_for_text(client, "pair-already-paired", f"{HOST_NAME} is already paired")
    click_outside_the_dialog()
    assert finish(client) == 4
    assert len(pairing_requests(host)) == requests_before


@pytest.mark.parametrize("browser", [{}, {"HAS_DESKTOP_ENVIRONMENT": "0"}],
                         ids=["help offered with a browser", "ok alone without one"])
def test_pair_with_a_wrong_pin_shows_the_hosts_verdict(home, browser, hosts):
    host = hosts(pin="4321")
    client = start_client(home, "pair", host.address, "--pin", "1111", environment=browser)
    wait_for_text(client, "pair-wrong-pin", "The PIN from the PC didn't match. Please try again.")
    # Return presses the focused button: OK, which only closes, also where
    # Help is offered.
    press("Return")
    assert finish(client) == 3
    assert opened_pages(home) == []


def test_escape_while_searching_ends_the_pairing_at_once(home):
    # A host that never answers, and a search far longer than the test may
    # take: only the key can end it.
    with silent_listener() as port:
        client = start_client(home, "pair", f"127.0.0.1:{port}", "--pin", "4321", seek_timeout_ms=600000)
        wait_for_text(client, "pair-searching", "Establishing connection to PC")
        press("Escape")
        assert finish(client) == 0


def test_escape_while_pairing_ends_at_once_and_the_hosts_name_stays_text(home, hosts):
    # A name that would turn bold if it were read as markup.
    host = hosts(name="<b>Den</b>", pin="4321", faults=[
        {"kind": "delay", "command": "pair", "when": {"phrase": "getservercert"}, "delay_ms": PIN_TYPING_MS,
         "times": 1}])
    client = start_client(home, "pair", host.address, "--pin", "4321")
    wait_for_text(client, "pair-markup-host", "Please enter '4321' on <b>Den</b>.")
    press("Escape")
    assert finish(client) == 0
    assert not os.path.exists(os.path.join(host.state_dir, "paired-clients.json"))
