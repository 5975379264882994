#!/usr/bin/python3
"""Rewrites every H.264 sequence parameter set of an Annex B file so that it
declares another number of reference frames: the one ue(v) field is spliced
with python3-bitstring and the unit is escaped again. Everything else stays as
the encoder wrote it.

Usage: redeclare_sps_refs.py INPUT OUTPUT REFERENCE_FRAMES"""

import re
import sys

from bitstring import BitArray, ConstBitStream

HIGH_PROFILES = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135}


def unescape(nal: bytes) -> bytes:
    return re.sub(b"\x00\x00\x03(?=[\x00-\x03])", b"\x00\x00", nal)


def escape(rbsp: bytes) -> bytes:
    out = bytearray()
    zeros = 0
    for byte in rbsp:
        if zeros >= 2 and byte <= 3:
            out.append(3)
            zeros = 0
        out.append(byte)
        zeros = zeros + 1 if byte == 0 else 0
    return bytes(out)


def redeclare(nal: bytes, references: int) -> bytes:
    """nal: header byte and escaped payload of one SPS."""
    bits = ConstBitStream(unescape(nal))
    bits.read("uint:8")  # NAL header
    profile = bits.read("uint:8")
    bits.read("uint:16")  # constraint flags, level
    bits.read("ue")  # seq_parameter_set_id
    if profile in HIGH_PROFILES:
        if bits.read("ue") == 3:
            bits.read("bool")
        bits.read("ue")
        bits.read("ue")
        bits.read("bool")
        if bits.read("bool"):
            raise ValueError("scaling matrices are not handled")
    bits.read("ue")  # log2_max_frame_num_minus4
    poc_type = bits.read("ue")
    if poc_type == 0:
        bits.read("ue")
    elif poc_type == 1:
        raise ValueError("picture order count type 1 is not handled")
    start = bits.pos
    bits.read("ue")
    rewritten = BitArray(bits[:start]) + BitArray(ue=references) + bits[bits.pos:]
    return escape(rewritten.tobytes())


def main():
    data = open(sys.argv[1], "rb").read()
    references = int(sys.argv[3])
    starts = [m.end() for m in re.finditer(b"\x00\x00\x01", data)]
    out = bytearray()
    previous = 0
    for n, start in enumerate(starts):
        end = starts[n + 1] - 3 if n + 1 < len(starts) else len(data)
        while end > start and n + 1 < len(starts) and data[end - 1] == 0:
            end -= 1  # the zero byte of a following four-byte start code
        out += data[previous:start]
        nal = data[start:end]
        out += redeclare(nal, references) if nal and nal[0] & 0x1F == 7 else nal
        previous = end
    out += data[previous:]
    open(sys.argv[2], "wb").write(bytes(out))


if __name__ == "__main__":
    main()
