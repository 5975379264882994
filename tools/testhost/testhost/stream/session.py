"""One streaming session of the test host: the RTSP server, the control
channel, the media senders and the receivers of input and microphone data.

A session is made for one launch (with that launch's key and key id) and
serves one client; the HTTP side starts it and hands its RTSP URL out."""

import queue
import secrets
import select
import socket
import struct
import threading
import time
from dataclasses import dataclass, field

import enet

from . import control, crypto, inputs, rtsp
from .audio import AudioPacketizer
from .faults import FaultInjector, Outbox, StreamFaults
from .opus import STEREO, FileSource, OpusDecoder, OpusEncoder, OpusLayout, ToneSource
from .version import HostVersion
from .video import FRAME_TYPE_KEY, FRAME_TYPE_ORDINARY, VideoPacketizer

ENCRYPT_CONTROL = 0x1
ENCRYPT_VIDEO = 0x2
ENCRYPT_AUDIO = 0x4
ENCRYPT_MICROPHONE = 0x8

# The older generations' fixed TCP ports; instances of those generations
# therefore each need a network namespace of their own.
LEGACY_CONTROL_PORT = 47995
LEGACY_INPUT_PORT = 35043
LEGACY_VIDEO_PORT = 47996

SURROUND_51 = OpusLayout(6, 4, 2, [0, 1, 4, 5, 2, 3])
SURROUND_51_HIGH = OpusLayout(6, 6, 0, [0, 1, 2, 3, 4, 5])
SURROUND_71 = OpusLayout(8, 5, 3, [0, 1, 4, 5, 6, 7, 2, 3])
SURROUND_71_HIGH = OpusLayout(8, 8, 0, [0, 1, 2, 3, 4, 5, 6, 7])


def _announced(layout: OpusLayout) -> OpusLayout:
    """The client moves the normal layout's last mapping entry of 5.1 and
    7.1 to index 3 when it reads it; announce the order that undoes that."""
    m = layout.mapping
    return OpusLayout(layout.channels, layout.streams, layout.coupled, m[:3] + m[4:] + [m[3]])


@dataclass
class StreamOptions:
    app_version: str = "7.1.431.-1"
    key: bytes = bytes(16)
    key_id: int = 0
    address: str = "127.0.0.1"
    rtsp_port: int = 0
    rtsp_encrypted: bool = False
    video_source: str = None
    video_replay_frames: int = 0      # 0: encode live; n: replay an n-picture loop
    video_file: str = None            # elementary-stream file sent as it is instead of encoding
    video_record: str = None          # file receiving the bitstream of every picture sent
    microphone_record: str = None     # file receiving the decoded microphone sound (48 kHz mono s16le)
    # The thirteen values of an HDR mode message (primaries R, G, B and white
    # point in 0.00002 units, luminance max in nits and min in 0.0001 nits,
    # MaxCLL, MaxFALL, one more): a 10-bit HEVC stream is then tagged HDR10
    # (BT.2020 primaries, PQ transfer) and carries them as its own
    # mastering-display and light-level SEI.
    hdr_metadata: list = None
    audio_source: str = None
    fec_percentage: int = 20
    hevc: bool = True
    av1: bool = True
    reference_invalidation: bool = True
    feature_flags: int = 0
    encryption_supported: int = ENCRYPT_CONTROL | ENCRYPT_VIDEO | ENCRYPT_AUDIO | ENCRYPT_MICROPHONE
    encryption_requested: int = 0
    fec_control_version: int = 1
    connect_data: int = 0x2A
    ping_tokens: bool = True
    send_video: bool = True
    send_audio: bool = True
    audio_bitrate: int = 96000
    legacy_ports: tuple = (LEGACY_CONTROL_PORT, LEGACY_INPUT_PORT, LEGACY_VIDEO_PORT)
    faults: dict = field(default_factory=dict)   # "video" / "audio" / "control" -> dict or StreamFaults
    seed: int = 1

    def __post_init__(self):
        if self.video_file and (self.video_source or self.video_replay_frames):
            raise ValueError("video_file is sent as it is: video_source and video_replay_frames do not apply")


@dataclass
class Negotiated:
    width: int = 1280
    height: int = 720
    fps: int = 60
    bitrate_kbps: int = 10000
    packet_size: int = 1024
    codec: str = "h264"
    channels: int = 2
    high_quality_audio: bool = False
    audio_packet_ms: int = 5
    stream_encryption: int = 0
    audio_encrypted: bool = False
    fec_percentage: int = 20
    min_parity: int = 0
    slices: int = 1
    csc_mode: int = 0


