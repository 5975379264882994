"""Real H.264, HEVC (Main and Main10) and AV1 streams made by ffmpeg,
packetized with FEC by the local test host's packetizer, sent through its
seeded fault injector to the client's video stream on loopback. Every frame
the client hands out must decode to the same picture as the source frame
(ffmpeg -f framemd5); frames beyond repair are dropped and answered with an
IDR request or an invalidation range; the packet counters match the losses.
"""

import json
import os
import socket
import subprocess
from pathlib import Path

import pytest

from testhost.stream.faults import FaultInjector, StreamFaults
from testhost.stream.version import HostVersion
from testhost.stream.video import VideoPacketizer, open_envelope, parse_video_packet
from videobitstream import annexb_access_units, av1_temporal_units

RECEIVER = os.environ.get("VIDEO_RECEIVER")
PACKET_SIZE = 256  # small packets: tiny frames still span several packets and blocks
FRAMES = 24
KEY_INTERVAL = 8
WIDTH, HEIGHT = 128, 72

ENCODERS = {
    "h264": ["-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-bf", "0",
             "-x264-params", "scenecut=0", "-bsf:v", "filter_units=remove_types=6,h264_metadata=aud=insert",
             "-f", "h264"],
    "hevc": ["-c:v", "libx265", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
             "-x265-params", "bframes=0:scenecut=0:info=0:log-level=error",
             "-bsf:v", "filter_units=remove_types=39,hevc_metadata=aud=insert", "-f", "hevc"],
    "hevc10": ["-c:v", "libx265", "-preset", "ultrafast", "-pix_fmt", "yuv420p10le", "-profile:v", "main10",
               "-x265-params", "bframes=0:scenecut=0:info=0:log-level=error",
               "-bsf:v", "filter_units=remove_types=39,hevc_metadata=aud=insert", "-f", "hevc"],
    "av1": ["-c:v", "libaom-av1", "-cpu-used", "8", "-usage", "realtime", "-lag-in-frames", "0",
            "-pix_fmt", "yuv420p", "-f", "obu"],
}
DEMUXER = {"h264": "h264", "hevc": "hevc", "hevc10": "hevc", "av1": "obu"}

pytestmark = pytest.mark.skipif(not RECEIVER, reason="VIDEO_RECEIVER (the receiver tool) not given")


# ---- source streams -----------------------------------------------------

def encode(codec: str, directory: Path) -> Path:
    out = directory / f"source.{codec}"
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi",
                    "-i", f"testsrc2=size={WIDTH}x{HEIGHT}:rate=30", "-frames:v", str(FRAMES),
                    "-g", str(KEY_INTERVAL), "-b:v", "300k"] + ENCODERS[codec] + [str(out)],
                   check=True)
    return out


def key_flags(path: Path, codec: str) -> list:
    out = subprocess.run(["ffprobe", "-v", "error", "-f", DEMUXER[codec], "-show_entries", "packet=flags",
                          "-of", "csv=p=0", str(path)], check=True, capture_output=True, text=True).stdout
    return ["K" in line for line in out.split()]


def framemd5(path: Path, codec: str) -> list:
    out = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", DEMUXER[codec], "-i", str(path),
                          "-f", "framemd5", "-"], check=True, capture_output=True, text=True).stdout
    return [line.rsplit(",", 1)[1].strip() for line in out.splitlines() if line and not line.startswith("#")]


class Source:
    def __init__(self, codec: str, directory: Path):
        self.codec = codec
        self.path = encode(codec, directory)
        data = self.path.read_bytes()
        if codec == "av1":
            self.frames = av1_temporal_units(data)
        else:
            self.frames = annexb_access_units(data, codec != "h264")
        self.keys = key_flags(self.path, codec)
        assert len(self.frames) == len(self.keys) == FRAMES, (len(self.frames), len(self.keys))
        assert self.keys[0]
        self.md5 = framemd5(self.path, codec)
        assert len(self.md5) == FRAMES


@pytest.fixture(scope="module")
def sources(tmp_path_factory):
    directory = tmp_path_factory.mktemp("sources")
    return {codec: Source(codec, directory) for codec in ENCODERS}


# ---- one run --------------------------------------------------------------

VERSION = "7.1.431.-1"


