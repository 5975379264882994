"""Video packetizer: headers, FEC blocks and parity as the client reads
them, the encrypted envelope, and real bitstreams decoded by FFmpeg."""

import random
import struct
import subprocess

import pytest

import streamclient as sc
from testhost.stream import video
from testhost.stream.version import HostVersion

V_NEW = HostVersion.parse("7.1.431.-1")


def _frame(size, seed=1):
    rng = random.Random(seed)
    return bytes(rng.randrange(256) for _ in range(size))


def _split(datagrams):
    """(data packets, parity packets) of each block, keyed by block number."""
    blocks = {}
    for d in datagrams:
        f = sc.video_fields(d)
        data, parity = blocks.setdefault(f["block"], ([], []))
        (data if f["shard"] < f["data"] else parity).append(d)
    return blocks


@pytest.mark.parametrize("version,header_len", [
    ("7.1.431.-1", 8), ("7.1.415.0", 8), ("7.1.400.0", 8), ("7.1.330.0", 12), ("7.1.300.0", 8),
    ("5.0.0.0", 8), ("4.0.0.0", 0), ("3.0.0.0", 0)])
def test_frame_header_length_follows_the_host_generation(version, header_len):
    p = video.VideoPacketizer(HostVersion.parse(version), 1024)
    packets = p.packetize(1, b"\x00\x00\x00\x01\x65" + bytes(100), video.FRAME_TYPE_KEY, latency=77)
    first = sc.video_fields(packets[0])["payload"]
    assert len(first) == header_len + 105
    if header_len:
        assert first[3] == video.FRAME_TYPE_KEY
        assert struct.unpack_from("<H", first, 1)[0] == 77
        assert struct.unpack_from("<H", first, 4)[0] == header_len + 105  # single packet: last payload


def test_packets_carry_contiguous_indices_flags_and_block_layout():
    p = video.VideoPacketizer(V_NEW, 1024, fec_percentage=20)
    size = 5000
    packets = p.packetize(1, _frame(size), video.FRAME_TYPE_KEY) + p.packetize(2, _frame(300), 1)
    fields = [sc.video_fields(d) for d in packets]
    assert [f["seq"] for f in fields] == list(range(len(fields)))       # one counter for data and parity
    data = [f for f in fields if f["shard"] < f["data"]]
    assert [f["index"] for f in data] == list(range(len(data)))         # parity does not count
    first_frame = [f for f in data if f["frame"] == 1]
    assert first_frame[0]["flags"] == video.FLAG_SOF | video.FLAG_PICDATA
    assert first_frame[-1]["flags"] == video.FLAG_EOF | video.FLAG_PICDATA
    assert all(f["flags"] == video.FLAG_PICDATA for f in first_frame[1:-1])
    assert len(packets[0]) == 1024 + 16                                  # full packets fill the shard
    parity = [f for f in fields if f["frame"] == 1 and f["shard"] >= f["data"]]
    assert len(parity) == (first_frame[0]["data"] * 20 + 99) // 100
    assert all(len(d) == 1040 for d in packets if sc.video_fields(d)["shard"] >= sc.video_fields(d)["data"])
    single = [f for f in fields if f["frame"] == 2]
    assert single[0]["flags"] == video.FLAG_SOF | video.FLAG_EOF | video.FLAG_PICDATA
    # minRequiredFecPackets style floor: raised percentage, the client's rounding
    p2 = video.VideoPacketizer(V_NEW, 1024, fec_percentage=20, min_parity=2)
    f2 = [sc.video_fields(d) for d in p2.packetize(1, _frame(100), 1)]
    assert len(f2) == 3 and (f2[0]["data"] * f2[0]["pct"] + 99) // 100 == 2


