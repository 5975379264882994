#!/usr/bin/python3
"""Makes the video clips of the decoder tests and benchmarks with the ffmpeg
command-line tool, once: a clip is made again only when it is missing or its
recipe (the ffmpeg arguments, the ffmpeg version) changed.

Usage: make_video_clips.py [--set tests|bench|all] [--jobs N] FOLDER
Prints the path of each clip. The clips are elementary streams as a host
sends them: H.264 and HEVC in Annex B, AV1 as low-overhead OBUs, no B-frames.

  tests: h264-720p.h264, h264-1080p.h264   libx264 (veryfast), 3 s at 30 fps
         hevc-720p.hevc, hevc-1080p.hevc   libx265 Main (ultrafast)
         hevc10-720p.hevc                  libx265 Main 10 (ultrafast)
         av1-720p.obu, av1-1080p.obu       libaom-av1 real-time (-cpu-used 8 -row-mt 1)
         a key frame every 30 pictures, FFmpeg's moving test picture
  bench: bench-{h264,hevc,av1}-1080p60.*   5 s at 60 fps, about 20 Mbit/s of
         a noisy test picture (so the bitrate is real), 4 slices (AV1: tile
         rows) per picture, one key frame
         bench-{h264,hevc}-2160p60.*       the same at 3840x2160, 2 s at about
         60 Mbit/s
"""

import argparse
import concurrent.futures
import hashlib
import os
import subprocess
import sys

# info=0: x265's SEI with its version and options runs to kilobytes and would push
# the key frame's first slice out of the frame's first packet, where a receiver
# looks for it (a host's encoder writes no such SEI).
X265_TESTS = "keyint=30:min-keyint=30:scenecut=0:bframes=0:open-gop=0:info=0:log-level=error"
X265_BENCH = "keyint=-1:scenecut=0:bframes=0:slices=4:vbv-maxrate=20000:vbv-bufsize=20000:info=0:log-level=error"


def _test_clip(codec, width, height):
    source = ["-f", "lavfi", "-i", f"testsrc2=size={width}x{height}:rate=30", "-frames:v", "90"]
    if codec == "h264":
        encode = ["-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "30", "-sc_threshold", "0",
                  "-pix_fmt", "yuv420p", "-f", "h264"]
    elif codec == "hevc":
        encode = ["-c:v", "libx265", "-preset", "ultrafast", "-profile:v", "main", "-pix_fmt", "yuv420p",
                  "-x265-params", X265_TESTS, "-f", "hevc"]
    elif codec == "hevc10":
        encode = ["-c:v", "libx265", "-preset", "ultrafast", "-profile:v", "main10", "-pix_fmt", "yuv420p10le",
                  "-x265-params", X265_TESTS, "-f", "hevc"]
    else:
        # The real-time mode, as a host's encoder runs: a fifth of the good
        # mode's time at its fastest, and the decoder tests compare with
        # ffmpeg's own decoding of the clip, not with a picture.
        encode = ["-c:v", "libaom-av1", "-usage", "realtime", "-cpu-used", "8", "-row-mt", "1", "-lag-in-frames",
                  "0", "-g", "30", "-crf", "32", "-b:v", "0", "-pix_fmt", "yuv420p", "-f", "obu"]
    return source + encode


def _bench_clip(codec, size="1920x1080", frames=300, mbits=20):
    source = ["-f", "lavfi", "-i", f"testsrc2=size={size}:rate=60,noise=alls=24:allf=t", "-frames:v", str(frames)]
    rate = ["-b:v", f"{mbits}M", "-maxrate", f"{mbits}M", "-bufsize", f"{mbits}M"]
    x265 = X265_BENCH.replace("20000", str(mbits * 1000))
    if codec == "h264":
        encode = ["-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "100000", "-sc_threshold", "0",
                  "-slices", "4", *rate, "-pix_fmt", "yuv420p", "-f", "h264"]
    elif codec == "hevc":
        encode = ["-c:v", "libx265", "-preset", "ultrafast", "-profile:v", "main", "-b:v", f"{mbits}M",
                  "-x265-params", x265, "-pix_fmt", "yuv420p", "-f", "hevc"]
    else:
        encode = ["-c:v", "libaom-av1", "-cpu-used", "8", "-row-mt", "1", "-lag-in-frames", "0", "-g", "100000",
                  "-tiles", "1x4", *rate, "-pix_fmt", "yuv420p", "-f", "obu"]
    return source + encode


CLIPS = {
    "tests": {
        "h264-720p.h264": _test_clip("h264", 1280, 720),
        "h264-1080p.h264": _test_clip("h264", 1920, 1080),
        "hevc-720p.hevc": _test_clip("hevc", 1280, 720),
        "hevc-1080p.hevc": _test_clip("hevc", 1920, 1080),
        "hevc10-720p.hevc": _test_clip("hevc10", 1280, 720),
        "av1-720p.obu": _test_clip("av1", 1280, 720),
        "av1-1080p.obu": _test_clip("av1", 1920, 1080),
    },
    "bench": {
        "bench-h264-1080p60.h264": _bench_clip("h264"),
        "bench-hevc-1080p60.hevc": _bench_clip("hevc"),
        "bench-av1-1080p60.obu": _bench_clip("av1"),
        "bench-h264-2160p60.h264": _bench_clip("h264", "3840x2160", 120, 60),
        "bench-hevc-2160p60.hevc": _bench_clip("hevc", "3840x2160", 120, 60),
    },
}


def _ffmpeg_version() -> str:
    out = subprocess.run(["ffmpeg", "-hide_banner", "-version"], capture_output=True, text=True, check=True)
    return out.stdout.splitlines()[0]


def _make(folder, name, args, version):
    path = os.path.join(folder, name)
    recipe = hashlib.sha256("\0".join([version, *args]).encode()).hexdigest()
    stamp = path + ".recipe"
    try:
        with open(stamp) as f:
            if f.read() == recipe and os.path.getsize(path) > 0:
                return path, False
    except OSError:
        pass
    partial = path + ".partial"
    result = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-nostdin", "-y", *args, partial],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"ffmpeg failed to make {name}: {result.stderr.strip()}")
    os.replace(partial, path)       # never a half-written clip under the real name
    with open(stamp, "w") as f:
        f.write(recipe)
    return path, True


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--set", choices=["tests", "bench", "all"], default="tests")
    parser.add_argument("--jobs", type=int, default=2, help="clips made at the same time (default 2)")
    parser.add_argument("folder")
    args = parser.parse_args(argv)
    os.makedirs(args.folder, exist_ok=True)
    wanted = {}
    for name in (("tests", "bench") if args.set == "all" else (args.set,)):
        wanted.update(CLIPS[name])
    version = _ffmpeg_version()
    with concurrent.futures.ThreadPoolExecutor(max(1, args.jobs)) as pool:
        jobs = {name: pool.submit(_make, args.folder, name, clip_args, version) for name, clip_args in wanted.items()}
        failed = False
        for name, job in jobs.items():
            try:
                path, made = job.result()
                print(f"{path}{' (made)' if made else ''}")
            except RuntimeError as exc:
                print(exc, file=sys.stderr)
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