def packetize(source: Source, fec: int, key: bytes = None, min_parity: int = 0):
    """[(frame number, [plain packets], [datagrams])] with frames numbered from 1."""
    packetizer = VideoPacketizer(HostVersion.parse(VERSION), PACKET_SIZE, fec_percentage=fec,
                                 min_parity=min_parity, key=key)
    frames = []
    for index, (bitstream, is_key) in enumerate(zip(source.frames, source.keys), start=1):
        datagrams = packetizer.packetize(index, bitstream, 2 if is_key else 1)
        packets = [open_envelope(key, d) for d in datagrams] if key else datagrams
        frames.append((index, packets, datagrams))
    return frames


def run_receiver(source: Source, frames, faults: StreamFaults, seed: int, tmp: Path, rfi=False, key=None):
    host = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    host.bind(("127.0.0.1", 0))
    host.settimeout(10)
    out = tmp / f"units.{source.codec}"
    args = [RECEIVER, source.codec, VERSION, str(PACKET_SIZE), str(host.getsockname()[1]), str(out)]
    if rfi:
        args.append("rfi")
    if key:
        args.append("key=" + key.hex())
    proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)
    try:
        assert proc.stdout.readline().strip() == "READY"
        _, client = host.recvfrom(64)  # the first ping tells where the client listens
        injector = FaultInjector(faults, seed, "video")
        survivors = []  # (frame, plain packet index) of every datagram sent, in order
        sent = 0
        for number, packets, datagrams in frames:
            # The first frame arrives whole, so that every loss after it has
            # a key frame to be measured against, and so does the last, which
            # ends the frame before it.
            if number in (1, len(frames)):
                fate = injector.flush(0.0) + [(0.0, d) for d in datagrams]
            else:
                fate = injector.apply(datagrams, 0.0)
            for _, datagram in fate:
                host.sendto(datagram, client)
                sent += len(datagram)
                survivors.append((number, datagrams.index(datagram) if datagram in datagrams else None))
        host.sendto(b"DONE", client)
        sent += 4
        stdout, stderr = proc.communicate(f"{sent}\n", timeout=60)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        host.close()
    assert proc.returncode == 0, stderr
    report = json.loads(stdout.strip().splitlines()[-1])
    report["log"] = stderr
    report["units"] = out
    report["sent"] = survivors
    return report


def block_layout(packets: list) -> list:
    """(block, data shards, parity shards, is parity) of each plain packet."""
    layout = []
    for p in packets:
        fields = parse_video_packet(p)
        d, pct = fields["data_shards"], fields["fec_percentage"]
        parity = (d * pct + 99) // 100
        layout.append((fields["block_index"], d, parity, fields["shard_index"] >= d))
    return layout


def expected_outcome(frames, survivors):
    """For a stream with loss only (arrival in order): which frames are
    complete, and the data packets rebuilt and given up per frame."""
    arrived = {}
    for number, index in survivors:
        arrived.setdefault(number, set()).add(index)
    complete, rebuilt, unrecovered, announced = {}, 0, 0, [0, 0]
    for number, packets, _ in frames:
        layout = block_layout(packets)
        got = arrived.get(number, set())
        ok = True
        for block in sorted({b for b, *_ in layout}):
            members = [i for i, entry in enumerate(layout) if entry[0] == block]
            d, parity = layout[members[0]][1], layout[members[0]][2]
            have = [i for i in members if i in got]
            if not have:
                ok = False
                continue
            announced[0] += d
            announced[1] += parity
            data_have = sum(1 for i in have if not layout[i][3])
            if len(have) >= d:
                rebuilt += d - data_have
            else:
                unrecovered += d - data_have
                ok = False
            if not ok:
                # Blocks after a lost one of the same frame are not begun.
                break
        complete[number] = ok
    return complete, rebuilt, unrecovered, announced


def delivered_model(source: Source, complete: dict) -> list:
    """A frame reaches the decoder when it is complete and is a key frame or
    its predecessor reached the decoder."""
    delivered, previous = [], False
    for number in range(1, FRAMES + 1):
        ok = complete[number] and (source.keys[number - 1] or previous)
        if ok:
            delivered.append(number)
        previous = ok
    return delivered


