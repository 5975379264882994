"""What the client sends is outside input: seeded mutations of valid
messages must end in the parsers' own errors, never in anything else."""

import random
import struct

import pytest

import streamclient as sc
from testhost.stream import control, crypto, inputs, rtsp
from testhost.stream.version import HostVersion

KEY = bytes(range(16))


def mutations(seed, valid, count=400):
    rng = random.Random(seed)
    for _ in range(count):
        data = bytearray(rng.choice(valid))
        for _ in range(rng.randrange(1, 4)):
            op = rng.randrange(4)
            if op == 0 and data:
                data[rng.randrange(len(data))] = rng.randrange(256)
            elif op == 1 and data:
                del data[rng.randrange(len(data)):]
            elif op == 2:
                data[rng.randrange(len(data) + 1):0] = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 9)))
            elif op == 3 and len(data) > 4:
                i = rng.randrange(len(data) - 4)
                data[i:i + 4] = struct.pack("<I", rng.choice([0, 0xFFFF, 0xFFFFFFFF, 0x80000000]))
        yield bytes(data)


def test_rtsp_requests_and_offers():
    valid = [b"OPTIONS rtsp://1.2.3.4:48010 RTSP/1.0\r\nCSeq: 1\r\n\r\n",
             b"ANNOUNCE streamid=video RTSP/1.0\r\nCSeq: 7\r\nContent-length: 30\r\n\r\n" + sc.sdp_offer()[:30]]
    for data in mutations(1, valid):
        try:
            msg = rtsp.parse(data)
        except rtsp.RtspError:
            continue
        rtsp.content_length(data)
        offer = rtsp.parse_offer(msg.body.decode("utf-8", "replace"))
        rtsp.offer_int(offer, "x-nv-video[0].packetSize")


def test_encrypted_rtsp_frames():
    valid = [rtsp.seal(KEY, 3, b"OPTIONS * RTSP/1.0\r\n\r\n", from_host=False)]
    for data in mutations(2, valid):
        try:
            rtsp.encrypted_frame_length(data)
            rtsp.open_frame(KEY, data)
        except rtsp.RtspError:
            pass


def test_control_packets():
    framing = control.EncryptedFraming(KEY, True)
    iv = struct.pack("<I", 0) + bytes(6) + b"CC"
    ct, tag = sc.gcm_seal(KEY, iv, struct.pack("<HH", 0x0201, 32) + bytes(32))
    valid = [struct.pack("<HHI", 1, 56, 0) + tag + ct]
    table = control.MessageTable("7E")
    for data in mutations(3, valid):
        try:
            framing.unwrap(data)
        except (control.ControlError, crypto.DecryptError):
            pass
    for data in mutations(4, [bytes(32), bytes(24), struct.pack(">IHHHHHHHBBB", *range(11))]):
        for name in ("loss_stats", "invalidate_refs", "fec_status", "fec_counters", "value_set", "cursor",
                     "clipboard", "ltr_ack"):
            control.decode_client_message(name, data)
        table.client_message_name(len(data) & 0xFFFF, len(data))


@pytest.mark.parametrize("version", ["7.1.431.-1", "7.1.415.0", "5.0.0.0", "4.0.0.0", "3.0.0.0"])
def test_input_packets(version):
    v = HostVersion.parse(version)
    magics = [0x03, 0x05, 0x06, 0x07, 0x08, 0x0A, 0x0C, 0x0D, 0x17, 0x55000001, 0x55000002, 0x55000003,
              0x55000004, 0x55000005, 0x55000006, 0x55000007, 0x55000009, 0x5500000A]
    valid = [struct.pack(">I", 4 + 68) + struct.pack("<I", m) + bytes(68) for m in magics]
    for data in mutations(5, valid, 1500):
        try:
            inputs.decode_input_packet(data, v)
        except inputs.InputError:
            pass
    dec = inputs.InputDecryptor(v, KEY, 1)
    for data in mutations(6, [struct.pack(">I", 32) + bytes(32)]):
        try:
            dec.open(data)
        except (inputs.InputError, crypto.DecryptError):
            pass


def test_microphone_datagrams():
    valid = [struct.pack("<BBHII", 0, 0x61, 1, 2, 0x12345678) + bytes(32)]
    for data in mutations(7, valid):
        for key in (None, KEY):
            try:
                inputs.decode_microphone_datagram(data, key, 5)
            except (inputs.InputError, crypto.DecryptError):
                pass
