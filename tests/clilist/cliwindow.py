"""What the tests of the command-line pages share: a client home whose
window opens on this test's own X display (with a window manager) and whose
browser only notes the pages it is asked to open, and the window met as a
person meets it: its texts read as a screen reader reads them (over a
private accessibility bus), keys and clicks given to it."""

import os
import shutil
import subprocess
import threading
import time

import pytest

import accessibility
import conftest
import stream_view
from conftest import CLIENT, ClientHome

HOST_UUID = "7c7c7c7c-1111-4222-8333-444455556666"
HOST_NAME = "LIVING-ROOM-PC"
APPS = [{"id": 1, "title": "Desktop"}, {"id": 2, "title": "Steam"}]
HELP_PAGE = "https://corvantis-stream.com/docs/troubleshooting"
WINDOW_TITLE = "Corvantis"
# How long a page may take to show its outcome; reached only when something is wrong.
SCREEN_WAIT_S = 60
SCREENSHOTS = os.environ.get("CORVANTIS_SCREENSHOT_DIR", "")
# How long a host holding a quit takes over it: long enough to read the stage.
QUIT_HOLD_MS = 8000


@pytest.fixture
def home(root, accessibility_bus):
    if not os.environ.get("DISPLAY"):
        pytest.fail("these tests need the X display that with-display gives them")
    client = ClientHome(os.path.join(root, "client"))
    # A real window on the test's display instead of the offscreen one.
    client.env.update(QT_QPA_PLATFORM="xcb", SDL_VIDEODRIVER="x11")
    client.accessibility_env = accessibility_bus.env
    # The browser the window opens pages with: it only notes the address.
    tools = os.path.join(root, "tools")
    os.makedirs(tools)
    with open(os.path.join(tools, "xdg-open"), "w", encoding="utf-8") as f:
        f.write('#!/bin/sh\nprintf "%s\\n" "$1" >> "$0.log"\n')
    os.chmod(os.path.join(tools, "xdg-open"), 0o755)
    client.env["PATH"] = tools + os.pathsep + client.env["PATH"]
    client.opened_pages = os.path.join(tools, "xdg-open.log")
    client.processes = []
    yield client
    # A client a failed test left running would take the next test's keys.
    for process in client.processes:
        if process.poll() is None:
            process.kill()
            process.wait()


@pytest.fixture
def hosts(root):
    """Starts local test hosts on loopback (the pages' host with its two apps
    unless told otherwise), each stopped when the test ends."""
    started = []

    def start(name=HOST_NAME, uuid=HOST_UUID, apps=APPS, **scenario):
        host = conftest.TestHost(root, name, uuid, apps=apps, **scenario)
        started.append(host)
        return host

    yield start
    for host in started:
        host.stop()


def opened_pages(home):
    if not os.path.exists(home.opened_pages):
        return []
    with open(home.opened_pages, encoding="utf-8") as f:
        return f.read().split()


def start_client(home, *args, seek_timeout_ms=None, environment=(), readable=True):
    """Starts the client; a `readable` one tells the accessibility bus what
    its window shows (a stream whose texts nobody reads is spared the
    bridge's work)."""
    env = dict(home.env, **dict(environment))
    if readable:
        env.update(home.accessibility_env)
    if seek_timeout_ms is not None:
        env["CORVANTIS_CLI_SEEK_TIMEOUT_MS"] = str(seek_timeout_ms)
    process = subprocess.Popen([CLIENT, *args], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    home.processes.append(process)
    return process


class ClientLog:
    """The client's log lines as they come, each with the moment it came
    (time.monotonic()), read by a thread of its own."""

    def __init__(self, client):
        self.lines = []
        self.times = []
        self._changed = threading.Condition()
        threading.Thread(target=self._read, args=(client,), daemon=True).start()

    def _read(self, client):
        for line in client.stderr:
            with self._changed:
                self.lines.append(line.decode(errors="replace"))
                self.times.append(time.monotonic())
                self._changed.notify_all()
        with self._changed:
            self.lines.append("")  # the end: wakes the waiters once more
            self.times.append(time.monotonic())
            self._changed.notify_all()

    def wait_for(self, text, timeout):
        """Whether a line with the text came within the time."""
        with self._changed:
            return self._changed.wait_for(lambda: any(text in line for line in self.lines), timeout)

    def when(self, text):
        """The moment the first line with the text came; None before it came."""
        with self._changed:
            return next((at for line, at in zip(self.lines, self.times) if text in line), None)

    def wait_for_end(self, timeout):
        """Whether the client closed its log (it ended) within the time."""
        with self._changed:
            return self._changed.wait_for(lambda: self.lines and self.lines[-1] == "", timeout)

    def __str__(self):
        with self._changed:
            return "".join(self.lines)


def window_geometry():
    """Position and size of the client's window on the screen."""
    shown = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE,
                            "getwindowgeometry", "--shell"], capture_output=True, text=True, check=True,
                           timeout=30)
    fields = dict(line.split("=", 1) for line in shown.stdout.split() if "=" in line)
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def keep_picture(name):
    """Keeps what the client's window shows for review, where asked to."""
    if not SCREENSHOTS:
        return
    os.makedirs(SCREENSHOTS, exist_ok=True)
    x, y, width, height = window_geometry()
    subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size", f"{width}x{height}",
                    "-i", f"{os.environ['DISPLAY']}+{x},{y}", "-frames:v", "1",
                    os.path.join(SCREENSHOTS, name + ".png")], check=True, timeout=30)


