"""`corvantis quit`, `corvantis pair` and a host that never answers, as a
person meets them: the real client in a window on this test's own X display
(with a window manager), its dialogs read off the screen, closed by a key
press, against local test hosts on loopback."""

import os
import shutil
import subprocess
import time

import pytest

import conftest
from conftest import CLIENT, ClientHome

HOST_UUID = "7c7c7c7c-1111-4222-8333-444455556666"
APPS = [{"id": 1, "title": "Desktop"}, {"id": 2, "title": "Steam"}]
WINDOW_TITLE = "Corvantis"
# How long a page may take to show its outcome; reached only when something is wrong.
SCREEN_WAIT_S = 60
SCREENSHOTS = os.environ.get("CORVANTIS_SCREENSHOT_DIR", "")


@pytest.fixture
def home(root):
    if not os.environ.get("DISPLAY"):
        pytest.fail("these tests need the X display that with-display gives them")
    client = ClientHome(os.path.join(root, "client"))
    # A real window on the test's display instead of the offscreen one.
    client.env.update(QT_QPA_PLATFORM="xcb", SDL_VIDEODRIVER="x11")
    return client


def start_client(home, *args, seek_timeout_ms=None):
    env = dict(home.env)
    if seek_timeout_ms is not None:
        env["CORVANTIS_CLI_SEEK_TIMEOUT_MS"] = str(seek_timeout_ms)
    return subprocess.Popen([CLIENT, *args], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)


def window_geometry():
    """Position and size of the client's window on the screen."""
    shown = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE,
                            "getwindowgeometry", "--shell"], capture_output=True, text=True, check=True,
                           timeout=30)
    fields = dict(line.split("=", 1) for line in shown.stdout.split() if "=" in line)
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def screen_text(root, name):
    """Grabs the client's window off the screen and reads its text; the
    picture is kept for review."""
    x, y, width, height = window_geometry()
    picture = os.path.join(root, name + ".png")
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size", f"{width}x{height}",
                    "-i", f"{os.environ['DISPLAY']}+{x},{y}", "-frames:v", "1", picture], check=True, timeout=30)
    if SCREENSHOTS:
        os.makedirs(SCREENSHOTS, exist_ok=True)
        shutil.copy(picture, os.path.join(SCREENSHOTS, name + ".png"))
    # One thread: several test processes may read at once.
    read = subprocess.run(["tesseract", picture, "-"], capture_output=True, text=True, timeout=120,
                          env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    return " ".join(read.stdout.split())


def wait_for_text(root, client, name, wanted):
    """Reads the screen until `wanted` shows; fails when the client ends first."""
    deadline = time.monotonic() + SCREEN_WAIT_S
    seen = ""
    while time.monotonic() < deadline:
        if client.poll() is not None:
            pytest.fail(f"the client ended ({client.returncode}) before showing {wanted!r}; "
                        f"stderr: {client.stderr.read().decode(errors='replace')}")
        seen = screen_text(root, name)
        if wanted in seen:
            return
    pytest.fail(f"{wanted!r} never showed; the screen read: {seen!r}")


def press(key):
    """A key press into the client's window, as a person would give it."""
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE,
                    "windowactivate", "--sync", "key", key], check=True, timeout=30)


def finish(client):
    try:
        client.wait(30)
    except subprocess.TimeoutExpired:
        client.kill()
        client.wait()
        pytest.fail("the client did not end")
    return client.returncode


def state_events(host):
    return [e for e in host.events if e.get("event") == "state"]


def test_quit_exits_zero_and_the_host_runs_no_app(root, home):
    host = conftest.TestHost(root, "Den-PC", HOST_UUID, apps=APPS, running_app=2)
    try:
        home.pair(host)
        client = start_client(home, "quit", host.address)
        assert finish(client) == 0, client.stderr.read().decode(errors="replace")
        assert state_events(host)[-1]["running_app"] == 0
    finally:
        host.stop()


def test_pair_with_a_pin_pairs_a_fresh_client_and_says_so(root, home):
    host = conftest.TestHost(root, "Den-PC", HOST_UUID, apps=APPS, pin="1234")
    try:
        client = start_client(home, "pair", host.address, "--pin", "1234")
        wait_for_text(root, client, "pair-completed", "Pairing completed successfully")
        press("Escape")
        assert finish(client) == 0
        # Paired for good: the list action now gets the apps.
        listed = home.list(host.address)
        assert listed.returncode == 0, listed.stderr
        assert listed.stdout.decode().splitlines() == ["Desktop", "Steam"]
    finally:
        host.stop()


@pytest.mark.parametrize("action", [["quit"], ["pair"], ["stream", "Desktop"]], ids=lambda a: a[0])
def test_host_that_never_answers_fails_in_a_dialog_whose_closing_ends_the_client(root, home, action):
    command, *rest = action
    # Nothing listens there; the short search keeps the test quick.
    client = start_client(home, command, "127.0.0.2", *rest, seek_timeout_ms=1500)
    wait_for_text(root, client, f"never-answers-{command}", "Failed to connect to 127.0.0.2")
    press("Escape")
    assert finish(client) == 0


def test_stream_asks_before_quitting_another_app_and_no_leaves_it_running(root, home):
    host = conftest.TestHost(root, "Den-PC", HOST_UUID, apps=APPS, running_app=2)
    try:
        home.pair(host)
        client = start_client(home, "stream", host.address, "desktop")
        wait_for_text(root, client, "quit-question", "Are you sure you want to quit Steam?")
        # No has the focus: Return answers it, as Escape would.
        press("Return")
        assert finish(client) == 0
        assert not any(e.get("path") == "/cancel" for e in host.events)
        assert not state_events(host) or state_events(host)[-1]["running_app"] == 2
    finally:
        host.stop()
