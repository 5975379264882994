import struct
import zlib

import pytest

from conftest import RecordingPlugin, client_for
from pairclient import pair

RIKEY = "00112233445566778899aabbccddeeff"
LAUNCH = f"appid=2&mode=1920x1080x60&additionalStates=1&sops=1&rikey={RIKEY}&rikeyid=-1412567296" \
         "&localAudioPlayMode=0&surroundAudioInfo=196610&remoteControllersBitmap=1&gcmap=1&gcpersist=0&corever=1"


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    width, height = struct.unpack(">II", data[16:24])
    # Every chunk's CRC holds, so a decoder reads it.
    pos = 8
    while pos < len(data):
        length, = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        crc, = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])
        assert zlib.crc32(kind + body) & 0xFFFFFFFF == crc
        pos += 12 + length
    return width, height


def test_applist_lists_every_app_in_order(host, paired_client):
    r = paired_client.get("https", "applist")
    apps = [(a.findtext("ID"), a.findtext("AppTitle"), a.findtext("IsHdrSupported"),
             a.findtext("IsAppCollectorGame")) for a in r.xml.iter("App")]
    assert apps == [("1", "Desktop", "0", "0"), ("2", "Steamy Racer", "1", "0"),
                    ("3", "Puzzle Garden", "0", "0"), ("4", "Collector's Edition", "0", "1")]


def test_appasset_serves_a_png_per_app(host, paired_client):
    r1 = paired_client.get("https", "appasset", "appid=1&AssetType=2&AssetIdx=0")
    r2 = paired_client.get("https", "appasset", "appid=2&AssetType=2&AssetIdx=0")
    assert r1.status == 200 and r1.headers["Content-Type"] == "image/png"
    assert png_size(r1.body) == (300, 400)
    assert r1.body != r2.body
    assert paired_client.get("https", "appasset", "appid=99&AssetType=2&AssetIdx=0").status == 404


def test_appasset_serves_a_scenario_file_as_is(make_host, identities, tmp_path):
    picture = tmp_path / "cover.png"
    picture.write_bytes(b"\x89PNG\r\n\x1a\nnot really")
    host = make_host(apps=[{"id": 7, "title": "Own Art", "boxart": str(picture)},
                           {"id": 8, "title": "Placeholder", "boxart_width": 130, "boxart_height": 180}])
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    assert client.get("https", "appasset", "appid=7&AssetType=2&AssetIdx=0").body == picture.read_bytes()
    assert png_size(client.get("https", "appasset", "appid=8&AssetType=2&AssetIdx=0").body) == (130, 180)


def test_launch_returns_the_session_url_and_calls_the_stream_hook(host, paired_client):
    plugin = host.hooks.register(RecordingPlugin())
    r = paired_client.get("https", "launch", LAUNCH)
    assert r.status_code == 200 and r.text("gamesession") == "1"
    assert r.text("sessionUrl0") == f"rtsp://127.0.0.1:{host.scenario.rtsp_port}"
    (name, session), = plugin.calls
    assert name == "launch"
    assert (session.verb, session.app_id, session.width, session.height, session.fps) == ("launch", 2, 1920, 1080, 60)
    assert session.rikey == bytes.fromhex(RIKEY) and session.rikeyid == -1412567296
    assert session.query["surroundAudioInfo"] == "196610"
    assert session.client_cert_sha256 == paired_client.identity.fingerprint
    info = paired_client.get("https", "serverinfo")
    assert (info.text("currentgame"), info.text("state")) == ("2", "DUDUVERI_SERVER_BUSY")
    # The launch key stays out of the event log.
    logged = host.events.events("request", path="/launch")[0]["query"]
    assert "rikey=REDACTED&" in logged and RIKEY not in logged


def test_launch_key_is_logged_when_asked(make_host, identities):
    host = make_host(log_secrets=True)
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    client.get("https", "launch", LAUNCH)
    assert RIKEY in host.events.events("request", path="/launch")[0]["query"]


def test_encrypted_rtsp_scenario_answers_rtspenc(make_host, identities):
    host = make_host(rtsp_encrypted=True, rtsp_port=50123)
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    assert client.get("https", "launch", LAUNCH).text("sessionUrl0") == "rtspenc://127.0.0.1:50123"


