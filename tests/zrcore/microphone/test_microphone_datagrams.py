"""Microphone datagrams as the local test host reads them: sent by the
client's microphone stream to a loopback socket, decrypted with the
negotiated key by the test host's own code and compared with the Opus
packets that went in."""

import json
import math
import os
import socket
import subprocess

import numpy as np
import pytest

from testhost.stream.inputs import decode_microphone_datagram
from testhost.stream.opus import SAMPLE_RATE, OpusDecoder, OpusEncoder, OpusLayout

TOOL = os.environ.get("MIC_TOOL")
KEY = bytes.fromhex("f0e1d2c3b4a5968778695a4b3c2d1e0f")
IV_BASE = 0x7FFFFFF0
IV = IV_BASE.to_bytes(4, "big") + bytes(12)
MONO = OpusLayout(1, 1, 0, [0])


def run(script, encrypted):
    if not TOOL:
        pytest.skip("MIC_TOOL is not set (run through ctest)")
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as host:
        host.bind(("127.0.0.1", 0))
        host.settimeout(10)
        proc = subprocess.run([TOOL, str(host.getsockname()[1]), KEY.hex(), IV.hex(), "1" if encrypted else "0"],
                              input="\n".join(script) + "\n", text=True, capture_output=True, timeout=60)
        assert proc.returncode == 0, proc.stderr
        items = [json.loads(line) for line in proc.stdout.splitlines()]
        results = [i["result"] for i in items if "result" in i]
        logs = [i["log"] for i in items if "log" in i]
        sent = sum(1 for r in results[1:] if r > 0)
        datagrams = [host.recv(2048) for _ in range(sent)]
    return results, logs, datagrams


def opus_packets(count, frame_ms=10):
    encoder = OpusEncoder(MONO, 32000, frame_ms)
    samples = SAMPLE_RATE * frame_ms // 1000
    out = []
    for i in range(count):
        t = (i * samples + np.arange(samples)) / SAMPLE_RATE
        out.append(encoder.encode((np.sin(2 * math.pi * 1000 * t) * 8000).astype(np.int16).reshape(-1, 1)))
    return out


@pytest.mark.parametrize("encrypted", [True, False])
def test_datagrams_decode_to_the_opus_packets_sent(encrypted):
    packets = opus_packets(50)
    script = ["init", "init"] + [f"send {p.hex()}" for p in packets]
    results, _, datagrams = run(script, encrypted)
    assert results[:2] == [0, 0], "a second open keeps the stream as it is"
    decoded = [decode_microphone_datagram(d, KEY if encrypted else None, IV_BASE) for d in datagrams]
    assert [d["opus"] for d in decoded] == packets
    assert [d["sequence"] for d in decoded] == list(range(len(packets)))
    assert all(d["marker"] == 0 and d["payload_type"] == 0x61 and d["ssrc"] == 0x12345678 for d in decoded)
    stamps = [d["timestamp_ms"] for d in decoded]
    assert stamps == sorted(stamps)
    assert results[2:] == [len(d) for d in datagrams]
    decoder = OpusDecoder(MONO)
    assert all(len(decoder.decode(d["opus"])) == 480 for d in decoded)


def test_size_limits_clear_and_encrypted():
    big = bytes(range(256)) * 6
    cases_clear = ["init", f"send {big[:1388].hex()}", f"send {big[:1389].hex()}", "send "]
    results, logs, datagrams = run(cases_clear, False)
    assert results == [0, 1400, -1, -1]
    assert "MIC: Input data too large (1389)\n" in logs
    assert decode_microphone_datagram(datagrams[0])["opus"] == big[:1388]

    cases_encrypted = ["init", f"send {big[:1388].hex()}", f"send {big[:1375].hex()}", f"send {big[:16].hex()}"]
    results, logs, datagrams = run(cases_encrypted, True)
    assert results == [0, -1, 1388, 44]
    assert "MIC: Encrypted packet too large (1404 > 1400)\n" in logs
    # The refused packet used no sequence number.
    decoded = [decode_microphone_datagram(d, KEY, IV_BASE) for d in datagrams]
    assert [d["sequence"] for d in decoded] == [0, 1]
    assert [d["opus"] for d in decoded] == [big[:1375], big[:16]]


def test_send_without_an_open_stream_and_after_stop():
    results, _, _ = run(["send 00", "init", "stop", "send 00", "stop"], True)
    assert results == [-1, 0, 0, -1, 0]
