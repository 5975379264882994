"""Measures how much video the test host sustains on loopback.

Not a test (it takes seconds and depends on the machine): run it by hand,
  /usr/bin/python3 tools/testhost/tests/stream/loadcheck.py --seconds 10
and it prints the frame rate and bitrate a client received."""

import argparse
import os
import socket
import struct
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.dirname(os.path.dirname(HERE)), HERE]

import streamclient as sc  # noqa: E402
from testhost.stream.session import StreamHost, StreamOptions  # noqa: E402


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--width", type=int, default=1920)
    ap.add_argument("--height", type=int, default=1080)
    ap.add_argument("--fps", type=int, default=60)
    ap.add_argument("--bitrate", type=int, default=20000, help="kbps")
    ap.add_argument("--codec", choices=["h264", "hevc"], default="h264")
    ap.add_argument("--encrypt", action="store_true", help="encrypt video (AES-GCM)")
    ap.add_argument("--fec", type=int, default=20)
    ap.add_argument("--replay", type=int, default=0, help="replay an encoded loop of this many pictures")
    args = ap.parse_args()

    key = bytes(range(16))
    host = StreamHost(StreamOptions(key=key, fec_percentage=args.fec, send_audio=False,
                                    video_replay_frames=args.replay)).start()
    try:
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        client.request("DESCRIBE", "rtsp://127.0.0.1")
        video = client.request("SETUP", "streamid=video/0/0")
        client.session = video["headers"]["session"].split(";")[0]
        offer = sc.sdp_offer(width=args.width, height=args.height, fps=args.fps, bitrate=args.bitrate,
                             packet_size=1392, bitstream_format=1 if args.codec == "hevc" else 0,
                             encryption_enabled=0x2 if args.encrypt else 0,
                             extra=[("x-cv-video.fecPercentage", args.fec)])
        client.request("ANNOUNCE", "streamid=control/13/0", [("Content-type", "application/sdp")], offer)
        client.request("PLAY", "/")
        sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 16 << 20)
        sock.bind(("127.0.0.1", 0))
        sock.settimeout(0.5)
        token = video["headers"].get("x-ss-ping-payload", "")
        sock.sendto(token.encode() + struct.pack(">I", 1), ("127.0.0.1", sc.server_port(video)))
        counts = {"bytes": 0, "packets": 0, "frames": set()}
        stop = threading.Event()

        def receive():
            while not stop.is_set():
                try:
                    data = sock.recv(4096)
                except socket.timeout:
                    continue
                counts["bytes"] += len(data)
                counts["packets"] += 1
                if not args.encrypt:
                    counts["frames"].add(struct.unpack_from("<I", data, 20)[0])

        t = threading.Thread(target=receive)
        t.start()
        host.events.wait_event("video_start", 60)
        host.events.wait_event("video_key_frame", 60)
        b0, p0, f0, start = counts["bytes"], counts["packets"], host.frames_sent, time.monotonic()
        time.sleep(args.seconds)
        elapsed = time.monotonic() - start
        b1, p1, f1 = counts["bytes"], counts["packets"], host.frames_sent
        stop.set()
        t.join()
    finally:
        host.stop()
    print(f"{args.width}x{args.height}@{args.fps} {args.codec} target {args.bitrate} kbps, FEC {args.fec}%, "
          f"{'encrypted' if args.encrypt else 'plain'}{', replayed' if args.replay else ''}: "
          f"{(f1 - f0) / elapsed:.1f} frames/s sent, {(b1 - b0) * 8 / elapsed / 1e6:.2f} Mbit/s and "
          f"{(p1 - p0) / elapsed:.0f} packets/s received")


if __name__ == "__main__":
    main()
