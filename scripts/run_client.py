#!/usr/bin/env python3
"""What scripts/run-client.sh runs once the client is built: one local test
host on loopback that streams a still test picture and two tones, the client
paired with it by PIN, its apps listed, then its Desktop streamed.

With --headless (on the private X display run-client.sh gives it) the stream
runs without a person: the script waits for the stream window, grabs it and
compares it with the host's picture, records the sound through SDL's "disk"
driver and finds its tones, types a key and sees it reach the host, ends the
stream with Ctrl+Alt+Shift+Q and reports what it saw. Exits 0 only when all
of that happened. Without --headless the stream opens on $DISPLAY with sound
on the speakers, and the user ends it."""

import argparse
import math
import os
import signal
import subprocess
import sys
import time

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "support", "python"))

import stream_view  # noqa: E402
import testhost_process  # noqa: E402

APP = "Desktop"
STREAM_OPTIONS = ["--resolution", f"{stream_view.STREAM_WIDTH}x{stream_view.STREAM_HEIGHT}", "--fps", "30",
                  "--display-mode", "windowed", "--video-decoder", "software", "--no-vsync", "--absolute-mouse",
                  "--quit-after"]
# The host's tones: 440 Hz on the left, a fifth up on the right.
TONES = [440, 660]
# Below this the grab is not the host's picture (a blank or torn window
# scores far lower; the host's encoding costs a few dB at most).
PICTURE_DB = 30
KEY_A = 0x8041  # the "a" key as the host decodes it
# How long each step of the headless stream may take; reached only when
# something is wrong.
STEP_LIMIT_S = 60
# Pause between two looks at the screen or the sound capture.
LOOK_INTERVAL_S = 0.1


class Failed(Exception):
    pass


def client_env(home):
    """The client's settings, cache and data under `home`, not in the user's
    own, and every request beyond the named host switched off."""
    env = dict(os.environ, HOME=home, CORVANTIS_LOCAL_ONLY="1")
    for key, folder in (("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"), ("XDG_DATA_HOME", "data"),
                        ("XDG_RUNTIME_DIR", "runtime")):
        env[key] = os.path.join(home, folder)
        os.makedirs(env[key], mode=0o700, exist_ok=True)
    os.chmod(home, 0o700)
    os.chmod(env["XDG_RUNTIME_DIR"], 0o700)
    return env


def until(check, what):
    """Looks until check() gives something true and returns it; `what` (a
    text, or a function giving one) names it when it never does."""
    deadline = time.monotonic() + STEP_LIMIT_S
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        time.sleep(LOOK_INTERVAL_S)
    raise Failed(f"{what() if callable(what) else what} did not happen within {STEP_LIMIT_S} s")


def end(client):
    if client.poll() is None:
        client.terminate()
        try:
            client.wait(10)
        except subprocess.TimeoutExpired:
            client.kill()
            client.wait()


def decibels(rms):
    return f"{20 * math.log10(rms):.1f} dBFS" if rms > 0 else "silence"


def stream_headless(args, host, env, picture):
    shown = os.path.join(args.run_dir, "stream-window.png")
    capture = os.path.join(args.run_dir, "stream-audio.raw")
    recording = os.path.join(args.run_dir, "stream-audio.wav")
    for stale in (shown, capture, recording):
        if os.path.exists(stale):
            os.remove(stale)
    log_path = os.path.join(args.run_dir, "stream.log")
    print(f"$ corvantis stream {host.address} {APP} {' '.join(STREAM_OPTIONS)}", flush=True)
    print(f"  (headless: on the virtual display {os.environ.get('DISPLAY')}, sound recorded by SDL's disk driver)",
          flush=True)
    with open(log_path, "w", encoding="utf-8") as log:
        client = subprocess.Popen(
            [args.client, "stream", host.address, APP, *STREAM_OPTIONS],
            env=dict(env, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=capture), stdin=subprocess.DEVNULL,
            stdout=log, stderr=log)
    try:
        def ended():
            return client.poll() is not None

        if not host.wait_for(lambda e: e.get("event") == "key_frame_requested", STEP_LIMIT_S, give_up=ended):
            raise Failed("the stream did not start" + (f": the client ended with {client.returncode}"
                                                       if ended() else f" within {STEP_LIMIT_S} s"))

        def still_streaming():
            if ended():
                raise Failed(f"the client ended with {client.returncode} during the stream")

        # The window is looked up each time: the client may replace it while
        # the stream starts.
        scores = []

        def picture_shown():
            still_streaming()
            window = stream_view.stream_window()
            scores.append(stream_view.picture_score(window, picture, shown) if window else 0)
            return scores[-1] > PICTURE_DB

        def tones_heard():
            still_streaming()
            tones = stream_view.stereo_tones(capture)
            return tones if tones and [peak for peak, _ in tones] == TONES else None

        until(picture_shown, lambda: f"the host's picture in the stream window (best {max(scores):.1f} dB)")
        tones = until(tones_heard, "the host's 440 Hz and 660 Hz tones in the sound")

        until(lambda: (window := stream_view.stream_window()) and stream_view.focus(window),
              "the stream window's focus")
        subprocess.run(["xdotool", "key", "a"], check=True, timeout=30)
        if not host.wait_for(lambda e: e.get("event") == "input" and e.get("kind") == "key_up" and
                             e.get("key_code") == KEY_A, STEP_LIMIT_S):
            raise Failed("the key typed into the stream window did not reach the host")

        subprocess.run(["xdotool", "key", "ctrl+alt+shift+q"], check=True, timeout=30)
        try:
            status = client.wait(STEP_LIMIT_S)
        except subprocess.TimeoutExpired:
            raise Failed("the quit combination did not end the stream") from None
        if status != 0:
            raise Failed(f"the client exited {status} after the quit combination")
        if not host.wait_for(lambda e: e.get("event") == "request" and e.get("path") == "/cancel", STEP_LIMIT_S):
            raise Failed(f"the host was not asked to quit {APP} after the stream")
    except Failed as failure:
        print(f"The stream failed: {failure}. The client's log: {log_path}", file=sys.stderr)
        return 1
    finally:
        end(client)

    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "f32le", "-ar", "48000", "-ac", "2",
                    "-i", capture, recording], check=True, timeout=60)
    os.remove(capture)
    (left_hz, left_rms), (right_hz, right_rms) = tones
    print(f"The stream of {APP}, as the client showed and played it:")
    print(f"  picture: the stream window shows the host's picture at {scores[-1]:.1f} dB PSNR")
    print(f"           screenshot {shown}")
    print(f"           host's picture {picture}")
    print(f"  sound:   {left_hz:.0f} Hz on the left at {decibels(left_rms)}, "
          f"{right_hz:.0f} Hz on the right at {decibels(right_rms)}")
    print(f"           recording {recording}")
    print("  keys:    \"a\" typed into the stream window reached the host")
    print(f"  end:     Ctrl+Alt+Shift+Q ended the stream, the client exited 0 and the host quit {APP}")
    return 0


