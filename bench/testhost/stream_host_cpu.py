#!/usr/bin/env python3
"""CPU the local test host spends on one stream, beside another tree's test
host (--before, say main's tools/testhost) in alternating rounds.

Each run starts tests/support/zrcore/streamhost_runner.py (the streaming side
as the client tests start it), plays the client on loopback with the test
host's own test client (tools/testhost/tests/stream/streamclient.py: RTSP
handshake, ENet control, pings), drains video and audio for --seconds, closes
the runner's input and reads its CPU time from wait4. Printed per case: the
median CPU seconds and the video bytes received (a faster host sends more
pictures in the same time when it was behind).

    taskset -c 4-5 /usr/bin/python3 bench/testhost/stream_host_cpu.py [--before TREE] [--rounds 3]

Cases: live H.264 1280x720 at 60 fps in BT.709 (the stand-in's default, as
the input tests stream it) for 3 and 8 s, and an encrypted 30-picture replay
loop for 8 s.
"""

import argparse
import json
import os
import select
import statistics
import subprocess
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TREE, "tools/testhost/tests/stream"))
import streamclient as sc  # noqa: E402

KEY = "000102030405060708090a0b0c0d0e0f"
BT709 = {"extra": [("x-nv-video[0].encoderCscMode", 2)]}
CASES = [
    ("live 720p60 BT.709, 3 s", 3, {}, BT709),
    ("live 720p60 BT.709, 8 s", 8, {}, BT709),
    ("replay loop, encrypted, 8 s", 8, {"video_replay_frames": 30, "key": KEY}, {"encryption_enabled": 0xF}),
]


def run(tree, seconds, options, offer):
    env = dict(os.environ, PYTHONPATH=os.path.join(tree, "tools/testhost"), PYTHONDONTWRITEBYTECODE="1")
    host = subprocess.Popen(["/usr/bin/python3", os.path.join(tree, "tests/support/zrcore/streamhost_runner.py"),
                             json.dumps(options)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=env, text=True)
    ready = {}
    while ready.get("event") != "ready":
        ready = json.loads(host.stdout.readline())
    threading.Thread(target=lambda: [None for _ in host.stdout], daemon=True).start()
    rtsp = sc.RtspClient("127.0.0.1", ready["rtsp_port"])
    sc.handshake(type("Host", (), {"rtsp_port": ready["rtsp_port"]}), rtsp,
                 sc.sdp_offer(width=1280, height=720, fps=60, bitrate=10000, **offer))
    control = sc.ControlClient("127.0.0.1", ready["control_port"], bytes.fromhex(options.get("key", "00" * 16)),
                               encrypted=bool(offer.get("encryption_enabled")))
    video = sc.pinged_socket(ready["video_port"], ready["video_token"])
    audio = sc.pinged_socket(ready["audio_port"], ready["audio_token"])
    received = 0
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        control.host.service(0)
        readable, _, _ = select.select([video, audio], [], [], 0.05)
        for sock in readable:
            data = sock.recv(4096)
            received += len(data) if sock is video else 0
    host.stdin.close()
    _, _, usage = os.wait4(host.pid, 0)
    control.close()
    return usage.ru_utime + usage.ru_stime, received


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--before", metavar="TREE", help="another source tree whose test host runs in the same rounds")
    parser.add_argument("--rounds", type=int, default=3)
    args = parser.parse_args()
    trees = [("before", os.path.abspath(args.before))] if args.before else []
    trees.append(("this", TREE))
    for name, seconds, options, offer in CASES:
        results = {label: [] for label, _ in trees}
        for _ in range(args.rounds):
            for label, tree in trees:
                results[label].append(run(tree, seconds, options, offer))
        line = [name + ":"]
        for label, runs in results.items():
            cpu = statistics.median(r[0] for r in runs)
            megabytes = statistics.median(r[1] for r in runs) / 1e6
            line.append(f"{label} {cpu:.2f} s CPU ({megabytes:.1f} MB video)")
        if args.before:
            line.append(f"this/before {statistics.median(r[0] for r in results['this']) / statistics.median(r[0] for r in results['before']):.2f}")
        print("  ".join(line), flush=True)


if __name__ == "__main__":
    main()
