"""RTSP messages, the AES-GCM framing of "rtspenc://" sessions, the host's
session description per generation, and the request handling."""

import re
import struct
from dataclasses import dataclass, field

from . import crypto
from .version import HostVersion

ENCRYPTED_FLAG = 0x80000000
MAX_MESSAGE = 1 << 20


class RtspError(Exception):
    pass


@dataclass
class RtspMessage:
    command: str = ""
    target: str = ""
    status: int = 0
    reason: str = ""
    headers: list = field(default_factory=list)
    body: bytes = b""

    def header(self, name: str, default=None):
        for key, value in self.headers:
            if key.lower() == name.lower():
                return value
        return default

    @property
    def is_request(self) -> bool:
        return bool(self.command)

    def encode(self) -> bytes:
        if self.is_request:
            lines = [f"{self.command} {self.target} RTSP/1.0"]
        else:
            lines = [f"RTSP/1.0 {self.status} {self.reason}"]
        lines += [f"{k}: {v}" for k, v in self.headers]
        return ("\r\n".join(lines) + "\r\n\r\n").encode("utf-8") + self.body


def header_end(data: bytes) -> int:
    """Index just past the blank line, or -1."""
    m = re.search(rb"\r?\n\r?\n", data)
    return m.end() if m else -1


def parse(data: bytes) -> RtspMessage:
    end = header_end(data)
    if end < 0:
        raise RtspError("RTSP message without end of headers")
    head = data[:end].decode("utf-8", "replace")
    lines = [l for l in re.split(r"\r?\n", head)]
    first = lines[0].strip()
    msg = RtspMessage()
    parts = first.split()
    if first.startswith("RTSP/"):
        if len(parts) < 2 or parts[0] != "RTSP/1.0" or not re.fullmatch(r"[0-9]{1,9}", parts[1]):
            raise RtspError(f"bad status line {first!r}")
        msg.status = int(parts[1])
        msg.reason = " ".join(parts[2:])
    else:
        if len(parts) < 3 or parts[2] != "RTSP/1.0":
            raise RtspError(f"bad request line {first!r}")
        msg.command, msg.target = parts[0], parts[1]
    for line in lines[1:]:
        if not line.strip():
            continue
        if ":" not in line:
            raise RtspError(f"header line without colon: {line!r}")
        name, value = line.split(":", 1)
        if not name.strip():
            raise RtspError("header without name")
        msg.headers.append((name.strip(), value.strip()))
    msg.body = data[end:]
    return msg


def content_length(data: bytes):
    """Total bytes of the plain message whose start is in data, or None
    while the headers are incomplete."""
    end = header_end(data)
    if end < 0:
        return None
    m = re.search(rb"(?im)^content-length:\s*(\d+)\s*$", data[:end])
    return end + (int(m.group(1)) if m else 0)


def _iv(sequence: int, tail: bytes) -> bytes:
    return struct.pack("<I", sequence & 0xFFFFFFFF) + bytes(6) + tail


def seal(key: bytes, sequence: int, message: bytes, from_host: bool = True) -> bytes:
    ct, tag = crypto.gcm_encrypt(key, _iv(sequence, b"HR" if from_host else b"CR"), message)
    return struct.pack(">II", ENCRYPTED_FLAG | len(message), sequence) + tag + ct


def encrypted_frame_length(data: bytes):
    if len(data) < 4:
        return None
    (word,) = struct.unpack_from(">I", data)
    if not word & ENCRYPTED_FLAG:
        raise RtspError("unencrypted RTSP message on an encrypted session")
    length = word & ~ENCRYPTED_FLAG
    if length > MAX_MESSAGE:
        raise RtspError(f"encrypted RTSP message of {length} bytes is too large")
    return 24 + length


def open_frame(key: bytes, frame: bytes, from_host: bool = False) -> bytes:
    if len(frame) <= 24:
        raise RtspError("encrypted RTSP header too small")
    word, sequence = struct.unpack_from(">II", frame)
    if not word & ENCRYPTED_FLAG:
        raise RtspError("unencrypted RTSP message on an encrypted session")
    length = word & ~ENCRYPTED_FLAG
    if len(frame) != 24 + length:
        raise RtspError("partial or oversized encrypted RTSP message")
    try:
        return crypto.gcm_decrypt(key, _iv(sequence, b"HR" if from_host else b"CR"), frame[24:], frame[8:24])
    except crypto.DecryptError as exc:
        raise RtspError("encrypted RTSP message failed authentication") from exc


# ---- session description ---------------------------------------------------

@dataclass
class DescriptionOptions:
    hevc: bool = True
    av1: bool = False
    reference_invalidation: bool = True
    surround: dict = field(default_factory=dict)   # channels -> [normal layout, optional high]
    feature_flags: int = 0
    encryption_supported: int = 0
    encryption_requested: int = 0
    fec_control_version: int = 0


def describe(version: HostVersion, address: str, opts: DescriptionOptions) -> str:
    """The DESCRIBE answer's body, shaped by what this host generation would
    announce."""
    lines = ["v=0", f"o=- 0 0 IN IP4 {address}", "s=Corvantis test host", "t=0 0"]
    if opts.hevc and version.major >= 4:
        # The base64 of a start code tells the client HEVC is available.
        lines.append("a=fmtp:96 sprop-parameter-sets=AAAAAU")
    if opts.av1 and version.at_least(7, 1, 0):
        lines.append("a=rtpmap:98 AV1/90000")
    if opts.reference_invalidation and version.major >= 7:
        lines.append("a=x-nv-video[0].refPicInvalidation:1")
    for channels in sorted(opts.surround):
        for layout in opts.surround[channels]:
            lines.append(f"a=fmtp:97 surround-params={layout.surround_params()}")
    if version.is_duduveri:
        lines.append(f"a=x-ss-general.featureFlags:{opts.feature_flags}")
        lines.append(f"a=x-ss-general.encryptionSupported:{opts.encryption_supported}")
        lines.append(f"a=x-ss-general.encryptionRequested:{opts.encryption_requested}")
        if opts.fec_control_version:
            lines.append(f"a=x-ss-video[0].fecControlVersion:{opts.fec_control_version}")
    lines.append("m=video 47998 RTP/AVP 96")
    return "\r\n".join(lines) + "\r\n"


def parse_offer(text: str) -> dict:
    """The client's SDP offer: attribute name -> list of values (a name may
    appear twice), plus the origin and media lines."""
    attrs = {}
    extra = {}
    for line in re.split(r"\r?\n", text):
        if line.startswith("a="):
            name, _, value = line[2:].partition(":")
            attrs.setdefault(name, []).append(value.rstrip(" "))
        elif line[:2] in ("o=", "s=", "m=", "v=", "t="):
            extra[line[0]] = line[2:]
    return {"attributes": attrs, "lines": extra}


def offer_int(offer: dict, name: str, default=None):
    values = offer["attributes"].get(name)
    if not values:
        return default
    try:
        return int(values[-1].strip(), 0)
    except ValueError:
        return default
