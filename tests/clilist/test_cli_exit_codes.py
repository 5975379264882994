"""The exit codes of the window actions (pair, quit, stream) against local
test hosts on loopback: every failure the page shows in a dialog ends the
client, once the dialog is closed, with its code of the one table
docs/command-line.md lists. The failure is waited for in the client's log, not read off the
screen; what the settings store holds before and after is compared."""

import os
import re
import subprocess
import threading
import time

import pytest

from loopback import closed_address
from cliwindow import WINDOW_TITLE, home, hosts  # noqa: F401
from cliwindow import start_client
from conftest import PAIRTOOL

# How long the client may take to show its failure; reached only when something is wrong.
FAILURE_WAIT_S = 60


class ClientLog:
    """The client's standard error, read line by line as it comes."""

    def __init__(self, client):
        self.lines = []
        self._reader = threading.Thread(target=self._read, args=(client.stderr,), daemon=True)
        self._reader.start()

    def _read(self, stream):
        for line in stream:
            self.lines.append(line.decode(errors="replace"))

    def text(self):
        return "".join(self.lines)


def close_dialogs_until_the_client_ends(client, log, shown):
    """Waits for the failure text in the log, then presses Return in the
    window (which closes the focused dialog) until the client has ended."""
    deadline = time.monotonic() + FAILURE_WAIT_S
    while shown not in log.text():
        if client.poll() is not None or time.monotonic() > deadline:
            pytest.fail(f"{shown!r} never reached the log (exit {client.poll()}): {log.text()}")
        try:
            client.wait(0.2)
        except subprocess.TimeoutExpired:
            pass
    while client.poll() is None:
        if time.monotonic() > deadline:
            client.kill()
            pytest.fail(f"the client did not end after its failure: {log.text()}")
        try:
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE,
                            "windowactivate", "--sync", "key", "Return"], timeout=10, capture_output=True)
        except subprocess.TimeoutExpired:
            pass  # the window went while it was sought
        try:
            client.wait(1)
        except subprocess.TimeoutExpired:
            pass
    return client.returncode


def settings_file(home):
    return os.path.join(home.env["XDG_CONFIG_HOME"], "Corvantis Game Streaming Project", "Corvantis.conf")


def stored_settings(home):
    path = settings_file(home)
    if not os.path.exists(path):
        return b""
    with open(path, "rb") as f:
        return f.read()


def pairing_requests(host):
    return [e for e in host.events if e.get("event") == "request" and e.get("path") == "/pair"]


# Each failure once: the host's scenario, whether the client is paired with
# it first, the command after the host's address, the exit code, and a piece
# of the dialog's text that the log carries.
FAILURES = [
    ("pair with a wrong PIN", {}, False, ["pair", "{host}", "--pin", "1111"], 3,
     "The PIN from the PC didn't match. Please try again."),
    ("pair with a host paired already", {}, True, ["pair", "{host}", "--pin", "1111"], 4, "is already paired"),
    ("pair with an unknown host", None, False, ["pair", "{host}", "--pin", "4321"], 255, "Failed to connect to"),
    ("quit on a host not paired", {}, False, ["quit", "{host}"], 255, "has not been paired"),
    ("quit the host refuses", {"running_app": 2, "faults": [
        {"kind": "xml_status", "command": "cancel", "status": 503, "message": "Host is busy"}]}, True,
     ["quit", "{host}"], 1, "Quitting app failed, reason:"),
    # The host's own HTTP status is named, not Qt's number for it (403).
    ("quit the host refuses with HTTP 503", {"running_app": 2, "faults": [
        {"kind": "http_status", "command": "cancel", "status": 503, "body": "busy"}]}, True,
     ["quit", "{host}"], 1, "Service Unavailable (Error 503)"),
    ("stream of an app the host lacks", {}, True, ["stream", "{host}", "Solitaire"], 2,
     "Failed to find application Solitaire"),
    ("stream the host refuses to launch", {"faults": [
        {"kind": "xml_status", "command": "launch", "status": 500, "message": "Launch refused"}]}, True,
     ["stream", "{host}", "Desktop"], 5, "Launch refused"),
]


@pytest.mark.parametrize("scenario, paired, command, code, shown",
                         [row[1:] for row in FAILURES], ids=[row[0] for row in FAILURES])
def test_failure_dialog_ends_the_client_with_its_code(home, hosts, scenario, paired, command, code, shown):
    host = None if scenario is None else hosts(**scenario)
    address = closed_address() if host is None else host.address
    if paired:
        home.pair(host)
    before = stored_settings(home)
    client = start_client(home, *[arg.format(host=address) for arg in command], seek_timeout_ms=3000,
                          environment={"CORVANTIS_CLI_APP_SEARCH_TIMEOUT_MS": "2000"})
    log = ClientLog(client)
    assert close_dialogs_until_the_client_ends(client, log, shown) == code, log.text()
    if command[0] == "pair" and host is not None:
        # A failed pairing leaves the stored pairing as it was.
        pinned = re.compile(rb'srvcert="?@ByteArray\(-----BEGIN CERTIFICATE')
        assert bool(pinned.search(before)) == paired
        assert bool(pinned.search(stored_settings(home))) == paired


def test_pairing_that_could_not_be_kept_is_not_made_and_fails(root, home, hosts):
    host = hosts()
    # A first run makes and saves the client identity; then the settings
    # folder turns read-only.
    subprocess.run([PAIRTOOL, closed_address(), "1111", "--timeout-ms", "300"], env=home.env,
                   capture_output=True, timeout=60)
    assert os.path.exists(settings_file(home))
    config = home.env["XDG_CONFIG_HOME"]
    before = stored_settings(home)
    requests_before = len(pairing_requests(host))
    client = subprocess.Popen(
        ["unshare", "--mount", "sh", "-c", f'mount --bind -o ro "{config}" "{config}" && exec "$0" "$@"',
         os.environ["CORVANTIS_BIN"], "pair", host.address, "--pin", host.pin],
        env=home.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    home.processes.append(client)
    log = ClientLog(client)
    shown = f"The host list could not be saved to {settings_file(home)}"
    assert close_dialogs_until_the_client_ends(client, log, shown) == 6, log.text()
    assert "Pairing completed successfully" not in log.text()
    # Refused before the host was asked: the host holds no pairing the
    # client would not know, and the store is as it was.
    assert len(pairing_requests(host)) == requests_before
    assert stored_settings(home) == before
