"""Whole sessions over loopback: the handshake, the control channel both
ways, video and audio as a client receives them, input and microphone."""

import os
import shutil
import socket
import struct
import subprocess
import sys
import time

import enet
import pytest
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import streamclient as sc
from streamclient import first_frames, handshake, pinged_socket, receive
from testhost.stream.session import StreamHost, StreamOptions

KEY = bytes(range(64, 80))
KEY_ID = 0x01020304


def test_encrypted_session_end_to_end():
    host = StreamHost(StreamOptions(key=KEY, key_id=KEY_ID, rtsp_encrypted=True, connect_data=0x1234)).start()
    try:
        client = sc.RtspClient("127.0.0.1", host.rtsp_port, KEY)
        a = handshake(host, client, sc.sdp_offer(width=320, height=240, fps=30, encryption_enabled=0xF))
        assert all(x["status"] == 200 for x in a.values())
        assert a["control"]["headers"]["x-ss-connect-data"] == "4660"
        assert len(a["video"]["headers"]["x-ss-ping-payload"]) == 16
        ctl = sc.ControlClient("127.0.0.1", sc.server_port(a["control"]), KEY, 0x1234)
        assert host.events.wait_event("control_connect", 5)["connect_data"] == 0x1234
        ctl.send(0x0305, b"\0\0")
        ctl.send(0x0307, b"\0")

        vsock = pinged_socket(sc.server_port(a["video"]), a["video"]["headers"]["x-ss-ping-payload"])
        frames = first_frames(receive(vsock, 60), KEY)
        assert 1 in frames
        first = sc.frame_bitstream(frames[1], 8)
        assert sc.video_fields(frames[1][0])["payload"][3] == 2        # key frame type
        assert sc.ffmpeg_frame_count(first, "h264") == 1

        asock = pinged_socket(sc.server_port(a["audio"]), a["audio"]["headers"]["x-ss-ping-payload"])
        packets = [p for p in receive(asock, 12) if p[1] == 97]
        seq = struct.unpack_from(">H", packets[0], 2)[0]
        iv = struct.pack(">I", KEY_ID + seq) + bytes(12)
        dec = Cipher(algorithms.AES(KEY), modes.CBC(iv)).decryptor()
        unpad = padding.PKCS7(128).unpadder()
        opus_packet = unpad.update(dec.update(packets[0][12:]) + dec.finalize()) + unpad.finalize()
        assert 0 < len(opus_packet) < 200

        # input rides the control stream unencrypted inside the wrapper
        ctl.send(0x0206, struct.pack(">I", 10) + struct.pack("<I", 3) + struct.pack("<BHBH", 0, 0x41, 0, 0), channel=2)
        assert host.events.wait_event("input", 5, kind="key_down", key_code=0x41) is not None
        # a touch message's own event type does not clash with the record's name
        touch = struct.pack("<BBHI", 1, 0, 0xFFFF, 7) + struct.pack("<fffff", 0.25, 0.5, 1, 0, 0)
        ctl.send(0x0206, struct.pack(">I", 4 + len(touch)) + struct.pack("<I", 0x55000002) + touch, channel=2)
        assert host.events.wait_event("input", 5, kind="touch", event_type=1, pointer=7) is not None

        # microphone with its own cipher
        msock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        from testhost.stream.opus import OpusEncoder, STEREO, ToneSource
        enc = OpusEncoder(STEREO, 64000, 20)
        opus = enc.encode(ToneSource(2, enc.frame_samples).next_frame())
        iv = struct.pack(">I", KEY_ID + 0) + bytes(12)
        padder = padding.PKCS7(128).padder()
        c = Cipher(algorithms.AES(KEY), modes.CBC(iv)).encryptor()
        ct = c.update(padder.update(opus) + padder.finalize()) + c.finalize()
        msock.sendto(struct.pack("<BBHII", 0, 0x61, 0, 1000, 0x12345678) + ct, ("127.0.0.1", sc.server_port(a["mic"])))
        mic = host.events.wait_event("microphone", 5)
        assert mic["decoded_samples"] == 960 and mic["encrypted"]

        # host messages on cue, through the wrapper
        host.send_rumble(1, 0x1111, 0x2222)
        host.send_hdr_mode(True, list(range(1, 14)))
        host.send_clipboard(b"hello")
        host.send_cursor(3, 16, 16, 1, 1, bytes(16 * 16 * 4), chunk_size=500)
        assert ctl.wait_for(lambda m: m[0] == 0x010b) == (0x010b, struct.pack("<IHHH", 0, 1, 0x1111, 0x2222))
        assert ctl.wait_for(lambda m: m[0] == 0x010e)[1] == b"\x01" + struct.pack("<13H", *range(1, 14))
        assert ctl.wait_for(lambda m: m[0] == 0x5508)[1] == b"hello"
        assert ctl.wait_for(lambda m: len([x for x in ctl.received if x[0] == 0x5509]) == 3)

        # an IDR request gets a new key frame
        ctl.send(0x0302, b"\0\0", channel=1)
        assert host.events.wait_event("video_key_frame", 5, requested=True) is not None

        host.send_termination(0x80030023)
        term = ctl.wait_for(lambda m: m[0] == 0x0109)
        assert term[1] == bytes.fromhex("80030023")
        assert ctl.wait_for(lambda m: m[0] == "disconnect") is not None
        names = [e["name"] for e in host.events.all("control_message")]
        assert names[:2] == ["start_a", "start_b"] and "idr_request" in names
    finally:
        host.stop()


