"""Control-channel messages: the per-generation type tables, the three
framings (TCP, plain ENet, AES-GCM wrapped ENet), decoders for what the
client sends and builders for every host message."""

import math
import struct

from . import crypto

# index -> type per generation; None where a generation has no such message.
_NAMES = ["start_a", "start_b", "invalidate_refs", "loss_stats", "frame_stats", "input",
          "rumble", "termination", "ping", "idr_request", "encrypted", "hdr_mode",
          "trigger_rumble", "motion_state", "controller_led", "adaptive_triggers",
          "reserved_16", "reserved_17", "value_set", "value_notify", "clipboard", "cursor",
          "haptics_pcm", "haptics_bands", "reserved_24"]
_N = None
_TABLE = {
    "3": [0x1407, 0x1410, 0x1404, 0x140c, 0x1417, _N, _N, _N, _N, 0x1407, _N, _N] + [_N] * 13,
    "4": [0x0606, 0x0609, 0x0604, 0x060a, 0x0611, _N, _N, _N, _N, 0x0606, _N, _N] + [_N] * 13,
    "5": [0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0207, _N, _N, _N, _N, _N, _N] + [_N] * 13,
    "7": [0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010b, 0x0100, _N, _N, _N, 0x010e] + [_N] * 13,
    "7E": [0x0305, 0x0307, 0x0301, 0x0201, 0x0204, 0x0206, 0x010b, 0x0109, 0x0200, 0x0302, 0x0001,
           0x010e, 0x5500, 0x5501, 0x5502, 0x5503, 0x5504, 0x5505, 0x5506, 0x5507, 0x5508, 0x5509,
           0x550a, 0x550b, 0x550c],
}
# Messages that only ever appear with literal type numbers.
TYPE_PERIODIC_PING = 0x0200
TYPE_LTR_ACK = 0x0350
TYPE_FEC_STATUS = 0x5502
TYPE_FEC_COUNTERS = 0x5510
TYPE_ENCRYPTED = 0x0001
ENCRYPTED_MAX_PAYLOAD = 65511

# Client messages whose TCP form expects an answer (a transaction).
_TRANSACTIONS = ("start_a", "start_b", "idr_request", "invalidate_refs")


class ControlError(Exception):
    pass


class MessageTable:
    def __init__(self, generation: str):
        self.generation = generation
        self._by_name = {n: t for n, t in zip(_NAMES, _TABLE[generation]) if t is not None}

    def type_of(self, name: str) -> int:
        if name not in self._by_name:
            raise ControlError(f"generation {self.generation} has no {name} message")
        return self._by_name[name]

    def has(self, name: str) -> bool:
        return name in self._by_name

    def client_message_name(self, msg_type: int, payload_len: int) -> str:
        """Name of a message received from the client. Numbers that mean
        something else coming from the host are resolved the client's way."""
        if msg_type == TYPE_LTR_ACK:
            return "ltr_ack"
        if msg_type == TYPE_FEC_COUNTERS:
            return "fec_counters"
        if msg_type == TYPE_FEC_STATUS and self.generation == "7E":
            return "fec_status"
        if msg_type == TYPE_PERIODIC_PING and self.generation in ("7", "7E", "5"):
            return "ping"
        for name in ("start_a", "idr_request", "start_b", "invalidate_refs", "loss_stats",
                     "frame_stats", "input", "value_set", "clipboard", "cursor"):
            if self._by_name.get(name) == msg_type:
                # Generations 3 and 4 share one number for start A and IDR
                # requests; the first one on a stream is start A.
                return name
        return f"unknown_{msg_type:04x}"

    def is_transaction(self, name: str) -> bool:
        return name in _TRANSACTIONS


def control_iv(sequence: int, from_host: bool, control_encrypted: bool) -> bytes:
    if control_encrypted:
        return struct.pack("<I", sequence & 0xFFFFFFFF) + bytes(6) + (b"HC" if from_host else b"CC")
    return bytes([sequence & 0xFF]) + bytes(15)


