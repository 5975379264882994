"""Plugs the streaming side into the test host's launch hooks."""

import threading

from .faults import StreamFaults
from .session import StreamHost, StreamOptions, bind_rtsp
from .events import EventRecorder
from .version import HostVersion

# Scenario "stream" keys that map straight onto StreamOptions.
_OPTION_KEYS = ("video_source", "fec_percentage", "hevc", "av1", "reference_invalidation",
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
        s = host.scenario
        self._version = HostVersion.parse(s.effective_app_version)
        self._rtsp = bind_rtsp(self._version, s.address, s.rtsp_port)
        port = self._rtsp.address.port if self._version.rtsp_over_enet else self._rtsp.getsockname()[1]
        s.rtsp_port = port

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