def stream_on_display(args, host, env):
    log_path = os.path.join(args.run_dir, "stream.log")
    print(f"$ corvantis stream {host.address} {APP} {' '.join(STREAM_OPTIONS)}")
    print(f"Streaming {APP} in a window on {os.environ.get('DISPLAY')}: the host's test picture, 440 Hz on the "
          "left speaker and 660 Hz on the right. End it with Ctrl+Alt+Shift+Q.", flush=True)
    with open(log_path, "w", encoding="utf-8") as log:
        client = subprocess.Popen([args.client, "stream", host.address, APP, *STREAM_OPTIONS], env=env,
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=log)
    try:
        status = client.wait()
    finally:
        # On Ctrl-C, which reached the client too, or SIGTERM.
        end(client)
    print(f"The stream ended; the client exited {status}." + (f" Its log: {log_path}" if status else ""))
    return status


def stop_on_sigterm(signum, frame):
    raise SystemExit(128 + signum)


def main():
    # Ends the client and the host on the way out, as Ctrl-C does.
    signal.signal(signal.SIGTERM, stop_on_sigterm)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0], allow_abbrev=False)
    parser.add_argument("--headless", action="store_true")
    parser.add_argument("--run-dir", required=True)
    parser.add_argument("--client", required=True)
    parser.add_argument("--pairtool", required=True)
    parser.add_argument("--pin", default="4321")
    args, list_options = parser.parse_known_args()
    os.makedirs(args.run_dir, exist_ok=True)
    env = client_env(os.path.join(args.run_dir, "client"))

    picture = os.path.join(args.run_dir, "host-picture.png")
    stream_view.make_host_picture(picture)
    print(f"Starting a local test host on 127.0.0.1 (PIN {args.pin})...", flush=True)
    host = testhost_process.TestHost(os.path.join(args.run_dir, "testhost"), pin=args.pin,
                                     stream={"video_source": picture, "video_replay_frames": 10},
                                     log=os.path.join(args.run_dir, "testhost.log"))
    try:
        print(f"Pairing with {host.address}...", flush=True)
        paired = subprocess.run([args.pairtool, host.address, args.pin], env=env, stdin=subprocess.DEVNULL,
                                capture_output=True, text=True, timeout=120)
        if paired.returncode != 0:
            print(f"Pairing failed ({paired.returncode}): {paired.stderr.strip()}", file=sys.stderr)
            return 1
        print(paired.stdout.strip())

        print(f"$ corvantis list {host.address} {' '.join(list_options)}".rstrip(), flush=True)
        listed = subprocess.run([args.client, "list", host.address, *list_options], stdin=subprocess.DEVNULL,
                                env=dict(env, QT_QPA_PLATFORM="offscreen", SDL_VIDEODRIVER="offscreen"),
                                stdout=sys.stdout, stderr=subprocess.PIPE, text=True, timeout=120)
        if listed.returncode != 0:
            print(listed.stderr, end="", file=sys.stderr)
            return listed.returncode

        stream_env = dict(env, QT_QPA_PLATFORM="xcb", SDL_VIDEODRIVER="x11")
        if args.headless:
            return stream_headless(args, host, stream_env, picture)
        return stream_on_display(args, host, stream_env)
    finally:
        host.stop()


if __name__ == "__main__":
    try:
        sys.exit(main())
    except KeyboardInterrupt:
        sys.exit(130)
