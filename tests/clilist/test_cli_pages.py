"""`corvantis stream`, `quit` and `pair` and a host that never answers, as a
person meets them: the real client in a window on this test's own X display
(with a window manager), its dialogs read off the screen and closed by a key
press, the stream's picture compared with the host's, keys typed into it,
against local test hosts on loopback."""

import os
import shutil
import subprocess
import time

import pytest

import conftest
import stream_view
from conftest import CLIENT, ClientHome

HOST_UUID = "7c7c7c7c-1111-4222-8333-444455556666"
HOST_NAME = "LIVING-ROOM-PC"
HELP_PAGE = "https://corvantis-stream.com/docs/troubleshooting"
# How long the host holds the first pairing request, as a person typing the
# PIN would: long enough to read the stage off the screen.
PIN_TYPING_MS = 10000
APPS = [{"id": 1, "title": "Desktop"}, {"id": 2, "title": "Steam"}]
WINDOW_TITLE = "Corvantis"
# How long a page may take to show its outcome; reached only when something is wrong.
SCREEN_WAIT_S = 60
SCREENSHOTS = os.environ.get("CORVANTIS_SCREENSHOT_DIR", "")
STREAM_WIDTH, STREAM_HEIGHT = stream_view.STREAM_WIDTH, stream_view.STREAM_HEIGHT
KEY_A = 0x8041  # the virtual key as the host decodes it


@pytest.fixture
def home(root):
    if not os.environ.get("DISPLAY"):
        pytest.fail("these tests need the X display that with-display gives them")
    client = ClientHome(os.path.join(root, "client"))
    # A real window on the test's display instead of the offscreen one.
    client.env.update(QT_QPA_PLATFORM="xcb", SDL_VIDEODRIVER="x11")
    # The browser the window opens pages with: it only notes the address.
    tools = os.path.join(root, "tools")
    os.makedirs(tools)
    with open(os.path.join(tools, "xdg-open"), "w", encoding="utf-8") as f:
        f.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "$0.log"\n')
    os.chmod(os.path.join(tools, "xdg-open"), 0o755)
    client.env["PATH"] = tools + os.pathsep + client.env["PATH"]
    client.opened_pages = os.path.join(tools, "xdg-open.log")
    return client


def opened_pages(home):
    if not os.path.exists(home.opened_pages):
        return []
    with open(home.opened_pages, encoding="utf-8") as f:
        return f.read().split()


def start_client(home, *args, seek_timeout_ms=None, environment=()):
    env = dict(home.env, **dict(environment))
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
    # Typographic quotes as the text has them.
    return " ".join(read.stdout.split()).translate(str.maketrans("\u2018\u2019\u201c\u201d", "''\"\""))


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


def click_outside_the_dialog():
    """A click near the window's lower left corner, beside any centred dialog."""
    x, y, _, height = window_geometry()
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + 10), str(y + height - 10), "click", "1"], check=True,
                   timeout=30)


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


def pairing_requests(host):
    return [e for e in host.events if e.get("event") == "request" and e.get("path") == "/pair"]


def test_pair_shows_the_pin_and_pairs_a_fresh_client(root, home):
    host = conftest.TestHost(root, HOST_NAME, HOST_UUID, apps=APPS, pin="4321", faults=[
        {"kind": "delay", "command": "pair", "when": {"phrase": "getservercert"}, "delay_ms": PIN_TYPING_MS,
         "times": 1}])
    try:
        client = start_client(home, "pair", host.address, "--pin", "4321")
        wait_for_text(root, client, "pair-pin", f"Please enter '4321' on {HOST_NAME}")
        wait_for_text(root, client, "pair-completed", "Pairing completed successfully")
        # Only Escape or its button closes it.
        click_outside_the_dialog()
        assert "Pairing completed successfully" in screen_text(root, "pair-completed-after-click")
        assert client.poll() is None
        press("Return")
        assert finish(client) == 0
        with open(os.path.join(host.state_dir, "paired-clients.json"), encoding="utf-8") as f:
            assert len(json.load(f)) == 1
        # Paired for good: the list action now gets the apps.
        listed = home.list(host.address)
        assert listed.returncode == 0, listed.stderr
        assert listed.stdout.decode().splitlines() == ["Desktop", "Steam"]
    finally:
        host.stop()