def shown_texts(client):
    """The texts the client's window shows (stages, messages, buttons)."""
    return accessibility.shown_texts(client.pid)


def wait_for_text(client, name, *wanted):
    """Waits until each of the `wanted` texts shows, whole, in a part of the
    client's window (a stage, a dialog's message); fails when the client
    ends first. The window is kept as a picture named `name`."""
    deadline = time.monotonic() + SCREEN_WAIT_S
    readings = []
    while time.monotonic() < deadline:
        seen = shown_texts(client)
        if all(any(piece in text for text in seen) for piece in wanted):
            keep_picture(name)
            return
        if seen not in readings:
            readings.append(seen)
        try:
            client.wait(0.1)
        except subprocess.TimeoutExpired:
            continue
        pytest.fail(f"the client ended ({client.returncode}) before showing {wanted!r}; "
                    f"stderr: {client.stderr.read().decode(errors='replace')}")
    pytest.fail(f"{wanted!r} never showed; the window showed: {readings!r}")


def _activate_client_window():
    """Gives the client's window the input focus. The window manager may turn
    an activation down (a busy machine delivers it while the window is still
    mapping), and xdotool's own wait for it then never ends: ask again until
    the window is the active one."""
    deadline = time.monotonic() + SCREEN_WAIT_S
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", WINDOW_TITLE],
                               capture_output=True, text=True, check=True, timeout=30)
        windows = found.stdout.split()
        active = subprocess.run(["xdotool", "getactivewindow"], capture_output=True, text=True, timeout=30)
        if active.stdout.strip() in windows:
            return
        subprocess.run(["xdotool", "windowactivate", windows[0]], capture_output=True, timeout=30)
        time.sleep(0.1)
    pytest.fail("the client's window never became the active one")


def press(key, client=None, focused=None):
    """A key press into the client's window, as a person would give it. With
    `focused`, first waits until the part that has the keyboard focus reads
    that text (a dialog's button takes the focus a moment after its text
    shows, later still on a busy machine)."""
    if focused is not None:
        until(lambda: focused in accessibility.focused_texts(client.pid), f"the focus on {focused!r}")
    _activate_client_window()
    subprocess.run(["xdotool", "key", key], check=True, timeout=30)


def click_outside_the_dialog():
    """A click near the window's left edge, beside any centred dialog."""
    x, y, _, height = window_geometry()
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + 10), str(y + height // 2), "click", "1"], check=True,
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



def until(check, what):
    deadline = time.monotonic() + SCREEN_WAIT_S
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        # Not a spin: the client shares a small, busy machine with the test.
        time.sleep(0.05)
    pytest.fail(f"{what} did not happen")


def picture_score(picture):
    """PSNR in dB of the stream window's content against the picture (0 while
    there is no window); the grab is kept for review."""
    window = stream_view.stream_window()
    if not window:
        return 0
    shown = os.path.join(os.path.dirname(picture), "stream.png")
    score = stream_view.picture_score(window, picture, shown)
    if SCREENSHOTS and os.path.exists(shown):
        os.makedirs(SCREENSHOTS, exist_ok=True)
        shutil.copy(shown, os.path.join(SCREENSHOTS, "stream.png"))
    return score


def streaming_host(root, hosts, **scenario):
    """A test host that streams a still picture; returns it and the picture."""
    picture = os.path.join(root, "picture.png")
    stream_view.make_host_picture(picture)
    host = hosts(stream={"video_source": picture, "video_replay_frames": 10}, **scenario)
    return host, picture


# A small windowed stream that a machine without a GPU keeps up with.
STREAM_OPTIONS = ["--resolution", f"{stream_view.STREAM_WIDTH}x{stream_view.STREAM_HEIGHT}", "--fps", "30",
                  "--display-mode", "windowed",
                  "--video-decoder", "software", "--no-vsync"]


def focused_stream_window(host, client, picture):
    """Waits for the stream to show the host's picture in a window of its own
    and gives that window the focus. The window is looked up again on every
    try: the client replaces its first window when the renderer it settles on
    needs a different kind (a Vulkan window for an OpenGL one, say)."""
    until(lambda: any(e.get("event") == "key_frame_requested" for e in host.events) or client.poll() is not None,
          "the stream's first key frame request")
    assert client.poll() is None, client.stderr.read().decode(errors="replace")
    until(lambda: picture_score(picture) > 30, "the host's picture in the stream window")
    until(lambda: (window := stream_view.stream_window()) and stream_view.focus(window), "the stream window's focus")
