"""Plugs the streaming side into the test host's launch hooks."""

import threading

from .faults import StreamFaults
from .session import StreamHost, StreamOptions, bind_rtsp
from .events import EventRecorder
from .version import HostVersion

# Scenario "stream" keys that map straight onto StreamOptions.
_OPTION_KEYS = ("video_source", "audio_source", "video_replay_frames", "video_file", "video_record", "microphone_record",
                "hdr_metadata",
                "fec_percentage", "hevc", "av1", "reference_invalidation",
                "feature_flags", "encryption_supported", "encryption_requested",
                "fec_control_version", "connect_data", "ping_tokens", "send_video", "send_audio",
                "audio_bitrate", "seed")


def options_from_scenario(scenario, session) -> StreamOptions:
    settings = dict(getattr(scenario, "stream", None) or {})
    unknown = set(settings) - set(_OPTION_KEYS) - {"faults"}
    if unknown:
        raise ValueError(f"unknown stream settings: {sorted(unknown)}")
    faults = {name: StreamFaults.from_dict(spec) for name, spec in (settings.pop("faults", {}) or {}).items()}
    unknown_streams = set(faults) - {"video", "audio", "control"}
    if unknown_streams:
        raise ValueError(f"faults for unknown streams: {sorted(unknown_streams)}")
    return StreamOptions(app_version=scenario.effective_app_version, key=session.rikey,
                         key_id=session.rikeyid & 0xFFFFFFFF, address=scenario.address,
                         rtsp_port=scenario.rtsp_port, rtsp_encrypted=scenario.rtsp_encrypted,
                         faults=faults, **settings)


class StreamPlugin:
    def __init__(self):
        self._lock = threading.Lock()
        self._rtsp = None
        self._version = None
        self.host = None
        self.current = None

    def host_started(self, host):
        self.host = host
        host.stream_control = self.control
        s = host.scenario
        self._version = HostVersion.parse(s.effective_app_version)
        self._rtsp = bind_rtsp(self._version, s.address, s.rtsp_port)
        port = self._rtsp.address.port if self._version.rtsp_over_enet else self._rtsp.getsockname()[1]
        s.rtsp_port = port

    def control(self, action, method, body):
        with self._lock:
            current = self.current
        return control_request(current, action, method, body)

    def launch(self, session):
        options = options_from_scenario(self.host.scenario, session)
        events = EventRecorder(sink=lambda event, fields: self.host.events.emit(event, **fields))
        with self._lock:
            previous, self.current = self.current, None
        if previous is not None:
            previous.stop()
        stream = StreamHost(options, events).start(self._rtsp)
        with self._lock:
            self.current = stream

    def quit(self, session):
        with self._lock:
            current, self.current = self.current, None
        if current is not None:
            current.stop()

    def host_stopping(self, host):
        self.quit(None)
        rtsp, self._rtsp = self._rtsp, None
        if rtsp is not None and hasattr(rtsp, "close"):
            rtsp.close()


# Host messages a test may cue: name -> StreamHost method. Arguments are
# the method's keyword arguments, numbers as JSON numbers; the byte-string
# arguments below travel as hex.
_MESSAGES = {
    "termination": "send_termination", "rumble": "send_rumble", "trigger_rumble": "send_trigger_rumble",
    "motion_rate": "send_motion_rate", "led": "send_led", "trigger_effects": "send_trigger_effects",
    "hdr_mode": "send_hdr_mode", "clipboard": "send_clipboard", "cursor": "send_cursor",
    "haptics_pcm": "send_haptics_pcm", "haptics_bands": "send_haptics_bands", "value_set": "send_value_set",
    "value_notify": "send_value_notify",
}
_BYTES_ARGS = {
    "clipboard": ("data",), "cursor": ("image",), "haptics_pcm": ("samples",),
    "trigger_effects": ("left", "right"),
}


def control_request(stream, action: str, method: str, body: dict):
    """(HTTP status, JSON object) for one "stream/" control request."""
    if stream is None:
        return 409, {"error": "no stream session is running"}
    if action == "state" and method == "GET":
        return 200, stream.state()
    if method != "POST" or not isinstance(body, dict):
        return 404, {"error": f"no stream control request {method} {action}"}
    try:
        if action == "message":
            args = dict(body)
            kind = args.pop("kind", None)
            if kind not in _MESSAGES:
                return 400, {"error": f"unknown message kind {kind!r}; known: {sorted(_MESSAGES)}"}
            for name in _BYTES_ARGS.get(kind, ()):
                if name in args:
                    args[name] = bytes.fromhex(args[name])
            getattr(stream, _MESSAGES[kind])(**args)
            return 200, {"sent": kind}
        if action == "faults":
            for name, spec in body.items():
                stream.set_faults(name, spec)
            return 200, {"faults": sorted(body)}
        if action == "key_frame":
            stream.request_key_frame("control request")
            return 200, {"requested": True}
    except (TypeError, ValueError) as exc:
        return 400, {"error": str(exc)}
    return 404, {"error": f"no stream control request {method} {action}"}
