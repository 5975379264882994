"""The streaming side behind the test host's launch hook."""

import pytest

import streamclient as sc
from testhost.hooks import LaunchSession
from testhost.host import TestHost
from testhost.scenario import Scenario

KEY = bytes(range(80, 96))


def launch(host, key=KEY, key_id=-5):
    s = host.scenario
    session = LaunchSession(verb="launch", app_id=1, app_title="Desktop",
                            session_url=f"rtsp://127.0.0.1:{s.rtsp_port}", client_address="127.0.0.1",
                            host_address="127.0.0.1", client_cert_sha256=None, rikey=key, rikeyid=key_id)
    host.hooks.call("launch", session)
    return session


def test_launch_starts_a_session_on_the_scenarios_rtsp_port_and_logs_to_its_event_log():
    scenario = Scenario(http_port=0, https_port=0, rtsp_port=0,
                        stream={"send_audio": False, "send_video": False, "connect_data": 99})
    with TestHost(scenario, stream=True) as host:
        assert scenario.rtsp_port != 0                      # bound at start, not at launch
        launch(host)
        client = sc.RtspClient("127.0.0.1", scenario.rtsp_port)
        assert client.request("OPTIONS", "rtsp://127.0.0.1")["status"] == 200
        setup = client.request("SETUP", "streamid=control/13/0")
        assert setup["headers"]["x-ss-connect-data"] == "99"
        assert host.events.wait_for("rtsp_request", 5, method="SETUP")["target"] == "streamid=control/13/0"
        # the key id is used as the unsigned IV base
        assert host.hooks._plugins[0].current.options.key_id == (-5) & 0xFFFFFFFF
        # a second launch replaces the session; the port stays
        launch(host)
        assert sc.RtspClient("127.0.0.1", scenario.rtsp_port).request("OPTIONS", "rtsp://x")["status"] == 200
        host.hooks.call("quit", None)
        assert host.events.wait_for("stream_host_stopped", 5)


def test_bad_stream_settings_fail_the_launch():
    scenario = Scenario(http_port=0, https_port=0, rtsp_port=0, stream={"faults": {"video": {"loss": 2}}})
    with TestHost(scenario, stream=True) as host:
        with pytest.raises(ValueError):
            launch(host)
    scenario = Scenario(http_port=0, https_port=0, rtsp_port=0, stream={"no_such_setting": 1})
    with TestHost(scenario, stream=True) as host:
        with pytest.raises(ValueError):
            launch(host)


def _post(host, path, body=None, method="POST"):
    import json
    import urllib.error
    import urllib.request
    data = json.dumps(body).encode() if body is not None else None
    req = urllib.request.Request(f"http://127.0.0.1:{host.scenario.http_port}/_testhost/{path}", data=data,
                                 method=method)
    try:
        with urllib.request.urlopen(req, timeout=5) as r:
            return r.status, json.loads(r.read())
    except urllib.error.HTTPError as e:
        return e.code, json.loads(e.read())


def test_control_requests_cue_host_messages_and_change_faults_mid_stream():
    scenario = Scenario(http_port=0, https_port=0, rtsp_port=0, stream={"send_audio": False, "send_video": False})
    with TestHost(scenario, stream=True, control=True) as host:
        assert _post(host, "stream/state", method="GET")[0] == 409       # nothing launched yet
        launch(host)
        client = sc.RtspClient("127.0.0.1", scenario.rtsp_port)
        client.request("ANNOUNCE", "streamid=control/13/0", [("Content-type", "application/sdp")], sc.sdp_offer())
        setup = client.request("SETUP", "streamid=control/13/0")
        ctl = sc.ControlClient("127.0.0.1", sc.server_port(setup), KEY, control_iv_12=False)
        assert _post(host, "stream/message", {"kind": "rumble", "controller": 2, "low": 5, "high": 6}) == \
            (200, {"sent": "rumble"})
        assert ctl.wait_for(lambda m: m[0] == 0x010b)[1] == bytes.fromhex("00000000" "0200" "0500" "0600")
        assert _post(host, "stream/message", {"kind": "trigger_rumble", "controller": 1, "left": 300, "right": 400}) == \
            (200, {"sent": "trigger_rumble"})
        assert ctl.wait_for(lambda m: m[0] == 0x5500)[1] == bytes.fromhex("0100" "2c01" "9001")
        assert _post(host, "stream/message", {"kind": "clipboard", "data": "6869"})[0] == 200
        assert ctl.wait_for(lambda m: m[0] == 0x5508)[1] == b"hi"
        assert _post(host, "stream/message", {"kind": "bogus"})[0] == 400
        assert _post(host, "stream/message", {"kind": "rumble", "nonsense": 1})[0] == 400
        status, _ = _post(host, "stream/faults", {"video": {"loss": 0.5}})
        assert status == 200
        status, state = _post(host, "stream/state", method="GET")
        assert status == 200 and state["faults"]["video"]["loss"] == 0.5 and state["control_connected"]
        assert _post(host, "stream/faults", {"video": {"loss": 7}})[0] == 400
        assert _post(host, "stream/key_frame", {})[0] == 200


def test_a_paired_client_launches_over_https_and_streams_from_the_session_url(identities):
    from gsclient import Client
    from pairclient import pair
    rikey = bytes(range(200, 216))
    scenario = Scenario(http_port=0, https_port=0, rtsp_port=0, rtsp_encrypted=True,
                        stream={"send_audio": False, "send_video": False})
    with TestHost(scenario, stream=True) as host:
        client = Client(scenario.address, scenario.http_port, scenario.https_port, identities[1])
        assert pair(client, scenario.pin, scenario.effective_app_version)[0] == "Paired"
        r = client.get("https", "launch", f"appid=1&mode=1280x720x60&additionalStates=1&sops=1"
                                          f"&rikey={rikey.hex()}&rikeyid=-2&localAudioPlayMode=0")
        url = r.text("sessionUrl0")
        assert url == f"rtspenc://127.0.0.1:{scenario.rtsp_port}"
        rtsp = sc.RtspClient("127.0.0.1", int(url.rsplit(":", 1)[1]), rikey)
        setup = rtsp.request("SETUP", "streamid=control/13/0")
        ctl = sc.ControlClient("127.0.0.1", sc.server_port(setup), rikey, control_iv_12=False)
        ctl.send(0x0305, b"\0\0")
        assert host.events.wait_for("control_message", 5, name="start_a")
        assert host.hooks._plugins[0].current.options.key_id == 0xFFFFFFFE
