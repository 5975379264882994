import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))  # the testhost package
sys.path.insert(0, HERE)                   # gsclient, pairclient

from gsclient import Client, Identity  # noqa: E402
from testhost.host import TestHost  # noqa: E402
from testhost.identity import HostIdentity  # noqa: E402
from testhost.scenario import Scenario  # noqa: E402


@pytest.fixture(scope="session")
def identities():
    # RSA key generation is the slow part; three clients serve every test.
    return [Identity(f"Corvantis Test Client {i}") for i in range(3)]


@pytest.fixture(scope="session")
def host_identity():
    return HostIdentity.generate()


@pytest.fixture
def make_host(host_identity):
    """make_host(**scenario fields) -> started TestHost on free loopback ports."""
    hosts = []

    def make(state_dir=None, **fields):
        fields.setdefault("http_port", 0)
        fields.setdefault("https_port", 0)
        host = TestHost(Scenario.from_json(fields), state_dir=state_dir, stream=False,
                        identity=None if state_dir else host_identity)
        hosts.append(host)
        return host.start()

    yield make
    for host in hosts:
        host.stop()


@pytest.fixture
def host(make_host):
    return make_host()


def client_for(host, identity):
    s = host.scenario
    return Client(s.address, s.http_port, s.https_port, identity)


@pytest.fixture
def client(host, identities):
    return client_for(host, identities[0])


@pytest.fixture
def paired_client(host, identities):
    """A client of `host` that has paired with the default PIN."""
    from pairclient import pair
    client = client_for(host, identities[0])
    result, _ = pair(client, host.scenario.pin, host.scenario.effective_app_version)
    assert result == "Paired"
    return client


class RecordingPlugin:
    """A stand-in streaming side that records what the hooks receive."""

    def __init__(self, fail_launch=False):
        self.calls = []
        self.fail_launch = fail_launch

    def host_started(self, host):
        self.calls.append(("host_started", None))

    def launch(self, session):
        if self.fail_launch:
            raise RuntimeError("no encoder")
        self.calls.append(("launch", session))

    def quit(self, session):
        self.calls.append(("quit", session))

    def host_stopping(self, host):
        self.calls.append(("host_stopping", None))