@pytest.mark.parametrize("lost", [[0], [3], [0, 4], [6, 1]])
def test_lost_data_packets_are_rebuilt_from_parity_the_way_the_client_does(lost):
    p = video.VideoPacketizer(V_NEW, 256, fec_percentage=40)
    datagrams = p.packetize(9, _frame(1600, seed=len(lost)), 1)
    fields = [sc.video_fields(d) for d in datagrams]
    d_count = fields[0]["data"]
    shard_size = 256 + 16
    shards = [d + bytes(shard_size - len(d)) for d in datagrams]
    present = [None if i in lost else s for i, s in enumerate(shards)]
    rebuilt = sc.recover(sc.cauchy(d_count, len(shards) - d_count), present)
    for index, packet in rebuilt.items():
        original = shards[index]
        # The client rewrites the RTP header, the frame index and the block
        # numbers; everything else must come back as sent.
        assert packet[16:20] == original[16:20]                   # stream packet index
        assert packet[24:26] == original[24:26]                   # flags, extra flags
        assert packet[32:] == original[32:]                       # payload
        flags = packet[24]
        if index == 0:
            assert flags & video.FLAG_SOF
        if index == d_count - 1:
            assert flags & video.FLAG_EOF
        assert flags & video.FLAG_PICDATA and not flags & 0xF8


def test_large_frames_use_several_blocks_on_multi_block_hosts_only():
    big = _frame(300 * 240, seed=5)          # 300 packets of 240 payload bytes
    multi = video.VideoPacketizer(V_NEW, 256, fec_percentage=20)
    fields = [sc.video_fields(d) for d in multi.packetize(1, big, 2)]
    blocks = sorted({f["block"] for f in fields})
    assert blocks == [0, 1]
    assert all(f["last_block"] == 1 for f in fields)
    for b in blocks:
        f = next(x for x in fields if x["block"] == b)
        assert f["data"] + (f["data"] * f["pct"] + 99) // 100 <= 255
        data = [x for x in fields if x["block"] == b and x["shard"] < x["data"]]
        assert data[0]["flags"] & video.FLAG_SOF and data[-1]["flags"] & video.FLAG_EOF
    old = video.VideoPacketizer(HostVersion.parse("7.1.415.0"), 256, fec_percentage=20)
    fields = [sc.video_fields(d) for d in old.packetize(1, big, 2)]
    assert {f["block"] for f in fields} == {0}
    f = fields[0]
    # Too large for one code word: the frame goes without parity.
    assert f["data"] == 301 and f["pct"] == 0 and len(fields) == 301


@pytest.mark.parametrize("total,pct,min_parity,multi,expected", [
    (10, 20, 0, True, [(10, 20)]),
    (10, 20, 2, True, [(10, 20)]),
    (3, 20, 2, True, [(3, 67)]),
    (600, 20, 0, True, [(200, 20), (200, 20), (200, 20)]),
    (600, 20, 0, False, [(600, 0)]),
    (250, 20, 0, False, [(250, 2)]),
])
def test_block_plan(total, pct, min_parity, multi, expected):
    plan = video.plan_blocks(total, pct, min_parity, multi)
    assert [(b.data, b.percentage) for b in plan] == expected
    assert all(b.data + b.parity <= 255 or b.parity == 0 for b in plan)


def test_encrypted_envelope_carries_frame_number_and_opens_with_the_key():
    key = bytes(range(16))
    p = video.VideoPacketizer(V_NEW, 1024, key=key)
    plain = video.VideoPacketizer(V_NEW, 1024)
    sealed = p.packetize(7, _frame(3000), 1)
    clear = plain.packetize(7, _frame(3000), 1)
    nonces = set()
    for s, c in zip(sealed, clear):
        assert struct.unpack_from("<I", s, 12)[0] == 7
        nonces.add(s[:12])
        assert sc.gcm_open(key, s[:12], s[32:], s[16:32]) == c
    assert len(nonces) == len(sealed)


@pytest.mark.parametrize("codec,fmt", [("h264", "h264"), ("hevc", "hevc"), ("hevc10", "hevc"), ("av1", "obu")])
def test_encoded_frames_survive_packetizing_and_decode_in_ffmpeg(codec, fmt):
    from testhost.stream.encoder import VideoEncoder
    enc = VideoEncoder(codec, 320, 240, 30, 1500, loop_frames=10)
    p = video.VideoPacketizer(V_NEW, 512, fec_percentage=20)
    stream = b""
    frames = 0
    for i in range(12):
        data, key = enc.next_frame(force_key=(i == 6))
        if not data:
            continue
        frames += 1
        blocks = _split(p.packetize(frames, data, 2 if key else 1))
        data_packets = [d for b in sorted(blocks) for d in blocks[b][0]]
        assert sc.frame_bitstream(data_packets, 8) == data
        stream += sc.frame_bitstream(data_packets, 8)
    enc.close()
    assert sc.ffmpeg_frame_count(stream, fmt) == frames


