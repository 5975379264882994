"""RTP video packets: per-frame header, FEC blocks with Cauchy parity, and
the optional AES-GCM envelope."""

import struct
from dataclasses import dataclass

from . import crypto, fec
from .version import HostVersion

RTP_HEADER_LEN = 16          # 12 bytes plus the 4-byte extension (flag 0x10)
PACKET_HEADER_LEN = 16
RTP_HEADER_BYTE = 0x90
RTP_PACKET_TYPE = 0x60
ENCRYPTED_HEADER_LEN = 32

FLAG_PICDATA = 0x1
FLAG_EOF = 0x2
FLAG_SOF = 0x4

FRAME_TYPE_ORDINARY = 1
FRAME_TYPE_KEY = 2
FRAME_TYPE_AFTER_INVALIDATION_I = 4
FRAME_TYPE_AFTER_INVALIDATION_P = 5

MAX_BLOCKS = 4
MAX_DATA_SHARDS_FIELD = 0x3FF


@dataclass
class Block:
    data: int
    percentage: int

    @property
    def parity(self) -> int:
        return fec.parity_count(self.data, self.percentage)


def plan_blocks(total_packets: int, percentage: int, min_parity: int, multi_block: bool) -> list:
    """How a frame of total_packets data packets is cut into FEC blocks.

    Each block must fit one GF(2^8) code word (data + parity <= 255). The
    percentage is raised where needed so that a block carries min_parity
    parity packets, and lowered when a frame is too large for the code."""
    max_blocks = MAX_BLOCKS if multi_block else 1
    for count in range(1, max_blocks + 1):
        sizes = _split(total_packets, count)
        blocks = [Block(d, _effective_percentage(d, percentage, min_parity)) for d in sizes]
        if all(b.data + b.parity <= 255 for b in blocks):
            return blocks
    sizes = _split(total_packets, max_blocks)
    blocks = []
    for d in sizes:
        if d > MAX_DATA_SHARDS_FIELD:
            raise ValueError(f"frame of {total_packets} packets does not fit {max_blocks} FEC blocks")
        pct = _effective_percentage(d, percentage, min_parity)
        while pct > 0 and d + fec.parity_count(d, pct) > 255:
            pct -= 1
        blocks.append(Block(d, pct))
    return blocks


def _split(total: int, count: int) -> list:
    base, extra = divmod(total, count)
    sizes = [base + (1 if i < extra else 0) for i in range(count)]
    return [s for s in sizes if s > 0] or [0]


def _effective_percentage(data: int, percentage: int, min_parity: int) -> int:
    if percentage <= 0 or data == 0:
        return max(percentage, 0)
    pct = percentage
    if fec.parity_count(data, pct) < min_parity:
        pct = (min_parity * 100 + data - 1) // data
    return min(pct, 255)