def test_pair_with_an_already_paired_host_asks_nothing_and_a_click_beside_the_error_ends_it(root, home):
    host = conftest.TestHost(root, HOST_NAME, HOST_UUID, apps=APPS)
    try:
        home.pair(host)
        requests_before = len(pairing_requests(host))
        client = start_client(home, "pair", host.address, "--pin", "4321")
        wait_for_text(root, client, "pair-already-paired", f"{HOST_NAME} is already paired")
        click_outside_the_dialog()
        assert finish(client) == 0
        assert len(pairing_requests(host)) == requests_before
    finally:
        host.stop()


@pytest.mark.parametrize("browser, pages", [({}, [HELP_PAGE]), ({"HAS_DESKTOP_ENVIRONMENT": "0"}, [])],
                         ids=["help focused with a browser", "ok alone without one"])
def test_pair_with_a_wrong_pin_shows_the_hosts_verdict(root, home, browser, pages):
    host = conftest.TestHost(root, HOST_NAME, HOST_UUID, apps=APPS, pin="4321")
    try:
        client = start_client(home, "pair", host.address, "--pin", "1111", environment=browser)
        wait_for_text(root, client, "pair-wrong-pin", "The PIN from the PC didn't match. Please try again.")
        # Return presses the focused button.
        press("Return")
        assert finish(client) == 0
        until(lambda: opened_pages(home) == pages, f"the pages opened to be {pages}")
    finally:
        host.stop()


def test_escape_while_searching_ends_the_pairing_at_once(root, home):
    # Far longer than the test may take: only the key can end it.
    client = start_client(home, "pair", "127.0.0.2", "--pin", "4321", seek_timeout_ms=600000)
    wait_for_text(root, client, "pair-searching", "Establishing connection to PC")
    press("Escape")
    assert finish(client) == 0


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


def picture_score(window, picture):
    """PSNR in dB of the window's content against the picture; the grab is kept for review."""
    shown = os.path.join(os.path.dirname(picture), "stream.png")
    score = stream_view.picture_score(window, picture, shown)
    if SCREENSHOTS and os.path.exists(shown):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        shutil.copy(shown, os.path.join(SCREENSHOTS, "stream.png"))
    return score


def tone_peaks(capture):
    tones = stream_view.stereo_tones(capture)
    return tones and [peak for peak, _ in tones]


def until(check, what):
    deadline = time.monotonic() + SCREEN_WAIT_S
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
    pytest.fail(f"{what} did not happen")


def test_stream_shows_the_picture_takes_keys_and_ends_on_the_quit_combination(root, home):
    picture = os.path.join(root, "picture.png")
    stream_view.make_host_picture(picture)
    host = conftest.TestHost(root, "Den-PC", HOST_UUID, apps=APPS,
                             stream={"video_source": picture, "video_replay_frames": 10})
    # What the speakers would play, from SDL's "disk" driver.
    capture = os.path.join(root, "audio.raw")
    try:
        home.pair(host)
        client = start_client(home, "stream", host.address, "Desktop", "--resolution",
                              f"{STREAM_WIDTH}x{STREAM_HEIGHT}", "--fps", "30", "--display-mode", "windowed",
                              "--video-decoder", "software", "--no-vsync", "--absolute-mouse", "--quit-after",
                              environment={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": capture})
        until(lambda: any(e.get("event") == "key_frame_requested" for e in host.events) or client.poll() is not None,
              "the stream's first key frame request")
        assert client.poll() is None, client.stderr.read().decode(errors="replace")
        window = until(stream_view.stream_window, "the stream window")
        until(lambda: stream_view.focus(window), "the stream window's focus")
        until(lambda: picture_score(window, picture) > 30, "the host's picture in the stream window")

        # The host's stereo tones: 440 Hz on the left, a fifth up on the right.
        until(lambda: tone_peaks(capture) == [440, 660], "the host's tones in the capture")

        subprocess.run(["xdotool", "key", "a"], check=True, timeout=30)
        until(lambda: any(e.get("event") == "input" and e.get("kind") == "key_up" and e.get("key_code") == KEY_A
                          for e in host.events), "the key at the host")

        subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
        assert finish(client) == 0, client.stderr.read().decode(errors="replace")
        # With --quit-after the host quits the app once the stream is over.
        assert any(e.get("event") == "request" and e.get("path") == "/cancel" for e in host.events)
    finally:
        host.stop()
