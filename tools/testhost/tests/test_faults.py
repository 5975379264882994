import http.client
import socket
import ssl

import pytest
from cryptography import x509
from cryptography.hazmat.primitives import serialization

from conftest import client_for


@pytest.mark.parametrize("fault,check", [
    ({"kind": "http_status", "status": 503, "body": "busy"},
     lambda r: (r.status, r.body) == (503, b"busy")),
    ({"kind": "xml_status", "status": 4294967295, "message": "Invalid"},
     lambda r: (r.status, r.xml.get("status_code"), r.xml.get("status_message")) == (200, "4294967295", "Invalid")),
    ({"kind": "malformed_xml"},
     lambda r: r.status == 200 and b"<root" not in r.body),
    ({"kind": "malformed_xml", "body": "<root status_code=\"200\"><hostname>cut"},
     lambda r: r.body.endswith(b"cut")),
    ({"kind": "redirect", "location": "http://127.0.0.1:9/x"},
     lambda r: (r.status, r.headers["Location"]) == (302, "http://127.0.0.1:9/x")),
    ({"kind": "body", "body": "{}", "content_type": "application/json"},
     lambda r: (r.body, r.headers["Content-Type"]) == (b"{}", "application/json")),
])
def test_request_faults(host, client, fault, check):
    host.scenario.add_fault(dict(fault, command="serverinfo", times=1))
    assert check(client.get("http", "serverinfo"))
    assert client.get("http", "serverinfo").status_code == 200  # used up
    assert host.events.events("fault", kind=fault["kind"])


def test_drop_closes_without_an_answer(host, client):
    host.scenario.add_fault({"kind": "drop", "command": "applist", "times": 1})
    with pytest.raises((http.client.RemoteDisconnected, ConnectionError)):
        client.get("https", "applist")


def test_delay_outlasts_the_client_time_out_and_ends_with_the_host(make_host, identities):
    host = make_host(faults=[{"kind": "delay", "command": "serverinfo", "delay_ms": 60000}])
    client = client_for(host, identities[0])
    with pytest.raises((socket.timeout, TimeoutError)):
        client.get("http", "serverinfo", timeout=0.3)
    host.events.wait_for("fault", kind="delay")
    host.stop()  # returns at once although the delay has a minute to run
    assert host.events.events("response", outcome="host stopping")


def test_faults_match_scheme_and_query(host, client):
    host.scenario.add_fault({"kind": "xml_status", "command": "pair", "scheme": "http",
                             "when": {"phrase": "getservercert", "salt": "*"}, "status": 503})
    other = client.get("http", "pair", "phrase=pairchallenge")
    assert other.status_code == 200
    hit = client.get("http", "pair", "phrase=getservercert&salt=00")
    assert hit.status_code == 503


def test_wrong_certificate_is_presented_once(host, client):
    host.scenario.add_fault({"kind": "wrong_certificate", "times": 1})
    real = host.identity.cert.public_bytes(serialization.Encoding.DER)
    first = client.get("https", "serverinfo").server_cert_der
    second = client.get("https", "serverinfo").server_cert_der
    assert first != real and second == real
    assert x509.load_der_x509_certificate(first).subject != host.identity.cert.subject


def test_https_without_client_certificate_fails_the_handshake(host):
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_CLIENT)
    ctx.check_hostname = False
    ctx.verify_mode = ssl.CERT_NONE
    conn = http.client.HTTPSConnection("127.0.0.1", host.scenario.https_port, timeout=5, context=ctx)
    with pytest.raises((ssl.SSLError, ConnectionError, http.client.HTTPException)):
        conn.request("GET", "/serverinfo")
        conn.getresponse().read()
    conn.close()
    host.events.wait_for("tls_error")
    assert not host.events.events("request")


def test_unknown_command_and_https_only_commands_over_http(host, client):
    assert client.get("http", "nonsense").status == 404
    r = client.get("http", "applist")
    assert (r.status, r.status_code) == (404, 404)


def test_every_request_and_outcome_is_one_json_line(make_host, identities, tmp_path):
    import json
    from testhost.events import EventLog
    from testhost.host import TestHost
    from testhost.scenario import Scenario
    path = tmp_path / "events.jsonl"
    host = TestHost(Scenario(http_port=0, https_port=0), events=EventLog(path=str(path), host_name="h"),
                    stream=False).start()
    try:
        client = client_for(host, identities[0])
        client.get("http", "serverinfo", "extra=%20a&b")
        client.get("https", "serverinfo")
    finally:
        host.stop()
        host.events.close()
    lines = [json.loads(line) for line in path.read_text().splitlines()]
    requests = [e for e in lines if e["event"] == "request"]
    assert [(e["scheme"], e["path"]) for e in requests] == [("http", "/serverinfo"), ("https", "/serverinfo")]
    assert requests[0]["query"].endswith("&extra=%20a&b")  # exact, not decoded
    assert requests[0]["client_cert_sha256"] is None
    assert requests[1]["client_cert_sha256"] == identities[0].fingerprint
    outcomes = [e["outcome"] for e in lines if e["event"] == "response"]
    assert outcomes == ["not paired", "not paired"]
    assert lines[0]["event"] == "ready" and lines[-1]["event"] == "stopped"
