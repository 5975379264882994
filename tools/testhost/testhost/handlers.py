"""The host's HTTP(S) commands: GameStream XML replies and the JSON API.

Each handler takes the host and a `Request` and returns (Response, outcome),
the outcome being a short word for the event log.
"""

import json
import re
from xml.sax.saxutils import escape, quoteattr

from . import control
from .hooks import LaunchSession
from .identity import fingerprint
from .tlsserver import Response

# Commands that a client may send without a paired certificate over HTTPS.
OPEN_OVER_HTTPS = ("serverinfo", "pair", "unpair")
HTTPS_ONLY = ("applist", "appasset", "launch", "resume", "cancel", "bitrate")

_RIKEY = re.compile(r"(^|&)(rikey=)[^&]*")


def loggable_query(raw_query, log_secrets):
    """The exact query, but with the launch's input key masked unless asked."""
    if log_secrets:
        return raw_query
    return _RIKEY.sub(r"\1\2REDACTED", raw_query)


def xml_reply(fields=(), status=200, message="OK"):
    parts = [f"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root status_code={quoteattr(str(status))} "
             f"status_message={quoteattr(message)}>"]
    for name, value in fields:
        parts.append(_element(name, value))
    parts.append("</root>")
    return "".join(parts).encode()


def _element(name, value):
    if isinstance(value, list):  # nested elements
        return f"<{name}>" + "".join(_element(n, v) for n, v in value) + f"</{name}>"
    return f"<{name}>{escape(str(value))}</{name}>"


def xml_response(fields=(), status=200, message="OK", http_status=200):
    return Response(http_status, xml_reply(fields, status, message))


def json_response(status, body):
    data = body.encode() if isinstance(body, str) else json.dumps(body).encode()
    return Response(status, data, "application/json")


def fault_response(fault):
    kind = fault.kind
    if kind == "http_status":
        body = (fault.body if fault.body is not None else fault.message).encode()
        return Response(fault.status or 500, body, fault.content_type)
    if kind == "xml_status":
        status = fault.status if fault.status is not None else 500
        return xml_response(status=status, message=fault.message)
    if kind == "malformed_xml":
        body = fault.body if fault.body is not None else "<html><body>no root here</body></html>"
        return Response(200, body.encode(), "text/xml")
    if kind == "body":
        return Response(200, (fault.body or "").encode(), fault.content_type)
    if kind == "redirect":
        return Response(fault.status or 302, b"", "text/plain", {"Location": fault.location})
    if kind == "drop":
        return Response(drop=True)
    raise ValueError(kind)


def answer(host, request):
    command = request.path
    scheme = request.scheme
    if host.control_enabled and command.startswith(control.PREFIX):
        return control.answer(host, request)
    paired = scheme == "https" and host.paired.is_paired(request.client_cert)
    if command in HTTPS_ONLY and scheme != "https":
        return xml_response(status=404, message="Not available over HTTP", http_status=404), "https only"
    if command in host.scenario.json_api:
        if scheme != "https":
            return json_response(404, {"status_code": 404, "status_message": "Not available over HTTP"}), "https only"
        if not paired:
            return json_response(401, {"status_code": 401, "status_message": "The client is not authorized"}), "not paired"
        return json_api(host, request)
    handler = _COMMANDS.get(command)
    if handler is None:
        return xml_response(status=404, message="Not found", http_status=404), "unknown command"
    if scheme == "https" and not paired and command not in OPEN_OVER_HTTPS:
        return _unauthorized(), "not paired"
    return handler(host, request, paired)


def _unauthorized():
    # HTTP 200 carrying XML status 401: the client falls back to plain HTTP.
    return xml_response(status=401, message="The client is not authorized. Certificate verification failed.")


def serverinfo(host, request, paired):
    if request.scheme == "https" and not paired:
        return _unauthorized(), "not paired"
    s = host.scenario
    running = host.running_app
    fields = [
        ("hostname", s.host_name),
        ("appversion", s.effective_app_version),
        ("GfeVersion", s.effective_gfe_version),
        ("uniqueid", s.uuid),
        ("HttpsPort", s.advertised_https_port if s.advertised_https_port is not None else s.https_port),
        ("ExternalPort", s.external_port if s.external_port is not None else s.http_port),
        ("MaxLumaPixelsHEVC", s.max_luma_pixels_hevc),
        ("mac", s.mac),
        ("LocalIP", s.local_ip or _plain_address(request.local_address)),
        ("ServerCodecModeSupport", s.codec_mode_support),
        ("SupportedDisplayMode", [("DisplayMode", [("Width", m.width), ("Height", m.height),
                                                   ("RefreshRate", m.refresh)]) for m in s.display_modes]),
        ("PairStatus", 1 if paired else 0),
        ("currentgame", running),
        ("state", s.state_word(running != 0)),
        ("gputype", s.gpu_type),
    ]
    if s.external_ip:
        fields.append(("ExternalIP", s.external_ip))
    return xml_response(fields), "paired" if paired else "not paired"


def applist(host, request, paired):
    apps = [("App", [("IsHdrSupported", int(a.hdr)), ("AppTitle", a.title), ("ID", a.id),
                     ("IsAppCollectorGame", int(a.app_collector))]) for a in host.scenario.apps]
    return xml_response(apps), f"{len(apps)} apps"


