"""RTSP: the host's answers read by tshark's dissector, the encrypted
framing against an independent AES-GCM, and the session descriptions."""

import shutil
import struct
import subprocess

import pytest

import streamclient as sc
from testhost.stream import rtsp
from testhost.stream.session import StreamHost, StreamOptions
from testhost.stream.version import HostVersion

KEY = bytes(range(100, 116))


def _pcap(payloads, port=48010):
    """A capture of TCP segments from the host's port, one per payload."""
    out = struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, 1)
    seq = 1000
    for i, payload in enumerate(payloads):
        tcp = struct.pack(">HHIIBBHHH", port, 50000 + i, seq, 1, 5 << 4, 0x18, 65535, 0, 0)
        ip_len = 20 + len(tcp) + len(payload)
        ip = struct.pack(">BBHHHBBH4s4s", 0x45, 0, ip_len, i, 0, 64, 6, 0,
                         bytes([127, 0, 0, 1]), bytes([127, 0, 0, 2]))
        frame = bytes(6) + bytes([2, 0, 0, 0, 0, 1]) + b"\x08\x00" + ip + tcp + payload
        out += struct.pack("<IIII", 1, i, len(frame), len(frame)) + frame
        seq += len(payload)
    return out


def _tshark(tmp_path, payloads, fields):
    if not shutil.which("tshark"):
        pytest.skip("tshark is not installed")
    path = tmp_path / "rtsp.pcap"
    path.write_bytes(_pcap(payloads))
    cmd = ["tshark", "-n", "-r", str(path), "-o", "tcp.desegment_tcp_streams:FALSE",
           "-d", "tcp.port==48010,rtsp", "-T", "fields", "-E", "separator=|"]
    for f in fields:
        cmd += ["-e", f]
    out = subprocess.run(cmd, capture_output=True, text=True, timeout=60, env={"HOME": str(tmp_path)})
    assert out.returncode == 0, out.stderr
    return [line.split("|") for line in out.stdout.splitlines()]


@pytest.fixture
def host():
    h = StreamHost(StreamOptions(app_version="7.1.431.-1", key=KEY, send_video=False, send_audio=False)).start()
    yield h
    h.stop()


def _answers(host):
    c = sc.RtspClient("127.0.0.1", host.rtsp_port)
    raw = []
    original = sc.parse_answer
    sc.parse_answer = lambda data: (raw.append(data), original(data))[1]
    try:
        c.request("OPTIONS", f"rtsp://127.0.0.1:{host.rtsp_port}")
        c.request("DESCRIBE", f"rtsp://127.0.0.1:{host.rtsp_port}", [("Accept", "application/sdp")])
        a = c.request("SETUP", "streamid=audio/0/0", [("Transport", "unicast;X-GS-ClientPort=50000-50001")])
        c.session = a["headers"]["session"].split(";")[0]
        c.request("SETUP", "streamid=video/0/0")
        c.request("SETUP", "streamid=control/13/0")
        c.request("ANNOUNCE", "streamid=control/13/0", [("Content-type", "application/sdp")], sc.sdp_offer())
        c.request("PLAY", "/")
    finally:
        sc.parse_answer = original
    return raw


def test_answers_parse_with_the_tshark_dissector(host, tmp_path):
    raw = _answers(host)
    rows = _tshark(tmp_path, raw, ["rtsp.status", "rtsp.session", "rtsp.transport", "rtsp.content-length",
                                   "sdp.session_attr"])
    assert len(rows) == 7
    assert all(r[0] == "200" for r in rows)
    describe = rows[1]
    assert int(describe[3]) > 0
    assert "x-nv-video[0].refPicInvalidation:1" in describe[4]
    assert "fmtp:96 sprop-parameter-sets=AAAAAU" in describe[4]
    assert "fmtp:97 surround-params=642014235" in describe[4]
    for setup in rows[2:5]:
        assert setup[1].split(";")[0] == host.session_id
        assert setup[2].startswith("server_port=")
    assert host.events.wait_event("sdp_offer", 1)["negotiated"]["width"] == 640


