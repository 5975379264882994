"""Control channel: per-generation tables, the AES-GCM wrapper against an
independent implementation, and the byte layout of every host message."""

import struct

import pytest

import streamclient as sc
from testhost.stream import control, crypto

KEY = bytes(range(32, 48))


@pytest.mark.parametrize("generation,name,number", [
    ("3", "start_a", 0x1407), ("3", "start_b", 0x1410), ("4", "loss_stats", 0x060a), ("5", "input", 0x0207),
    ("7", "input", 0x0206), ("7", "termination", 0x0100), ("7E", "termination", 0x0109),
    ("7E", "idr_request", 0x0302), ("7E", "haptics_bands", 0x550b), ("7E", "hdr_mode", 0x010e)])
def test_message_numbers(generation, name, number):
    assert control.MessageTable(generation).type_of(name) == number


@pytest.mark.parametrize("generation,name", [("7", "idr_request"), ("5", "rumble"), ("4", "input"), ("7", "cursor")])
def test_missing_messages_are_refused(generation, name):
    with pytest.raises(control.ControlError):
        control.MessageTable(generation).type_of(name)


@pytest.mark.parametrize("generation,number,name", [
    ("7E", 0x0302, "idr_request"), ("7E", 0x5502, "fec_status"), ("7E", 0x5510, "fec_counters"),
    ("7E", 0x0350, "ltr_ack"), ("7", 0x0200, "ping"), ("7", 0x0301, "invalidate_refs"),
    ("4", 0x0606, "start_a"), ("7E", 0x4242, "unknown_4242")])
def test_client_message_names(generation, number, name):
    assert control.MessageTable(generation).client_message_name(number, 0) == name


@pytest.mark.parametrize("control_encrypted,iv", [
    (True, lambda seq: struct.pack("<I", seq) + bytes(6) + b"HC"),
    (False, lambda seq: bytes([seq & 0xFF]) + bytes(15))])
def test_host_messages_open_with_an_independent_cipher(control_encrypted, iv):
    framing = control.EncryptedFraming(KEY, control_encrypted)
    for seq in range(3):
        packet = framing.wrap(0x010b, b"\x01\x02\x03")
        outer, length, got_seq = struct.unpack_from("<HHI", packet)
        assert (outer, length, got_seq, len(packet)) == (1, 3 + 24, seq, 3 + 28)
        plain = sc.gcm_open(KEY, iv(seq), packet[24:], packet[8:24])
        assert plain == struct.pack("<HH", 0x010b, 3) + b"\x01\x02\x03"


def test_client_messages_unwrap_and_bad_ones_are_refused():
    framing = control.EncryptedFraming(KEY, True)
    iv = struct.pack("<I", 7) + bytes(6) + b"CC"
    inner = struct.pack("<HH", 0x0302, 2) + b"\0\0"
    ct, tag = sc.gcm_seal(KEY, iv, inner)
    packet = struct.pack("<HHI", 1, 2 + 24, 7) + tag + ct
    assert framing.unwrap(packet) == (0x0302, b"\0\0", 7)
    tampered = bytearray(packet)
    tampered[-1] ^= 0x80
    bad_inner = struct.pack("<HH", 0x0302, 9) + b"\0\0"
    ct2, tag2 = sc.gcm_seal(KEY, iv, bad_inner)
    for bad in (b"\x01", struct.pack("<H", 0x0302) + b"\0\0", packet[:7], packet[:-1] + b"",
                bytes(tampered), struct.pack("<HHI", 1, 2 + 24, 7) + tag2 + ct2):
        with pytest.raises((control.ControlError, crypto.DecryptError)):
            framing.unwrap(bad)


def test_wrapper_size_limit():
    framing = control.EncryptedFraming(KEY, True)
    assert len(framing.wrap(0x5508, bytes(65511))) == 65511 + 28
    with pytest.raises(control.ControlError):
        framing.wrap(0x5508, bytes(65512))
    assert framing.send_sequence == 1


def test_frames():
    assert control.tcp_frame(0x0606, b"\0\0") == b"\x06\x06\x02\x00\0\0"
    assert control.plain_frame(0x0100, b"\x01") == b"\x00\x01\x01"


