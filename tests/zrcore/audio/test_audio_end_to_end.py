"""Audio from the local test host's own packetizer (libopus in hard CBR,
zfec parity, AES-CBC) through the client's audio stream on a loopback
socket, with seeded loss: what reaches the renderer callbacks must be the
host's Opus packets in order, with the recoverable losses repaired, lost
markers where a block could not be repaired, and a 1 kHz tone once decoded."""

import itertools
import json
import math
import os
import random
import socket
import subprocess

import numpy as np
import pytest

from testhost.stream.audio import AudioPacketizer
from testhost.stream.opus import STEREO, SAMPLE_RATE, OpusDecoder, OpusEncoder

TOOL = os.environ.get("AUDIO_TOOL")
KEY = bytes.fromhex("00112233445566778899aabbccddeeff")
KEY_ID = 0x0A0B0C0D
IV = KEY_ID.to_bytes(4, "big") + bytes(12)
TONE_HZ = 1000.0


def sine_frames(count, frame_samples):
    frames = []
    for i in range(count):
        t = (i * frame_samples + np.arange(frame_samples)) / SAMPLE_RATE
        # A slowly changing level keeps every Opus packet distinct.
        level = 0.2 + 0.1 * math.sin(i / 7.0)
        mono = (np.sin(2 * math.pi * TONE_HZ * t) * level * 32767).astype(np.int16)
        frames.append(np.stack([mono, mono], axis=1))
    return frames