def check_pictures(source: Source, report):
    frames = report["frames"]
    assert frames, report["log"]
    decoded = framemd5(report["units"], source.codec) if frames else []
    assert len(decoded) == len(frames), report["log"]
    for got, number in zip(decoded, frames):
        assert got == source.md5[number - 1], f"frame {number} differs"


# ---- tests ------------------------------------------------------------------

@pytest.mark.parametrize("codec", list(ENCODERS))
def test_lossless_stream_is_byte_exact(sources, codec, tmp_path):
    source = sources[codec]
    frames = packetize(source, fec=20)
    report = run_receiver(source, frames, StreamFaults(), 1, tmp_path)
    assert report["frames"] == list(range(1, FRAMES + 1)), report["log"]
    check_pictures(source, report)
    assert report["idr_requests"] == 0 and report["invalidations"] == []
    assert report["counters"][2:] == [0, 0, 0, 0, 0]


@pytest.mark.parametrize("codec,loss,seed", [
    ("h264", 0.06, 3), ("hevc", 0.06, 4), ("hevc10", 0.06, 5), ("av1", 0.06, 6),
])
def test_loss_within_the_parity_is_repaired(sources, codec, loss, seed, tmp_path):
    """Enough parity per block (at least 3) for every loss the seed makes."""
    source = sources[codec]
    frames = packetize(source, fec=50, min_parity=3)
    report = run_receiver(source, frames, StreamFaults(loss=loss), seed, tmp_path)
    complete, rebuilt, unrecovered, announced = expected_outcome(frames, report["sent"])
    assert rebuilt > 0, "the seed lost nothing"
    assert all(complete.values()), "the seed lost more than the parity repairs; pick another"
    assert report["frames"] == list(range(1, FRAMES + 1)), report["log"]
    check_pictures(source, report)
    counters = report["counters"]
    assert counters[0:2] == announced
    assert counters[3] == rebuilt and counters[4] == 0
    assert report["idr_requests"] == 0 and report["invalidations"] == []


@pytest.mark.parametrize("codec,rfi", [("h264", False), ("hevc", True), ("hevc10", False), ("av1", True)])
def test_loss_beyond_the_parity_drops_frames_and_asks_for_repair(sources, codec, rfi, tmp_path):
    source = sources[codec]
    frames = packetize(source, fec=10)
    report = run_receiver(source, frames, StreamFaults(loss=0.12), 7, tmp_path, rfi=rfi)
    complete, rebuilt, unrecovered, announced = expected_outcome(frames, report["sent"])
    lost = [n for n, ok in complete.items() if not ok]
    assert lost, "the seed lost nothing beyond repair; pick another"

    assert report["frames"] == delivered_model(source, complete), report["log"]
    check_pictures(source, report)
    counters = report["counters"]
    assert counters[0:2] == announced
    assert counters[3] == rebuilt and counters[4] == unrecovered
    if rfi:
        # Each lost frame is covered by an invalidation range ending at or
        # after it, before the next frame the decoder gets.
        for number in lost:
            later = [n for n in report["frames"] if n > number] + [FRAMES + 1]
            assert any(number <= end < later[0] for end in report["invalidations"]), (number, report)
    else:
        assert report["invalidations"] == []
        assert report["idr_requests"] >= 1


@pytest.mark.parametrize("codec", ["h264", "av1"])
def test_reordering_and_duplicates_keep_the_delivered_frames_exact(sources, codec, tmp_path):
    source = sources[codec]
    frames = packetize(source, fec=50, min_parity=2)
    report = run_receiver(source, frames, StreamFaults(reorder=0.1, duplicate=0.1, loss=0.03), 9, tmp_path)
    assert report["frames"][0] == 1
    check_pictures(source, report)
    assert report["counters"][2] > 0, "no duplicate reached a pending block"


def test_encrypted_stream_is_decrypted(sources, tmp_path):
    source = sources["h264"]
    key = bytes(range(16))
    frames = packetize(source, fec=50, key=key, min_parity=3)
    report = run_receiver(source, frames, StreamFaults(loss=0.05), 11, tmp_path, key=key)
    assert report["frames"] == list(range(1, FRAMES + 1)), report["log"]
    check_pictures(source, report)
    assert report["counters"][6] == 0