@pytest.mark.parametrize("payload,expected", [
    (control.termination_payload(0x80030023, True), bytes.fromhex("80030023")),
    (control.termination_payload(0x0100, False), bytes.fromhex("0001")),
    (control.rumble_payload(1, 0x1234, 0xABCD), bytes.fromhex("00000000" "0100" "3412" "cdab")),
    (control.trigger_rumble_payload(2, 3, 4), bytes.fromhex("0200" "0300" "0400")),
    (control.motion_state_payload(1, 200, 2), bytes.fromhex("0100" "c800" "02")),
    (control.led_payload(3, 10, 20, 30), bytes.fromhex("0300" "0a141e")),
    (control.value_set_payload(0, 5, 6), bytes.fromhex("00000000" "05000000" "06000000")),
    (control.value_notify_payload(5, 6), bytes.fromhex("05000000" "06000000")),
    (control.hdr_mode_payload(True), b"\x01"),
    (control.hdr_mode_payload(True, list(range(13))), b"\x01" + struct.pack("<13H", *range(13))),
])
def test_host_message_layouts(payload, expected):
    assert payload == expected


def test_adaptive_triggers_layout():
    p = control.adaptive_triggers_payload(1, 3, 0x21, 0x22, bytes(range(10)), bytes(range(10, 20)))
    assert p == bytes.fromhex("0100" "03" "21" "22") + bytes(range(20))
    with pytest.raises(ValueError):
        control.adaptive_triggers_payload(1, 0, 0, 0, b"short", bytes(10))


def test_cursor_chunks_cover_the_image():
    image = bytes(range(256)) * (64 * 64 * 4 // 256)
    chunks = control.cursor_payloads(9, 64, 64, 3, 4, image, visible=True, chunk_size=1000)
    assert len(chunks) == 17
    rebuilt = b""
    for c in chunks:
        version, flags, header, cid, w, h, hx, hy, total, offset, length, _ = struct.unpack_from("<BBHIHHhhIIHH", c)
        assert (version, flags, header, cid, w, h, hx, hy, total) == (1, 3, 28, 9, 64, 64, 3, 4, len(image))
        assert offset == len(rebuilt) and length == len(c) - 28
        rebuilt += c[28:]
    assert rebuilt == image
    (only,) = control.cursor_payloads(9, 0, 0, 0, 0, b"", visible=False)
    assert len(only) == 28 and only[1] == 0 and only[8:26] == bytes(18)


def test_haptics_layouts():
    pcm = control.haptics_pcm_payload(2, 77, bytes(480 * 4))
    assert len(pcm) == 28 + 1920
    assert struct.unpack_from("<BBHHHI", pcm) == (1, 0, 28, 2, 480, 77)
    assert struct.unpack_from("<IBBH", pcm, 20) == (48000, 2, 16, 0)
    bands = control.haptics_bands_payload(1, 5, [(0.5, 0.75, 0.25, 0.0, 48000.0), (0, 0, 0, 0, 0)], -1.0)
    assert len(bands) == 72
    assert struct.unpack_from("<BBHHH", bands) == (2, 0, 72, 1, 0)
    assert struct.unpack_from("<5f", bands, 24) == (0.5, 0.75, 0.25, 0.0, 48000.0)
    assert struct.unpack_from("<f", bands, 64) == (-1.0,)
    with pytest.raises(ValueError):
        control.haptics_bands_payload(1, 5, [(float("nan"),) * 5, (0,) * 5], 0)


def test_client_message_decoding():
    loss = struct.pack("<IIIQIII", 0, 50, 1000, 1234, 0, 0, 20)
    assert control.decode_client_message("loss_stats", loss)["last_good_frame"] == 1234
    assert control.decode_client_message("invalidate_refs", struct.pack("<QQQ", 10, 21, 0)) == \
        {"first_frame": 10, "last_frame": 21}
    status = struct.pack(">IHHHHHHHBBB", 9, 100, 90, 3, 10, 2, 9, 1, 20, 0, 1)
    d = control.decode_client_message("fec_status", status)
    assert (d["frame_index"], d["missing_packets"], d["block_count"]) == (9, 3, 1)
    assert control.decode_client_message("fec_counters", struct.pack(">III", 4, 100, 7))["missing_packets"] == 7
    assert control.decode_client_message("value_set", struct.pack("<If", 9, 203.5)) == \
        {"identifier": 9, "value": 203.5}
    assert control.decode_client_message("loss_stats", b"\x01") == {"payload": "01"}
