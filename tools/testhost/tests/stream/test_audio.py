"""Audio packets: RTP fields, the 4+2 parity checked with zfec, AES-CBC
payloads, and constant-size Opus from libopus."""

import struct

import pytest
import zfec
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

from testhost.stream import audio, opus


def _frames(n, size=40):
    return [bytes([i]) * size for i in range(n)]


def _parse(d):
    flags, pt, seq, ts, ssrc = struct.unpack_from(">BBHII", d)
    return flags, pt, seq, ts, ssrc


def test_data_and_parity_packets_of_two_blocks():
    p = audio.AudioPacketizer(packet_ms=5, ssrc=0x1234)
    out = [d for f in _frames(8) for d in p.packetize(f)]
    assert len(out) == 12
    data = [d for d in out if d[1] == 97]
    parity = [d for d in out if d[1] == 127]
    assert [_parse(d)[2] for d in data] == list(range(8))
    assert [_parse(d)[3] for d in data] == [5 * i for i in range(8)]
    assert all(_parse(d)[0] == 0x80 and _parse(d)[4] == 0x1234 for d in out)
    # each block's parity follows its fourth packet
    assert [d[1] for d in out[:6]] == [97, 97, 97, 97, 127, 127]
    for block, pair in enumerate((parity[0:2], parity[2:4])):
        for index, d in enumerate(pair):
            shard, dpt, base_seq, base_ts, ssrc = struct.unpack_from(">BBHII", d, 12)
            assert (shard, dpt, base_seq, base_ts, ssrc) == (index, 97, 4 * block, 20 * block, 0x1234)
        payloads = [d[12:] for d in data[4 * block:4 * block + 4]]
        blocks = [payloads[1], payloads[3], pair[0][24:], pair[1][24:]]
        rebuilt = zfec.Decoder(4, 6).decode(blocks, [1, 3, 4, 5])
        assert [bytes(b) for b in rebuilt] == payloads


def test_encrypted_payloads_use_the_sequence_iv_and_parity_covers_ciphertext():
    key = bytes(range(16, 32))
    p = audio.AudioPacketizer(packet_ms=10, key=key, iv_base=0xFFFFFFFE)
    out = [d for f in _frames(4, 30) for d in p.packetize(f)]
    data = [d for d in out if d[1] == 97]
    for seq, d in enumerate(data):
        iv = struct.pack(">I", (0xFFFFFFFE + seq) & 0xFFFFFFFF) + bytes(12)
        dec = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
        padded = dec.update(d[12:]) + dec.finalize()
        unpadder = padding.PKCS7(128).unpadder()
        assert unpadder.update(padded) + unpadder.finalize() == bytes([seq]) * 30
        assert len(d) == 12 + 32
    parity = [d for d in out if d[1] == 127]
    blocks = [data[0][12:], data[1][12:], parity[0][24:], parity[1][24:]]
    assert [bytes(b) for b in zfec.Decoder(4, 6).decode(blocks, [0, 1, 4, 5])] == [d[12:] for d in data]


def test_block_with_unequal_payloads_goes_without_parity():
    p = audio.AudioPacketizer(packet_ms=5)
    out = [d for f in (b"a" * 10, b"a" * 10, b"a" * 9, b"a" * 10) for d in p.packetize(f)]
    assert [d[1] for d in out] == [97] * 4


def test_old_hosts_get_no_parity_and_blocks_must_align():
    p = audio.AudioPacketizer(packet_ms=5, fec_enabled=False)
    assert all(d[1] == 97 for f in _frames(8) for d in p.packetize(f))
    with pytest.raises(ValueError):
        audio.AudioPacketizer(packet_ms=5, first_sequence=2)


@pytest.mark.parametrize("layout,frame_ms,bitrate", [
    (opus.STEREO, 5, 96000), (opus.STEREO, 10, 64000), (opus.OpusLayout(6, 4, 2, [0, 1, 4, 5, 2, 3]), 5, 256000)])
def test_opus_is_constant_size_and_decodes(layout, frame_ms, bitrate):
    enc = opus.OpusEncoder(layout, bitrate, frame_ms)
    tone = opus.ToneSource(layout.channels, enc.frame_samples)
    packets = [enc.encode(tone.next_frame()) for _ in range(40)]
    assert len({len(p) for p in packets}) == 1
    dec = opus.OpusDecoder(layout)
    pcm = dec.decode(packets[-1])
    assert pcm.shape == (enc.frame_samples, layout.channels)
    assert abs(pcm.astype(int)).max() > 1000      # the tone is there


def test_surround_params_digit_form():
    assert opus.OpusLayout(6, 4, 2, [0, 1, 4, 2, 3, 5]).surround_params() == "642014235"


def test_file_source_loops_and_matches_the_layout(tmp_path):
    import subprocess
    path = tmp_path / "tone.wav"
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "sine=frequency=1000:duration=0.05:sample_rate=44100", str(path)], check=True, timeout=60)
    src = opus.FileSource(str(path), 2, 240)
    frames = [src.next_frame() for _ in range(30)]      # 150 ms from a 50 ms file
    assert all(f.shape == (240, 2) for f in frames)
    assert abs(frames[-1].astype(int)).max() > 1000
    with pytest.raises(ValueError):
        opus.FileSource(str(path), 3, 240)