def _service(host, timeout: float, bell=None):
    """One ENet service pass after waiting for the socket (or for a ring of
    bell, a socket that wakes the wait early). The binding keeps Python's
    interpreter lock while it services, so the wait happens here, where the
    other streams' threads can run."""
    try:
        ready, _, _ = select.select([host.socket.fileno()] + ([bell] if bell else []), [], [], timeout)
        if bell in ready:
            bell.recv(4096)
    except (OSError, ValueError):
        return None
    return host.service(0)


def bind_rtsp(version: HostVersion, address: str, port: int):
    """The RTSP endpoint of a host generation: TCP, or an ENet host for the
    generations that speak RTSP over the reliable-UDP transport."""
    if version.rtsp_over_enet:
        return enet.Host(enet.Address(address.encode(), port), 4, 1, 0, 0)
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    s.bind((address, port))
    s.listen(16)
    return s


class StreamHost:
    def __init__(self, options: StreamOptions, events=None):
        from .events import EventRecorder
        self.options = options
        self.version = HostVersion.parse(options.app_version)
        self.table = control.MessageTable(self.version.generation)
        self.events = events if events is not None else EventRecorder()
        self.negotiated = Negotiated(fec_percentage=options.fec_percentage)
        self.offer = None
        self.session_id = f"{secrets.randbits(32):08X}"
        self.audio_token = secrets.token_hex(8).upper() if options.ping_tokens else ""
        self.video_token = secrets.token_hex(8).upper() if options.ping_tokens else ""
        self._stop = threading.Event()
        self._playing = threading.Event()
        self._key_frame_wanted = threading.Event()
        self._threads = []
        self._control_out = queue.Queue()
        self._control_bell = None   # (waiting end, ringing end): a queued message wakes the ENet control loop
        self._client_addr = {}
        self._addr_known = {"audio": threading.Event(), "video": threading.Event()}
        self._rtsp_sequence = 0
        self._sockets = []
        self._owned_rtsp = None
        self.faults = {}
        for stream in ("video", "audio", "control"):
            spec = options.faults.get(stream, {})
            self.faults[stream] = spec if isinstance(spec, StreamFaults) else StreamFaults.from_dict(spec)
        self._injectors = {}
        self.control_peer_connected = threading.Event()
        self.frames_sent = 0
        self.audio_packets_sent = 0
        # Read now, so that a missing or unusable file fails the launch.
        self._video_file = None
        if options.video_file:
            from .elementary import ElementaryStreamFile
            self._video_file = ElementaryStreamFile(options.video_file)

    # ---- life cycle -------------------------------------------------------

    def start(self, rtsp_endpoint=None):
        """rtsp_endpoint: a listening TCP socket or an ENet host for RTSP that
        the caller bound and keeps owning (it outlives this session)."""
        o = self.options
        self.audio_sock = self._udp()
        self.video_sock = self._udp()
        self.mic_sock = self._udp()
        if self.version.control_over_tcp:
            control_port, input_port, video_port = o.legacy_ports
            self.control_listener = self._tcp_listener(control_port)
            self.input_listener = self._tcp_listener(input_port)
            self.control_port = self.control_listener.getsockname()[1]
            self._spawn("control-tcp", self._serve_tcp_control)
            self._spawn("input-tcp", self._serve_tcp_input)
            if self.version.major == 3:
                self.video_listener = self._tcp_listener(video_port)
                self._spawn("video-tcp", self._serve_video_tcp)
        else:
            self.control_host = enet.Host(enet.Address(o.address.encode(), 0), 4, 48, 0, 0)
            self.control_port = self.control_host.address.port
            self._control_bell = socket.socketpair()
            for end in self._control_bell:
                end.setblocking(False)
                self._sockets.append(end)
            self._spawn("control", self._serve_enet_control)
        if rtsp_endpoint is None:
            rtsp_endpoint = bind_rtsp(self.version, o.address, o.rtsp_port)
            self._owned_rtsp = rtsp_endpoint
        if self.version.rtsp_over_enet:
            self.rtsp_host = rtsp_endpoint
            self.rtsp_port = self.rtsp_host.address.port
            self._spawn("rtsp-enet", self._serve_rtsp_enet)
        else:
            self.rtsp_listener = rtsp_endpoint
            self.rtsp_port = self.rtsp_listener.getsockname()[1]
            self._spawn("rtsp", self._serve_rtsp_tcp)
        self._spawn("audio-ping", self._receive_pings, "audio", self.audio_sock)
        self._spawn("video-ping", self._receive_pings, "video", self.video_sock)
        self._spawn("microphone", self._receive_microphone)
        self._spawn("video", self._send_video)
        self._spawn("audio", self._send_audio)
        self.events("stream_host_started", rtsp_url=self.rtsp_url, control_port=self.control_port,
                    audio_port=self.audio_sock.getsockname()[1], video_port=self.video_sock.getsockname()[1],
                    microphone_port=self.mic_sock.getsockname()[1], version=str(self.version),
                    generation=self.version.generation)
        return self

    @property
    def rtsp_url(self) -> str:
        scheme = "rtspenc" if self.options.rtsp_encrypted else "rtsp"
        return f"{scheme}://{self.options.address}:{self.rtsp_port}"

    def stop(self):
        self._stop.set()
        self._playing.set()
        for ev in self._addr_known.values():
            ev.set()
        for s in self._sockets:
            try:
                s.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            s.close()
        for t in self._threads:
            t.join(5)
        if isinstance(self._owned_rtsp, socket.socket):
            self._owned_rtsp.close()
        self._owned_rtsp = None
        self.events("stream_host_stopped")

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()

    def _spawn(self, name, target, *args):
        t = threading.Thread(target=self._guard, args=(name, target) + args, name=f"testhost-{name}", daemon=True)
        self._threads.append(t)
        t.start()

    def _guard(self, name, target, *args):
        try:
            target(*args)
        except Exception as exc:  # one broken stream must not take the host down silently
            if not self._stop.is_set():
                self.events("stream_error", stream=name, error=f"{type(exc).__name__}: {exc}")

    def _udp(self):
        s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4 << 20)
        s.bind((self.options.address, 0))
        self._sockets.append(s)
        return s

    def _tcp_listener(self, port):
        s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        s.bind((self.options.address, port))
        s.listen(8)
        self._sockets.append(s)
        return s

    def _accept(self, listener):
        while not self._stop.is_set():
            try:
                r, _, _ = select.select([listener], [], [], 0.1)
            except (OSError, ValueError):
                return None
            if r:
                try:
                    return listener.accept()
                except OSError:
                    return None
        return None

    # ---- RTSP -------------------------------------------------------------

    def _serve_rtsp_tcp(self):
        while not self._stop.is_set():
            accepted = self._accept(self.rtsp_listener)
            if not accepted:
                return
            conn, peer = accepted
            with conn:
                conn.settimeout(5)
                try:
                    reply = self._rtsp_exchange(conn)
                    if reply:
                        conn.sendall(reply)
                except Exception as exc:  # one bad request must not end the server
                    self.events("rtsp_error", error=f"{type(exc).__name__}: {exc}", peer=f"{peer[0]}:{peer[1]}")

    def _rtsp_exchange(self, conn) -> bytes:
        data = b""
        encrypted = self.options.rtsp_encrypted
        while True:
            want = rtsp.encrypted_frame_length(data) if encrypted else rtsp.content_length(data)
            if want is not None and len(data) >= want:
                break
            if len(data) > rtsp.MAX_MESSAGE + 24:
                raise rtsp.RtspError("RTSP request too large")
            chunk = conn.recv(65536)
            if not chunk:
                if data:
                    raise rtsp.RtspError("RTSP request cut short")
                return b""
            data += chunk
        if encrypted:
            plain = rtsp.open_frame(self.options.key, data[:want], from_host=False)
        else:
            plain = data[:want]
        request = rtsp.parse(plain)
        response = self._handle_rtsp(request).encode()
        if encrypted:
            self._rtsp_sequence += 1
            return rtsp.seal(self.options.key, self._rtsp_sequence, response)
        return response

    def _serve_rtsp_enet(self):
        pending = {}
        while not self._stop.is_set():
            ev = _service(self.rtsp_host, 0.01)
            if ev is None or ev.type == enet.EVENT_TYPE_NONE:
                continue
            key = (ev.peer.address.host, ev.peer.address.port)
            if ev.type == enet.EVENT_TYPE_CONNECT:
                pending[key] = b""
                self.events("rtsp_enet_connect", peer=f"{key[0]}:{key[1]}")
            elif ev.type == enet.EVENT_TYPE_DISCONNECT:
                pending.pop(key, None)
            elif ev.type == enet.EVENT_TYPE_RECEIVE:
                data = pending.get(key, b"") + ev.packet.data
                want = rtsp.content_length(data)
                if want is None or len(data) < want:
                    pending[key] = data
                    continue
                pending[key] = b""
                try:
                    request = rtsp.parse(data)
                    response = self._handle_rtsp(request)
                except Exception as exc:  # one bad request must not end the server
                    self.events("rtsp_error", error=f"{type(exc).__name__}: {exc}")
                    continue
                # Headers and body travel as separate packets over this
                # transport; the client reads the body only for DESCRIBE.
                body, response.body = response.body, b""
                ev.peer.send(0, enet.Packet(response.encode(), enet.PACKET_FLAG_RELIABLE))
                if body:
                    ev.peer.send(0, enet.Packet(body, enet.PACKET_FLAG_RELIABLE))
                self.rtsp_host.flush()

    def _handle_rtsp(self, req: rtsp.RtspMessage) -> rtsp.RtspMessage:
        cseq = req.header("CSeq", "0")
        self.events("rtsp_request", method=req.command, target=req.target, cseq=cseq,
                    client_version=req.header("X-GS-ClientVersion"), headers=dict(req.headers))
        resp = rtsp.RtspMessage(status=200, reason="OK", headers=[("CSeq", cseq)])
        method = req.command.upper()
        if method == "OPTIONS":
            resp.headers.append(("Public", "OPTIONS, DESCRIBE, SETUP, ANNOUNCE, PLAY"))
        elif method == "DESCRIBE":
            body = rtsp.describe(self.version, self.options.address, self._description_options()).encode()
            resp.headers += [("Content-Type", "application/sdp"), ("Content-Length", str(len(body)))]
            resp.body = body
        elif method == "SETUP":
            self._setup(req, resp)
        elif method == "ANNOUNCE":
            self._announce(req, resp)
        elif method == "PLAY":
            resp.headers.append(("Session", self.session_id))
            self.events("rtsp_play", target=req.target)
            self._playing.set()
        else:
            resp.status, resp.reason = 501, "Not Implemented"
        return resp

    def _description_options(self) -> rtsp.DescriptionOptions:
        o = self.options
        return rtsp.DescriptionOptions(
            hevc=o.hevc, av1=o.av1, reference_invalidation=o.reference_invalidation,
            surround={6: [_announced(SURROUND_51), SURROUND_51_HIGH], 8: [_announced(SURROUND_71), SURROUND_71_HIGH]},
            feature_flags=o.feature_flags, encryption_supported=o.encryption_supported,
            encryption_requested=o.encryption_requested, fec_control_version=o.fec_control_version)

    def _setup(self, req, resp):
        target = req.target
        resp.headers.append(("Session", f"{self.session_id};timeout = 90"))
        if "audio" in target:
            port, token = self.audio_sock.getsockname()[1], self.audio_token
        elif "video" in target:
            port, token = self.video_sock.getsockname()[1], self.video_token
        elif "mic" in target:
            port, token = self.mic_sock.getsockname()[1], ""
        elif "control" in target:
            port, token = self.control_port, ""
            resp.headers.append(("X-SS-Connect-Data", str(self.options.connect_data)))
        else:
            resp.status, resp.reason = 404, "Not Found"
            return
        resp.headers.append(("Transport", f"server_port={port}"))
        if token:
            resp.headers.append(("X-SS-Ping-Payload", token))

    def _announce(self, req, resp):
        text = req.body.decode("utf-8", "replace")
        self.offer = rtsp.parse_offer(text)
        n = self.negotiated
        get = lambda name, default: rtsp.offer_int(self.offer, name, default)
        n.width = get("x-nv-video[0].clientViewportWd", n.width)
        n.height = get("x-nv-video[0].clientViewportHt", n.height)
        n.fps = get("x-nv-video[0].maxFPS", n.fps)
        n.packet_size = get("x-nv-video[0].packetSize", n.packet_size)
        n.bitrate_kbps = get("x-nv-video[0].initialBitrateKbps", get("x-nv-vqos[0].bw.maximumBitrate", n.bitrate_kbps))
        fmt = get("x-nv-vqos[0].bitStreamFormat", 0)
        ten_bit = get("x-nv-video[0].dynamicRangeMode", 0) in (1, 2)
        n.codec = {0: "h264", 1: "hevc10" if ten_bit else "hevc", 2: "av1"}.get(fmt, "h264")
        n.channels = get("x-nv-audio.surround.numChannels", 2)
        n.high_quality_audio = get("x-nv-audio.surround.AudioQuality", 0) == 1
        n.audio_packet_ms = get("x-nv-aqos.packetDuration", 5)
        if self.version.is_duduveri:
            n.stream_encryption = get("x-ss-general.encryptionEnabled", 0)
        flags = get("x-nv-general.featureFlags", 0)
        n.audio_encrypted = bool(flags & 0x20) or bool(n.stream_encryption & ENCRYPT_AUDIO)
        fec_pct = get("x-cv-video.fecPercentage", -2)
        n.fec_percentage = fec_pct if 0 <= fec_pct <= 100 else self.options.fec_percentage
        n.min_parity = get("x-nv-vqos[0].fec.minRequiredFecPackets", 0)
        n.slices = max(1, get("x-nv-video[0].videoEncoderSlicesPerFrame", 1))
        n.csc_mode = get("x-nv-video[0].encoderCscMode", 0)
        self.events("sdp_offer", attributes=self.offer["attributes"], origin=self.offer["lines"].get("o"),
                    negotiated=dict(n.__dict__))
        resp.headers.append(("Session", self.session_id))

    # ---- media ------------------------------------------------------------

    def _receive_pings(self, stream, sock):
        token = (self.audio_token if stream == "audio" else self.video_token).encode()
        count = 0
        while not self._stop.is_set():
            try:
                r, _, _ = select.select([sock], [], [], 0.1)
                if not r:
                    continue
                data, addr = sock.recvfrom(2048)
            except (OSError, ValueError):
                return
            valid = data == b"PING" or (len(data) == 20 and (not token or data[:16] == token))
            count += 1
            if stream not in self._client_addr:
                self._client_addr[stream] = addr
                self._addr_known[stream].set()
                self.events("ping", stream=stream, peer=f"{addr[0]}:{addr[1]}", valid=valid,
                            sequence=struct.unpack(">I", data[16:20])[0] if len(data) == 20 else None)
            elif count % 50 == 0:
                self.events("ping_count", stream=stream, count=count)

    def _wait_to_send(self, stream) -> bool:
        while not self._stop.is_set():
            if self._playing.wait(0.1) and self._addr_known[stream].wait(0.1):
                return not self._stop.is_set()
        return False

    def _video_encoder(self):
        """(encoder, kind): what produces the pictures' bitstreams."""
        from .elementary import codec_family
        from .encoder import Colour, ReplayEncoder, VideoEncoder
        n, o = self.negotiated, self.options
        colour = Colour.from_csc_mode(n.csc_mode)
        if self._video_file is not None:
            if self._video_file.codec != codec_family(n.codec):
                raise ValueError(f"{self._video_file.path} holds {self._video_file.codec}, "
                                 f"the client asked for {n.codec}")
            return self._video_file, "file"
        hdr = o.hdr_metadata if n.codec == "hevc10" else None
        if o.video_replay_frames > 0:
            return ReplayEncoder(n.codec, n.width, n.height, n.fps, n.bitrate_kbps, o.video_source,
                                 o.video_replay_frames, slices=n.slices, colour=colour, hdr_metadata=hdr), "replay"
        return VideoEncoder(n.codec, n.width, n.height, n.fps, n.bitrate_kbps, o.video_source,
                            slices=n.slices, colour=colour, hdr_metadata=hdr), "live"

    def _send_video(self):
        if not self.options.send_video or not self._wait_to_send("video"):
            return
        from .elementary import BitstreamRecorder
        n = self.negotiated
        key = self.options.key if n.stream_encryption & ENCRYPT_VIDEO else None
        encoder, source = self._video_encoder()
        recorder = BitstreamRecorder(self.options.video_record) if self.options.video_record else None
        packetizer = VideoPacketizer(self.version, n.packet_size, n.fec_percentage, n.min_parity, key, fps=n.fps)
        injector = self._injector("video")
        outbox = Outbox()
        addr = self._client_addr["video"]
        self.events("video_start", codec=n.codec, width=n.width, height=n.height, fps=n.fps,
                    bitrate_kbps=n.bitrate_kbps, packet_size=n.packet_size, fec_percentage=n.fec_percentage,
                    encrypted=key is not None, slices=n.slices, source=source, record=self.options.video_record)
        interval = 1.0 / max(n.fps, 1)
        frame_index = 1
        next_time = time.monotonic()
        try:
            while not self._stop.is_set():
                force = self._key_frame_wanted.is_set()
                self._key_frame_wanted.clear()
                data, is_key = encoder.next_frame(force_key=force)
                now = time.monotonic()
                if data:
                    if recorder is not None:
                        recorder.write(data)
                    frame_type = FRAME_TYPE_KEY if is_key else FRAME_TYPE_ORDINARY
                    datagrams = packetizer.packetize(frame_index, data, frame_type)
                    outbox.add(injector.apply(datagrams, now))
                    if is_key:
                        self.events("video_key_frame", frame=frame_index, bytes=len(data), requested=force)
                    frame_index += 1
                    self.frames_sent += 1
                next_time = max(next_time + interval, now - interval)
                self._pump(self.video_sock, addr, outbox, next_time)
        finally:
            encoder.close()
            if recorder is not None:
                recorder.close()

    def _pump(self, sock, addr, outbox, until):
        """Sends what is due until the given time, then returns."""
        while not self._stop.is_set():
            now = time.monotonic()
            for data in outbox.due(now):
                try:
                    sock.sendto(data, addr)
                except OSError as exc:
                    if self._stop.is_set():
                        return
                    self.events("send_error", error=str(exc))
            if now >= until:
                return
            nxt = outbox.next_due()
            time.sleep(max(0.0, min(until, nxt if nxt is not None else until) - now))

    def _send_audio(self):
        if not self.options.send_audio or not self._wait_to_send("audio"):
            return
        n = self.negotiated
        layout = self._audio_layout()
        key = self.options.key if n.audio_encrypted else None
        bitrate = self.options.audio_bitrate * layout.streams // max(1, STEREO.streams)
        encoder = OpusEncoder(layout, bitrate, n.audio_packet_ms)
        if self.options.audio_source:
            tone = FileSource(self.options.audio_source, layout.channels, encoder.frame_samples)
        else:
            tone = ToneSource(layout.channels, encoder.frame_samples)
        packetizer = AudioPacketizer(n.audio_packet_ms, key=key, iv_base=self.options.key_id,
                                     fec_enabled=self.version.at_least(7, 1, 415))
        injector = self._injector("audio")
        outbox = Outbox()
        addr = self._client_addr["audio"]
        self.events("audio_start", channels=layout.channels, streams=layout.streams, coupled=layout.coupled,
                    packet_ms=n.audio_packet_ms, encrypted=key is not None, bitrate=bitrate)
        interval = n.audio_packet_ms / 1000.0
        next_time = time.monotonic()
        while not self._stop.is_set():
            frame = encoder.encode(tone.next_frame())
            now = time.monotonic()
            outbox.add(injector.apply(packetizer.packetize(frame), now))
            self.audio_packets_sent += 1
            next_time = max(next_time + interval, now - interval)
            self._pump(self.audio_sock, addr, outbox, next_time)
        encoder.close()

    def _audio_layout(self) -> OpusLayout:
        n = self.negotiated
        if n.channels == 6:
            return SURROUND_51_HIGH if n.high_quality_audio else SURROUND_51
        if n.channels == 8:
            return SURROUND_71_HIGH if n.high_quality_audio else SURROUND_71
        return STEREO

    def _injector(self, stream):
        injector = FaultInjector(self.faults[stream], self.options.seed, stream)
        self._injectors[stream] = injector
        return injector

    def set_faults(self, stream: str, spec):
        """Replaces a stream's faults, also while it is being sent."""
        if stream not in self.faults:
            raise ValueError(f"no stream {stream!r}")
        faults = spec if isinstance(spec, StreamFaults) else StreamFaults.from_dict(spec)
        self.faults[stream] = faults
        injector = self._injectors.get(stream)
        if injector is not None:
            injector.faults = faults
            injector.started_at = time.monotonic()   # silence windows count from the change
        self.events("faults_set", stream=stream, faults=dict(faults.__dict__))

    def state(self) -> dict:
        return {"version": str(self.version), "generation": self.version.generation,
                "negotiated": dict(self.negotiated.__dict__), "playing": self._playing.is_set(),
                "control_connected": self.control_peer_connected.is_set(), "frames_sent": self.frames_sent,
                "audio_packets_sent": self.audio_packets_sent,
                "faults": {k: dict(v.__dict__) for k, v in self.faults.items()},
                "fault_counts": {k: dict(v.counts) for k, v in self._injectors.items()}}

    def request_key_frame(self, reason: str):
        self.events("key_frame_requested", reason=reason)
        self._key_frame_wanted.set()

    def _receive_microphone(self):
        record = open(self.options.microphone_record, "wb") if self.options.microphone_record else None
        try:
            self._receive_microphone_into(record)
        finally:
            if record is not None:
                record.close()

    def _receive_microphone_into(self, record):
        decoder = None
        while not self._stop.is_set():
            try:
                r, _, _ = select.select([self.mic_sock], [], [], 0.1)
                if not r:
                    continue
                data, addr = self.mic_sock.recvfrom(4096)
            except (OSError, ValueError):
                return
            if addr is None:
                # No datagram: the shutdown in stop() woke the wait. A
                # client's empty datagram has a sender and is an error.
                return
            n = self.negotiated
            key = self.options.key if n.stream_encryption & ENCRYPT_MICROPHONE else None
            try:
                mic = inputs.decode_microphone_datagram(data, key, self.options.key_id)
            except (inputs.InputError, crypto.DecryptError) as exc:
                self.events("microphone_error", error=str(exc), length=len(data))
                continue
            samples = None
            try:
                decoder = decoder or OpusDecoder(STEREO)
                pcm = decoder.decode(mic["opus"])
                samples = len(pcm)
                if record is not None:
                    # A mono packet decodes into two equal channels.
                    record.write(pcm[:, 0].tobytes())
                    record.flush()
            except ValueError:
                samples = None
            self.events("microphone", sequence=mic["sequence"], timestamp_ms=mic["timestamp_ms"],
                        payload_type=mic["payload_type"], ssrc=mic["ssrc"], opus_bytes=len(mic["opus"]),
                        decoded_samples=samples, encrypted=key is not None)

    def _serve_video_tcp(self):
        # Generation 3 clients open and close this connection at video start.
        while not self._stop.is_set():
            accepted = self._accept(self.video_listener)
            if not accepted:
                return
            conn, peer = accepted
            self.events("video_tcp_connect", peer=f"{peer[0]}:{peer[1]}")
            conn.close()

    # ---- control ----------------------------------------------------------

    def _input_decryptor(self):
        return inputs.InputDecryptor(self.version, self.options.key, self.options.key_id)

    def _handle_input(self, decryptor, message):
        try:
            packets = decryptor.open(message)
        except (inputs.InputError, crypto.DecryptError) as exc:
            self.events("input_error", error=str(exc), length=len(message))
            return
        for wire in packets:
            try:
                decoded = inputs.decode_input_packet(wire, self.version)
                # "event" names the record itself; a touch, pen or touchpad
                # message's own event type is recorded as "event_type".
                if "event" in decoded:
                    decoded["event_type"] = decoded.pop("event")
                self.events("input", **decoded)
            except inputs.InputError as exc:
                self.events("input_error", error=str(exc), packet=wire.hex())

    def _handle_client_message(self, name, payload, channel, decryptor, state):
        if name == "start_a" and state.get("start_a_seen") and self.version.major < 5:
            name = "idr_request"
        if name == "start_a":
            state["start_a_seen"] = True
        if name == "input":
            self._handle_input(decryptor, payload)
            return
        fields = control.decode_client_message(name, payload)
        if name == "invalidate_refs" and self.version.generation in ("5", "7"):
            fields["idr_form"] = True   # these generations ask for key frames this way
        self.events("control_message", name=name, channel=channel, **fields)
        if name == "idr_request":
            self.request_key_frame("idr_request")
        elif name == "invalidate_refs":
            # A key frame references nothing, which honours any range.
            self.request_key_frame("invalidate_refs")

    def _serve_enet_control(self):
        host = self.control_host
        peer = None
        decryptor = self._input_decryptor()
        framing = None
        if self.version.encrypted_control:
            framing = control.EncryptedFraming(self.options.key, False)
        state = {}
        silence = self._injector("control")
        while not self._stop.is_set():
            if peer is not None and silence.silent(time.monotonic()):
                time.sleep(0.01)   # no service: the client's transport sees nothing
                continue
            # Traffic and queued messages wake the wait at once; the time-out
            # only paces ENet's own timers (pings, resends).
            ev = _service(host, 0.01, self._control_bell[0])
            while ev is not None and ev.type != enet.EVENT_TYPE_NONE:
                if ev.type == enet.EVENT_TYPE_CONNECT:
                    peer = ev.peer
                    silence.apply([], time.monotonic())
                    if framing is not None:
                        framing.control_encrypted = bool(self.negotiated.stream_encryption & ENCRYPT_CONTROL)
                    self.events("control_connect", peer=f"{peer.address.host}:{peer.address.port}",
                                connect_data=ev.data, channels=peer.channelCount)
                    self.control_peer_connected.set()
                elif ev.type == enet.EVENT_TYPE_DISCONNECT:
                    self.events("control_disconnect", data=ev.data)
                    peer = None
                    self.control_peer_connected.clear()
                elif ev.type == enet.EVENT_TYPE_RECEIVE:
                    try:
                        self._control_packet(ev.packet.data, ev.channelID, framing, decryptor, state)
                    except Exception as exc:  # a bad message must not end the channel
                        self.events("control_error", error=f"{type(exc).__name__}: {exc}")
                ev = host.service(0)
            while peer is not None:
                try:
                    item = self._control_out.get_nowait()
                except queue.Empty:
                    break
                msg_type, payload, flags, disconnect = item
                data = framing.wrap(msg_type, payload) if framing else control.plain_frame(msg_type, payload)
                peer.send(0, enet.Packet(data, flags))
                host.flush()
                if disconnect:
                    peer.disconnect_later(0)

    def _control_packet(self, data, channel, framing, decryptor, state):
        try:
            if framing is not None:
                msg_type, payload, seq = framing.unwrap(data)
            else:
                if len(data) < 2:
                    raise control.ControlError(f"runt control packet of {len(data)} bytes")
                (msg_type,) = struct.unpack_from("<H", data)
                payload = data[2:]
        except (control.ControlError, crypto.DecryptError) as exc:
            self.events("control_error", error=str(exc), length=len(data))
            return
        name = self.table.client_message_name(msg_type, len(payload))
        self._handle_client_message(name, payload, channel, decryptor, state)

    def _serve_tcp_control(self):
        accepted = self._accept(self.control_listener)
        if not accepted:
            return
        conn, peer = accepted
        self.events("control_connect", peer=f"{peer[0]}:{peer[1]}", transport="tcp")
        self.control_peer_connected.set()
        decryptor = self._input_decryptor()
        state = {}
        with conn:
            while not self._stop.is_set():
                head = self._recv_exact(conn, 4)
                if head is None:
                    break
                msg_type, length = struct.unpack("<HH", head)
                payload = self._recv_exact(conn, length) if length else b""
                if payload is None:
                    break
                name = self.table.client_message_name(msg_type, length)
                if name == "start_a" and state.get("start_a_seen"):
                    name = "idr_request"
                if self.table.is_transaction(name):
                    conn.sendall(control.tcp_frame(msg_type, b""))
                self._handle_client_message(name, payload, None, decryptor, state)
        self.events("control_disconnect", transport="tcp")

    def _serve_tcp_input(self):
        accepted = self._accept(self.input_listener)
        if not accepted:
            return
        conn, peer = accepted
        self.events("input_connect", peer=f"{peer[0]}:{peer[1]}")
        decryptor = self._input_decryptor()
        with conn:
            while not self._stop.is_set():
                head = self._recv_exact(conn, 4)
                if head is None:
                    break
                (n,) = struct.unpack(">I", head)
                body = self._recv_exact(conn, n)
                if body is None:
                    break
                self._handle_input(decryptor, head + body)

    def _recv_exact(self, conn, n):
        data = b""
        while len(data) < n:
            try:
                r, _, _ = select.select([conn], [], [], 0.1)
            except (OSError, ValueError):
                return None
            if self._stop.is_set():
                return None
            if not r:
                continue
            try:
                chunk = conn.recv(n - len(data))
            except OSError:
                return None
            if not chunk:
                return None
            data += chunk
        return data

    # ---- host messages on cue ----------------------------------------------

    def send_control(self, name: str, payload: bytes, reliable: bool = True, disconnect_after: bool = False):
        """Queues one host message; raises when this generation lacks it."""
        msg_type = self.table.type_of(name)
        flags = enet.PACKET_FLAG_RELIABLE if reliable else 0
        self._control_out.put((msg_type, payload, flags, disconnect_after))
        if self._control_bell is not None:
            try:
                self._control_bell[1].send(b"\0")
            except OSError:
                pass   # a full bell has a wake pending; a closed one, a stopped session
        self.events("control_sent", name=name, type=msg_type, length=len(payload))

    def send_termination(self, reason: int, long_form: bool = None, disconnect: bool = True):
        if long_form is None:
            long_form = self.version.generation == "7E"
        self.send_control("termination", control.termination_payload(reason, long_form),
                          disconnect_after=disconnect)

    def send_rumble(self, controller, low, high):
        self.send_control("rumble", control.rumble_payload(controller, low, high))

    def send_trigger_rumble(self, controller, left, right):
        self.send_control("trigger_rumble", control.trigger_rumble_payload(controller, left, right))

    def send_motion_rate(self, controller, rate_hz, motion_type):
        self.send_control("motion_state", control.motion_state_payload(controller, rate_hz, motion_type))

    def send_led(self, controller, r, g, b):
        self.send_control("controller_led", control.led_payload(controller, r, g, b))

    def send_trigger_effects(self, controller, flags, type_left, type_right, left, right):
        self.send_control("adaptive_triggers",
                          control.adaptive_triggers_payload(controller, flags, type_left, type_right, left, right))

    def send_hdr_mode(self, enabled, metadata=None):
        if metadata is None and self.version.is_duduveri:
            metadata = [0] * 13
        self.send_control("hdr_mode", control.hdr_mode_payload(enabled, metadata if self.version.is_duduveri else None))

    def send_clipboard(self, data: bytes):
        self.send_control("clipboard", data)

    def send_cursor(self, cursor_id, width, height, hotspot_x, hotspot_y, image, visible=True, chunk_size=1000):
        for payload in control.cursor_payloads(cursor_id, width, height, hotspot_x, hotspot_y, image,
                                               visible, chunk_size):
            self.send_control("cursor", payload)

    def send_haptics_pcm(self, controller, sequence, samples, flags=0):
        self.send_control("haptics_pcm", control.haptics_pcm_payload(controller, sequence, samples, flags))

    def send_haptics_bands(self, controller, sequence, bands, signed_value, flags=0):
        self.send_control("haptics_bands", control.haptics_bands_payload(controller, sequence, bands,
                                                                         signed_value, flags))

    def send_value_set(self, selector, value1, value2):
        self.send_control("value_set", control.value_set_payload(selector, value1, value2))

    def send_value_notify(self, value1, value2):
        self.send_control("value_notify", control.value_notify_payload(value1, value2))