class EncryptedFraming:
    """The AES-GCM wrapper of generation 7E, one instance per direction
    pair. The host numbers its own messages from 0."""

    def __init__(self, key: bytes, control_encrypted: bool):
        self.key = key
        self.control_encrypted = control_encrypted
        self.send_sequence = 0

    def wrap(self, msg_type: int, payload: bytes) -> bytes:
        if len(payload) > ENCRYPTED_MAX_PAYLOAD:
            raise ControlError(f"payload of {len(payload)} bytes is too large to wrap")
        seq = self.send_sequence
        self.send_sequence = (self.send_sequence + 1) & 0xFFFFFFFF
        inner = struct.pack("<HH", msg_type, len(payload)) + payload
        ct, tag = crypto.gcm_encrypt(self.key, control_iv(seq, True, self.control_encrypted), inner)
        return struct.pack("<HHI", TYPE_ENCRYPTED, len(payload) + 24, seq) + tag + ct

    def unwrap(self, packet: bytes):
        """(type, payload, sequence) of a packet from the client."""
        if len(packet) < 2:
            raise ControlError(f"runt control packet of {len(packet)} bytes")
        (outer,) = struct.unpack_from("<H", packet)
        if outer != TYPE_ENCRYPTED:
            raise ControlError(f"unencrypted packet 0x{outer:04x} on an encrypted control stream")
        if len(packet) < 8:
            raise ControlError(f"runt encrypted packet of {len(packet)} bytes")
        _, length, seq = struct.unpack_from("<HHI", packet)
        if length < 24 or length + 4 > len(packet):
            raise ControlError(f"encrypted length {length} does not fit a packet of {len(packet)} bytes")
        tag = packet[8:24]
        ct = packet[24:4 + length]
        plain = crypto.gcm_decrypt(self.key, control_iv(seq, False, self.control_encrypted), ct, tag)
        if len(plain) < 4:
            raise ControlError("encrypted control message without inner header")
        msg_type, inner_len = struct.unpack_from("<HH", plain)
        if inner_len != len(plain) - 4:
            raise ControlError(f"inner length {inner_len} disagrees with {len(plain) - 4} bytes")
        return msg_type, plain[4:], seq


def plain_frame(msg_type: int, payload: bytes) -> bytes:
    return struct.pack("<H", msg_type) + payload


def tcp_frame(msg_type: int, payload: bytes) -> bytes:
    return struct.pack("<HH", msg_type, len(payload)) + payload


def decode_client_message(name: str, payload: bytes) -> dict:
    """Fields of a client message, for the event log."""
    p = payload
    try:
        if name == "loss_stats" and len(p) >= 32:
            a, b, c, last_good, d, e, f = struct.unpack_from("<IIIQIII", p)
            return {"last_good_frame": last_good, "constants": [a, b, c, d, e, f]}
        if name == "invalidate_refs" and len(p) >= 24:
            start, end, _ = struct.unpack_from("<QQQ", p)
            return {"first_frame": start, "last_frame": end}
        if name == "ltr_ack" and len(p) >= 4:
            return {"frame": struct.unpack_from("<I", p)[0]}
        if name == "fec_counters" and len(p) >= 12:
            seq, data, missing = struct.unpack_from(">III", p)
            return {"sequence": seq, "data_packets": data, "missing_packets": missing}
        if name == "fec_status" and len(p) >= 21:
            f = struct.unpack_from(">IHHHHHHHBBB", p)
            keys = ["frame_index", "highest_received_sequence", "next_contiguous_sequence",
                    "missing_packets", "data_shards", "parity_shards", "received_data",
                    "received_parity", "fec_percentage", "block_index", "block_count"]
            return dict(zip(keys, f))
        if name == "value_set" and len(p) >= 8:
            ident, value = struct.unpack_from("<If", p)
            return {"identifier": ident, "value": value}
        if name == "cursor" and len(p) >= 2:
            return {"version": p[0], "mode": p[1]}
        if name == "clipboard":
            return {"length": len(p), "data": p.decode("utf-8", "replace")}
    except struct.error:
        pass
    return {"payload": p.hex()}


