"""RTP audio packets with the fixed 4+2 parity and optional AES-CBC."""

import struct

from . import crypto, fec

PAYLOAD_TYPE_DATA = 97
PAYLOAD_TYPE_FEC = 127
RTP_FLAGS = 0x80


class AudioPacketizer:
    """Turns codec frames into datagrams: one data packet per frame and,
    after every fourth one, the block's two parity packets."""

    def __init__(self, packet_ms: int, ssrc: int = 0, key: bytes = None, iv_base: int = 0,
                 fec_enabled: bool = True, first_sequence: int = 0, first_timestamp: int = 0):
        if first_sequence % 4:
            raise ValueError("blocks start at a multiple of four")
        self.packet_ms = packet_ms
        self.ssrc = ssrc
        self.key = key
        self.iv_base = iv_base
        self.fec_enabled = fec_enabled
        self.sequence = first_sequence
        self.timestamp = first_timestamp
        self._block = []

    def _header(self, payload_type: int, sequence: int, timestamp: int) -> bytes:
        return struct.pack(">BBHII", RTP_FLAGS, payload_type, sequence & 0xFFFF,
                           timestamp & 0xFFFFFFFF, self.ssrc)

    def packetize(self, frame: bytes) -> list:
        seq, ts = self.sequence & 0xFFFF, self.timestamp & 0xFFFFFFFF
        payload = frame
        if self.key is not None:
            payload = crypto.cbc_encrypt_padded(self.key, crypto.cbc_iv_for_sequence(self.iv_base, seq), frame)
        out = [self._header(PAYLOAD_TYPE_DATA, seq, ts) + payload]
        self.sequence = (self.sequence + 1) & 0xFFFF
        self.timestamp = (self.timestamp + self.packet_ms) & 0xFFFFFFFF
        if self.fec_enabled:
            self._block.append((seq, ts, payload))
            if len(self._block) == fec.AUDIO_DATA_SHARDS:
                out.extend(self._parity_packets())
                self._block = []
        return out

    def _parity_packets(self) -> list:
        base_seq, base_ts, _ = self._block[0]
        payloads = [p for _, _, p in self._block]
        if len({len(p) for p in payloads}) != 1:
            # Unequal sizes cannot be protected; the client would turn its
            # FEC off for good, so the block goes out without parity.
            return []
        out = []
        for index, shard in enumerate(fec.encode_audio(payloads)):
            header = self._header(PAYLOAD_TYPE_FEC, (base_seq + 4 + index) & 0xFFFF, base_ts)
            fec_header = struct.pack(">BBHII", index, PAYLOAD_TYPE_DATA, base_seq, base_ts, self.ssrc)
            out.append(header + fec_header + shard)
        return out


def parse_audio_packet(datagram: bytes) -> dict:
    """Fields of one audio datagram (tests and logging)."""
    if len(datagram) < 12:
        raise ValueError("audio packet shorter than its RTP header")
    flags, pt, seq, ts, ssrc = struct.unpack_from(">BBHII", datagram)
    out = {"flags": flags, "payload_type": pt, "sequence": seq, "timestamp": ts, "ssrc": ssrc}
    if pt == PAYLOAD_TYPE_FEC:
        if len(datagram) < 24:
            raise ValueError("audio FEC packet too short")
        index, dpt, base_seq, base_ts, fssrc = struct.unpack_from(">BBHII", datagram, 12)
        out.update(shard_index=index, data_payload_type=dpt, base_sequence=base_seq,
                   base_timestamp=base_ts, payload=datagram[24:])
    else:
        out["payload"] = datagram[12:]
    return out
