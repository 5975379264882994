#!/usr/bin/env python3
"""Resident memory of the client while it streams, beside ffplay playing the
same stream on the same display, and the client's memory after one and
after several streams in one run of its window.

On an Xvfb of its own the script makes an H.264 clip per stream format
(x264, a moving test picture, no B-frames, as a host encodes for a stream)
and has the local test host (tools/testhost) send it as it is, looped. For
each format, one after the other:
  - the client streams it (`corvantis stream HOST Desktop` in a window of the
    stream's size, software decoding, no V-sync) and its RSS is taken once
    the stream has run --settle seconds: the median of samples over
    --measure seconds;
  - ffplay plays the same file in a window of the same size (one decoding
    thread, as the client chooses for H.264 at these sizes; no sound: the
    clip has none) and is measured the same way.
Then the client's window (the host page, with openbox so it is activated as
on a desktop) is driven as a user would: a click on the host, then --streams
times a click on the Desktop app, a stream of --stream-seconds and
Ctrl+Alt+Shift+Q (the client quits the app after the stream, so its tile
starts it anew); its RSS is read on the app page --settle seconds after
each stream ended, and once before the first.

    bench/gui/stream_memory.py [--build build] [--client PATH] [--streams 10]
                               [--before PATH] [--rounds 1]

--before streams with another build of the client (say, main's) beside this
one: each round has both stream every format, taking turns at going first,
then ffplay; the table gives each program's figures of every round and the
ratio of their medians to ffplay's. --rounds repeats the stream part (a
client's figure can move by 10 MB between runs, with where glibc's allocator
happened to put things).

Sound: the client plays the host's tones through SDL's "disk" driver into
/dev/null. Traffic stays on loopback (CORVANTIS_LOCAL_ONLY=1).
"""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from guibench import (HOST_PAGE_SETTINGS, benchmark_arguments, client_environment, client_program, resident_mb,
                      start_window_manager, start_xvfb, stop, write_settings)

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "support", "python"))
sys.path.insert(0, os.path.join(ROOT, "scripts"))

import stream_view  # noqa: E402
import testhost_process  # noqa: E402
from run_client import STEP_LIMIT_S, Failed, until  # noqa: E402

FORMATS = [(1280, 720, 30), (1920, 1080, 60)]
APP = "Desktop"
# Inside the interface window: the middle of the top left tile of the host
# and app pages.
FIRST_TILE = (120, 150)
PIN = "4321"


def make_clip(path, width, height, fps, seconds=10):
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc2=size={width}x{height}:rate={fps}", "-t", str(seconds), "-c:v", "libx264",
                    "-preset", "veryfast", "-tune", "zerolatency", "-bf", "0", "-g", str(fps * 2), "-b:v", "8M",
                    "-pix_fmt", "yuv420p", "-f", "h264", path], check=True, timeout=300)


def sample_rss(process, settle, measure, still_running):
    """Median RSS of the process over `measure` seconds after `settle`."""
    time.sleep(settle)
    samples = []
    deadline = time.monotonic() + measure
    while time.monotonic() < deadline:
        still_running()
        samples.append(resident_mb(process.pid))
        time.sleep(0.5)
    return statistics.median(samples)


def stream_settings(width, height, fps):
    """The window's stream settings: as the stream command line sets them."""
    return dict(HOST_PAGE_SETTINGS, width=width, height=height, fps=fps, vsync="false", windowmode=2,
                mdns="false", quitAppAfter="true")


