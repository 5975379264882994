"""`corvantis stream` and `quit`, and a host that never answers any action, as
a person meets them: the real client in a window on this test's own X display
(with a window manager), its stages and dialogs read as a screen reader reads
them and answered by a key press, the stream's picture compared with the
host's, keys typed into it, against local test hosts on loopback."""

import os
import shutil
import subprocess
import time

import pytest

import stream_view
from loopback import closed_port
from cliwindow import (HOST_NAME, SCREENSHOTS, SCREEN_WAIT_S, ClientLog, finish, home, hosts, press,  # noqa: F401
                       start_client, state_events, until, wait_for_text)

STREAM_WIDTH, STREAM_HEIGHT = stream_view.STREAM_WIDTH, stream_view.STREAM_HEIGHT
KEY_A = 0x8041  # the virtual key as the host decodes it

# How long the host takes over a quit: long enough to read the stage.
QUIT_HOLD_MS = 8000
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


# The tone figures leave out the silence SDL's disk driver writes wherever the
# client had queued nothing in time (it writes in step with the wall clock). A
# clean stream leaves a few such gaps while host and client settle (at most
# 2 % in the client's own audio tests); beyond this share the client failed
# to play the sound it received.
TOLERATED_GAP_SHARE = 0.1


def tone_peaks(capture):
    tones = stream_view.stereo_tones(capture)
    return tones and [peak for peak, _ in tones]


def streaming_host(root, hosts, **scenario):
    """A test host that streams a still picture; returns it and the picture."""
    picture = os.path.join(root, "picture.png")
    stream_view.make_host_picture(picture)
    host = hosts(stream={"video_source": picture, "video_replay_frames": 10}, **scenario)
    return host, picture


# A small windowed stream that a machine without a GPU keeps up with.
STREAM_OPTIONS = ["--resolution", f"{STREAM_WIDTH}x{STREAM_HEIGHT}", "--fps", "30", "--display-mode", "windowed",
                  "--video-decoder", "software", "--no-vsync"]
# The launch warning that forced software decoding brings, and the shortest
# time the stream page leaves any warning up to be read.
SOFTWARE_DECODING_WARNING = "Your settings selection to force software decoding may cause poor streaming performance."
SHORTEST_READING_S = 1.5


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


def test_stream_shows_the_picture_takes_keys_and_ends_on_the_quit_combination(root, home, hosts):
    host, picture = streaming_host(root, hosts)
    # What the speakers would play, from SDL's "disk" driver.
    capture = os.path.join(root, "audio.raw")
    home.pair(host)
    client = start_client(home, "stream", host.address, "Desktop", *STREAM_OPTIONS, "--absolute-mouse",
                          "--quit-after", environment={"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": capture},
                          readable=False)
    focused_stream_window(host, client, picture)

    # The host's stereo tones: 440 Hz on the left, a fifth up on the right,
    # with no more silence between them than tolerated once the stream has
    # settled (on a loaded machine that can take more than its first second).
    until(lambda: tone_peaks(capture) == [440, 660], "the host's tones in the capture")
    until(lambda: (share := stream_view.latest_silent_share(capture)) is not None and share <= TOLERATED_GAP_SHARE,
          "a second of the host's sound with no more silence than tolerated")

    subprocess.run(["xdotool", "key", "a"], check=True, timeout=30)
    until(lambda: any(e.get("event") == "input" and e.get("kind") == "key_up" and e.get("key_code") == KEY_A
                      for e in host.events), "the key at the host")

    subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
    assert finish(client) == 0, client.stderr.read().decode(errors="replace")
    # With --quit-after the host quits the app once the stream is over.
    assert any(e.get("event") == "request" and e.get("path") == "/cancel" for e in host.events)


def test_launch_warnings_are_read_before_the_host_is_asked_to_stream(root, home, hosts):
    """The stream page shows a launch warning before the session connects:
    the host is asked to launch the app only once the warning has been up
    for its reading time, so the stream window opens as the host's video
    comes and none of it is thrown away while the window waits."""
    host, picture = streaming_host(root, hosts)
    home.pair(host)
    client = start_client(home, "stream", host.address, "Desktop", *STREAM_OPTIONS,
                          environment={"SDL_AUDIODRIVER": "dummy"}, readable=False)
    log = ClientLog(client)
    assert log.wait_for(SOFTWARE_DECODING_WARNING, SCREEN_WAIT_S), str(log)
    warned = log.when(SOFTWARE_DECODING_WARNING)
    assert host.wait_for(lambda e: e.get("event") == "request" and e.get("path") == "/launch", SCREEN_WAIT_S,
                         give_up=lambda: client.poll() is not None), str(log)
    launched = time.monotonic()
    assert launched - warned >= SHORTEST_READING_S, f"launched {launched - warned:.3f} s after the warning"

    focused_stream_window(host, client, picture)
    # Frames the core had to throw away because nothing took them: none
    # before the stream window opened.
    lines = list(log.lines)
    opened = next(i for i, line in enumerate(lines) if "Opening the stream window" in line)
    overflows = [line for line in lines[:opened] if "Video decode unit queue overflow" in line]
    assert not overflows, f"{len(overflows)} times before the stream window opened:\n" + "".join(lines)
    subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
    assert finish(client) == 0, str(log)


def test_stream_quits_the_other_app_on_yes_then_streams(root, home, hosts):
    host, picture = streaming_host(root, hosts, running_app=2, faults=[
        {"kind": "delay", "command": "cancel", "delay_ms": QUIT_HOLD_MS, "times": 1}])
    home.pair(host)
    client = start_client(home, "stream", host.address, "Desktop", *STREAM_OPTIONS,
                          environment={"SDL_AUDIODRIVER": "dummy"})
    wait_for_text(client, "quit-question", "Are you sure you want to quit Steam?")
    # From the focused No over to Yes.
    press("Right", client, focused="No")
    press("Return", client, focused="Yes")
    wait_for_text(client, "quitting-other-app", "Quitting Steam...")
    focused_stream_window(host, client, picture)
    subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
    assert finish(client) == 0, client.stderr.read().decode(errors="replace")
    launched = [e["app_id"] for e in host.events if e.get("event") in ("launch", "resume")]
    assert launched == [1]


def test_stream_of_the_running_app_asks_nothing_and_finds_it_in_any_letter_case(root, home, hosts):
    host, picture = streaming_host(root, hosts, running_app=1)
    home.pair(host)
    client = start_client(home, "stream", host.address, "DESKTOP", *STREAM_OPTIONS,
                          environment={"SDL_AUDIODRIVER": "dummy"}, readable=False)
    focused_stream_window(host, client, picture)
    subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
    assert finish(client) == 0, client.stderr.read().decode(errors="replace")
    # The running app is resumed; nothing was quit.
    assert [e["app_id"] for e in host.events if e.get("event") in ("launch", "resume")] == [1]
    assert not any(e.get("event") == "request" and e.get("path") == "/cancel" for e in host.events)
