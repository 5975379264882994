from conftest import client_for
from pairclient import pair


def test_default_answers(host, paired_client):
    displays = paired_client.json("displays")
    assert displays.status == 200 and displays.json["status_code"] == 200
    assert [d["friendly_name"] for d in displays.json["displays"]] == ["Test Monitor", ""]
    usb = paired_client.json("api/v1/usb-forwarding").json
    assert (usb["version"], usb["enabled"], usb["available"]) == (1, False, False)
    assert paired_client.json("api/abr/capabilities").json["supported"] is True
    assert paired_client.json("api/v1/file-mapping/capability").status == 404


def test_displays_answer_the_gamestream_style_request_too(host, paired_client):
    r = paired_client.get("https", "displays")
    assert r.status == 200 and len(r.json["displays"]) == 2


def test_posted_bodies_are_logged(host, paired_client):
    body = {"enabled": True, "minBitrate": 0, "maxBitrate": 20000, "mode": "balanced"}
    r = paired_client.json("api/abr", body)
    assert r.json["success"] is True
    event = host.events.wait_for("json_api", path="/api/abr")
    assert event["method"] == "POST" and event["body"] == body
    assert paired_client.request("https", "api/abr/feedback", "POST", b"{not json").status == 400


def test_scenario_answers_replace_the_defaults(make_host, identities):
    token = "ab" * 32
    host = make_host(json_api={
        "api/v1/usb-forwarding": {"status": 200, "body": {"version": 1, "enabled": True, "available": True,
                                                          "port": 3240, "token": token}},
        "api/abr/capabilities": {"status": 500, "body": "oops"},
    })
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    assert client.json("api/v1/usb-forwarding").json["token"] == token
    broken = client.json("api/abr/capabilities")
    assert (broken.status, broken.body) == (500, b"oops")
    assert client.json("displays").status == 200  # untouched defaults stay


def test_json_api_needs_a_paired_certificate_over_https(host, client):
    assert client.json("api/abr/capabilities").status == 401
    assert client.request("http", "api/abr/capabilities").status == 404
