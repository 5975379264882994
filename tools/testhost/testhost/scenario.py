"""The test host's configuration: one `Scenario` from a JSON file and options.

Every field has a default that makes a usable host on loopback, so the host
starts with no file at all. A scenario file holds any subset of the fields
below (unknown keys are an error, so that a typo does not silently pass);
command-line options override the file. scenarios/example.json shows the
common keys.

Faults (`Fault`) are matched per request: the first fault whose command,
scheme and query conditions match is applied, and its `times` counter (None
for every time) decides how often.
"""

import argparse
import json
import threading
from dataclasses import dataclass, field, fields, asdict
from typing import Optional

DEFAULT_HTTP_PORT = 47989
DEFAULT_HTTPS_PORT = 47984
DEFAULT_RTSP_PORT = 48010

# Server-state words of the two host families. The client tells the vendor's
# own server by "MJOLNIR" in the state and a running app by "_SERVER_BUSY".
FLAVORS = {
    "duduveri": {
        "app_version": "7.1.431.-1",
        "gfe_version": "3.23.0.74",
        "state_free": "DUDUVERI_SERVER_FREE",
        "state_busy": "DUDUVERI_SERVER_BUSY",
    },
    "vendor": {
        "app_version": "7.1.431.0",
        "gfe_version": "3.23.0.74",
        "state_free": "MJOLNIR_STATE_SERVER_AVAILABLE",
        "state_busy": "MJOLNIR_STATE_SERVER_BUSY",
    },
}
# Older vendor generations: pairing digests are SHA-1 below generation 7, and
# the first version component picks the control message tables.
for _generation, _app_version, _gfe_version in (("6", "6.2.0.0", "2.11.4.1"), ("5", "5.0.1.0", "2.4.5.0"),
                                                ("4", "4.0.0.0", "2.2.2.0"), ("3", "3.0.0.0", "2.0.0.0")):
    FLAVORS["vendor-gen" + _generation] = dict(FLAVORS["vendor"], app_version=_app_version, gfe_version=_gfe_version)

FAULT_KINDS = (
    "delay",                 # wait delay_ms, then answer normally (past a client time-out)
    "hold",                  # answer normally at the next control request "release"
    "http_status",           # HTTP status `status` with `body`
    "xml_status",            # HTTP 200 with <root status_code=status status_message=message>
    "malformed_xml",         # HTTP 200 with `body` (default: text without a root element)
    "body",                  # HTTP 200 with `body` and `content_type` as given
    "redirect",              # HTTP `status` (default 302) with Location `location`
    "drop",                  # close the connection without an answer
    "cancel_keeps_running",  # cancel answers 200 but the app keeps running
    "already_pairing",       # pair stage 1 answers paired=1 without plaincert
    "wrong_certificate",     # HTTPS connection presents another certificate
)


class ScenarioError(ValueError):
    pass


@dataclass
class App:
    id: int
    title: str
    hdr: bool = False
    app_collector: bool = False
    boxart: Optional[str] = None        # PNG file; None draws one
    color: Optional[str] = None         # "#rrggbb" of the drawn box art
    boxart_width: int = 300             # size of the drawn box art; the client
    boxart_height: int = 400            # treats 130x180, 200x266, 628x888 as placeholders


@dataclass
class DisplayMode:
    width: int
    height: int
    refresh: int


@dataclass
class Fault:
    kind: str
    command: Optional[str] = None       # "serverinfo", "pair", "api/abr" ...; None matches any
    scheme: Optional[str] = None        # "http", "https" or None for both
    when: dict = field(default_factory=dict)  # query conditions: {"phrase": "getservercert", "clientchallenge": "*"}
    times: Optional[int] = None         # None: every match
    delay_ms: int = 0                   # also applies before the other kinds
    status: Optional[int] = None
    message: str = ""
    body: Optional[str] = None
    content_type: str = "text/xml"
    location: str = "http://127.0.0.1:1/elsewhere"

    @classmethod
    def from_json(cls, obj):
        fault = _from_dict(cls, obj, "fault")
        if fault.kind not in FAULT_KINDS:
            raise ScenarioError(f"unknown fault kind {fault.kind!r}; known: {', '.join(FAULT_KINDS)}")
        if fault.scheme not in (None, "http", "https"):
            raise ScenarioError(f"fault scheme must be http or https, not {fault.scheme!r}")
        if not isinstance(fault.when, dict):
            raise ScenarioError("fault 'when' must be an object of query conditions")
        return fault

    def matches(self, command, scheme, query):
        if self.command is not None and self.command != command:
            return False
        if self.scheme is not None and self.scheme != scheme:
            return False
        for key, wanted in self.when.items():
            if key not in query:
                return False
            if wanted != "*" and query[key] != str(wanted):
                return False
        return True


def default_apps():
    return [
        App(1, "Desktop", color="#2f6fdf"),
        App(2, "Steamy Racer", hdr=True, color="#df5f2f"),
        App(3, "Puzzle Garden", color="#3fa34d"),
        App(4, "Collector's Edition", app_collector=True, color="#8f3fbf"),
    ]


