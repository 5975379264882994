"""Decoding of the client's input packets and microphone datagrams."""

import struct

from . import crypto
from .version import HostVersion


class InputError(Exception):
    pass


def _floats(p, offset, count):
    return list(struct.unpack_from(f"<{count}f", p, offset))


def decode_input_packet(wire: bytes, version: HostVersion) -> dict:
    """One plain wire packet: BE length, LE magic, payload."""
    if len(wire) < 8:
        raise InputError(f"input packet of {len(wire)} bytes is shorter than its header")
    (length,) = struct.unpack_from(">I", wire)
    if length + 4 > len(wire) or length < 4:
        raise InputError(f"input length field {length} does not fit {len(wire)} bytes")
    (magic,) = struct.unpack_from("<I", wire, 4)
    p = wire[8:4 + length]
    out = {"magic": magic}
    gen5 = version.major >= 5
    try:
        out.update(_decode_payload(magic, p, version, gen5))
    except struct.error as exc:
        raise InputError(f"input packet 0x{magic:x} is too short: {exc}") from None
    return out


def _decode_payload(magic, p, version, gen5):
    rel_magic = 0x07 if gen5 else 0x06
    press_magic, release_magic = (0x08, 0x09) if gen5 else (0x07, 0x08)
    scroll_magic = 0x0A if gen5 else 0x09
    ctrl_magic = 0x0C if gen5 else (0x0D if version.major == 4 else 0x0A)
    if magic in (0x03, 0x04):
        flags, key, mods = struct.unpack_from("<BHB", p)
        return {"kind": "key_down" if magic == 0x03 else "key_up", "flags": flags, "key_code": key, "modifiers": mods}
    if magic == ctrl_magic:
        if version.major == 3:
            _, buttons, lt, rt, lx, ly, rx, ry = struct.unpack_from("<HHBBhhhh", p)
            return {"kind": "controller", "slot": 0, "buttons": buttons, "left_trigger": lt, "right_trigger": rt,
                    "left_stick": [lx, ly], "right_stick": [rx, ry]}
        _, slot, mask, _, low, lt, rt, lx, ly, rx, ry, _, high, _ = struct.unpack_from("<HHHHHBBhhhhHHH", p)
        return {"kind": "controller", "slot": slot, "active_mask": mask, "buttons": low | (high << 16),
                "left_trigger": lt, "right_trigger": rt, "left_stick": [lx, ly], "right_stick": [rx, ry]}
    if magic == 0x0D and version.at_least(7, 1, 0) and len(p) == 2:
        return {"kind": "opening", "value": struct.unpack_from("<H", p)[0]}
    if magic == 0x05:
        x, y, _, w, h = struct.unpack_from(">hhHHH", p)
        return {"kind": "mouse_position", "x": x, "y": y, "reference_width": w + 1, "reference_height": h + 1}
    if magic == rel_magic:
        dx, dy = struct.unpack_from(">hh", p)
        return {"kind": "mouse_move", "dx": dx, "dy": dy}
    if magic in (press_magic, release_magic):
        return {"kind": "mouse_press" if magic == press_magic else "mouse_release", "button": p[0]}
    if magic == scroll_magic:
        a, b, _ = struct.unpack_from(">hhH", p)
        return {"kind": "scroll", "amount": a, "amount_repeat": b}
    if magic == 0x17:
        return {"kind": "text", "text": p.decode("utf-8", "replace"), "bytes": p.hex()}
    if magic == 0x55000001:
        return {"kind": "hscroll", "amount": struct.unpack_from(">h", p)[0]}
    if magic == 0x55000002:
        et, _, rot, pid = struct.unpack_from("<BBHI", p)
        x, y, pr, ma, mi = _floats(p, 8, 5)
        return {"kind": "touch", "event": et, "rotation": rot, "pointer": pid, "x": x, "y": y,
                "pressure": pr, "contact_major": ma, "contact_minor": mi}
    if magic == 0x55000003:
        et, tool, buttons, _ = struct.unpack_from("<BBBB", p)
        x, y, pr = _floats(p, 4, 3)
        rot, tilt = struct.unpack_from("<HB", p, 16)
        ma, mi = _floats(p, 20, 2)
        return {"kind": "pen", "event": et, "tool": tool, "buttons": buttons, "x": x, "y": y, "pressure": pr,
                "rotation": rot, "tilt": tilt, "contact_major": ma, "contact_minor": mi}
    if magic == 0x55000004:
        n, ctype, caps, supported = struct.unpack_from("<BBHI", p)
        return {"kind": "controller_arrival", "controller": n, "type": ctype, "capabilities": caps,
                "supported_buttons": supported}
    if magic == 0x55000005:
        n, et, _, pad, pid = struct.unpack_from("<BBBBI", p)
        x, y, pr = _floats(p, 8, 3)
        return {"kind": "controller_touch", "controller": n, "event": et, "touchpad": pad, "pointer": pid,
                "x": x, "y": y, "pressure": pr}
    if magic == 0x55000006:
        n, mtype = struct.unpack_from("<BB", p)
        return {"kind": "controller_motion", "controller": n, "motion_type": mtype, "values": _floats(p, 4, 3)}
    if magic == 0x55000007:
        n, state, pct = struct.unpack_from("<BBB", p)
        return {"kind": "controller_battery", "controller": n, "state": state, "percentage": pct}
    if magic == 0x55000009:
        et, buttons, _, pid, a, b = struct.unpack_from("<BBHIHH", p)
        x, y, pr = _floats(p, 12, 3)
        return {"kind": "touchpad", "event": et, "buttons": buttons, "pointer": pid, "info_a": a, "info_b": b,
                "x": x, "y": y, "pressure": pr}
    if magic == 0x5500000A:
        count, buttons, _, a, b = struct.unpack_from("<BBHHH", p)
        if count > 5:
            raise InputError(f"touchpad frame with {count} contacts")
        contacts = []
        for i in range(count):
            et, _, pr, pid, x, y = struct.unpack_from("<BBHIHH", p, 8 + 12 * i)
            contacts.append({"event": et, "pointer": pid, "x": x / 65535, "y": y / 65535, "pressure": pr / 65535})
        return {"kind": "touchpad_frame", "buttons": buttons, "info_a": a, "info_b": b, "contacts": contacts}
    return {"kind": "unknown", "payload": p.hex()}


