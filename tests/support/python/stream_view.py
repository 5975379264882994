"""What a stream shows and plays, read as a person meets it: the client's
stream window found on the X display of $DISPLAY by its title, grabbed off the
screen and compared with the host's picture, and SDL's "disk" audio capture
analysed for its tones. Used by the process tests and by the run command."""

import os
import re
import subprocess

import tone_levels

STREAM_WIDTH, STREAM_HEIGHT = 1280, 720


def make_host_picture(path, width=STREAM_WIDTH, height=STREAM_HEIGHT):
    """A still test picture for the host to stream. Mid-grey contrast: the host
    encodes limited range, which would cost saturated colours several dB."""
    subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    f"testsrc2=size={width}x{height},eq=contrast=0.3:saturation=0.3", "-frames:v", "1", path],
                   check=True, timeout=60)


def stream_window():
    """The X id of the stream window once it is viewable (SDL's titles end
    in " - Corvantis"), or None. xdotool's name search does not see SDL's
    titles, so the window tree is read instead."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True, timeout=30).stdout
    match = re.search(r'(0x[0-9a-f]+) ".* - Corvantis"', tree)
    if not match:
        return None
    info = subprocess.run(["xwininfo", "-id", match.group(1)], capture_output=True, text=True, timeout=30).stdout
    return match.group(1) if "IsViewable" in info else None


def focus(window):
    """Gives the window the keyboard focus; True once it has it."""
    if subprocess.run(["xdotool", "windowfocus", window], timeout=30).returncode != 0:
        return False
    focused = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True, timeout=30).stdout
    return focused.strip() == str(int(window, 16))


def grab(window, path):
    """Saves what the window shows on the screen as a picture; returns its
    (width, height), or None when the grab failed."""
    # xwininfo's absolute place: under a window manager xdotool's differs by the frame.
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, timeout=30).stdout
    fields = {}
    for key, pattern in (("X", "Absolute upper-left X"), ("Y", "Absolute upper-left Y"), ("WIDTH", "Width"),
                         ("HEIGHT", "Height")):
        found = re.search(pattern + r":\s+(-?\d+)", info)
        if not found:
            return None
        fields[key] = int(found.group(1))
    done = subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size",
                           f"{fields['WIDTH']}x{fields['HEIGHT']}", "-i",
                           f"{os.environ['DISPLAY']}+{fields['X']},{fields['Y']}", "-frames:v", "1", path],
                          timeout=60)
    return (fields["WIDTH"], fields["HEIGHT"]) if done.returncode == 0 else None


def psnr(shown, picture, size):
    """PSNR in dB of a grab of the given (width, height) against the picture,
    scaled to that size (the window manager may keep the window a little
    smaller than the stream, which is then scaled into it); 0 when not measured."""
    width, height = size
    report = subprocess.run(["ffmpeg", "-nostdin", "-hide_banner", "-i", shown, "-i", picture, "-lavfi",
                             f"[0:v]format=rgb24[a];[1:v]scale={width}:{height},format=rgb24[b];[a][b]psnr",
                             "-f", "null", "-"], capture_output=True, text=True, timeout=60).stderr
    average = re.search(r"average:([0-9.]+|inf)", report)
    if not average:
        return 0
    return 100 if average.group(1) == "inf" else float(average.group(1))


def picture_score(window, picture, shown):
    """Grabs the window into `shown` and scores it against the picture (psnr)."""
    size = grab(window, shown)
    return psnr(shown, picture, size) if size else 0


def silent_share(capture):
    """The share of exact silence (frames SDL's disk driver wrote where the
    client had queued nothing in time) in the span stereo_tones analyses; None
    until the capture holds that much."""
    if not os.path.exists(capture):
        return None
    levels = tone_levels.analyse(capture, 2, 0.5, 1)
    if levels["frames"] < tone_levels.RATE:
        return None
    return levels["silent_share"]


def latest_silent_share(capture):
    """silent_share over the capture's latest second instead (the stream may
    still be settling in the first); None until the capture holds that much."""
    if not os.path.exists(capture):
        return None
    return tone_levels.latest_silent_share(capture, 2, 0.5, 1)


def stereo_tones(capture):
    """Per stereo channel of an SDL disk-driver capture, the strongest
    frequency (to the nearest 10 Hz) and its RMS level, over a second after
    the first half second of sound; None until the capture holds that much."""
    if not os.path.exists(capture):
        return None
    levels = tone_levels.analyse(capture, 2, 0.5, 1)
    if levels["frames"] < tone_levels.RATE:
        return None
    return [(round(channel["peak_hz"], -1), channel["rms"]) for channel in levels["channels"]]