def test_vendor_host_short_iv_and_audio_encryption_by_feature_flags():
    host = StreamHost(StreamOptions(app_version="7.1.431.0", key=KEY, key_id=KEY_ID, send_video=False)).start()
    try:
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        a = handshake(host, client, sc.sdp_offer(feature_flags=0xA7))
        assert b"x-ss-general" not in a["describe"]["body"]
        ctl = sc.ControlClient("127.0.0.1", sc.server_port(a["control"]), KEY, control_iv_12=False)
        ctl.send(0x0305, b"\0\0")
        assert host.events.wait_event("control_message", 5, name="start_a") is not None
        host.send_led(0, 1, 2, 3)
        assert ctl.wait_for(lambda m: m[0] == 0x5502)[1] == struct.pack("<HBBB", 0, 1, 2, 3)
        assert host.events.all("audio_start") == []     # nothing is sent before the first ping
        asock = pinged_socket(sc.server_port(a["audio"]), a["audio"]["headers"]["x-ss-ping-payload"])
        assert host.events.wait_event("audio_start", 5)["encrypted"] is True
        packets = receive(asock, 12)
        data = [p for p in packets if p[1] == 97]
        assert all(len(p) - 12 == len(data[0]) - 12 and (len(p) - 12) % 16 == 0 for p in data)
    finally:
        host.stop()


def enet_rtsp(port, method, target, cseq, body=b"", session=None, expect_body=False):
    h = enet.Host(None, 1, 1, 0, 0)
    peer = h.connect(enet.Address(b"127.0.0.1", port), 1, 0)
    deadline = time.monotonic() + 5
    while h.service(20).type != enet.EVENT_TYPE_CONNECT:
        assert time.monotonic() < deadline
    head = f"{method} {target} RTSP/1.0\r\nCSeq: {cseq}\r\nX-GS-ClientVersion: 14\r\n"
    if session:
        head += f"Session: {session}\r\n"
    if body:
        head += f"Content-length: {len(body)}\r\n"
    peer.send(0, enet.Packet((head + "\r\n").encode(), enet.PACKET_FLAG_RELIABLE))
    if body:
        peer.send(0, enet.Packet(body, enet.PACKET_FLAG_RELIABLE))
    h.flush()
    got = []
    while len(got) < (2 if expect_body else 1):
        ev = h.service(20)
        if ev.type == enet.EVENT_TYPE_RECEIVE:
            got.append(ev.packet.data)
        assert time.monotonic() < deadline
    peer.disconnect_now(0)
    h.flush()
    return sc.parse_answer(got[0]), (got[1] if expect_body else b"")


