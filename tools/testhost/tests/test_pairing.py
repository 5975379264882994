import pytest
from cryptography import x509
from cryptography.hazmat.primitives import serialization

from conftest import client_for
from pairclient import pair


@pytest.mark.parametrize("flavor,app_version", [
    ("duduveri", "7.1.431.-1"),   # SHA-256 proofs
    ("vendor", "7.1.431.0"),
    ("vendor-gen6", "6.2.0.0"),   # SHA-1 proofs below generation 7
])
def test_correct_pin_pairs_and_pins_the_host_certificate(make_host, identities, flavor, app_version):
    host = make_host(flavor=flavor, pin="4711")
    client = client_for(host, identities[0])
    result, sent = pair(client, "4711", app_version)
    assert result == "Paired" and sent == [1, 2, 3, 4, 5]
    assert host.paired.fingerprints() == [identities[0].fingerprint]
    # The certificate sent as plaincert is the one TLS presents.
    r = client.get("https", "serverinfo")
    assert r.text("PairStatus") == "1"
    pinned = x509.load_pem_x509_certificate(client.pinned).public_bytes(serialization.Encoding.DER)
    assert r.server_cert_der == pinned
    host.events.wait_for("pairing", outcome="paired")


def test_wrong_pin_is_found_by_the_client_after_stage_3(host, client):
    result, sent = pair(client, "9999", "7.1.431.-1")
    assert result == "PinWrong" and sent == [1, 2, 3]
    assert host.paired.fingerprints() == []
    assert host.pairing.in_progress() == []  # the client's unpair ended the attempt
    assert host.events.events("request", path="/unpair")


def test_host_refuses_stage_4_after_a_wrong_pin(host, client):
    result, sent = pair(client, "9999", "7.1.431.-1", ignore_wrong_pin=True)
    assert result == "Failed" and sent == [1, 2, 3, 4]
    assert host.events.events("pairing", outcome="wrong pin")
    assert host.paired.fingerprints() == []


def test_stage_5_over_tls_with_another_certificate_is_refused(host, client, identities):
    def swap(stage):
        if stage == 5:
            client.identity = identities[1]  # same unique id, other TLS certificate
    result, _ = pair(client, "1234", "7.1.431.-1", on_stage=swap)
    assert result == "Failed"
    assert host.paired.fingerprints() == []
    assert host.events.events("pairing", outcome="stage 5 certificate differs from stage 1")


def test_second_client_gets_already_pairing_while_the_first_is_mid_way(host, identities):
    first, second = client_for(host, identities[0]), client_for(host, identities[1])

    def stop_after_stage_1(stage):
        if stage == 2:
            raise StopIteration
    with pytest.raises(StopIteration):
        pair(first, "1234", "7.1.431.-1", on_stage=stop_after_stage_1)
    result, sent = pair(second, "1234", "7.1.431.-1")
    assert result == "AlreadyInProgress" and sent == [1]
    # Once the first client gives up, the second can pair.
    first.get("http", "unpair")
    assert pair(second, "1234", "7.1.431.-1")[0] == "Paired"


def test_an_abandoned_attempt_stops_blocking_after_the_pairing_time_out(host, identities):
    now = [1000.0]
    host.pairing.clock = lambda: now[0]
    first, second = client_for(host, identities[0]), client_for(host, identities[1])
    first.get("http", "pair", "devicename=dira&updateState=1&phrase=getservercert&salt=" + "00" * 16
              + "&clientcert=" + identities[0].cert_pem.hex())
    now[0] += host.scenario.pairing_timeout_s  # not yet past it
    assert pair(second, "1234", "7.1.431.-1")[0] == "AlreadyInProgress"
    now[0] += 1
    assert pair(second, "1234", "7.1.431.-1")[0] == "Paired"


def test_already_pairing_fault(host, client):
    host.scenario.add_fault({"kind": "already_pairing", "times": 1})
    assert pair(client, "1234", "7.1.431.-1")[0] == "AlreadyInProgress"
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"


def test_pair_name_is_sent_in_stage_1(make_host, identities):
    host = make_host(pair_name="living-room")
    client = client_for(host, identities[0])
    r = client.get("http", "pair", "devicename=dira&updateState=1&phrase=getservercert&salt="
                   + "00" * 16 + "&clientcert=" + identities[0].cert_pem.hex())
    assert r.text("pairname") == "living-room"


@pytest.mark.parametrize("args", [
    "clientchallenge=" + "00" * 16,                                  # stage 2 without stage 1
    "phrase=getservercert&salt=0011&clientcert=00",                  # short salt
    "phrase=getservercert&salt=" + "00" * 16 + "&clientcert=zz",     # not hex
    "phrase=getservercert&salt=" + "00" * 16 + "&clientcert=" + b"not a pem".hex(),
    "phrase=pairchallenge",                                          # stage 5 without the others
    "phrase=nonsense",
])
def test_bad_pairing_requests_answer_not_paired(host, client, args):
    r = client.get("http", "pair", "devicename=dira&updateState=1&" + args)
    assert r.status == 200 and r.status_code == 200
    assert r.text("paired") == "0"
    assert client.get("http", "serverinfo").status == 200  # still serving


def test_only_the_paired_certificate_is_served_over_https(host, identities):
    paired, other = client_for(host, identities[0]), client_for(host, identities[1])
    assert pair(paired, "1234", "7.1.431.-1")[0] == "Paired"
    assert paired.get("https", "applist").status_code == 200
    for command in ("applist", "serverinfo", "launch", "cancel", "appasset"):
        r = other.get("https", command, "appid=1")
        assert (r.status, r.status_code) == (200, 401), command
    assert other.json("displays").status == 401


def test_unpair_over_https_forgets_the_certificate(host, client):
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    client.get("https", "unpair")
    assert host.paired.fingerprints() == []
    assert client.get("https", "serverinfo").status_code == 401


def test_state_dir_keeps_host_certificate_and_paired_clients(make_host, identities, tmp_path):
    first = make_host(state_dir=str(tmp_path))
    client = client_for(first, identities[0])
    assert pair(client, "1234", "7.1.431.-1")[0] == "Paired"
    der = client.get("https", "serverinfo").server_cert_der
    first.stop()
    second = make_host(state_dir=str(tmp_path))
    client = client_for(second, identities[0])
    r = client.get("https", "serverinfo")
    assert r.text("PairStatus") == "1"
    assert r.server_cert_der == der
    assert (tmp_path / "host-key.pem").stat().st_mode & 0o077 == 0