class Run:
    def __init__(self, args, work, display):
        self.args = args
        self.work = work
        self.display = display

    def host(self, clip, name):
        folder = os.path.join(self.work, name)
        return testhost_process.TestHost(os.path.join(folder, "host"), pin=PIN, stream={"video_file": clip},
                                         log=os.path.join(folder, "host.log"))

    def paired_client_env(self, host, name, settings):
        home = os.path.join(self.work, name, "client")
        os.makedirs(home, exist_ok=True)
        write_settings(home, {"General": settings})
        env = dict(client_environment(home, self.display), SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE="/dev/null")
        paired = subprocess.run([self.args.pairtool, host.address, PIN], env=env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=120)
        if paired.returncode != 0:
            raise Failed(f"pairing failed ({paired.returncode}): {paired.stderr.strip()}")
        return env

    def client_streaming(self, program, clip, width, height, fps, name):
        host = self.host(clip, name)
        try:
            env = self.paired_client_env(host, name, stream_settings(width, height, fps))
            with open(os.path.join(self.work, name, "client.log"), "w") as log:
                client = subprocess.Popen(
                    [program, "stream", host.address, APP, "--resolution", f"{width}x{height}", "--fps",
                     str(fps), "--display-mode", "windowed", "--video-decoder", "software", "--no-vsync",
                     "--quit-after"], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
            try:
                def running():
                    if client.poll() is not None:
                        raise Failed(f"the client ended with {client.returncode} during the stream")

                if not host.wait_for(lambda e: e.get("event") == "video_start", STEP_LIMIT_S,
                                     give_up=lambda: client.poll() is not None):
                    raise Failed("the stream did not start")
                until(lambda: running() or stream_view.stream_window(), "the stream window")
                return sample_rss(client, self.args.settle, self.args.measure, running)
            finally:
                stop(client)
        finally:
            host.stop()

    def ffplay(self, clip, width, height):
        env = dict(os.environ, DISPLAY=self.display, SDL_VIDEODRIVER="x11")
        player = subprocess.Popen(["ffplay", "-loglevel", "error", "-nostats", "-an", "-threads", "1", "-loop", "0", "-x", str(width),
                                   "-y", str(height), "-window_title", "ffplay", clip],
                                  env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        try:
            def running():
                if player.poll() is not None:
                    raise Failed(f"ffplay ended with {player.returncode}")
            return sample_rss(player, self.args.settle, self.args.measure, running)
        finally:
            stop(player)

    def repeated_streams(self, clip, width, height, fps):
        """RSS of the window on the app page: before any stream, then after
        each stream."""
        name = "window"
        host = self.host(clip, name)
        manager = None
        client = None
        try:
            env = self.paired_client_env(host, name, stream_settings(width, height, fps))
            manager = start_window_manager(self.display, os.path.join(self.work, name))
            seen_before = len(host.events)
            with open(os.path.join(self.work, name, "client.log"), "w") as log:
                client = subprocess.Popen([self.args.client], env=env, stdin=subprocess.DEVNULL, stdout=log,
                                          stderr=log)

            def running():
                if client.poll() is not None:
                    raise Failed(f"the client ended with {client.returncode}")

            def key(*keys):
                running()
                subprocess.run(["xdotool", "key", "--delay", "100", *keys], env=env, check=True, timeout=30)

            def click_first_tile():
                # The host page's one host and the app page's first app sit
                # at the same place of the window: its top left tile.
                running()
                window = interface_window()
                if window is None:
                    raise Failed("the client's window is not on the display")
                subprocess.run(["xdotool", "mousemove", "--window", window, str(FIRST_TILE[0]), str(FIRST_TILE[1]),
                                "click", "1"], env=env, check=True, timeout=30)

            def streams_started():
                return sum(1 for e in list(host.events) if e.get("event") == "video_start")

            def app_quits():
                return sum(1 for e in list(host.events) if e.get("event") == "request" and e.get("path") == "/cancel")

            # The host page polls the host once the window is active (the
            # pairing asked for its information too).
            until(lambda: running() or any(e.get("event") == "request" and e.get("path") == "/serverinfo"
                                           for e in host.events[seen_before:]), "the host page's poll")
            until(lambda: running() or interface_window(), "the client's window")
            time.sleep(self.args.settle)
            click_first_tile()
            until(lambda: running() or host.saw(lambda e: e.get("event") == "request" and
                                                e.get("path") == "/applist"), "the app page")
            time.sleep(self.args.settle)
            rss = [resident_mb(client.pid)]
            for number in range(1, self.args.streams + 1):
                click_first_tile()
                until(lambda: running() or streams_started() >= number, f"stream {number}")
                until(lambda: running() or stream_view.stream_window(), f"stream {number}'s window")
                time.sleep(self.args.stream_seconds)
                # Looked up each time: the client may replace the window
                # while the stream starts.
                until(lambda: (window := stream_view.stream_window()) and stream_view.focus(window),
                      f"stream {number}'s focus")
                key("ctrl+alt+shift+q")
                until(lambda: running() or app_quits() >= number, f"the end of stream {number}")
                until(lambda: running() or not stream_view.stream_window(), f"stream {number}'s window closing")
                time.sleep(self.args.settle)
                rss.append(resident_mb(client.pid))
            return rss
        finally:
            if client is not None:
                stop(client)
            if manager is not None:
                stop(manager)
            host.stop()


def interface_window():
    """The X id of the client's interface window (by its title), or None."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, timeout=30).stdout
    for line in tree.splitlines():
        found = re.match(r'\s*(0x[0-9a-f]+) "Corvantis Rq for PC": .* (\d+)x(\d+)\+', line)
        if found and int(found.group(2)) > 1 and int(found.group(3)) > 1:
            return found.group(1)
    return None


def main():
    parser = benchmark_arguments(__doc__)
    parser.add_argument("--pairtool", help="the pairing tool (default: BUILD/bin/corvantis-pairtool)")
    parser.add_argument("--settle", type=float, default=10, help="seconds before memory is read")
    parser.add_argument("--measure", type=float, default=5, help="seconds of samples while streaming")
    parser.add_argument("--streams", type=int, default=10, help="streams in one run of the window")
    parser.add_argument("--stream-seconds", type=float, default=10, help="length of each of those streams")
    parser.add_argument("--skip-window", action="store_true", help="only the client and ffplay side by side")
    parser.add_argument("--before", help="another build of the client, streaming in the same rounds")
    parser.add_argument("--rounds", type=int, default=1, help="rounds of the stream part")
    args = parser.parse_args()
    args.client = client_program(args)
    args.pairtool = args.pairtool or os.path.join(args.build, "bin", "corvantis-pairtool")
    for path in (args.client, args.pairtool) + ((args.before,) if args.before else ()):
        if not os.access(path, os.X_OK):
            sys.exit(f"not built: {path}")

    work = tempfile.mkdtemp(prefix="stream-memory-")
    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display  # stream_view looks at $DISPLAY
    run = Run(args, work, display)
    samples = {}  # (stream, "client" | "before" | "ffplay"): MB of each round
    repeated = None
    try:
        clips = {}
        for width, height, fps in FORMATS:
            clips[(width, height, fps)] = os.path.join(work, f"clip-{width}x{height}-{fps}.h264")
            make_clip(clips[(width, height, fps)], width, height, fps)
        programs = [("client", args.client)] + ([("before", args.before)] if args.before else [])
        for number in range(args.rounds):
            # With two builds, each goes first every other round.
            ordered = programs if number % 2 == 0 else list(reversed(programs))
            for (width, height, fps), clip in clips.items():
                label = f"{width}x{height}@{fps}"
                for role, program in ordered:
                    figure = run.client_streaming(program, clip, width, height, fps,
                                                  f"stream-{width}x{height}-{role}-{number}")
                    samples.setdefault((label, role), []).append(figure)
                samples.setdefault((label, "ffplay"), []).append(run.ffplay(clip, width, height))
        if not args.skip_window:
            repeated = run.repeated_streams(clips[FORMATS[0]], *FORMATS[0])
    except Failed as failure:
        sys.exit(f"{failure} (logs in {work})")
    finally:
        stop(xvfb)
    shutil.rmtree(work, ignore_errors=True)

    print(f"RSS while streaming (median over {args.measure:g} s after {args.settle:g} s), MB"
          + (f", {args.rounds} rounds; ratios of the rounds' medians" if args.rounds > 1 else ""))
    print()
    roles = ["client"] + (["before"] if args.before else [])
    print("| stream | " + " | ".join(f"{role} | {role} ratio" for role in roles) + " | ffplay |")
    print("|---|" + "---|---|" * len(roles) + "---|")
    for width, height, fps in FORMATS:
        label = f"{width}x{height}@{fps}"
        ffplay_mb = statistics.median(samples[(label, "ffplay")])
        cells = []
        for role in roles:
            figures = samples[(label, role)]
            cells.append(", ".join(f"{mb:.0f}" for mb in figures))
            cells.append(f"{statistics.median(figures) / ffplay_mb:.2f}")
        ffplay_cell = ", ".join(f"{mb:.0f}" for mb in samples[(label, "ffplay")])
        print(f"| {label} | " + " | ".join(cells) + f" | {ffplay_cell} |")
    if repeated:
        print()
        print(f"Window RSS on the app page, {args.streams} streams of {args.stream_seconds:g} s "
              f"({FORMATS[0][0]}x{FORMATS[0][1]}@{FORMATS[0][2]}), MB")
        print()
        print("| before any stream | after 1 | after " + str(args.streams) + " | after " + str(args.streams) +
              " / after 1 |")
        print("|---|---|---|---|")
        print(f"| {repeated[0]:.0f} | {repeated[1]:.0f} | {repeated[-1]:.0f} | {repeated[-1] / repeated[1]:.2f} |")
        print()
        print("After each stream: " + ", ".join(f"{mb:.0f}" for mb in repeated[1:]))


if __name__ == "__main__":
    main()
