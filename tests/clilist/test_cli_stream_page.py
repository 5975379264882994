"""`corvantis stream` as a person meets it once the host streams: the real
client in a window on this test's own X display (with a window manager), the
stream's picture compared with the host's, its sound from SDL's "disk" driver,
keys typed into it, the launch warning and the question about another app
answered by a key press, against local test hosts on loopback."""

import os
import subprocess
import time

import stream_view
from cliwindow import (QUIT_HOLD_MS, SCREEN_WAIT_S, STREAM_OPTIONS, ClientLog, finish,  # noqa: F401
                       focused_stream_window, home, hosts, press, start_client, streaming_host, until,
                       wait_for_text)

KEY_A = 0x8041  # the virtual key as the host decodes it


# The tone figures leave out the silence SDL's disk driver writes wherever the
# client had queued nothing in time (it writes in step with the wall clock). A
# clean stream leaves a few such gaps while host and client settle (at most
# 2 % in the client's own audio tests); beyond this share the client failed
# to play the sound it received.
TOLERATED_GAP_SHARE = 0.1


def tone_peaks(capture):
    tones = stream_view.stereo_tones(capture)
    return tones and [peak for peak, _ in tones]


# The launch warning that forced software decoding brings, and the shortest
# time the stream page leaves any warning up to be read.
SOFTWARE_DECODING_WARNING = "Your settings selection to force software decoding may cause poor streaming performance."
SHORTEST_READING_S = 1.5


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