def test_a_given_file_is_encoded_at_the_stream_size_and_looped(tmp_path):
    from testhost.stream.encoder import VideoEncoder
    path = tmp_path / "clip.mkv"
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "testsrc=size=160x120:rate=10:duration=0.5", "-c:v", "ffv1", str(path)], check=True, timeout=60)
    enc = VideoEncoder("h264", 320, 240, 30, 1000, source=str(path))
    stream = b"".join(enc.next_frame()[0] for _ in range(12))     # 12 pictures from a 5-picture file
    enc.close()
    assert sc.ffmpeg_frame_count(stream, "h264") == 12
    with pytest.raises(Exception):
        VideoEncoder("h264", 320, 240, 30, 1000, source=str(tmp_path / "missing.mkv"))


def test_replayed_loop_starts_every_pass_with_a_key_frame_and_restarts_on_request():
    from testhost.stream.encoder import ReplayEncoder
    enc = ReplayEncoder("h264", 320, 240, 30, 1000, frames=5)
    frames = [enc.next_frame() for _ in range(7)]
    assert [k for _, k in frames] == [True, False, False, False, False, True, False]
    assert frames[5][0] == frames[0][0]
    assert enc.next_frame(force_key=True) == frames[0]
    stream = b"".join(d for d, _ in frames)
    assert sc.ffmpeg_frame_count(stream, "h264") == 7


def test_a_restart_during_the_first_pass_replays_what_was_sent_then_goes_on_encoding():
    from testhost.stream.encoder import ReplayEncoder
    enc = ReplayEncoder("h264", 320, 240, 30, 1000, frames=5)
    first = [enc.next_frame() for _ in range(3)]
    again = [enc.next_frame(force_key=True)] + [enc.next_frame() for _ in range(2)]
    assert again == first
    rest = [enc.next_frame() for _ in range(3)]
    assert [k for _, k in rest] == [False, False, True]
    assert rest[2] == first[0]
    enc.close()
    stream = b"".join(d for d, _ in first + again + rest)
    assert sc.ffmpeg_frame_count(stream, "h264") == 9


# A flat picture per case: its RGB comes back from FFmpeg's decode of the
# stream, converted with the matrix and range the stream is tagged with, only
# when the samples were made with that same matrix and range.
@pytest.mark.parametrize("codec,fmt", [("h264", "h264"), ("hevc", "hevc"), ("hevc10", "hevc"), ("av1", "obu")])
@pytest.mark.parametrize("csc_mode,space,tag_range", [(0, "smpte170m", "tv"), (1, "smpte170m", "pc"),
                                                      (2, "bt709", "tv"), (3, "bt709", "pc")],
                         ids=["bt601-limited", "bt601-full", "bt709-limited", "bt709-full"])
def test_stream_is_made_and_tagged_in_the_asked_matrix_and_range(tmp_path, codec, fmt, csc_mode, space, tag_range):
    import numpy as np
    from testhost.stream.encoder import Colour, FileFrames, VideoEncoder
    picture = tmp_path / "flat.png"
    rgb = (200, 60, 30)
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                    "color=c=0x%02x%02x%02x:size=64x48" % rgb, "-frames:v", "1", str(picture)], check=True, timeout=60)
    colour = Colour.from_csc_mode(csc_mode)
    enc = VideoEncoder(codec, 64, 48, 30, 4000, source=str(picture), colour=colour)
    stream = b"".join(enc.next_frame(force_key=i == 0)[0] for i in range(3))
    enc.close()
    probe = subprocess.run(["ffprobe", "-v", "error", "-f", fmt, "-i", "-", "-show_entries",
                            "stream=color_space,color_range", "-of", "csv=p=0"], input=stream, capture_output=True,
                           timeout=60, check=True).stdout.decode().strip()
    assert probe == f"{tag_range},{space}"
    decoded = subprocess.run(["ffmpeg", "-v", "error", "-f", fmt, "-i", "-", "-frames:v", "1", "-vf",
                              "scale=flags=accurate_rnd,format=rgb24", "-f", "rawvideo", "-"], input=stream,
                             capture_output=True, timeout=60, check=True).stdout
    centre = np.frombuffer(decoded, np.uint8).reshape(48, 64, 3)[24, 32].astype(int)
    given = FileFrames(str(picture), 64, 48).next().to_ndarray(format="rgb24")[24, 32].astype(int)
    # The encoder's quantisation and the conversions' rounding: a few levels;
    # a wrong matrix or range is off by tens.
    assert np.abs(centre - given).max() <= 3, (centre, given)


