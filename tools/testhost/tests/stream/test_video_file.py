"""Video from a given elementary-stream file, the record of what was sent,
and the slice count the client asks for, seen as a client receives them."""

import subprocess

import pytest

import streamclient as sc
from streamclient import first_frames, handshake, pinged_socket
from testhost.stream.elementary import ElementaryStreamFile
from testhost.stream.session import StreamHost, StreamOptions

HEADER_LENGTH = 8          # frame header of the 7.1.431 generation
FORMATS = {"h264": 0, "hevc": 1, "av1": 2}


def _ffmpeg(*args):
    subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", *args], check=True, timeout=120)


ENCODERS = {
    "h264": ["-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "4"],
    "hevc": ["-c:v", "libx265", "-preset", "ultrafast", "-bf", "0", "-g", "4", "-x265-params", "log-level=error"],
    "av1": ["-c:v", "libaom-av1", "-cpu-used", "8", "-row-mt", "1", "-lag-in-frames", "0", "-g", "4"],
}


@pytest.fixture(scope="module")
def clips(tmp_path_factory):
    """Ten-picture clips with a key frame every four pictures."""
    folder = tmp_path_factory.mktemp("clips")
    out = {}
    for name, path, fmt in (("h264", "clip.h264", "h264"), ("hevc", "clip.hevc", "hevc"), ("av1", "clip.obu", "obu")):
        out[name] = folder / path
        _ffmpeg("-f", "lavfi", "-i", "testsrc2=size=160x128:rate=30", "-frames:v", "10", *ENCODERS[name],
                "-f", fmt, str(out[name]))
    out["av1-ivf"] = folder / "clip.ivf"
    _ffmpeg("-f", "obu", "-i", str(out["av1"]), "-c", "copy", str(out["av1-ivf"]))
    return out


def _start(**options):
    return StreamHost(StreamOptions(send_audio=False, **options)).start()


class Receiver:
    """The client's video socket and the frames received on it so far."""

    def __init__(self, host, codec="h264", **offer):
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        a = handshake(host, client, sc.sdp_offer(bitstream_format=FORMATS[codec], **offer))
        self.sock = pinged_socket(sc.server_port(a["video"]), a["video"]["headers"]["x-ss-ping-payload"])
        self.datagrams = []

    def frames(self, last_frame):
        """Bitstreams of frames 1..last_frame (loopback loses nothing)."""
        frames = first_frames(self.datagrams)
        while not all(i in frames for i in range(1, last_frame + 1)):
            self.datagrams.append(self.sock.recvfrom(4096)[0])
            if sc.video_fields(self.datagrams[-1])["flags"] & 2:   # a block ended: look for whole frames
                frames = first_frames(self.datagrams)
        return [sc.frame_bitstream(frames[i], HEADER_LENGTH) for i in range(1, last_frame + 1)]


@pytest.mark.parametrize("clip", ["h264", "hevc", "av1", "av1-ivf"])
def test_a_file_is_sent_unit_by_unit_as_it_is_and_looped(clips, clip):
    units = ElementaryStreamFile(str(clips[clip])).units
    assert len(units) == 10 and [k for _, k in units] == [True, False, False, False] * 2 + [True, False]
    if clip != "av1-ivf":                                  # the units are the file's bytes, cut
        assert b"".join(u for u, _ in units) == clips[clip].read_bytes()
    host = _start(video_file=str(clips[clip]))
    try:
        received = Receiver(host, clip.split("-")[0], fps=60).frames(13)
        assert received == [u for u, _ in units] + [u for u, _ in units[:3]]
        key_frames = [e["frame"] for e in host.events.all("video_key_frame")]
        assert key_frames[:4] == [1, 5, 9, 11]            # the key flag follows the file
        assert host.events.wait_event("video_start", 5)["source"] == "file"
    finally:
        host.stop()


def test_sending_starts_at_the_first_key_frame_and_a_request_returns_to_it(clips, tmp_path):
    units = ElementaryStreamFile(str(clips["h264"])).units
    cut = tmp_path / "starts-mid-gop.h264"
    cut.write_bytes(b"".join(u for u, _ in units[2:]))    # two dependent pictures before the key frame
    host = _start(video_file=str(cut))
    try:
        receiver = Receiver(host, fps=60)
        first = receiver.frames(3)
        assert first == [u for u, _ in units[4:7]]
        host.request_key_frame("test")
        requested = host.events.wait_event("video_key_frame", 5, requested=True)["frame"]
        frames = receiver.frames(requested + 1)
        assert frames[requested - 1:] == [units[4][0], units[5][0]]
    finally:
        host.stop()


@pytest.mark.parametrize("codec", ["h264", "av1"])
def test_the_record_holds_exactly_the_bitstream_sent(tmp_path, codec):
    record = tmp_path / "sent.bin"
    host = _start(video_record=str(record))
    try:
        sent = b"".join(Receiver(host, codec, width=160, height=128, fps=60).frames(8))
        host.request_key_frame("test")                      # a requested key frame is recorded too
        host.events.wait_event("video_key_frame", 5, requested=True)
    finally:
        host.stop()
    recorded = record.read_bytes()
    assert recorded.startswith(sent)
    assert sc.ffmpeg_frame_count(recorded, "h264" if codec == "h264" else "obu") == host.frames_sent


def _vcl_units(annex_b: bytes, codec: str) -> int:
    """Slice NAL units in an Annex B stream."""
    count = 0
    for part in annex_b.split(b"\x00\x00\x01")[1:]:
        if not part:
            continue
        kind = part[0] & 0x1F if codec == "h264" else (part[0] >> 1) & 0x3F
        count += kind in (1, 5) if codec == "h264" else kind < 32
    return count


def _av1_tiles(stream: bytes):
    """(tile columns, tile rows) of every frame header, as FFmpeg reads them."""
    out = subprocess.run(["ffmpeg", "-hide_banner", "-f", "obu", "-i", "-", "-c", "copy", "-bsf:v", "trace_headers",
                          "-f", "null", "-"], input=stream, capture_output=True, timeout=60).stderr.decode()
    cols = [int(line.split("=")[-1]) for line in out.splitlines() if "tile_cols_log2 " in line]
    rows = [int(line.split("=")[-1]) for line in out.splitlines() if "tile_rows_log2 " in line]
    return [(1 << c, 1 << r) for c, r in zip(cols, rows)]


@pytest.mark.parametrize("codec,slices", [("h264", 3), ("h264", None), ("hevc", 2), ("av1", 4)])
def test_live_encoders_cut_pictures_into_the_slices_the_client_asks_for(tmp_path, codec, slices):
    record = tmp_path / "sent.bin"
    extra = [("x-nv-video[0].videoEncoderSlicesPerFrame", slices)] if slices else []
    host = _start(video_record=str(record))
    try:
        Receiver(host, codec, width=320, height=256, fps=60, extra=extra).frames(4)
        assert host.events.wait_event("video_start", 5)["slices"] == (slices or 1)
    finally:
        host.stop()
    stream = record.read_bytes()
    pictures = sc.ffmpeg_frame_count(stream, "obu" if codec == "av1" else codec)
    if codec == "av1":
        assert _av1_tiles(stream) == [(1, slices)] * pictures
    else:
        assert _vcl_units(stream, codec) == pictures * (slices or 1)


def test_unusable_files_and_settings_are_refused(clips, tmp_path):
    with pytest.raises(FileNotFoundError):
        StreamHost(StreamOptions(video_file=str(tmp_path / "missing.h264")))
    tone = tmp_path / "tone.wav"
    _ffmpeg("-f", "lavfi", "-i", "sine=duration=0.1", str(tone))
    with pytest.raises(ValueError, match="no video"):
        StreamHost(StreamOptions(video_file=str(tone)))
    with pytest.raises(ValueError, match="video_source"):
        StreamOptions(video_file=str(clips["h264"]), video_replay_frames=30)
    # A file of another codec than the client asked for sends nothing.
    host = _start(video_file=str(clips["hevc"]))
    try:
        Receiver(host, "h264")
        error = host.events.wait_event("stream_error", 5, stream="video")
        assert "holds hevc" in error["error"] and host.frames_sent == 0
    finally:
        host.stop()
