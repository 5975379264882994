"""The README's run command, `bash scripts/run-client.sh`, as a user runs it
(the package check and the build skipped, this build's binaries, a run folder
of the test's own): what it prints is checked against what it left behind."""

import os
import re
import subprocess
import time

import pytest

import stream_view

SOURCE_DIR = os.environ.get("CORVANTIS_SOURCE_DIR", "")
RUN_CLIENT = os.path.join(SOURCE_DIR, "scripts", "run-client.sh")
APPS = ["Desktop", "Steamy Racer", "Puzzle Garden", "Collector's Edition"]
# How long the whole command, and one step of it, may take; reached only
# when something is wrong.
RUN_LIMIT_S = 180
STEP_LIMIT_S = 60
# The recording holds what the client played. The silence SDL's disk driver
# wrote where nothing was queued in time is left out of the tone figures; a
# clean stream leaves little of it (at most 2 % in the client's audio tests),
# and more is sound the client failed to play.
TOLERATED_GAP_SHARE = 0.1


def run_env(run_dir, **extra):
    env = dict(os.environ, SKIP_INSTALL="1", SKIP_BUILD="1", RUN_DIR=str(run_dir), **extra)
    for name in ("CORVANTIS_BIN", "CORVANTIS_PAIRTOOL"):
        if not env.get(name):
            pytest.fail(f"{name} must name this build's program")
    return env


def reported(pattern, output):
    found = re.search(pattern, output, re.MULTILINE)
    assert found, f"{pattern!r} is not in what the command printed:\n{output}"
    return found


def test_headless_run_lists_the_apps_streams_and_reports_what_it_saw(tmp_path):
    done = subprocess.run(["bash", RUN_CLIENT, "--headless"], env=run_env(tmp_path), stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, timeout=RUN_LIMIT_S)
    output = done.stdout
    assert done.returncode == 0, output + done.stderr
    assert "Paired with CORVANTIS-TESTHOST" in output
    assert re.search(r"^\$ corvantis list \S+\n" + "".join(re.escape(app) + "\n" for app in APPS), output,
                     re.MULTILINE), output

    # The picture it names is the host's, as its grab shows it.
    score = float(reported(r"shows the host's picture at ([0-9.]+) dB PSNR", output).group(1))
    screenshot = reported(r"^\s+screenshot (\S+)$", output).group(1)
    picture = reported(r"^\s+host's picture (\S+)$", output).group(1)
    assert os.path.dirname(screenshot) == str(tmp_path)
    assert score > 30
    size = tuple(int(v) for v in subprocess.run(
        ["ffprobe", "-v", "error", "-show_entries", "stream=width,height", "-of", "csv=p=0", screenshot],
        capture_output=True, text=True, check=True, timeout=60).stdout.strip().split(","))
    assert stream_view.psnr(screenshot, picture, size) > 30

    # The recording it names holds the host's tones.
    reported(r"440 Hz on the left at -[0-9.]+ dBFS, 660 Hz on the right at -[0-9.]+ dBFS", output)
    recording = reported(r"^\s+recording (\S+\.wav)$", output).group(1)
    samples = str(tmp_path / "recording.raw")
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", recording, "-f", "f32le", "-ac", "2", "-ar",
                    "48000", samples], check=True, timeout=60)
    assert [peak for peak, _ in stream_view.stereo_tones(samples)] == [440, 660]
    assert stream_view.silent_share(samples) <= TOLERATED_GAP_SHARE

    reported(r'"a" typed into the stream window reached the host', output)
    reported(r"Ctrl\+Alt\+Shift\+Q ended the stream, the client exited 0 and the host quit Desktop", output)


def until(check, what, process):
    deadline = time.monotonic() + STEP_LIMIT_S
    while time.monotonic() < deadline:
        if process.poll() is not None:
            pytest.fail(f"the command ended ({process.returncode}) before {what}")
        value = check()
        if value:
            return value
    pytest.fail(f"{what} did not happen")


def test_with_a_display_the_stream_shows_there_until_the_user_ends_it(tmp_path):
    if not os.environ.get("DISPLAY"):
        pytest.fail("this test needs the X display that with-display gives it")
    printed = tmp_path / "printed.txt"
    with open(printed, "w", encoding="utf-8") as out:
        # No speakers here: SDL's dummy driver stands in for them.
        command = subprocess.Popen(["bash", RUN_CLIENT], env=run_env(tmp_path, SDL_AUDIODRIVER="dummy"),
                                   stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.STDOUT)
    try:
        picture = str(tmp_path / "host-picture.png")
        # Looked up again each time: the client may replace its window while
        # the stream starts.
        until(lambda: (window := stream_view.stream_window()) and
              stream_view.picture_score(window, picture, str(tmp_path / "shown.png")) > 30,
              "the host's picture in a stream window on this display", command)
        assert "End it with Ctrl+Alt+Shift+Q." in printed.read_text()
        # Still streaming until the user ends it, as a user does here.
        until(lambda: (window := stream_view.stream_window()) and stream_view.focus(window),
              "the stream window's focus", command)
        subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
        assert command.wait(STEP_LIMIT_S) == 0, printed.read_text()
    finally:
        if command.poll() is None:
            # The command ends its client and host on SIGTERM.
            command.terminate()
            command.wait(RUN_LIMIT_S)
    assert "The stream ended; the client exited 0." in printed.read_text()