def default_json_api():
    """Answers of the host's JSON API, by path. Each is {"status", "body"}."""
    return {
        "displays": {"status": 200, "body": {
            "status_code": 200, "status_message": "OK",
            "displays": [
                {"display_name": "\\\\.\\DISPLAY1", "friendly_name": "Test Monitor",
                 "device_id": "{5d1c2f40-0000-4000-8000-000000000001}"},
                {"display_name": "\\\\.\\DISPLAY2", "friendly_name": "",
                 "device_id": "{5d1c2f40-0000-4000-8000-000000000002}"},
            ]}},
        "api/v1/usb-forwarding": {"status": 200, "body": {
            "version": 1, "enabled": False, "available": False,
            "reason": "USB forwarding is not set up on this test host"}},
        "api/abr/capabilities": {"status": 200, "body": {"supported": True, "hostMaxBitrate": 150000}},
        "api/abr": {"status": 200, "body": {"success": True, "initialBitrate": 20000, "maxBitrate": 150000}},
        "api/abr/feedback": {"status": 200, "body": {"newBitrate": 0, "reason": "steady"}},
        "api/v1/file-mapping/capability": {"status": 404, "body": {"error": "file mapping is not available"}},
    }


@dataclass
class Scenario:
    host_name: str = "CORVANTIS-TESTHOST"
    uuid: str = "9b3f0c2e-6a1d-4c55-8e0f-7d2a1b3c4d5e"
    flavor: str = "duduveri"
    app_version: Optional[str] = None   # None: the flavor's
    gfe_version: Optional[str] = None   # None: the flavor's
    address: str = "127.0.0.1"          # listen address
    local_ip: Optional[str] = None      # "LocalIP" answered; None: the listen address
    external_ip: Optional[str] = None   # "ExternalIP"; None: not sent
    external_port: Optional[int] = None
    http_port: int = DEFAULT_HTTP_PORT  # 0 picks a free port
    https_port: int = DEFAULT_HTTPS_PORT
    advertised_https_port: Optional[int] = None  # "HttpsPort" answered; None: the real one
    rtsp_port: int = DEFAULT_RTSP_PORT
    rtsp_encrypted: bool = False
    mac: str = "02:00:00:c0:ff:ee"
    gpu_type: str = "Test GPU 4000"
    codec_mode_support: int = 0x0301    # H.264, HEVC, HEVC Main10
    max_luma_pixels_hevc: int = 3840 * 2160
    display_modes: list = field(default_factory=lambda: [
        DisplayMode(1920, 1080, 60), DisplayMode(1280, 720, 120), DisplayMode(3840, 2160, 60)])
    apps: list = field(default_factory=default_apps)
    running_app: int = 0
    pin: str = "1234"
    pair_name: Optional[str] = None     # "pairname" of the stage-1 reply
    pairing_timeout_s: float = 120.0    # an unfinished pairing blocks others this long
    json_api: dict = field(default_factory=default_json_api)
    faults: list = field(default_factory=list)
    log_secrets: bool = False           # log the launch key instead of masking it
    stream: dict = field(default_factory=dict)  # settings read by the streaming side (testhost.stream)

    def __post_init__(self):
        self._lock = threading.Lock()
        self.validate()

    def validate(self):
        if self.flavor not in FLAVORS:
            raise ScenarioError(f"unknown flavor {self.flavor!r}; known: {', '.join(FLAVORS)}")
        for name in ("http_port", "https_port", "rtsp_port"):
            port = getattr(self, name)
            if not isinstance(port, int) or not 0 <= port <= 65535:
                raise ScenarioError(f"{name} must be 0..65535, not {port!r}")
        if not (isinstance(self.pin, str) and len(self.pin) == 4 and self.pin.isdigit()):
            raise ScenarioError(f"pin must be four digits, not {self.pin!r}")
        for app in self.apps:
            if not isinstance(app.id, int) or isinstance(app.id, bool) or app.id <= 0:
                raise ScenarioError(f"app id must be a positive integer, not {app.id!r}")
            if not isinstance(app.title, str):
                raise ScenarioError(f"app title must be text, not {app.title!r}")
            if not (0 < app.boxart_width <= 4096 and 0 < app.boxart_height <= 4096):
                raise ScenarioError(f"box art size of app {app.id} must be 1..4096 each way")
        ids = [app.id for app in self.apps]
        if len(set(ids)) != len(ids):
            raise ScenarioError("app ids must be distinct")
        if self.running_app and self.running_app not in ids:
            raise ScenarioError(f"running_app {self.running_app} is not one of the apps")

    # Values that follow the flavor unless given.
    @property
    def effective_app_version(self):
        return self.app_version or FLAVORS[self.flavor]["app_version"]

    @property
    def effective_gfe_version(self):
        return self.gfe_version or FLAVORS[self.flavor]["gfe_version"]

    @property
    def generation(self):
        """First component of the app version: the pairing digest follows it."""
        try:
            return int(self.effective_app_version.split(".")[0])
        except ValueError:
            return 0

    def state_word(self, running):
        flavor = FLAVORS[self.flavor]
        return flavor["state_busy"] if running else flavor["state_free"]

    def app(self, app_id):
        for app in self.apps:
            if app.id == app_id:
                return app
        return None

    # Faults may be added while the host runs (tests do), so they are locked.
    def add_fault(self, fault):
        if isinstance(fault, dict):
            fault = Fault.from_json(fault)
        with self._lock:
            self.faults.append(fault)
        return fault

    def clear_faults(self):
        with self._lock:
            self.faults.clear()

    def take_fault(self, command, scheme, query, kinds=None):
        """The first matching fault (counting one use), or None."""
        with self._lock:
            for fault in self.faults:
                if kinds is not None and fault.kind not in kinds:
                    continue
                if not fault.matches(command, scheme, query):
                    continue
                if fault.times is not None:
                    if fault.times <= 0:
                        continue
                    fault.times -= 1
                return fault
        return None

    @classmethod
    def from_json(cls, obj):
        if not isinstance(obj, dict):
            raise ScenarioError("a scenario is a JSON object")
        obj = dict(obj)
        if "apps" in obj:
            obj["apps"] = [_from_dict(App, a, "app") for a in obj["apps"]]
        if "display_modes" in obj:
            obj["display_modes"] = [_from_dict(DisplayMode, m, "display mode") for m in obj["display_modes"]]
        if "faults" in obj:
            obj["faults"] = [Fault.from_json(f) for f in obj["faults"]]
        if "json_api" in obj:
            merged = default_json_api()
            merged.update(obj["json_api"])
            obj["json_api"] = merged
        return _from_dict(cls, obj, "scenario")

    @classmethod
    def load(cls, path):
        try:
            with open(path, encoding="utf-8") as f:
                obj = json.load(f)
        except (OSError, json.JSONDecodeError) as exc:
            raise ScenarioError(f"cannot read scenario {path}: {exc}") from exc
        return cls.from_json(obj)

    def to_json(self):
        return asdict(self)


