"""A minimal client side for the streaming tests, written from the wire
formats alone: it uses OpenSSL (python3-cryptography) and ENet directly and
none of the test host's own modules, so that it checks them independently."""

import socket
import struct
import subprocess
import time

import enet
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

# ---- plain Python GF(2^8), polynomial 0x11D --------------------------------


def gf_mul(a, b):
    product = 0
    while b:
        if b & 1:
            product ^= a
        a <<= 1
        if a & 0x100:
            a ^= 0x11D
        b >>= 1
    return product


def gf_inv(a):
    if a == 0:
        raise ZeroDivisionError
    for x in range(1, 256):
        if gf_mul(a, x) == 1:
            return x
    raise AssertionError("no inverse")


def cauchy(data, parity):
    return [[gf_inv(i ^ (parity + j)) for j in range(data)] for i in range(parity)]


def parity_of(matrix, shards):
    size = len(shards[0])
    out = []
    for row in matrix:
        acc = bytearray(size)
        for c, shard in zip(row, shards):
            for k in range(size):
                acc[k] ^= gf_mul(c, shard[k])
        out.append(bytes(acc))
    return out


def recover(matrix, shards):
    """Rebuilds the missing data shards by Gaussian elimination over the
    present parity rows. shards: data shards (None where missing) followed by
    parity shards (None where missing)."""
    data_count = len(matrix[0])
    size = len(next(s for s in shards if s is not None))
    missing = [i for i in range(data_count) if shards[i] is None]
    rows = [i - data_count for i in range(data_count, len(shards)) if shards[i] is not None][:len(missing)]
    if len(rows) < len(missing):
        raise ValueError("not enough parity")
    # right-hand side: parity minus the known data's contribution
    rhs = []
    for r in rows:
        acc = bytearray(shards[data_count + r])
        for j in range(data_count):
            if shards[j] is not None:
                c = matrix[r][j]
                for k in range(size):
                    acc[k] ^= gf_mul(c, shards[j][k])
        rhs.append(acc)
    a = [[matrix[r][m] for m in missing] for r in rows]
    n = len(missing)
    for col in range(n):
        pivot = next(i for i in range(col, n) if a[i][col])
        a[col], a[pivot] = a[pivot], a[col]
        rhs[col], rhs[pivot] = rhs[pivot], rhs[col]
        inv = gf_inv(a[col][col])
        a[col] = [gf_mul(inv, v) for v in a[col]]
        rhs[col] = bytearray(gf_mul(inv, v) for v in rhs[col])
        for i in range(n):
            if i != col and a[i][col]:
                f = a[i][col]
                a[i] = [x ^ gf_mul(f, y) for x, y in zip(a[i], a[col])]
                rhs[i] = bytearray(x ^ gf_mul(f, y) for x, y in zip(rhs[i], rhs[col]))
    return {m: bytes(rhs[i]) for i, m in enumerate(missing)}


# ---- ciphers ---------------------------------------------------------------

def gcm_seal(key, iv, data):
    enc = Cipher(algorithms.AES(key), modes.GCM(iv)).encryptor()
    ct = enc.update(data) + enc.finalize()
    return ct, enc.tag


def gcm_open(key, iv, ct, tag):
    dec = Cipher(algorithms.AES(key), modes.GCM(iv, tag)).decryptor()
    return dec.update(ct) + dec.finalize()


# ---- RTSP ------------------------------------------------------------------

class RtspClient:
    def __init__(self, host, port, key=None, client_version=14):
        self.host, self.port, self.key = host, port, key
        self.cseq = 1
        self.frame_sequence = 0
        self.client_version = client_version
        self.session = None

    def request(self, method, target, headers=(), body=b""):
        lines = [f"{method} {target} RTSP/1.0", f"CSeq: {self.cseq}",
                 f"X-GS-ClientVersion: {self.client_version}", f"Host: {self.host}"]
        self.cseq += 1
        if self.session:
            lines.append(f"Session: {self.session}")
        lines += [f"{k}: {v}" for k, v in headers]
        if body:
            lines.append(f"Content-length: {len(body)}")
        raw = ("\r\n".join(lines) + "\r\n\r\n").encode() + body
        if self.key is not None:
            self.frame_sequence += 1
            iv = struct.pack("<I", self.frame_sequence) + bytes(6) + b"CR"
            ct, tag = gcm_seal(self.key, iv, raw)
            raw = struct.pack(">II", 0x80000000 | len(raw), self.frame_sequence) + tag + ct
        with socket.create_connection((self.host, self.port), timeout=10) as s:
            s.sendall(raw)
            answer = b""
            while True:
                chunk = s.recv(65536)
                if not chunk:
                    break
                answer += chunk
        if self.key is not None:
            word, seq = struct.unpack_from(">II", answer)
            assert word & 0x80000000, "answer not encrypted"
            assert len(answer) == 24 + (word & 0x7FFFFFFF)
            answer = gcm_open(self.key, struct.pack("<I", seq) + bytes(6) + b"HR", answer[24:], answer[8:24])
        return parse_answer(answer)