# After a picture of the same size only the changed 2x2 blocks are
# converted again; each picture must come out as a fresh conversion of it
# alone would make it, whatever came before.
@pytest.mark.parametrize("matrix,full_range,pix_fmt", [("bt709", False, "yuv420p"), ("bt601", True, "yuv420p"),
                                                       ("bt2020", False, "yuv420p10le")])
def test_conversion_after_earlier_pictures_equals_a_fresh_one(matrix, full_range, pix_fmt):
    import av
    import numpy as np
    from testhost.stream.encoder import Colour, _block_means
    rng = np.random.default_rng(7)
    base = rng.integers(0, 256, (48, 64, 3), dtype=np.uint8)
    pictures = []
    for changed in (0.0, 0.01, 0.1, 0.0, 0.9):   # none, a few, many, none again, most (converted whole)
        picture = base.copy()
        mask = rng.random((48, 64)) < changed
        picture[mask] = rng.integers(0, 256, (int(mask.sum()), 3), dtype=np.uint8)
        pictures.append(av.VideoFrame.from_ndarray(picture, format="rgb24"))
    pictures.append(av.VideoFrame.from_ndarray(base[:16, :32].copy(), format="rgb24"))   # another size
    running = Colour(matrix, full_range)
    for picture in pictures:
        got = running.convert(picture, pix_fmt)
        fresh = Colour(matrix, full_range).convert(picture, pix_fmt)
        assert [bytes(p) for p in got.planes] == [bytes(p) for p in fresh.planes]
        # The 2x2 means are summed in numpy's own order for them.
        chroma = rng.random((picture.height, picture.width))
        expected = chroma.reshape(picture.height // 2, 2, picture.width // 2, 2).mean(axis=(1, 3))
        assert np.array_equal(_block_means(chroma), expected)


def test_hdr_stream_is_tagged_hdr10_and_carries_the_values_as_its_own_sei():
    import json
    from testhost.stream.encoder import Colour, VideoEncoder
    values = [34000, 16000, 13250, 34500, 7500, 3000, 15635, 16450, 1000, 50, 800, 400, 0]
    enc = VideoEncoder("hevc10", 64, 48, 30, 2000, colour=Colour("bt2020"), hdr_metadata=values)
    stream = b"".join(enc.next_frame(force_key=i == 0)[0] for i in range(3))
    enc.close()
    probe = json.loads(subprocess.run(
        ["ffprobe", "-v", "error", "-f", "hevc", "-i", "-", "-read_intervals", "%+#1", "-show_frames", "-of", "json"],
        input=stream, capture_output=True, timeout=60, check=True).stdout)["frames"][0]
    assert (probe["color_space"], probe["color_primaries"], probe["color_transfer"]) == (
        "bt2020nc", "bt2020", "smpte2084")
    side = {d["side_data_type"]: d for d in probe["side_data_list"]}
    mastering = side["Mastering display metadata"]
    assert [mastering[k] for k in ("red_x", "red_y", "green_x", "green_y", "blue_x", "blue_y", "white_point_x",
                                   "white_point_y")] == [f"{v}/50000" for v in values[:8]]
    assert (mastering["max_luminance"], mastering["min_luminance"]) == ("10000000/10000", "50/10000")
    light = side["Content light level metadata"]
    assert (light["max_content"], light["max_average"]) == (800, 400)
    with pytest.raises(ValueError):
        VideoEncoder("hevc10", 64, 48, 30, 2000, hdr_metadata=values[:12])
