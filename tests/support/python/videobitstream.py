"""Splitting encoded video as ffmpeg writes it: Annex B streams (H.264,
HEVC) into NAL units or access units, and AV1 low-overhead OBU streams into
temporal units."""


def annexb_nal_units(data: bytes) -> list:
    """The NAL units of an Annex B stream, each with its start code."""
    starts = []
    i = 0
    while True:
        i = data.find(b"\x00\x00\x01", i)
        if i < 0:
            break
        starts.append(i - 1 if i > 0 and data[i - 1] == 0 else i)
        i += 3
    return [data[s:e] for s, e in zip(starts, starts[1:] + [len(data)])]


def nal_unit_type(nal: bytes, hevc: bool) -> int:
    """The type of a NAL unit that starts with its start code."""
    header = nal[nal.index(b"\x00\x00\x01") + 3]
    return (header >> 1) & 0x3F if hevc else header & 0x1F


def annexb_access_units(data: bytes, hevc: bool) -> list:
    """Access units, each starting at its access unit delimiter."""
    aud = 35 if hevc else 9
    units = []
    for nal in annexb_nal_units(data):
        if nal_unit_type(nal, hevc) == aud:
            units.append(nal)
        elif units:
            units[-1] += nal
    return units


def leb128(data: bytes, pos: int):
    value, shift = 0, 0
    while True:
        byte = data[pos]
        pos += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, pos


def av1_temporal_units(data: bytes) -> list:
    """Temporal units of a low-overhead OBU stream, each led by its
    temporal delimiter."""
    units, start, pos = [], None, 0
    while pos < len(data):
        header = data[pos]
        kind = (header >> 3) & 0xF
        body = pos + 1 + (1 if header & 0x4 else 0)
        size, body = leb128(data, body)
        if kind == 2:
            if start is not None:
                units.append(data[start:pos])
            start = pos
        pos = body + size
    units.append(data[start:])
    return units
