import json
import os
import signal
import socket
import subprocess
import sys
import threading
import types

import pytest

from gsclient import Client
from testhost.hooks import StreamHooks
from testhost.host import load_stream_plugins

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "corvantis-testhost")


def start(*args):
    proc = subprocess.Popen([SCRIPT, "--http-port", "0", "--https-port", "0", "--no-stream", *args],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    line = proc.stdout.readline()  # the first event is "ready", written once both ports listen
    ready = json.loads(line)
    assert ready["event"] == "ready"
    return proc, ready


def stop(proc, signum):
    proc.send_signal(signum)
    out, err = proc.communicate(timeout=20)
    return proc.returncode, [json.loads(line) for line in out.splitlines()], err


@pytest.mark.parametrize("signum", [signal.SIGTERM, signal.SIGINT])
def test_starts_with_one_command_and_exits_cleanly_on_signal(identities, signum):
    proc, ready = start("--pin", "8520", "--name", "BENCH")
    try:
        client = Client("127.0.0.1", ready["http_port"], ready["https_port"], identities[0])
        info = client.get("http", "serverinfo")
        assert info.text("hostname") == "BENCH"
    finally:
        rc, events, err = stop(proc, signum)
    assert rc == 0, err
    assert [e["event"] for e in events] == ["request", "response", "stopped"]


def test_two_instances_run_side_by_side(identities):
    first, ready1 = start("--name", "ONE")
    second, ready2 = start("--name", "TWO")
    try:
        names = [Client("127.0.0.1", r["http_port"], r["https_port"], identities[0])
                 .get("http", "serverinfo").text("hostname") for r in (ready1, ready2)]
        assert names == ["ONE", "TWO"]
    finally:
        assert stop(first, signal.SIGTERM)[0] == 0
        assert stop(second, signal.SIGTERM)[0] == 0


def test_scenario_file_and_options(identities, tmp_path):
    scenario = tmp_path / "host.json"
    scenario.write_text(json.dumps({
        "host_name": "FROM-FILE", "flavor": "vendor-gen6", "running_app": 9,
        "apps": [{"id": 9, "title": "Only App"}],
        "faults": [{"kind": "xml_status", "command": "serverinfo", "status": 503, "times": 1}],
    }))
    proc, ready = start("--scenario", str(scenario), "--app-version", "6.0.1.2",
                        "--fault", '{"kind": "http_status", "command": "nothing", "status": 500}')
    try:
        client = Client("127.0.0.1", ready["http_port"], ready["https_port"], identities[0])
        assert client.get("http", "serverinfo").status_code == 503
        info = client.get("http", "serverinfo")
        assert (info.text("hostname"), info.text("appversion"), info.text("currentgame"),
                info.text("state")) == ("FROM-FILE", "6.0.1.2", "9", "MJOLNIR_STATE_SERVER_BUSY")
    finally:
        assert stop(proc, signal.SIGTERM)[0] == 0


@pytest.mark.parametrize("args,message", [
    (["--pin", "12a4"], "pin must be four digits"),
    (["--fault", '{"kind": "explode"}'], "unknown fault kind"),
    (["--fault", "{nope"], "--fault is not JSON"),
    (["--running-app", "77"], "running_app 77 is not one of the apps"),
    (["--scenario", "/nonexistent/host.json"], "cannot read scenario"),
])
def test_bad_configuration_is_refused_with_a_clear_message(args, message):
    proc = subprocess.run([SCRIPT, "--no-stream", *args], capture_output=True, text=True, timeout=20)
    assert proc.returncode == 2
    assert message in proc.stderr and "Traceback" not in proc.stderr


def test_unusable_events_file_or_state_folder_is_refused_in_one_line(tmp_path):
    a_file = tmp_path / "plain-file"
    a_file.write_text("x")
    for args, message in (
        (["--events", str(tmp_path / "missing-folder" / "e.jsonl")], "cannot write events to "),
        (["--events", str(tmp_path)], "cannot write events to "),
        (["--state-dir", str(a_file)], f"--state-dir {a_file} is a file, not a folder"),
    ):
        proc = subprocess.run([SCRIPT, "--no-stream", "--http-port", "0", "--https-port", "0", *args],
                              capture_output=True, text=True, timeout=20)
        assert proc.returncode == 2, (args, proc.stderr)
        assert message in proc.stderr and "Traceback" not in proc.stderr, (args, proc.stderr)
        assert len(proc.stderr.strip().splitlines()) == 1, (args, proc.stderr)


def test_scenario_file_with_unknown_key_is_refused(tmp_path):
    scenario = tmp_path / "typo.json"
    scenario.write_text('{"host_nmae": "X"}')
    proc = subprocess.run([SCRIPT, "--scenario", str(scenario)], capture_output=True, text=True, timeout=20)
    assert proc.returncode == 2 and "unknown scenario key(s): host_nmae" in proc.stderr


def test_port_in_use_is_reported(tmp_path):
    with socket.socket() as busy:
        busy.bind(("127.0.0.1", 0))
        busy.listen()
        port = busy.getsockname()[1]
        proc = subprocess.run([SCRIPT, "--no-stream", "--http-port", str(port), "--https-port", "0",
                               "--events", str(tmp_path / "e.jsonl")],
                              capture_output=True, text=True, timeout=20)
    assert proc.returncode == 1 and "cannot listen" in proc.stderr


def test_streaming_side_registers_through_its_package(monkeypatch):
    registered = []
    fake = types.ModuleType("testhost.stream")
    fake.register = lambda hooks: registered.append(hooks) or hooks.register(object())
    monkeypatch.setitem(sys.modules, "testhost.stream", fake)
    hooks = StreamHooks()
    assert load_stream_plugins(hooks) is True
    assert registered == [hooks] and len(hooks) == 1


def _control(ready, method, path, body=None):
    import http.client
    conn = http.client.HTTPConnection("127.0.0.1", ready["http_port"], timeout=5)
    try:
        conn.request(method, "/_testhost/" + path, body=None if body is None else json.dumps(body))
        r = conn.getresponse()
        data = r.read()
        return r.status, json.loads(data) if r.getheader("Content-Type") == "application/json" else data
    finally:
        conn.close()


def test_control_requests_steer_a_host_in_another_process(identities):
    proc, ready = start("--control")
    try:
        client = Client("127.0.0.1", ready["http_port"], ready["https_port"], identities[0])
        assert _control(ready, "POST", "state", {"running_app": 2, "pin": "0042"})[0] == 200
        assert client.get("http", "serverinfo").text("currentgame") == "2"
        assert _control(ready, "GET", "state")[1]["pin"] == "0042"
        assert _control(ready, "POST", "fault", {"kind": "xml_status", "command": "serverinfo",
                                                 "status": 503})[0] == 200
        assert client.get("http", "serverinfo").status_code == 503
        assert _control(ready, "POST", "faults/clear")[0] == 200
        assert client.get("http", "serverinfo").status_code == 200
        assert _control(ready, "POST", "state", {"running_app": 99})[0] == 400
        assert _control(ready, "POST", "fault", {"kind": "nope"})[0] == 400
    finally:
        assert stop(proc, signal.SIGTERM)[0] == 0


def test_a_held_answer_goes_out_at_the_next_release(identities):
    proc, ready = start("--control", "--fault", json.dumps({"kind": "hold", "command": "serverinfo", "times": 2}))
    try:
        client = Client("127.0.0.1", ready["http_port"], ready["https_port"], identities[0])
        for _ in range(2):  # the first release does not let the second request through
            answers = []
            asker = threading.Thread(target=lambda: answers.append(client.get("http", "serverinfo", timeout=30)))
            asker.start()
            while json.loads(proc.stdout.readline()).get("event") != "fault":
                pass
            assert asker.is_alive() and not answers
            assert _control(ready, "POST", "release")[0] == 200
            asker.join(30)
            assert answers and answers[0].status_code == 200
        assert client.get("http", "serverinfo").status_code == 200
    finally:
        assert stop(proc, signal.SIGTERM)[0] == 0


def test_control_requests_are_off_by_default(identities):
    proc, ready = start()
    try:
        status, _ = _control(ready, "GET", "state")
        assert status == 404
    finally:
        assert stop(proc, signal.SIGTERM)[0] == 0


def test_default_run_hands_launches_to_the_streaming_side(identities):
    from pairclient import pair
    proc = subprocess.Popen([SCRIPT, "--http-port", "0", "--https-port", "0", "--rtsp-port", "0"],
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        ready = json.loads(proc.stdout.readline())
        assert ready["rtsp_port"] != 0  # the streaming side bound its RTSP port
        client = Client("127.0.0.1", ready["http_port"], ready["https_port"], identities[2])
        assert pair(client, "1234", ready["app_version"])[0] == "Paired"
        r = client.get("https", "launch", "appid=1&mode=1280x720x60&additionalStates=1&sops=0"
                       "&rikey=" + "11" * 16 + "&rikeyid=7&localAudioPlayMode=0&surroundAudioInfo=196610")
        assert r.text("sessionUrl0") == f"rtsp://127.0.0.1:{ready['rtsp_port']}"
        assert client.get("https", "cancel").text("cancel") == "1"
    finally:
        rc, events, err = stop(proc, signal.SIGTERM)
    assert rc == 0, err
    assert [e["event"] for e in events if e["event"] in ("launch", "quit")] == ["launch", "quit"]


@pytest.mark.parametrize("scenario,message", [
    ({"apps": [{"id": "1", "title": "x"}]}, "app id must be a positive integer"),
    ({"apps": [{"id": 1, "title": "a"}, {"id": 1, "title": "b"}]}, "app ids must be distinct"),
    ({"apps": [{"id": 1, "title": "a", "boxart_width": 0}]}, "box art size"),
    ({"faults": [{"kind": "delay", "scheme": "ftp"}]}, "fault scheme"),
    ([1, 2], "a scenario is a JSON object"),
])
def test_bad_scenario_files_are_refused(tmp_path, scenario, message):
    path = tmp_path / "bad.json"
    path.write_text(json.dumps(scenario))
    proc = subprocess.run([SCRIPT, "--no-stream", "--scenario", str(path)], capture_output=True, text=True,
                          timeout=20)
    assert proc.returncode == 2 and message in proc.stderr, proc.stderr


def test_example_scenario_loads():
    from testhost.scenario import Scenario
    path = os.path.join(os.path.dirname(SCRIPT), "scenarios", "example.json")
    scenario = Scenario.load(path)
    assert scenario.host_name == "LIVING-ROOM-PC" and len(scenario.faults) == 3
    assert "displays" in scenario.json_api  # defaults stay beside the file's answers