def test_encrypted_framing_round_trip_and_rejections():
    frame = rtsp.seal(KEY, 5, b"RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n")
    word, seq = struct.unpack_from(">II", frame)
    assert word == 0x80000000 | 28 and seq == 5
    iv = struct.pack("<I", 5) + bytes(6) + b"HR"
    assert sc.gcm_open(KEY, iv, frame[24:], frame[8:24]).startswith(b"RTSP/1.0 200")
    request = rtsp.seal(KEY, 9, b"OPTIONS * RTSP/1.0\r\n\r\n", from_host=False)
    assert rtsp.open_frame(KEY, request) == b"OPTIONS * RTSP/1.0\r\n\r\n"
    tampered = bytearray(request)
    tampered[-1] ^= 1
    for bad in (b"OPTIONS * RTSP/1.0\r\n\r\n" + bytes(8), request[:-1], request + b"x", bytes(tampered),
                request[:24]):
        with pytest.raises(rtsp.RtspError):
            rtsp.open_frame(KEY, bad)


def test_encrypted_session_answers_every_request():
    h = StreamHost(StreamOptions(key=KEY, rtsp_encrypted=True, send_video=False, send_audio=False)).start()
    try:
        assert h.rtsp_url.startswith("rtspenc://")
        c = sc.RtspClient("127.0.0.1", h.rtsp_port, KEY)
        assert c.request("OPTIONS", "rtsp://x")["status"] == 200
        d = c.request("DESCRIBE", "rtsp://x")
        assert b"surround-params=642014235" in d["body"]
        # a plain request on an encrypted session gets no answer, only a log line
        plain = sc.RtspClient("127.0.0.1", h.rtsp_port)
        with pytest.raises(Exception):
            plain.request("OPTIONS", "rtsp://x")
        assert h.events.wait_event("rtsp_error", 2) is not None
    finally:
        h.stop()


@pytest.mark.parametrize("version,present,absent", [
    ("7.1.431.-1", ["x-ss-general.encryptionSupported:15", "fecControlVersion:1", "AV1/90000"], []),
    ("7.1.431.0", ["refPicInvalidation", "AAAAAU"], ["x-ss-general"]),
    ("5.0.0.0", ["AAAAAU"], ["refPicInvalidation", "AV1/90000", "x-ss-"]),
    ("3.0.0.0", [], ["AAAAAU", "refPicInvalidation"]),
])
def test_description_per_generation(version, present, absent):
    text = rtsp.describe(HostVersion.parse(version), "127.0.0.1",
                         rtsp.DescriptionOptions(av1=True, encryption_supported=15, fec_control_version=1))
    for p in present:
        assert p in text
    for a in absent:
        assert a not in text


def test_message_parsing():
    msg = rtsp.parse(b"RTSP/1.0 200 OK\nCSeq: 3\nSession: ABC;timeout = 90\n\n")
    assert (msg.status, msg.reason, msg.header("cseq"), msg.header("SESSION")) == (200, "OK", "3", "ABC;timeout = 90")
    req = rtsp.parse(b"ANNOUNCE streamid=video RTSP/1.0\r\nContent-length: 4\r\n\r\nabcd")
    assert (req.command, req.target, req.body) == ("ANNOUNCE", "streamid=video", b"abcd")
    assert rtsp.content_length(b"PLAY / RTSP/1.0\r\nContent-Length: 10\r\n\r\n") == 49
    assert rtsp.content_length(b"PLAY / RTSP/1.0\r\n") is None
    for bad in (b"RTSP/1.1 200 OK\r\n\r\n", b"PLAY / RTSP/1.0\r\nno colon\r\n\r\n", b"PLAY\r\n\r\n"):
        with pytest.raises(rtsp.RtspError):
            rtsp.parse(bad)


def test_offer_parsing_keeps_repeated_attributes():
    offer = rtsp.parse_offer("v=0\r\na=x-nv-video[0].rateControlMode:4 \r\na=x-nv-video[0].rateControlMode:BAAA \r\n"
                             "a=x-nv-video[0].packetSize:1392 \r\n")
    assert offer["attributes"]["x-nv-video[0].rateControlMode"] == ["4", "BAAA"]
    assert rtsp.offer_int(offer, "x-nv-video[0].packetSize") == 1392
    assert rtsp.offer_int(offer, "x-nv-video[0].rateControlMode") is None