class InputDecryptor:
    """Turns what the client sends on the input path into wire packets,
    following the host generation's cipher."""

    def __init__(self, version: HostVersion, key: bytes, key_id: int):
        self.version = version
        self.key = key
        self.iv = crypto.iv_from_key_id(key_id)
        self._cbc = None

    @property
    def plain(self) -> bool:
        return self.version.input_on_control_stream

    def open(self, message: bytes) -> list:
        """Wire packets in one control INPUT message or TCP read unit."""
        if self.plain:
            return [message]
        if len(message) < 4:
            raise InputError("encrypted input packet without length")
        (n,) = struct.unpack_from(">I", message)
        body = message[4:4 + n]
        if len(body) != n:
            raise InputError(f"encrypted input length {n} exceeds {len(message) - 4} bytes")
        if self.version.major >= 7:
            if n < 16:
                raise InputError("encrypted input packet without tag")
            tag, ct = body[:16], body[16:]
            plain = crypto.gcm_decrypt(self.key, self.iv, ct, tag)
            if n >= 32:
                self.iv = message[-16:]
            return [plain]
        if self._cbc is None:
            self._cbc = crypto.ChainedCbcDecryptor(self.key, self.iv)
        plain = self._cbc.decrypt(body)
        if len(plain) < 4:
            raise InputError("decrypted input packet without length")
        (length,) = struct.unpack_from(">I", plain)
        return [plain[:length + 4]]


def decode_microphone_datagram(datagram: bytes, key: bytes = None, iv_base: int = 0) -> dict:
    if len(datagram) < 12:
        raise InputError(f"microphone datagram of {len(datagram)} bytes")
    zero, pt, seq, ts, ssrc = struct.unpack_from("<BBHII", datagram)
    payload = datagram[12:]
    if key is not None:
        payload = crypto.cbc_decrypt_padded(key, crypto.cbc_iv_for_sequence(iv_base, seq), payload)
    return {"marker": zero, "payload_type": pt, "sequence": seq, "timestamp_ms": ts, "ssrc": ssrc,
            "opus": payload}
