"""`corvantis list` against a paired host that answers with what a hostile
host could send. Whatever comes, the client ends in bounded time, CPU and
memory with its documented exit code, and the app list stored from an
earlier good listing survives a bad one."""

import csv
import io
import os
import re
import resource
import shutil
import subprocess
import tempfile
import time

import pytest

from conftest import CLIENT, ClientHome, TestHost
from hostile_host import ENDLESS, HostileHost, nested, xml_document

HOST_UUID = "7d6c5b4a-3928-4716-a504-f3e2d1c0b9a8"
# The app list stored from an earlier listing, as the client writes it.
STORED_APPS = [(1, "Desktop"), (2, "Steam")]

# What one listing may cost at most: the client's start-up and a few
# requests. Before the bounds, a header flood took 26 s of CPU, nested XML
# hundreds of MiB, and a long host name hung the client for good.
WALL_LIMIT_S = 25
CPU_LIMIT_S = 6
RSS_LIMIT_KIB = 300 * 1024


@pytest.fixture(scope="module")
def paired():
    """A client home paired with a test host; the test host is gone and its
    identity is left for the hostile hosts to play it."""
    root = tempfile.mkdtemp(prefix="hostile-")
    try:
        home = ClientHome(os.path.join(root, "client"))
        host = TestHost(root, "Good-PC", HOST_UUID)
        try:
            home.pair(host)
        finally:
            host.stop()
        yield {"home": home, "state": host.state_dir}
    finally:
        shutil.rmtree(root, ignore_errors=True)


def hostile(paired, **settings):
    state = paired["state"]
    return HostileHost(HOST_UUID, os.path.join(state, "host-cert.pem"), os.path.join(state, "host-key.pem"),
                       **settings)


def settings_file(home):
    return os.path.join(home.env["XDG_CONFIG_HOME"], "Corvantis Game Streaming Project", "Corvantis.conf")


def stored(home, key_pattern):
    """The entries of the stored host list whose key matches, as (key, value)."""
    with open(settings_file(home), encoding="utf-8") as f:
        text = f.read()
    section = text.split("[hosts]\n", 1)[1].split("\n[", 1)[0]
    entries = [line.split("=", 1) for line in section.split("\n") if "=" in line]
    return [(key, value) for key, value in entries if re.search(key_pattern, key)]


def stored_apps(home):
    return stored(home, r"^\d+\\apps\\")


def store_apps(home, apps):
    """Writes apps as the stored app list of the only host."""
    path = settings_file(home)
    with open(path, encoding="utf-8") as f:
        head, rest = f.read().split("[hosts]\n", 1)
    section, _, tail = rest.partition("\n[")
    lines = [line for line in section.split("\n") if line and not re.match(r"1\\apps\\", line)]
    for index, (app_id, name) in enumerate(apps, start=1):
        lines += [f"1\\apps\\{index}\\{key}={value}" for key, value in (
            ("appcollector", "false"), ("directlaunch", "false"), ("hdr", "false"), ("hidden", "false"),
            ("id", app_id), ("name", name))]
    lines.append(f"1\\apps\\size={len(apps)}")
    with open(path, "w", encoding="utf-8") as f:
        f.write(head + "[hosts]\n" + "\n".join(sorted(lines)) + "\n" + ("\n[" + tail if tail else ""))


class Run:
    def __init__(self, done, wall, cpu, max_rss_kib):
        self.done = done
        self.wall = wall
        self.cpu = cpu
        self.max_rss_kib = max_rss_kib
        self.stdout = done.stdout.decode("utf-8", "replace")
        self.stderr = done.stderr.decode("utf-8", "replace")

    def assert_bounded(self):
        assert self.wall < WALL_LIMIT_S, self.wall
        assert self.cpu < CPU_LIMIT_S, self.cpu
        assert self.max_rss_kib < RSS_LIMIT_KIB, self.max_rss_kib


def list_apps(home, target, seek_timeout_ms=None, options=()):
    env = dict(home.env)
    if seek_timeout_ms is not None:
        env["CORVANTIS_CLI_SEEK_TIMEOUT_MS"] = str(seek_timeout_ms)
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    done = subprocess.run([CLIENT, "list", target, *options], env=env, capture_output=True,
                          timeout=WALL_LIMIT_S * 3)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    # The largest of every child waited for so far: the client's own peak,
    # unless an earlier child was larger, which the limit covers as well.
    return Run(done, wall, cpu, after.ru_maxrss)