class VideoPacketizer:
    def __init__(self, version: HostVersion, packet_size: int, fec_percentage: int = 20,
                 min_parity: int = 0, key: bytes = None, ssrc: int = 0, fps: int = 60):
        if packet_size < 64 or packet_size % 16:
            raise ValueError(f"unusable packet size {packet_size}")
        self.version = version
        self.packet_size = packet_size
        self.shard_size = packet_size + 16
        self.payload_per_packet = self.shard_size - RTP_HEADER_LEN - PACKET_HEADER_LEN
        self.fec_percentage = fec_percentage
        self.min_parity = min_parity
        self.key = key
        self.ssrc = ssrc
        self.fps = fps
        self.sequence = 0
        self.stream_packet_index = 0
        self._nonce_counter = 0

    def frame_header(self, frame_type: int, last_payload_length: int, latency: int = 0) -> bytes:
        type_one = self.version.at_least(7, 1, 415)
        length = self.version.frame_header_length(type_one)
        if length == 0:
            return b""
        head = struct.pack("<BHBHH", 1 if type_one else 0, latency & 0xFFFF, frame_type,
                           last_payload_length & 0xFFFF, 0)
        return (head + bytes(max(0, length - len(head))))[:length]

    def _payloads(self, bitstream: bytes, frame_type: int, latency: int) -> list:
        """Splits the frame into packet payloads; the first starts with the
        frame header, whose last-payload field needs the final split."""
        header_len = len(self.frame_header(frame_type, 0))
        body = bytes(header_len) + bitstream
        step = self.payload_per_packet
        pieces = [body[i:i + step] for i in range(0, max(len(body), 1), step)]
        last_len = len(pieces[-1])
        header = self.frame_header(frame_type, last_len, latency)
        pieces[0] = header + pieces[0][header_len:]
        return pieces

    def packetize(self, frame_index: int, bitstream: bytes, frame_type: int,
                  latency: int = 0, ltr_ack_wanted: bool = False) -> list:
        """Datagrams of one frame, block by block, data before parity."""
        pieces = self._payloads(bitstream, frame_type, latency)
        multi = self.version.multi_fec_blocks
        blocks = plan_blocks(len(pieces), self.fec_percentage, self.min_parity, multi)
        timestamp = (frame_index * 90000 // max(self.fps, 1)) & 0xFFFFFFFF
        out = []
        position = 0
        last_block = len(blocks) - 1
        for block_index, block in enumerate(blocks):
            data_packets = []
            lowest = self.sequence
            block_bits = ((block_index | (last_block << 2)) << 4) if multi else 0
            multi_fec_flags = 0x10
            for shard in range(block.data):
                payload = pieces[position]
                position += 1
                flags = FLAG_PICDATA
                if shard == 0:
                    flags |= FLAG_SOF
                if shard == block.data - 1:
                    flags |= FLAG_EOF
                fec_info = (block.data << 22) | (shard << 12) | ((block.percentage & 0xFF) << 4)
                packet = (self._rtp_header((lowest + shard) & 0xFFFF, timestamp)
                          + struct.pack("<IIBBBBI", (self.stream_packet_index & 0xFFFFFF) << 8,
                                        frame_index & 0xFFFFFFFF, flags,
                                        1 if ltr_ack_wanted else 0, multi_fec_flags, block_bits, fec_info)
                          + payload)
                self.stream_packet_index = (self.stream_packet_index + 1) & 0xFFFFFF
                data_packets.append(packet)
            parity_packets = []
            if block.parity:
                shards = [p + bytes(self.shard_size - len(p)) for p in data_packets]
                matrix = fec.cauchy_matrix(block.data, block.parity)
                for i, parity in enumerate(fec.encode(matrix, shards)):
                    shard_index = block.data + i
                    fec_info = (block.data << 22) | (shard_index << 12) | ((block.percentage & 0xFF) << 4)
                    # The header fields the client reads from a parity packet
                    # are written over the parity; the client rewrites those
                    # fields of every packet it rebuilds, and the fields it
                    # keeps (packet index, flags) stay true parity.
                    packet = bytearray(parity)
                    packet[0:RTP_HEADER_LEN] = self._rtp_header((lowest + shard_index) & 0xFFFF, timestamp)
                    struct.pack_into("<I", packet, RTP_HEADER_LEN + 4, frame_index & 0xFFFFFFFF)
                    struct.pack_into("<BBI", packet, RTP_HEADER_LEN + 10, multi_fec_flags, block_bits, fec_info)
                    parity_packets.append(bytes(packet))
            self.sequence = (lowest + block.data + block.parity) & 0xFFFF
            for packet in data_packets + parity_packets:
                out.append(self._seal(packet, frame_index))
        return out

    def _rtp_header(self, sequence: int, timestamp: int) -> bytes:
        return struct.pack(">BBHII", RTP_HEADER_BYTE, RTP_PACKET_TYPE, sequence, timestamp, self.ssrc) + bytes(4)

    def _seal(self, packet: bytes, frame_index: int) -> bytes:
        if self.key is None:
            return packet
        self._nonce_counter += 1
        nonce = struct.pack("<Q", self._nonce_counter) + b"VIDE"
        ciphertext, tag = crypto.gcm_encrypt(self.key, nonce, packet)
        return nonce + struct.pack("<I", frame_index & 0xFFFFFFFF) + tag + ciphertext


def parse_video_packet(packet: bytes) -> dict:
    """Header fields of one plain video packet (tests and logging)."""
    if len(packet) < 12:
        raise ValueError("video packet shorter than its RTP header")
    header, ptype, seq, ts, ssrc = struct.unpack_from(">BBHII", packet)
    rtp_len = 16 if header & 0x10 else 12
    if len(packet) < rtp_len + PACKET_HEADER_LEN:
        raise ValueError("video packet shorter than its headers")
    spi, frame, flags, extra, mff, mfb, fec_info = struct.unpack_from("<IIBBBBI", packet, rtp_len)
    return {
        "sequence": seq, "timestamp": ts, "ssrc": ssrc, "rtp_header_length": rtp_len,
        "stream_packet_index": spi >> 8, "frame_index": frame, "flags": flags, "extra_flags": extra,
        "multi_fec_flags": mff, "block_index": (mfb >> 4) & 3, "last_block": (mfb >> 6) & 3,
        "data_shards": fec_info >> 22, "shard_index": (fec_info >> 12) & 0x3FF,
        "fec_percentage": (fec_info >> 4) & 0xFF, "payload": packet[rtp_len + PACKET_HEADER_LEN:],
    }


def open_envelope(key: bytes, datagram: bytes) -> bytes:
    if len(datagram) < ENCRYPTED_HEADER_LEN:
        raise crypto.DecryptError("encrypted video datagram too short")
    nonce, tag = datagram[0:12], datagram[16:32]
    return crypto.gcm_decrypt(key, nonce, datagram[32:], tag)
