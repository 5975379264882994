"""Input packets as the local test host sees them: the client's senders run
in input_tool, and every message it would put on the wire is decrypted and
decoded by the test host's own input code, for every host generation."""

import json
import os
import subprocess

import pytest

from testhost.stream.inputs import InputDecryptor, decode_input_packet
from testhost.stream.version import HostVersion

TOOL = os.environ.get("INPUT_TOOL")
KEY = bytes(range(0x40, 0x50))
KEY_ID = 0x1234ABCD
IV = KEY_ID.to_bytes(4, "big") + bytes(12)
ALL_FEATURES = 0x33

GFE3 = "3.0.0.0"
GFE4 = "4.0.0.0"
GFE5 = "5.0.0.0"
GFE7_OLD = "7.1.409.0"
GFE7 = "7.1.431.0"
DUDUVERI = "7.1.431.-1"
ALL_VERSIONS = [GFE3, GFE4, GFE5, GFE7_OLD, GFE7, DUDUVERI]


def run_tool(version, script, features=ALL_FEATURES):
    if not TOOL:
        pytest.skip("INPUT_TOOL is not set (run through ctest)")
    proc = subprocess.run([TOOL, version, hex(features), KEY.hex(), IV.hex()], input=script, text=True,
                          capture_output=True, timeout=60)
    assert proc.returncode == 0, proc.stderr
    results, packets, logs = [], [], []
    host_version = HostVersion.parse(version)
    decryptor = InputDecryptor(host_version, KEY, KEY_ID)
    for line in proc.stdout.splitlines():
        item = json.loads(line)
        if "log" in item:
            logs.append(item["log"])
            continue
        if "result" in item:
            results.append(item["result"])
            continue
        for wire in decryptor.open(bytes.fromhex(item["msg"])):
            packet = decode_input_packet(wire, host_version)
            packet["channel"] = item.get("channel")
            packet["reliable"] = item.get("reliable")
            packet["more"] = item.get("more")
            packet["wire_length"] = len(wire)
            packets.append(packet)
    return results, packets, "".join(logs)


def is_duduveri(version):
    return HostVersion.parse(version).is_duduveri


def major(version):
    return HostVersion.parse(version).major


def without_opening(packets):
    return [p for p in packets if p["kind"] != "opening"]


def matches(packet, expected):
    for key, value in expected.items():
        got = packet.get(key)
        if got is None and key in ("channel", "reliable", "more"):
            continue  # the TCP transport of generations 3 and 4 has no channels
        if isinstance(value, float):
            if got is None or abs(got - value) > 1e-6:
                return False
        elif isinstance(value, list) and value and isinstance(value[0], float):
            if got is None or any(abs(a - b) > 1e-6 for a, b in zip(got, value)):
                return False
        elif got != value:
            return False
    return True


def assert_packets(packets, expected):
    assert len(packets) == len(expected), f"{packets} != {expected}"
    for got, want in zip(packets, expected):
        assert matches(got, want), f"{got} does not match {want}"


@pytest.mark.parametrize("version", ALL_VERSIONS)
def test_opening_packet_only_for_7_1(version):
    _, packets, _ = run_tool(version, "")
    if HostVersion.parse(version).at_least(7, 1, 0):
        assert_packets(packets, [{"kind": "opening", "value": 1, "channel": 0, "reliable": True, "wire_length": 10}])
    else:
        assert packets == []