def _from_dict(cls, obj, what):
    if not isinstance(obj, dict):
        raise ScenarioError(f"a {what} is a JSON object, not {obj!r}")
    known = {f.name for f in fields(cls)}
    unknown = sorted(set(obj) - known)
    if unknown:
        raise ScenarioError(f"unknown {what} key(s): {', '.join(unknown)}")
    try:
        return cls(**obj)
    except TypeError as exc:
        raise ScenarioError(f"bad {what}: {exc}") from exc


def add_arguments(parser: argparse.ArgumentParser):
    parser.add_argument("--scenario", metavar="FILE", help="JSON scenario file")
    parser.add_argument("--address", help="listen address (default 127.0.0.1)")
    parser.add_argument("--http-port", type=int, help="HTTP port (default 47989, 0 = any free port)")
    parser.add_argument("--https-port", type=int, help="HTTPS port (default 47984, 0 = any free port)")
    parser.add_argument("--rtsp-port", type=int, help="RTSP port put in the session URL (default 48010)")
    parser.add_argument("--rtsp-encrypted", action="store_true", default=None,
                        help='answer launches with "rtspenc://" session URLs')
    parser.add_argument("--pin", help="the PIN the host expects (default 1234)")
    parser.add_argument("--name", dest="host_name", help="host name")
    parser.add_argument("--uuid", help="host unique id")
    parser.add_argument("--flavor", choices=sorted(FLAVORS), help="host family (default duduveri)")
    parser.add_argument("--app-version", help='"appversion", e.g. 7.1.431.-1')
    parser.add_argument("--gfe-version", help='"GfeVersion"')
    parser.add_argument("--running-app", type=int, help="id of the app already running")
    parser.add_argument("--fault", action="append", default=[], metavar="JSON",
                        help='a fault as JSON, e.g. \'{"kind":"delay","command":"applist","delay_ms":6000}\'')
    parser.add_argument("--log-secrets", action="store_true", default=None,
                        help="log the launch key in clear instead of masking it")


def scenario_from_args(args) -> Scenario:
    base = Scenario.load(args.scenario) if args.scenario else Scenario()
    overrides = {}
    for name in ("address", "http_port", "https_port", "rtsp_port", "rtsp_encrypted", "pin",
                 "host_name", "uuid", "flavor", "app_version", "gfe_version", "running_app",
                 "log_secrets"):
        value = getattr(args, name, None)
        if value is not None:
            overrides[name] = value
    for name, value in overrides.items():
        setattr(base, name, value)
    for text in args.fault:
        try:
            base.faults.append(Fault.from_json(json.loads(text)))
        except json.JSONDecodeError as exc:
            raise ScenarioError(f"--fault is not JSON: {exc}") from exc
    base.validate()
    return base


