"""Input packets and microphone datagrams built here from their layouts,
encrypted the way each host generation receives them, and decoded."""

import struct

import pytest
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

import streamclient as sc
from testhost.stream import inputs
from testhost.stream.version import HostVersion

KEY = bytes(range(48, 64))
KEY_ID = 0x0A0B0C0D
IV = struct.pack(">I", KEY_ID) + bytes(12)


def wire(magic, payload):
    return struct.pack(">I", 4 + len(payload)) + struct.pack("<I", magic) + payload


NEW = HostVersion.parse("7.1.431.-1")
GEN5 = HostVersion.parse("5.0.0.0")
GEN4 = HostVersion.parse("4.0.0.0")
GEN3 = HostVersion.parse("3.0.0.0")


@pytest.mark.parametrize("version,packet,expected", [
    (NEW, wire(0x03, struct.pack("<BHBH", 0x01, 0x41, 0x02, 0)), {"kind": "key_down", "key_code": 0x41, "modifiers": 2}),
    (NEW, wire(0x07, struct.pack(">hh", -5, 300)), {"kind": "mouse_move", "dx": -5, "dy": 300}),
    (GEN4, wire(0x06, struct.pack(">hh", 1, 1)), {"kind": "mouse_move", "dx": 1, "dy": 1}),
    (NEW, wire(0x05, struct.pack(">hhHHH", 10, 20, 0, 1919, 1079)),
     {"kind": "mouse_position", "x": 10, "y": 20, "reference_width": 1920, "reference_height": 1080}),
    (NEW, wire(0x08, b"\x01"), {"kind": "mouse_press", "button": 1}),
    (GEN4, wire(0x08, b"\x03"), {"kind": "mouse_release", "button": 3}),
    (NEW, wire(0x0A, struct.pack(">hhH", 120, 120, 0)), {"kind": "scroll", "amount": 120}),
    (NEW, wire(0x17, "é!".encode()), {"kind": "text", "text": "é!"}),
    (NEW, wire(0x55000001, struct.pack(">h", -120)), {"kind": "hscroll", "amount": -120}),
    (NEW, wire(0x0C, struct.pack("<HHHHHBBhhhhHHH", 26, 5, 0x21, 20, 0x1000, 255, 0, -32768, 32767, 1, 2, 156, 1, 85)),
     {"kind": "controller", "slot": 5, "active_mask": 0x21, "buttons": 0x11000, "left_trigger": 255,
      "left_stick": [-32768, 32767]}),
    (GEN3, wire(0x0A, struct.pack("<HHBBhhhhIH", 0x1400, 0x10, 1, 2, 3, 4, 5, 6, 156, 85)),
     {"kind": "controller", "buttons": 0x10, "right_stick": [5, 6]}),
    (NEW, wire(0x0D, struct.pack("<H", 1)), {"kind": "opening", "value": 1}),
    (NEW, wire(0x55000006, struct.pack("<BBHfff", 1, 2, 0, 0.5, -1.0, 2.0)),
     {"kind": "controller_motion", "controller": 1, "motion_type": 2, "values": [0.5, -1.0, 2.0]}),
    (NEW, wire(0x55000004, struct.pack("<BBHI", 2, 1, 0x3, 0xFFFF)),
     {"kind": "controller_arrival", "controller": 2, "capabilities": 3, "supported_buttons": 0xFFFF}),
    (NEW, wire(0x55000007, struct.pack("<BBBB", 0, 2, 50, 0)), {"kind": "controller_battery", "percentage": 50}),
    (NEW, wire(0x55000002, struct.pack("<BBHIfffff", 1, 0, 0xFFFF, 7, 0.25, 0.5, 1.0, 0, 0)),
     {"kind": "touch", "event": 1, "pointer": 7, "x": 0.25, "rotation": 0xFFFF}),
    (NEW, wire(0x55000003, struct.pack("<BBBBfffHBBff", 3, 1, 2, 0, 0.5, 0.5, 0.0, 0xFFFF, 0xFF, 0, 0, 0)),
     {"kind": "pen", "event": 3, "tool": 1, "buttons": 2, "tilt": 0xFF}),
    (NEW, wire(0x5500000A, struct.pack("<BBHHH", 1, 1, 0xFFFF, 9, 8) + struct.pack("<BBHIHH", 1, 0, 65535, 4, 0, 65535) + bytes(48)),
     {"kind": "touchpad_frame", "buttons": 1, "info_a": 9, "contacts": [{"event": 1, "pointer": 4, "x": 0.0, "y": 1.0, "pressure": 1.0}]}),
])
def test_packet_fields(version, packet, expected):
    decoded = inputs.decode_input_packet(packet, version)
    for k, v in expected.items():
        assert decoded[k] == v, k


@pytest.mark.parametrize("packet", [b"\0\0\0", struct.pack(">I", 40) + bytes(8), wire(0x05, b"\0\0")])
def test_bad_packets_raise(packet):
    with pytest.raises(inputs.InputError):
        inputs.decode_input_packet(packet, NEW)


def test_gcm_input_of_generation_7_chains_its_iv():
    version = HostVersion.parse("7.1.415.0")
    dec = inputs.InputDecryptor(version, KEY, KEY_ID)
    iv = IV
    packets = [wire(0x07, struct.pack(">hh", 1, 2)), wire(0x17, b"x" * 40), wire(0x08, b"\x01")]
    for p in packets:
        ct, tag = sc.gcm_seal(KEY, iv, p)
        built = struct.pack(">I", len(ct) + 16) + tag + ct
        assert dec.open(built) == [p]
        if len(ct) + 16 >= 32:
            iv = built[-16:]


def test_cbc_input_of_older_generations_chains_across_packets():
    dec = inputs.InputDecryptor(GEN5, KEY, KEY_ID)
    enc = Cipher(algorithms.AES(KEY), modes.CBC(IV)).encryptor()
    packets = [wire(0x07, struct.pack(">hh", 3, 4)), wire(0x17, bytes(24)), wire(0x03, bytes(6))]
    for p in packets:
        pad = (16 - len(p) % 16) % 16
        ct = enc.update(p + bytes([pad]) * pad)
        assert len(ct) % 16 == 0 and (len(p) % 16 or len(ct) == len(p))
        assert dec.open(struct.pack(">I", len(ct)) + ct) == [p]


def test_input_on_the_control_stream_is_plain():
    assert inputs.InputDecryptor(NEW, KEY, KEY_ID).open(b"abc") == [b"abc"]


def test_microphone_datagrams():
    opus = b"\xfc" + bytes(30)
    head = struct.pack("<BBHII", 0, 0x61, 513, 123456, 0x12345678)
    assert head[8:12] == bytes([0x78, 0x56, 0x34, 0x12])
    d = inputs.decode_microphone_datagram(head + opus)
    assert (d["sequence"], d["timestamp_ms"], d["payload_type"], d["opus"]) == (513, 123456, 0x61, opus)
    iv = struct.pack(">I", (KEY_ID + 513) & 0xFFFFFFFF) + bytes(12)
    padder = padding.PKCS7(128).padder()
    enc = Cipher(algorithms.AES(KEY), modes.CBC(iv)).encryptor()
    ct = enc.update(padder.update(opus) + padder.finalize()) + enc.finalize()
    assert inputs.decode_microphone_datagram(head + ct, KEY, KEY_ID)["opus"] == opus
    with pytest.raises(Exception):
        inputs.decode_microphone_datagram(head + ct[:-1], KEY, KEY_ID)
    with pytest.raises(inputs.InputError):
        inputs.decode_microphone_datagram(head[:11])