def layout_cases(version):
    """(script line, expected result, expected packets) for one host."""
    dud = is_duduveri(version)
    gen = major(version)
    notch = HostVersion.parse(version).at_least(7, 1, 409) and not dud
    ctrl_slot5 = 5 if dud else 1
    cases = [
        ("key 0xA1 3 0x11 0x05", 0,
         [{"kind": "key_down", "key_code": 0xA1, "modifiers": 0x11 if dud else 0x00, "flags": 5 if dud else 0,
           "channel": 2, "wire_length": 14}]),
        ("key 0x41 4 0x13 0", 0, [{"kind": "key_up", "key_code": 0x41, "modifiers": 0x13 if dud else 0x03}]),
        ("key 0xA2 3 0 0", 0, [{"kind": "key_down", "modifiers": 0 if dud else 0x02}]),
        ("key 0x5B 3 0x08 0", 0, [{"kind": "key_down", "modifiers": 0x08 if dud else 0x00}]),
        ("button 7 1", 0, [{"kind": "mouse_press", "button": 1, "channel": 3, "wire_length": 9}]),
        ("button 8 3", 0, [{"kind": "mouse_release", "button": 3}]),
        ("pos 100 -20 1920 1080", 0,
         [{"kind": "mouse_position", "x": 100, "y": -20, "reference_width": 1920, "reference_height": 1080,
           "channel": 3, "wire_length": 18}]),
        ("move 10 -5", 0, [{"kind": "mouse_move", "dx": 10, "dy": -5, "channel": 3, "wire_length": 12}]),
        ("move 0 0", 0, []),
        ("scroll 120", 0, [{"kind": "scroll", "amount": 120, "amount_repeat": 120, "wire_length": 14}]),
        ("hscroll 50", 0 if dud else -5501, [{"kind": "hscroll", "amount": 50, "wire_length": 10}] if dud else []),
        ("ctrl 5 3 0x1000 10 20 100 -100 200 -200", 0,
         [{"kind": "controller", "buttons": 0x1000, "left_trigger": 10, "right_trigger": 20,
           "left_stick": [100, -100], "right_stick": [200, -200], "channel": 0x10 + ctrl_slot5,
           "wire_length": 28 if gen == 3 else 34}]),
        ("ctrl 0 0x31 0x201000 0 0 0 0 0 0", 0,
         [{"kind": "controller", "buttons": 0x201000 if dud else 0x1400}]),
        ("ctrl 1 1 -2 0 0 0 0 0 0", 0, [{"kind": "controller", "buttons": 0xFFFE}]),
        ("battery 2 2 50", 0 if dud else -5501,
         [{"kind": "controller_battery", "controller": 2, "state": 2, "percentage": 50, "channel": 0x12,
           "wire_length": 12}] if dud else []),
        ("ctouch 1 1 0 7 0.5 0.25 1.0", 0,
         [{"kind": "controller_touch", "controller": 1, "event": 1, "touchpad": 0, "pointer": 7, "x": 0.5,
           "y": 0.25, "pressure": 1.0, "channel": 0x11, "wire_length": 28}]),
        ("motion 1 2 0.5 -0.5 1.0", 0,
         [{"kind": "controller_motion", "controller": 1, "motion_type": 2, "values": [0.5, -0.5, 1.0],
           "channel": 0x21, "wire_length": 24}]),
        ("motion 1 3 0 0 0", -3, []),
        ("touch 1 9 0.125 0.25 0.5 0.0 0.0 0xFFFF", 0,
         [{"kind": "touch", "event": 1, "pointer": 9, "x": 0.125, "y": 0.25, "pressure": 0.5, "rotation": 0xFFFF,
           "channel": 5, "wire_length": 36}]),
        ("pen 1 2 1 0.5 0.5 0.75 0.0 0.0 90 45", 0,
         [{"kind": "pen", "event": 1, "tool": 2, "buttons": 1, "x": 0.5, "y": 0.5, "pressure": 0.75,
           "rotation": 90, "tilt": 45, "channel": 4, "wire_length": 36}]),
        ("touchpad 1 1 4 0x1111 0x2222 0.5 0.5 1.0", 0,
         [{"kind": "touchpad", "event": 1, "buttons": 1, "pointer": 4, "info_a": 0x1111, "info_b": 0x2222,
           "x": 0.5, "y": 0.5, "pressure": 1.0, "channel": 5, "wire_length": 40}]),
        ("frame 2 1 0x10 0x20 1 3 0.0 1.0 0.5 3 4 2.0 -1.0 0.25", 0,
         [{"kind": "touchpad_frame", "buttons": 1, "info_a": 0x10, "info_b": 0x20, "wire_length": 76,
           "contacts": [{"event": 1, "pointer": 3, "x": 0.0, "y": 1.0, "pressure": 32768 / 65535},
                        {"event": 3, "pointer": 4, "x": 1.0, "y": 0.0, "pressure": 16384 / 65535}]}]),
        ("frame 6 0 0 0 " + " ".join(["1 1 0 0 0"] * 6), -3, []),
        ("arrival 2 5 2 0xFFFF 0x100", 0,
         ([{"kind": "controller_arrival", "controller": 2, "type": 2, "capabilities": 0x108,
            "supported_buttons": 0xFFFF, "channel": 0x12, "wire_length": 16}] if dud else [])
         + [{"kind": "controller", "buttons": 0, "left_stick": [0, 0], "channel": 0x12}]),
    ]
    if notch:
        cases += [("scroll 60", 0, []), ("scroll 60", 0, [{"kind": "scroll", "amount": 120}]),
                  ("scroll 60", 0, []), ("scroll -30", 0, []), ("scroll -90", 0, [{"kind": "scroll", "amount": -120}])]
    else:
        cases += [("scroll 60", 0, [{"kind": "scroll", "amount": 60}])]
    return cases


