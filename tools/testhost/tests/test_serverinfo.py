from conftest import client_for


def test_http_serverinfo_reports_identity_and_not_paired(host, client):
    r = client.get("http", "serverinfo")
    assert r.status == 200 and r.status_code == 200
    assert r.text("hostname") == "CORVANTIS-TESTHOST"
    assert r.text("appversion") == "7.1.431.-1"
    assert r.text("HttpsPort") == str(host.scenario.https_port)
    assert r.text("PairStatus") == "0"
    assert r.text("state") == "DUDUVERI_SERVER_FREE"
    modes = [(m.findtext("Width"), m.findtext("Height"), m.findtext("RefreshRate"))
             for m in r.xml.iter("DisplayMode")]
    assert modes == [("1920", "1080", "60"), ("1280", "720", "120"), ("3840", "2160", "60")]


def test_https_serverinfo_with_unknown_certificate_answers_xml_401(host, client):
    r = client.get("https", "serverinfo")
    assert r.status == 200
    assert r.status_code == 401
