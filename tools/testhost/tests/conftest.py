import os
import sys

import pytest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))  # the testhost package
sys.path.insert(0, HERE)                   # gsclient, pairclient

from gsclient import Client, Identity  # noqa: E402
from testhost.host import TestHost  # noqa: E402
from testhost.scenario import Scenario  # noqa: E402


@pytest.fixture(scope="session")
def identities():
    # RSA key generation is the slow part; three clients serve every test.
    return [Identity(f"Corvantis Test Client {i}") for i in range(3)]


@pytest.fixture
def make_host(tmp_path):
    """make_host(**scenario fields) -> started TestHost on free loopback ports."""
    hosts = []

    def make(state_dir=None, **fields):
        fields.setdefault("http_port", 0)
        fields.setdefault("https_port", 0)
        host = TestHost(Scenario.from_json(fields) if fields else Scenario(), state_dir=state_dir, stream=False)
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