def parse_answer(data):
    head, _, body = data.partition(b"\r\n\r\n")
    lines = head.decode().split("\r\n")
    proto, status, *reason = lines[0].split(" ")
    headers = {}
    for line in lines[1:]:
        name, _, value = line.partition(":")
        headers[name.strip().lower()] = value.strip()
    return {"protocol": proto, "status": int(status), "reason": " ".join(reason), "headers": headers, "body": body}


def server_port(answer):
    transport = answer["headers"].get("transport", "")
    return int(transport.split("server_port=")[1].split(";")[0])


def sdp_offer(width=640, height=360, fps=30, packet_size=1024, bitrate=4000, bitstream_format=0,
              feature_flags=0xA7, encryption_enabled=None, channels=2, packet_ms=5, quality=0, extra=()):
    attrs = [("x-nv-video[0].clientViewportWd", width), ("x-nv-video[0].clientViewportHt", height),
             ("x-nv-video[0].maxFPS", fps), ("x-nv-video[0].packetSize", packet_size),
             ("x-nv-video[0].initialBitrateKbps", bitrate), ("x-nv-vqos[0].bitStreamFormat", bitstream_format),
             ("x-nv-general.featureFlags", feature_flags), ("x-nv-vqos[0].fec.minRequiredFecPackets", 2),
             ("x-nv-audio.surround.numChannels", channels), ("x-nv-audio.surround.AudioQuality", quality),
             ("x-nv-aqos.packetDuration", packet_ms)]
    if encryption_enabled is not None:
        attrs.insert(0, ("x-ss-general.encryptionEnabled", encryption_enabled))
    attrs += list(extra)
    text = "v=0\r\no=android 0 14 IN IPv4 127.0.0.1\r\ns=NVIDIA Streaming Client\r\n"
    text += "".join(f"a={k}:{v} \r\n" for k, v in attrs)
    text += "t=0 0\r\nm=video 47998  \r\n"
    return text.encode()


# ---- session ---------------------------------------------------------------

def handshake(host, client, offer, major=7, control_target="streamid=control/13/0", play="/"):
    client.request("OPTIONS", f"rtsp://127.0.0.1:{host.rtsp_port}")
    describe = client.request("DESCRIBE", f"rtsp://127.0.0.1:{host.rtsp_port}", [("Accept", "application/sdp")])
    audio = client.request("SETUP", "streamid=audio/0/0", [("Transport", "unicast;X-GS-ClientPort=50000-50001")])
    client.session = audio["headers"]["session"].split(";")[0]
    video = client.request("SETUP", "streamid=video/0/0")
    mic = client.request("SETUP", "streamid=mic/0/0")
    ctrl = client.request("SETUP", control_target)
    announce = client.request("ANNOUNCE", control_target, [("Content-type", "application/sdp")], offer)
    if play == "/":
        client.request("PLAY", "/")
    else:
        for target in play:
            client.request("PLAY", target)
    return {"describe": describe, "audio": audio, "video": video, "mic": mic, "control": ctrl, "announce": announce}


def pinged_socket(port, token):
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind(("127.0.0.1", 0))
    s.settimeout(5)
    s.sendto(token.encode() + struct.pack(">I", 1) if token else b"PING", ("127.0.0.1", port))
    return s


def receive(sock, count):
    return [sock.recvfrom(4096)[0] for _ in range(count)]


def first_frames(datagrams, key=None):
    """Data packets of each complete frame, by frame index."""
    frames = {}
    for d in datagrams:
        if key is not None:
            d = gcm_open(key, d[:12], d[32:], d[16:32])
        f = video_fields(d)
        if f["shard"] < f["data"]:
            frames.setdefault(f["frame"], []).append((f["block"], f["shard"], d))
    out = {}
    for frame, parts in frames.items():
        parts.sort()
        flags = [video_fields(p[2])["flags"] for p in parts]
        if flags[0] & 4 and flags[-1] & 2 and len(parts) == video_fields(parts[0][2])["data"]:
            out[frame] = [p[2] for p in parts]
    return out