def test_resume_and_cancel(host, paired_client):
    plugin = host.hooks.register(RecordingPlugin())
    assert paired_client.get("https", "resume", f"appid=2&rikey={RIKEY}&rikeyid=1").status_code == 400
    paired_client.get("https", "launch", LAUNCH)
    r = paired_client.get("https", "resume", f"appid=2&mode=1280x720x120&rikey={RIKEY}&rikeyid=5")
    assert r.status_code == 200 and r.text("resume") == "1" and r.text("sessionUrl0").startswith("rtsp://")
    assert paired_client.get("https", "cancel").text("cancel") == "1"
    assert [c[0] for c in plugin.calls] == ["launch", "launch", "quit"]
    assert plugin.calls[1][1].verb == "resume" and plugin.calls[1][1].fps == 120
    info = paired_client.get("https", "serverinfo")
    assert (info.text("currentgame"), info.text("state")) == ("0", "DUDUVERI_SERVER_FREE")


@pytest.mark.parametrize("args,status", [
    (LAUNCH.replace("appid=2", "appid=42"), 404),
    (LAUNCH.replace(RIKEY, "abcd"), 400),
    (LAUNCH.replace("rikeyid=-1412567296", "rikeyid=x"), 400),
    (LAUNCH.replace("mode=1920x1080x60", "mode=big"), 400),
])
def test_bad_launch_requests_get_an_xml_error(host, paired_client, args, status):
    assert paired_client.get("https", "launch", args).status_code == status
    assert host.running_app == 0


def test_launch_of_another_app_while_one_runs_is_refused(make_host, identities):
    host = make_host(running_app=1)
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    assert client.get("https", "launch", LAUNCH).status_code == 400
    assert client.get("http", "serverinfo").text("currentgame") == "1"


def test_cancel_that_leaves_the_game_running(make_host, identities):
    host = make_host(flavor="vendor", running_app=3,
                     faults=[{"kind": "cancel_keeps_running", "command": "cancel"}])
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.0")[0] == "Paired"
    assert client.get("https", "cancel").status_code == 200
    info = client.get("https", "serverinfo")
    assert info.text("state") == "MJOLNIR_STATE_SERVER_BUSY" and info.text("currentgame") == "3"


def test_failing_stream_start_fails_the_launch(host, paired_client):
    host.hooks.register(RecordingPlugin(fail_launch=True))
    r = paired_client.get("https", "launch", LAUNCH)
    assert r.status_code == 500
    assert host.running_app == 0
    assert host.events.events("hook_error", hook="launch")


def test_stop_quits_the_running_session(make_host, identities):
    host = make_host()
    plugin = host.hooks.register(RecordingPlugin())
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    client.get("https", "launch", LAUNCH)
    host.stop()
    assert [c[0] for c in plugin.calls] == ["launch", "host_stopping", "quit"]


def test_ipv6_listener_brackets_the_session_url(make_host, identities):
    import socket
    try:
        with socket.socket(socket.AF_INET6) as probe:
            probe.bind(("::1", 0))
    except OSError:
        pytest.skip("no IPv6 loopback")
    host = make_host(address="::1")
    client = client_for(host, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    url = client.get("https", "launch", LAUNCH).text("sessionUrl0")
    assert url == f"rtsp://[::1]:{host.scenario.rtsp_port}"


def test_drawn_box_art_decodes_with_ffmpeg_in_the_app_colour(host, paired_client):
    import shutil
    import subprocess
    if shutil.which("ffmpeg") is None:
        pytest.skip("ffmpeg is not installed")
    png = paired_client.get("https", "appasset", "appid=1&AssetType=2&AssetIdx=0").body
    rgb = subprocess.run(["ffmpeg", "-v", "error", "-f", "png_pipe", "-i", "-", "-f", "rawvideo",
                          "-pix_fmt", "rgb24", "-"], input=png, capture_output=True, check=True).stdout
    assert len(rgb) == 300 * 400 * 3
    assert rgb[:3] == bytes((0x2f, 0x6f, 0xdf))  # "#2f6fdf" at the top row