class ToolRun:
    def __init__(self, version, packet_ms, encrypted, direct):
        if not TOOL:
            pytest.skip("AUDIO_TOOL is not set (run through ctest)")
        self.proc = subprocess.Popen(
            [TOOL, version, str(packet_ms), KEY.hex(), IV.hex(), "1" if encrypted else "0", "1" if direct else "0"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.items = []
        while True:
            item = self._next()
            if "port" in item:
                self.port = item["port"]
                break

    def _next(self):
        line = self.proc.stdout.readline()
        assert line, "the audio tool ended early"
        item = json.loads(line)
        self.items.append(item)
        return item

    def wait_for_deliveries(self, count):
        while len(self.samples()) < count:
            self._next()

    def wait_for_sample(self, payload, count):
        seen = 0
        while seen < count:
            item = self._next()
            if item.get("sample") == payload.hex():
                seen += 1

    def finish(self):
        self.proc.stdin.close()
        rest = self.proc.stdout.read()
        self.items += [json.loads(line) for line in rest.splitlines()]
        assert self.proc.wait(timeout=30) == 0

    def samples(self):
        return [None if "lost" in i else bytes.fromhex(i["sample"]) for i in self.items
                if "sample" in i or "lost" in i]

    def logs(self):
        return [i["log"] for i in self.items if "log" in i]


def run_stream(packet_ms, encrypted, direct, seed, test_frames=400, version="7.1.431.0", patterns=None):
    frame_samples = SAMPLE_RATE * packet_ms // 1000
    encoder = OpusEncoder(STEREO, 96000, packet_ms)
    resync = 500 // packet_ms
    # The resync period, then the block that synchronizes, to a block boundary.
    warmup = (resync + 8 + 3) // 4 * 4
    frames = [encoder.encode(pcm) for pcm in sine_frames(warmup + test_frames, frame_samples)]
    sentinel = bytes([0xEE]) * len(frames[0])
    frames += [sentinel] * 4
    assert len({len(f) for f in frames}) == 1, "hard CBR keeps every packet of a block equally long"

    packetizer = AudioPacketizer(packet_ms, ssrc=0x5EED, key=KEY if encrypted else None, iv_base=KEY_ID)
    rng = random.Random(seed)
    blocks, expected, lost_blocks, repaired = [], [], 0, 0
    # The first packet after the resync only sets the block boundary to start
    # from; right after a whole block that is the parity of that block.
    first_delivered = resync if resync % 4 == 0 else (resync & ~3) + 4
    for base in range(0, len(frames), 4):
        block = []
        for frame in frames[base:base + 4]:
            block += packetizer.packetize(frame)
        assert len(block) == 6
        lost = set()
        if patterns is not None and warmup <= base < warmup + test_frames:
            lost = set(patterns[(base - warmup) // 4 % len(patterns)])
        elif warmup <= base < warmup + test_frames:
            roll = rng.random()
            if roll < 0.25:
                lost = set(rng.sample(range(6), rng.choice([1, 2])))
            elif roll < 0.35:
                lost = set(rng.sample(range(6), 3))
        blocks.append(([d for i, d in enumerate(block) if i not in lost], len(expected)))
        if base < first_delivered:
            continue
        if len(lost) <= 2:
            expected += frames[base:base + 4]
            repaired += len([i for i in lost if i < 4])
        else:
            lost_blocks += 1
            expected += [None if i in lost else frames[base + i] for i in range(4)]

    run = ToolRun(version, packet_ms, encrypted, direct)
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sock:
        for datagrams, delivered_before in blocks:
            # Stay well inside the client's 30-packet decode queue: a burst
            # beyond it is flushed on purpose.
            run.wait_for_deliveries(delivered_before - 12)
            for datagram in datagrams:
                sock.sendto(datagram, ("127.0.0.1", run.port))
    run.wait_for_sample(sentinel, 4)
    run.finish()
    return run, expected, lost_blocks, repaired, frames


def peak_frequency(samples):
    decoder = OpusDecoder(STEREO)
    pcm = np.concatenate([decoder.decode(s)[:, 0] for s in samples if s is not None and s[0] != 0xEE])
    spectrum = np.abs(np.fft.rfft(pcm.astype(np.float64) * np.hanning(len(pcm))))
    return np.argmax(spectrum) * SAMPLE_RATE / len(pcm)


@pytest.mark.parametrize("packet_ms,encrypted,direct,seed", [
    (5, True, False, 1),
    (10, False, True, 2),
    (5, False, True, 3),
])
def test_audio_repaired_in_order_and_plays_the_tone(packet_ms, encrypted, direct, seed):
    run, expected, lost_blocks, repaired, _ = run_stream(packet_ms, encrypted, direct, seed)
    assert repaired > 10 and lost_blocks > 2, "the seed must exercise both repair and give-up"
    assert run.samples() == expected
    logs = run.logs()
    assert sum("Unable to recover audio data block" in line for line in logs) == lost_blocks
    assert "Initial audio resync period: 500 milliseconds\n" in logs
    init = [i["init"] for i in run.items if "init" in i]
    assert init == [{"channels": 2, "samples_per_frame": 48 * packet_ms}]
    assert abs(peak_frequency(run.samples()) - TONE_HZ) < 20


def test_every_one_and_two_shard_loss_is_repaired():
    patterns = [c for n in (1, 2) for c in itertools.combinations(range(6), n)]
    run, expected, lost_blocks, repaired, _ = run_stream(5, True, True, 0, test_frames=4 * len(patterns),
                                                         patterns=patterns)
    # Data packets rebuilt: 4 single losses, 6 pairs of two, 8 pairs of one.
    assert lost_blocks == 0 and repaired == 4 + 6 * 2 + 8
    assert run.samples() == expected


def test_old_host_without_fec_plays_data_packets_only():
    # Hosts before 7.1.415 get FEC off; parity packets are ignored and the
    # lost packets simply never come.
    run, _, _, _, frames = run_stream(5, True, False, 4, test_frames=80, version="7.1.414.0")
    logs = run.logs()
    assert "Audio FEC has been disabled due to an incompatibility with your host's old software.\n" in logs
    samples = run.samples()
    assert None not in samples
    assert all(s in frames for s in samples)
    assert any("Network dropped audio data" in line for line in logs)