def appasset(host, request, paired):
    app = host.scenario.app(_int(request.query.get("appid")))
    if app is None:
        return Response(404, b"", "text/plain"), "unknown app"
    try:
        data = host.boxart.png(app)
    except OSError as exc:
        return Response(500, b"", "text/plain"), f"box art unreadable: {exc}"
    return Response(200, data, "image/png"), f"box art of app {app.id}"


def launch_or_resume(host, request, paired):
    verb = request.path
    q = request.query
    s = host.scenario
    running = host.running_app
    if verb == "resume":
        if running == 0:
            return xml_response(status=400, message="No app is running"), "nothing to resume"
        app_id = running
    else:
        app_id = _int(q.get("appid"))
        if running and running != app_id:
            return xml_response(status=400, message="Another app is already running"), "busy"
    app = s.app(app_id)
    if app is None:
        return xml_response(status=404, message="App not found"), "unknown app"
    try:
        rikey = bytes.fromhex(q.get("rikey", ""))
        if len(rikey) != 16:
            raise ValueError
        rikeyid = int(q.get("rikeyid", ""))
    except ValueError:
        return xml_response(status=400, message="Invalid remote input key"), "bad rikey"
    width = height = fps = 0
    if verb == "launch" or "mode" in q:
        try:
            width, height, fps = (int(x) for x in q.get("mode", "").split("x"))
        except ValueError:
            return xml_response(status=400, message="Invalid mode"), "bad mode"
    scheme = "rtspenc" if s.rtsp_encrypted else "rtsp"
    url = f"{scheme}://{_url_host(request.local_address)}:{s.rtsp_port}"
    session = LaunchSession(verb=verb, app_id=app_id, app_title=app.title, session_url=url,
                            client_address=request.client_address, host_address=request.local_address,
                            client_cert_sha256=_fp(request.client_cert), width=width, height=height,
                            fps=fps, rikey=rikey, rikeyid=rikeyid, query=dict(q))
    try:
        host.hooks.call("launch", session)
    except Exception as exc:
        host.events.emit("hook_error", hook="launch", error=repr(exc))
        return xml_response(status=500, message="Stream start failed"), "stream start failed"
    host.set_running(app_id, session)
    host.events.emit(verb, app_id=app_id, width=width, height=height, fps=fps, rikeyid=rikeyid,
                     session_url=url)
    done = ("gamesession", 1) if verb == "launch" else ("resume", 1)
    return xml_response([done, ("sessionUrl0", url)]), f"{verb}ed app {app_id}"


def cancel(host, request, paired):
    fault = host.scenario.take_fault("cancel", request.scheme, request.query, kinds=("cancel_keeps_running",))
    if fault is not None:
        host.events.emit("fault", kind=fault.kind, path="/cancel")
        return xml_response([("cancel", 1)]), "cancel ignored (fault)"
    was = host.running_app
    host.quit_running("cancel")
    return xml_response([("cancel", 1)]), f"quit app {was}" if was else "nothing running"


def pair(host, request, paired):
    q = request.query
    if q.get("phrase") == "getservercert":
        fault = host.scenario.take_fault("pair", request.scheme, q, kinds=("already_pairing",))
        if fault is not None:
            host.events.emit("fault", kind=fault.kind, path="/pair")
            return xml_response([("paired", 1)]), "already pairing (fault)"
    fields, outcome = host.pairing.handle(q, request.scheme, request.client_cert)
    host.events.emit("pairing", uniqueid=q.get("uniqueid", ""), outcome=outcome)
    return xml_response(fields), outcome


def unpair(host, request, paired):
    cert = request.client_cert if request.scheme == "https" else None
    had_attempt, removed = host.pairing.unpair(request.query.get("uniqueid", ""), cert)
    outcome = f"unpaired {removed} certificate(s)" + (", pairing attempt dropped" if had_attempt else "")
    return xml_response([("unpaired", 1)]), outcome


def bitrate(host, request, paired):
    host.events.emit("bitrate", bitrate=_int(request.query.get("bitrate")))
    return xml_response([("bitrate", request.query.get("bitrate", ""))]), "bitrate noted"


def json_api(host, request):
    entry = host.scenario.json_api[request.path]
    received = None
    if request.body:
        try:
            received = json.loads(request.body)
        except ValueError:
            return json_response(400, {"error": "body is not JSON"}), "bad json body"
    host.events.emit("json_api", method=request.method, path="/" + request.path, body=received)
    status = entry.get("status", 200) if isinstance(entry, dict) else 200
    body = entry.get("body", {}) if isinstance(entry, dict) else entry
    return json_response(status, body), f"json {status}"


_COMMANDS = {
    "serverinfo": serverinfo,
    "applist": applist,
    "appasset": appasset,
    "launch": launch_or_resume,
    "resume": launch_or_resume,
    "cancel": cancel,
    "pair": pair,
    "unpair": unpair,
    "bitrate": bitrate,
}


def _int(text):
    try:
        return int(text)
    except (TypeError, ValueError):
        return 0


def _fp(cert):
    return fingerprint(cert) if cert is not None else None


def _plain_address(address):
    return address[7:] if address.startswith("::ffff:") else address


def _url_host(address):
    address = _plain_address(address)
    return f"[{address}]" if ":" in address else address