def test_rtsp_over_enet_and_generation_7_input():
    host = StreamHost(StreamOptions(app_version="7.1.400.0", key=KEY, key_id=KEY_ID, send_audio=False)).start()
    try:
        port = host.rtsp_port
        assert enet_rtsp(port, "OPTIONS", f"rtspru://127.0.0.1:{port}", 1)[0]["status"] == 200
        answer, body = enet_rtsp(port, "DESCRIBE", f"rtspru://127.0.0.1:{port}", 2, expect_body=True)
        assert b"refPicInvalidation" in body and int(answer["headers"]["content-length"]) == len(body)
        video, _ = enet_rtsp(port, "SETUP", "streamid=video/0/0", 3)
        session = video["headers"]["session"].split(";")[0]
        ctrl, _ = enet_rtsp(port, "SETUP", "streamid=control/1/0", 4, session=session)
        ann, _ = enet_rtsp(port, "ANNOUNCE", "streamid=video", 5, body=sc.sdp_offer(width=320, height=240), session=session)
        assert ann["status"] == 200
        enet_rtsp(port, "PLAY", "streamid=video", 6, session=session)
        assert host.events.wait_event("sdp_offer", 2)["negotiated"]["width"] == 320

        ctl = sc.ControlClient("127.0.0.1", sc.server_port(ctrl), KEY, encrypted=False)
        ctl.send(0x0305, b"\0\0")
        # generation 7 input: AES-GCM with the key id IV, chained
        wire = struct.pack(">I", 8) + struct.pack("<I", 7) + struct.pack(">hh", 5, -5)
        iv = struct.pack(">I", KEY_ID) + bytes(12)
        ct, tag = sc.gcm_seal(KEY, iv, wire)
        ctl.send(0x0206, struct.pack(">I", len(ct) + 16) + tag + ct)
        assert host.events.wait_event("input", 5, kind="mouse_move", dx=5, dy=-5) is not None
        vsock = pinged_socket(sc.server_port(video), video["headers"]["x-ss-ping-payload"])
        receive(vsock, 5)
        # the IDR request of this generation is an invalidation of recent frames
        ctl.send(0x0301, struct.pack("<QQQ", 0, 20, 0), channel=1)
        assert host.events.wait_event("key_frame_requested", 5, reason="invalidate_refs") is not None
        assert host.events.wait_event("control_message", 5, name="invalidate_refs")["last_frame"] == 20
        host.send_termination(0x0100)
        assert ctl.wait_for(lambda m: m[0] == 0x0100)[1] == b"\x00\x01"
    finally:
        host.stop()


def test_seeded_loss_and_silence_reach_the_client():
    faults = {"video": {"loss": 0.3}, "audio": {"silence": [[0.3, None]]}}
    host = StreamHost(StreamOptions(key=KEY, faults=faults, seed=5)).start()
    try:
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        a = handshake(host, client, sc.sdp_offer(width=320, height=240))
        vsock = pinged_socket(sc.server_port(a["video"]), a["video"]["headers"]["x-ss-ping-payload"])
        seqs = [struct.unpack_from(">H", d, 2)[0] for d in receive(vsock, 100)]
        span = max(seqs) - min(seqs) + 1
        assert 0.55 < len(set(seqs)) / span < 0.85
        asock = pinged_socket(sc.server_port(a["audio"]), a["audio"]["headers"]["x-ss-ping-payload"])
        start = time.monotonic()
        count = 0
        asock.settimeout(0.5)
        try:
            while True:
                asock.recvfrom(4096)
                count += 1
        except socket.timeout:
            pass
        assert count > 0 and time.monotonic() - start < 2.0   # audio went quiet after 0.3 s
    finally:
        host.stop()


LEGACY_SCRIPT = r"""
import json, socket, struct, sys, time
sys.path[:0] = sys.argv[1:3]
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
from testhost.stream.session import StreamHost, StreamOptions
key = bytes(range(16)); key_id = 77
host = StreamHost(StreamOptions(app_version="4.0.0.0", key=key, key_id=key_id, send_video=False, send_audio=False,
                                rtsp_port=48010)).start()
out = {}
try:
    c = socket.create_connection(("127.0.0.1", 47995), timeout=5)
    answers = []
    for t, p in ((0x0606, b"\0\0"), (0x0609, b"\0"), (0x0606, b"\0\0")):
        c.sendall(struct.pack("<HH", t, len(p)) + p)
        answers.append(c.recv(4).hex())
    c.sendall(struct.pack("<HH", 0x060a, 32) + bytes(32))
    i = socket.create_connection(("127.0.0.1", 35043), timeout=5)
    enc = Cipher(algorithms.AES(key), modes.CBC(struct.pack(">I", key_id) + bytes(12))).encryptor()
    wire = struct.pack(">I", 5) + struct.pack("<I", 7) + b"\x02"
    pad = 16 - len(wire) % 16
    ct = enc.update(wire + bytes([pad]) * pad)
    i.sendall(struct.pack(">I", len(ct)) + ct)
    out["input"] = host.events.wait_event("input", 5)
    out["answers"] = answers
    out["messages"] = [e["name"] for e in host.events.all("control_message")]
    time.sleep(0)  # let the loss report be logged
    out["loss"] = host.events.wait_event("control_message", 5, name="loss_stats") is not None
finally:
    host.stop()
print(json.dumps(out, default=str))
"""