# ---- host messages -------------------------------------------------------

def termination_payload(reason: int, long_form: bool) -> bytes:
    return struct.pack(">I", reason & 0xFFFFFFFF) if long_form else struct.pack("<H", reason & 0xFFFF)


def rumble_payload(controller: int, low: int, high: int) -> bytes:
    return struct.pack("<IHHH", 0, controller, low, high)


def trigger_rumble_payload(controller: int, left: int, right: int) -> bytes:
    return struct.pack("<HHH", controller, left, right)


def motion_state_payload(controller: int, rate_hz: int, motion_type: int) -> bytes:
    return struct.pack("<HHB", controller, rate_hz, motion_type)


def led_payload(controller: int, r: int, g: int, b: int) -> bytes:
    return struct.pack("<HBBB", controller, r, g, b)


def adaptive_triggers_payload(controller: int, flags: int, type_left: int, type_right: int,
                              left: bytes, right: bytes) -> bytes:
    if len(left) != 10 or len(right) != 10:
        raise ValueError("trigger effects carry ten bytes each")
    return struct.pack("<HBBB", controller, flags, type_left, type_right) + bytes(left) + bytes(right)


def hdr_mode_payload(enabled: bool, metadata=None) -> bytes:
    out = struct.pack("<B", 1 if enabled else 0)
    if metadata is not None:
        if len(metadata) != 13:
            raise ValueError("HDR metadata has thirteen values")
        out += struct.pack("<13H", *metadata)
    return out


def value_set_payload(selector: int, value1: int, value2: int) -> bytes:
    return struct.pack("<III", selector, value1, value2)


def value_notify_payload(value1: int, value2: int) -> bytes:
    return struct.pack("<II", value1, value2)


def cursor_payloads(cursor_id: int, width: int, height: int, hotspot_x: int, hotspot_y: int,
                    image: bytes, visible: bool = True, chunk_size: int = 1000) -> list:
    """The cursor image in chunks; an empty image sends a visibility message."""
    if not image:
        return [struct.pack("<BBHIHHhhIIHH", 1, 2 if visible else 0, 28, cursor_id, 0, 0, 0, 0, 0, 0, 0, 0)]
    flags = 1 | (2 if visible else 0)
    out = []
    for offset in range(0, len(image), chunk_size):
        chunk = image[offset:offset + chunk_size]
        out.append(struct.pack("<BBHIHHhhIIHH", 1, flags, 28, cursor_id, width, height,
                               hotspot_x, hotspot_y, len(image), offset, len(chunk), 0) + chunk)
    return out


def haptics_pcm_payload(controller: int, sequence: int, samples: bytes, flags: int = 0,
                        pass_through: int = 0) -> bytes:
    if len(samples) % 4:
        raise ValueError("samples are 16-bit stereo frames")
    frames = len(samples) // 4
    return struct.pack("<BBHHHIQIBBH", 1, flags, 28, controller, frames, sequence, pass_through,
                       48000, 2, 16, 0) + samples


def haptics_bands_payload(controller: int, sequence: int, bands, signed_value: float,
                          flags: int = 0, pass_through64: int = 0, pass_through32: int = 0) -> bytes:
    if len(bands) != 2 or any(len(b) != 5 for b in bands):
        raise ValueError("two bands of five values")
    values = [float(v) for b in bands for v in b] + [float(signed_value)]
    if not all(math.isfinite(v) for v in values):
        raise ValueError("band values must be finite")
    return (struct.pack("<BBHHHIQI", 2, flags, 72, controller, 0, sequence, pass_through64, pass_through32)
            + struct.pack("<11f", *values) + bytes(4))