@pytest.mark.parametrize("version", ALL_VERSIONS)
def test_every_sender_layout(version):
    cases = layout_cases(version)
    script = "\n".join(line for line, _, _ in cases) + "\n"
    results, packets, _ = run_tool(version, script)
    assert results == [result for _, result, _ in cases]
    assert_packets(without_opening(packets), [p for _, _, ps in cases for p in ps])


@pytest.mark.parametrize("version", [GFE5, GFE7, DUDUVERI])
def test_reliability_of_hover_and_move(version):
    script = "\n".join([
        "ctouch 1 3 0 7 0.5 0.5 0.5",      # move: unreliable
        "touch 3 1 0.5 0.5 0.0 0.0 0.0 0xFFFF",  # move: unreliable
        "touch 2 1 0.5 0.5 0.0 0.0 0.0 0xFFFF",  # up: reliable
        "pen 0 1 0 0.1 0.1 0.0 0.0 0.0 0xFFFF 0xFF",  # hover, buttons unchanged
        "pen 0 1 2 0.1 0.1 0.0 0.0 0.0 0xFFFF 0xFF",  # hover after a button change
        "pen 0 1 2 0.2 0.1 0.0 0.0 0.0 0xFFFF 0xFF",  # hover, unchanged again
        "touchpad 3 0 1 0 0 0.5 0.5 0.5",   # move, buttons unchanged
        "frame 1 0 0 0 3 1 0.5 0.5 0.5",     # all move, buttons unchanged
        "frame 1 1 0 0 3 1 0.5 0.5 0.5",     # button change
        "motion 0 2 0 0 0",                  # gyroscope at rest
        "motion 0 1 0 0 0",                  # accelerometer zero
    ]) + "\n"
    _, packets, _ = run_tool(version, script)
    assert [p["reliable"] for p in without_opening(packets)] == [
        False, False, True, False, True, False, False, False, True, True, False]


@pytest.mark.parametrize("version", ALL_VERSIONS)
def test_text_pieces(version):
    dud = is_duduveri(version)
    text = "é€😀a"
    ascii100 = bytes(0x21 + i % 90 for i in range(100))
    bad = b"ab\xffcd"
    script = f"text {text.encode().hex()}\ntext {ascii100.hex()}\ntext {bad.hex()}\n"
    results, packets, log = run_tool(version, script)
    assert results == [0, 0, 0]
    texts = [bytes.fromhex(p["bytes"]) for p in without_opening(packets)]
    if dud:
        assert texts == [text.encode(), ascii100[:32], ascii100[32:64], ascii100[64:96], ascii100[96:], b"ab"]
    else:
        assert texts == [c.encode() for c in text] + [bytes([b]) for b in ascii100] + [b"a", b"b"]
    assert "Invalid unicode code point starting byte: ff" in log
    if major(version) >= 5:
        # moreData stays set while text of the same packet remains.
        pieces = without_opening(packets)
        if dud:
            assert [p["more"] for p in pieces[1:5]] == [True, True, True, False]
        else:
            assert [p["more"] for p in pieces[:4]] == [True, True, True, False]


@pytest.mark.parametrize("version", [GFE5, GFE7_OLD, GFE7, GFE4])
def test_relative_motion_paced_with_exact_total(version):
    # 10,000 events in one second, then three sums too large for one packet.
    script = "moveburst 10000 3 -2 1000\nmoveburst 3 30000 -30000 0\n"
    results, packets, _ = run_tool(version, script)
    assert results == [0, 0]
    moves = [p for p in packets if p["kind"] == "mouse_move"]
    assert all(-32768 <= p["dx"] <= 32767 and -32768 <= p["dy"] <= 32767 for p in moves)
    assert sum(p["dx"] for p in moves) == 30000 + 90000
    assert sum(p["dy"] for p in moves) == -20000 - 90000
    # Paced to at most one packet per millisecond, plus the split pieces.
    assert len(moves) < 2000