# ---- control ---------------------------------------------------------------

class ControlClient:
    """ENet control peer of an encrypted (7.1.431+) host."""

    def __init__(self, address, port, key, connect_data=0, control_iv_12=True, encrypted=True):
        self.key = key
        self.encrypted = encrypted
        self.iv12 = control_iv_12
        self.sequence = 0
        self.host = enet.Host(None, 1, 48, 0, 0)
        self.peer = self.host.connect(enet.Address(address.encode(), port), 48, connect_data)
        self.received = []
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            ev = self.host.service(50)
            if ev.type == enet.EVENT_TYPE_CONNECT:
                self.host.flush()   # the acknowledgement completes the host's side
                return
        raise TimeoutError("control connection not established")

    def _iv(self, seq, tail):
        if self.iv12:
            return struct.pack("<I", seq) + bytes(6) + tail
        return bytes([seq & 0xFF]) + bytes(15)

    def send(self, msg_type, payload, channel=0, flags=enet.PACKET_FLAG_RELIABLE):
        if self.encrypted:
            inner = struct.pack("<HH", msg_type, len(payload)) + payload
            ct, tag = gcm_seal(self.key, self._iv(self.sequence, b"CC"), inner)
            data = struct.pack("<HHI", 1, len(payload) + 24, self.sequence) + tag + ct
            self.sequence += 1
        else:
            data = struct.pack("<H", msg_type) + payload
        self.peer.send(channel, enet.Packet(data, flags))
        self.host.flush()

    def poll(self, timeout=0.05):
        deadline = time.monotonic() + timeout
        while True:
            ev = self.host.service(10)
            if ev.type == enet.EVENT_TYPE_RECEIVE:
                self.received.append(self._open(ev.packet.data))
            elif ev.type == enet.EVENT_TYPE_DISCONNECT:
                self.received.append(("disconnect", ev.data))
            if time.monotonic() >= deadline:
                return

    def _open(self, data):
        if not self.encrypted:
            return struct.unpack_from("<H", data)[0], data[2:]
        outer, length, seq = struct.unpack_from("<HHI", data)
        assert outer == 1
        plain = gcm_open(self.key, self._iv(seq, b"HC"), data[24:4 + length], data[8:24])
        msg_type, inner = struct.unpack_from("<HH", plain)
        assert inner == len(plain) - 4
        return msg_type, plain[4:]

    def wait_for(self, predicate, timeout=5.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for m in self.received:
                if predicate(m):
                    return m
            self.poll(0.05)
        return None

    def close(self):
        self.peer.disconnect_now(0)
        self.host.flush()


# ---- video -----------------------------------------------------------------

def video_fields(packet):
    header = packet[0]
    seq, ts = struct.unpack_from(">HI", packet, 2)
    rtp = 16 if header & 0x10 else 12
    spi, frame, flags, extra, mff, mfb, fec = struct.unpack_from("<IIBBBBI", packet, rtp)
    return {"seq": seq, "ts": ts, "rtp": rtp, "index": spi >> 8, "frame": frame, "flags": flags,
            "block": (mfb >> 4) & 3, "last_block": mfb >> 6, "data": fec >> 22,
            "shard": (fec >> 12) & 0x3FF, "pct": (fec >> 4) & 0xFF, "payload": packet[rtp + 16:]}


def frame_bitstream(data_packets, header_length):
    """The frame's bitstream from its data packets in order: the first
    payload loses the frame header; the last is cut to the announced length."""
    first = video_fields(data_packets[0])["payload"]
    last_len = struct.unpack_from("<H", first, 4)[0] if header_length >= 6 else None
    pieces = [video_fields(p)["payload"] for p in data_packets]
    if last_len is not None:
        pieces[-1] = pieces[-1][:last_len]
    pieces[0] = pieces[0][header_length:]
    return b"".join(pieces)


def ffmpeg_frame_count(stream: bytes, fmt: str) -> int:
    """Pictures FFmpeg decodes from a raw bitstream; decoding errors fail."""
    out = subprocess.run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-xerror", "-f", fmt, "-i", "-",
                          "-f", "framemd5", "-"], input=stream, capture_output=True, timeout=60)
    if out.returncode != 0:
        raise AssertionError(out.stderr.decode())
    return sum(1 for line in out.stdout.decode().splitlines() if line and not line.startswith("#"))