@pytest.mark.skipif(os.geteuid() != 0 or not shutil.which("unshare"), reason="needs root for a network namespace")
def test_generation_4_uses_its_fixed_tcp_ports_in_a_namespace_of_its_own():
    here = os.path.dirname(os.path.abspath(__file__))
    pkg = os.path.dirname(os.path.dirname(here))
    cmd = ["unshare", "--net", "sh", "-c", 'ip link set lo up && exec "$0" "$@"',
           sys.executable, "-c", LEGACY_SCRIPT, pkg, here]
    proc = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
    assert proc.returncode == 0, proc.stderr
    import json
    out = json.loads(proc.stdout.strip().splitlines()[-1])
    assert out["answers"] == ["06060000", "09060000", "06060000"]       # every transaction answered
    assert out["messages"][:3] == ["start_a", "start_b", "idr_request"]
    assert out["input"]["kind"] == "mouse_press" and out["input"]["button"] == 2
    assert out["loss"]


def test_bad_requests_and_packets_are_logged_and_the_host_goes_on():
    host = StreamHost(StreamOptions(key=KEY, send_video=False, send_audio=False)).start()
    try:
        for junk in (b"\xff\xfe garbage\r\n\r\n", b"RTSP/1.0 \xc2\xb2 OK\r\n\r\n", b"PLAY / RTSP/1.0\r\nbad\r\n\r\n"):
            with socket.create_connection(("127.0.0.1", host.rtsp_port), timeout=5) as s:
                s.sendall(junk)
                assert s.recv(100) == b""             # closed without an answer
        assert len(host.events.all("rtsp_error")) == 3
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        setup = client.request("SETUP", "streamid=control/13/0")
        ctl = sc.ControlClient("127.0.0.1", sc.server_port(setup), KEY, control_iv_12=False)
        ctl.peer.send(0, enet.Packet(b"\x01", enet.PACKET_FLAG_RELIABLE))           # runt
        ctl.peer.send(0, enet.Packet(b"\x05\x03\x00\x00", enet.PACKET_FLAG_RELIABLE))  # not wrapped
        ctl.send(0x0305, b"\0\0")
        assert host.events.wait_event("control_message", 5, name="start_a") is not None
        assert len(host.events.all("control_error")) == 2
    finally:
        host.stop()


def test_microphone_record_holds_the_decoded_tone(tmp_path):
    """microphone_record writes what each microphone datagram decodes to, so
    a test can check the sound that came through (here a 1000 Hz tone)."""
    import numpy as np
    from testhost.stream.opus import OpusEncoder, OpusLayout

    record = tmp_path / "mic.pcm"
    host = StreamHost(StreamOptions(key=KEY, key_id=KEY_ID, microphone_record=str(record))).start()
    try:
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        a = handshake(host, client, sc.sdp_offer(width=320, height=240, fps=30))
        mono = OpusLayout(channels=1, streams=1, coupled=0, mapping=(0,))
        enc = OpusEncoder(mono, 64000, 20)
        t = np.arange(50 * enc.frame_samples) / 48000.0
        tone = (8000 * np.sin(2 * np.pi * 1000 * t)).astype(np.int16)
        msock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        for seq in range(50):
            frame = tone[seq * enc.frame_samples:(seq + 1) * enc.frame_samples].reshape(-1, 1)
            msock.sendto(struct.pack("<BBHII", 0, 0x61, seq, seq * 20, 0x12345678) + enc.encode(frame),
                         ("127.0.0.1", sc.server_port(a["mic"])))
            assert host.events.wait_event("microphone", 5, sequence=seq) is not None
        pcm = np.frombuffer(record.read_bytes(), dtype=np.int16)
        assert len(pcm) == 50 * enc.frame_samples
        spectrum = np.abs(np.fft.rfft(pcm[4800:]))
        assert abs(np.argmax(spectrum) * 48000 / len(pcm[4800:]) - 1000) < 10
    finally:
        host.stop()


def test_stop_logs_no_microphone_datagram_and_an_empty_one_from_a_client_is_an_error():
    # The stop's shutdown wakes the receiver without a datagram; over a few
    # rounds the wake comes before the socket's close at least once.
    for _ in range(10):
        host = StreamHost(StreamOptions(key=KEY, key_id=KEY_ID, send_video=False)).start()
        host.stop()
        assert host.events.all("microphone_error") == []
    host = StreamHost(StreamOptions(key=KEY, key_id=KEY_ID, send_video=False)).start()
    try:
        client = sc.RtspClient("127.0.0.1", host.rtsp_port)
        a = handshake(host, client, sc.sdp_offer(width=320, height=240, fps=30))
        msock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        msock.sendto(b"", ("127.0.0.1", sc.server_port(a["mic"])))
        error = host.events.wait_event("microphone_error", 5)
        assert error is not None and error["length"] == 0
    finally:
        host.stop()
