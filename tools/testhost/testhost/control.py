"""Control requests for tests that run the host as a separate process.

Enabled by --control only, served over plain HTTP under "/_testhost/" and
only to loopback peers, so a client under test never meets them:
  GET  /_testhost/state          running app, paired certificates, ports
  POST /_testhost/state          {"running_app": id} and/or {"pin": "1234"}
  POST /_testhost/fault          one fault object (as in a scenario)
  POST /_testhost/faults/clear   drops every fault
  POST /_testhost/release        lets the answers held so far by "hold" faults go out
  GET  /_testhost/stream/state   the running stream session (streaming side)
  POST /_testhost/stream/message a host message on cue, {"kind": "rumble", ...}
  POST /_testhost/stream/faults  {"video": {...}, "audio": {...}, "control": {...}}
  POST /_testhost/stream/key_frame
"""

import ipaddress
import json

from .scenario import Fault, ScenarioError
from .tlsserver import Response

PREFIX = "_testhost/"


def _reply(status, obj):
    return Response(status, json.dumps(obj).encode(), "application/json")


def _is_loopback(address):
    try:
        ip = ipaddress.ip_address(address)
    except ValueError:
        return False
    mapped = getattr(ip, "ipv4_mapped", None)
    return (mapped or ip).is_loopback


def answer(host, request):
    if request.scheme != "http" or not _is_loopback(request.client_address):
        return _reply(403, {"error": "control requests are for loopback over HTTP"}), "control refused"
    command = request.path[len(PREFIX):]
    try:
        body = json.loads(request.body) if request.body else {}
    except ValueError:
        return _reply(400, {"error": "body is not JSON"}), "control bad body"
    try:
        if command == "state" and request.method == "GET":
            return _reply(200, state(host)), "control state"
        if command == "state" and request.method == "POST":
            return _reply(200, set_state(host, body)), "control state changed"
        if command == "fault" and request.method == "POST":
            fault = host.scenario.add_fault(Fault.from_json(body))
            return _reply(200, {"added": fault.kind}), "control fault added"
        if command == "faults/clear" and request.method == "POST":
            host.scenario.clear_faults()
            return _reply(200, {"cleared": True}), "control faults cleared"
        if command == "release" and request.method == "POST":
            host.release_held()
            return _reply(200, {"released": True}), "control released"
        if command.startswith("stream/") and getattr(host, "stream_control", None) is not None:
            status, obj = host.stream_control(command[len("stream/"):], request.method, body)
            return _reply(status, obj), f"control stream {command[len('stream/'):]}"
    except ScenarioError as exc:
        return _reply(400, {"error": str(exc)}), "control refused"
    return _reply(404, {"error": f"no control request {request.method} {command}"}), "control unknown"


def state(host):
    s = host.scenario
    return {"running_app": host.running_app, "paired": host.paired.fingerprints(),
            "pairing": host.pairing.in_progress(), "pin": s.pin,
            "http_port": s.http_port, "https_port": s.https_port, "rtsp_port": s.rtsp_port}


def set_state(host, body):
    if not isinstance(body, dict) or set(body) - {"running_app", "pin"}:
        raise ScenarioError("state takes an object with running_app and/or pin")
    if "pin" in body:
        pin = body["pin"]
        if not (isinstance(pin, str) and len(pin) == 4 and pin.isdigit()):
            raise ScenarioError(f"pin must be four digits, not {pin!r}")
        host.scenario.pin = pin
    if "running_app" in body:
        app_id = body["running_app"]
        if app_id == 0:
            host.quit_running("control")
        elif isinstance(app_id, int) and host.scenario.app(app_id) is not None:
            host.set_running(app_id)
        else:
            raise ScenarioError(f"running_app {app_id!r} is not one of the apps")
    return state(host)
