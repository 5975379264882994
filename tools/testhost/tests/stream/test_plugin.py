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