BAD_APP_LISTS = [
    pytest.param({"header_floods": {"applist": 20000}}, "more than 100 header fields", id="header-flood"),
    pytest.param({"header_floods": {"applist": ENDLESS}}, "more than 100 header fields", id="endless-headers"),
    pytest.param({"replies": {"applist": lambda scheme, host: xml_document(nested(200_000))}},
                 "nested deeper than 32", id="deep-xml"),
    pytest.param({"apps": [(1, "Desktop"), (5, "Bad\x01Name"), (6, "After")]}, "Malformed XML (Unexpected ''. at line 1", id="control-char"),
]


@pytest.mark.parametrize("settings, reason", BAD_APP_LISTS)
def test_bad_app_list_fails_with_exit_1_and_keeps_the_stored_list(paired, settings, reason):
    home = paired["home"]
    store_apps(home, STORED_APPS)
    apps_before = stored_apps(home)
    assert ("1\\apps\\2\\name", "Steam") in apps_before, apps_before
    host = hostile(paired, **settings)
    try:
        run = list_apps(home, host.address)
    finally:
        host.stop()
    assert run.done.returncode == 1, run.stderr
    assert run.stdout == ""
    assert reason in run.stderr
    run.assert_bounded()
    assert ("https", "applist") in host.requests
    assert stored_apps(home) == apps_before


BAD_SERVER_INFOS = [
    pytest.param({"header_floods": {"serverinfo": 20000}}, id="header-flood"),
    pytest.param({"header_floods": {"serverinfo": ENDLESS}}, id="endless-headers"),
    pytest.param({"replies": {"serverinfo": lambda scheme, host: xml_document(nested(200_000))}},
                 id="deep-xml"),
]


@pytest.mark.parametrize("settings", BAD_SERVER_INFOS)
def test_bad_server_information_leaves_the_host_unfound(paired, settings):
    home = paired["home"]
    store_apps(home, STORED_APPS)
    apps_before = stored_apps(home)
    host = hostile(paired, **settings)
    try:
        run = list_apps(home, host.address, seek_timeout_ms=4000)
    finally:
        host.stop()
    assert run.done.returncode == 255, run.stderr
    assert f"Failed to connect to {host.address}" in run.stderr
    run.assert_bounded()
    assert ("http", "serverinfo") in host.requests
    assert stored_apps(home) == apps_before


def test_huge_host_texts_are_cut_and_listed(paired):
    home = paired["home"]
    long_name = "N" * 70000
    apps = [(1, "A" * 70000), (2, "Steam")]
    host = hostile(paired, host_name=long_name, gpu="G" * 70000, apps=apps)
    try:
        run = list_apps(home, host.address)
    finally:
        host.stop()
    assert run.done.returncode == 0, run.stderr
    assert run.stdout.split("\n") == ["A" * 256, "Steam", ""]
    run.assert_bounded()
    assert stored(home, r"^\d+\\hostname$") == [("1\\hostname", "N" * 256)]
    # The listing keeps what it listed.
    assert [value for _, value in stored(home, r"^1\\apps\\\d+\\name$")] == ["A" * 256, "Steam"]


# A carriage return, a right-to-left override, a C1 CSI and a line feed in an
# app name: each is shown escaped, and every app keeps one line of its own.
# CSV keeps the line feed inside the quotes, as CSV allows.
CONTROL_NAME = "Ret&#13;urn \u202eevil\u009b2J&#10;Second"


@pytest.mark.parametrize("options, names", [
    pytest.param((), None, id="plain"),
    pytest.param(("--csv",), ["Desktop", "Ret\\rurn \\u202eevil\\u009b2J\nSecond", "After"], id="csv"),
])
def test_control_and_direction_characters_in_app_names_are_shown_escaped(paired, options, names):
    host = hostile(paired, apps=[(1, "Desktop"), (5, CONTROL_NAME), (6, "After")])
    try:
        run = list_apps(paired["home"], host.address, options=options)
    finally:
        host.stop()
    assert run.done.returncode == 0, run.stderr
    for raw in ("\r", "\u202e", "\u009b"):
        assert raw not in run.stdout, run.stdout
    if names is None:
        assert run.stdout == "Desktop\nRet\\rurn \\u202eevil\\u009b2J\\nSecond\nAfter\n"
    else:
        rows = list(csv.reader(io.StringIO(run.stdout.split("\n", 1)[1])))
        assert [row[0] for row in rows] == names
