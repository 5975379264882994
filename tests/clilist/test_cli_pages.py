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
    return client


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
