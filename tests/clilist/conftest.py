"""Local test hosts and a private client home for the list action tests."""

import os
import shutil
import subprocess
import tempfile

import pytest

import testhost_process

CLIENT = os.environ.get("CORVANTIS_BIN", "")
PAIRTOOL = os.environ.get("CORVANTIS_PAIRTOOL", "")
TESTHOST_DIR = testhost_process.TESTHOST_DIR


class TestHost(testhost_process.TestHost):
    """A test host whose state folder is named after it in the test's folder."""

    def __init__(self, root, name, uuid, **settings):
        super().__init__(os.path.join(root, name), name, uuid, **settings)


class ClientHome:
    """A private settings, cache and data folder for the client processes,
    with every kind of traffic beyond the named hosts switched off."""

    def __init__(self, root):
        self.root = root
        self.env = dict(os.environ)
        for key in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            self.env[key] = os.path.join(root, key.lower())
            os.makedirs(self.env[key], mode=0o700)
        self.env.update(HOME=root, CORVANTIS_LOCAL_ONLY="1", QT_QPA_PLATFORM="offscreen",
                        SDL_VIDEODRIVER="offscreen", LC_ALL="C.UTF-8")
        self.env.pop("CORVANTIS_CLI_SEEK_TIMEOUT_MS", None)

    def pair(self, host):
        done = subprocess.run([PAIRTOOL, host.address, host.pin], env=self.env, capture_output=True,
                              text=True, timeout=60)
        assert done.returncode == 0, done.stderr
        assert done.stdout.strip() == f"Paired with {host.name}"

    def list(self, *args, seek_timeout_ms=None, timeout=60):
        env = dict(self.env)
        if seek_timeout_ms is not None:
            env["CORVANTIS_CLI_SEEK_TIMEOUT_MS"] = str(seek_timeout_ms)
        return subprocess.run([CLIENT, "list", *args], env=env, capture_output=True, timeout=timeout)


# App names a host may send: quotes, commas, a CSV line break and text that
# looks like a format placeholder.
TRICKY_APPS = [
    {"id": 1, "title": "Desktop"},
    {"id": 7, "title": 'Say "Hi", World', "hdr": True},
    {"id": 9, "title": '"",\n"evil",2,true'},
    {"id": 12, "title": "Bracket %1 %2 and 100%", "app_collector": True},
    {"id": 13, "title": "Caf\u00e9 \u30b2\u30fc\u30e0"},
]


@pytest.fixture
def root():
    """A folder of the test's own for hosts and client homes."""
    path = tempfile.mkdtemp(prefix="cli-")
    yield path
    shutil.rmtree(path, ignore_errors=True)


@pytest.fixture(scope="session")
def accessibility_bus():
    """The accessibility bus of the test's X display, for the tests that
    read a client's window."""
    import accessibility  # only these tests need the AT-SPI library
    bus = accessibility.AccessibilityBus()
    yield bus
    bus.stop()


@pytest.fixture(scope="module")
def world():
    if not (CLIENT and PAIRTOOL and TESTHOST_DIR):
        pytest.fail("CORVANTIS_BIN, CORVANTIS_PAIRTOOL and CORVANTIS_TESTHOST_DIR must be set")
    root = tempfile.mkdtemp(prefix="clilist-")
    hosts = []
    try:
        home = ClientHome(os.path.join(root, "client"))
        paired = TestHost(root, "Living-Room-PC", "6f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0", apps=TRICKY_APPS)
        hosts.append(paired)
        unpaired = TestHost(root, "Attic-PC", "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d")
        hosts.append(unpaired)
        failing = TestHost(root, "Busy-PC", "11112222-3333-4444-8555-666677778888",
                           faults=[{"kind": "xml_status", "command": "applist", "status": 503,
                                    "message": "Host is busy"}])
        hosts.append(failing)
        home.pair(paired)
        home.pair(failing)
        yield {"home": home, "paired": paired, "unpaired": unpaired, "failing": failing}
    finally:
        for host in hosts:
            host.stop()
        shutil.rmtree(root, ignore_errors=True)
