"""The command-line tools when the settings store, signals or stored hosts
misbehave: nothing reported as done that was not, nothing hanging."""

import os
import re
import signal
import socket
import subprocess
import time

import pytest

import conftest
import testhost_process
from conftest import PAIRTOOL, ClientHome
from loopback import closed_port, silent_listener

HOST_UUID = "5a5a5a5a-1111-4222-8333-444455556666"
APPS = [{"id": 1, "title": "Desktop"}, {"id": 2, "title": "Steam"}]


@pytest.fixture
def host(root):
    started = conftest.TestHost(root, "Den-PC", HOST_UUID, apps=APPS)
    yield started
    started.stop()


def pairtool(home, *args, env=None, prefix=()):
    return subprocess.run([*prefix, PAIRTOOL, *args], env=env or home.env, capture_output=True, text=True,
                          timeout=60)


def requests_to(host, path):
    return [e for e in host.events if e.get("event") == "request" and e.get("path") == path]


def settings_file(home):
    return os.path.join(home.env["XDG_CONFIG_HOME"], "Corvantis Game Streaming Project", "Corvantis.conf")


def edit_hosts_section(home, edit):
    """Rewrites the [hosts] section of the client's store: edit(lines) -> lines."""
    path = settings_file(home)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = lines.index("[hosts]") + 1
    end = start
    while end < len(lines) and not lines[end].startswith("["):
        end += 1
    section = [line for line in lines[start:end] if line]
    lines[start:end] = edit(section) + [""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def names(done):
    return done.stdout.decode("utf-8").splitlines()


def test_pairing_whose_host_list_cannot_be_saved_fails(root, host):
    home = ClientHome(os.path.join(root, "client"))
    # A first run makes and saves the client identity.
    pairtool(home, f"127.0.0.1:{closed_port()}", "1111", "--timeout-ms", "300")
    config = home.env["XDG_CONFIG_HOME"]
    done = pairtool(home, host.address, host.pin, prefix=(
        "unshare", "--mount", "sh", "-c", f'mount --bind -o ro "{config}" "{config}" && exec "$0" "$@"'))
    assert done.returncode == 1, done.stdout + done.stderr
    assert "Paired with" not in done.stdout
    assert "host list could not be saved to " + settings_file(home) in done.stderr
    # The next listing agrees: the pairing did not last.
    assert home.list(host.address).returncode == 255


def test_pairing_with_an_identity_that_cannot_be_saved_sends_nothing(root, host):
    home = ClientHome(os.path.join(root, "client"))
    blocker = os.path.join(root, "not-a-folder")
    open(blocker, "w").close()
    env = dict(home.env, XDG_CONFIG_HOME=os.path.join(blocker, "config"))
    done = pairtool(home, host.address, host.pin, env=env)
    assert done.returncode == 1, done.stdout + done.stderr
    assert "The client identity could not be saved to " in done.stderr
    assert done.stdout == ""
    assert not requests_to(host, "/pair")


def test_pairing_an_already_paired_host_keeps_the_pairing_and_sends_nothing(root, host):
    home = ClientHome(os.path.join(root, "client"))
    first = pairtool(home, host.address, host.pin)
    assert first.returncode == 0, first.stderr
    pair_requests = len(requests_to(host, "/pair"))
    again = pairtool(home, host.address, "0000")  # a wrong PIN
    assert again.returncode == 0, again.stderr
    assert again.stdout.strip() == "Den-PC is already paired"
    assert len(requests_to(host, "/pair")) == pair_requests
    assert not requests_to(host, "/unpair")
    listed = home.list(host.address)
    assert listed.returncode == 0, listed.stderr
    assert names(listed) == ["Desktop", "Steam"]


@pytest.mark.parametrize("value,message", [
    ("abc", "--timeout-ms must be a positive number of milliseconds"),
    ("0", "--timeout-ms must be a positive number of milliseconds"),
    ("-5", "--timeout-ms must be a positive number of milliseconds"),
    ("3000000000", "--timeout-ms is too large (at most 2147483647)"),
    ("99999999999999999999999", "--timeout-ms is too large (at most 2147483647)"),
])
def test_pairtool_timeout_errors_say_what_is_wrong(root, value, message):
    home = ClientHome(os.path.join(root, "client"))
    done = pairtool(home, "127.0.0.1:1", "1234", f"--timeout-ms={value}")
    assert done.returncode == 2
    assert done.stderr.strip() == message


def test_pairtool_help_says_what_the_timeout_limits(root):
    done = pairtool(ClientHome(os.path.join(root, "client")), "--help")
    assert "How long to look for the host before giving up, in milliseconds" in " ".join(done.stdout.split())


@pytest.mark.parametrize("signum", [signal.SIGINT, signal.SIGTERM])
def test_list_ends_promptly_on_a_signal_with_128_plus_its_number(root, signum):
    home = ClientHome(os.path.join(root, "client"))
    # A host that takes the connection and never answers: the seek would
    # last its full 30 s.
    with socket.socket() as silent:
        silent.bind(("127.0.0.1", 0))
        silent.listen()
        silent.settimeout(30)

        def seeking(process):
            connection, _ = silent.accept()  # the seek is under way
            connection.close()

        code, out, _ = list_until_signalled(home, "127.0.0.1:%d" % silent.getsockname()[1], seeking, signum)
    assert code == 128 + signum
    assert out == b""


def list_until_signalled(home, target, ready, signum):
    """Runs the list action until ready(process) returns, then sends it the
    signal; its exit code, output and errors, which must come promptly."""
    process = subprocess.Popen([os.environ["CORVANTIS_BIN"], "list", target], env=home.env,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        ready(process)
        sent = time.monotonic()
        process.send_signal(signum)
        out, err = process.communicate(timeout=20)
        assert time.monotonic() - sent < 10
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return process.returncode, out, err


def paired_home(root, host):
    home = ClientHome(os.path.join(root, "client"))
    done = pairtool(home, host.address, host.pin)
    assert done.returncode == 0, done.stderr
    return home


def test_stored_host_without_uuid_is_dropped_and_blocks_nothing(root, host):
    home = paired_home(root, host)

    def add_copy_without_uuid(section):
        entries = [line for line in section if re.match(r"1\\", line)]
        copy = ["2" + line[1:] for line in entries if not line.startswith("1\\uuid=")] + ["2\\uuid="]
        return [line for line in section if not line.startswith("size=")] + copy + ["size=2"]

    edit_hosts_section(home, add_copy_without_uuid)
    done = home.list(host.address)
    assert done.returncode == 0, done.stderr
    assert names(done) == ["Desktop", "Steam"]
    # The user hears why once, with where the file as it was is kept.
    told = notices(done)
    assert len(told) == 1 and 'held the host "Den-PC" without a uuid' in told[0], done.stderr
    assert kept_copies(home) and kept_copies(home)[0] in told[0]
    assert notices(home.list(host.address)) == []


def test_huge_stored_array_sizes_load_at_once(root, host):
    home = paired_home(root, host)
    assert home.list(host.address).returncode == 0  # stores the app list too

    def claim_huge_sizes(section):
        return [re.sub(r"^(size|1\\apps\\size)=\d+$", r"\1=2147483647", line) for line in section]

    edit_hosts_section(home, claim_huge_sizes)
    with open(settings_file(home), encoding="utf-8") as f:
        assert f.read().count("size=2147483647") == 2
    done = home.list(host.address, timeout=30)
    assert done.returncode == 0, done.stderr
    assert names(done) == ["Desktop", "Steam"]


def stored_host_names(home):
    with open(settings_file(home), encoding="utf-8") as f:
        return re.findall(r"^\d+\\hostname=(.*)$", f.read(), re.MULTILINE)


def test_list_ends_only_after_the_updated_host_list_is_written(root, host):
    home = paired_home(root, host)
    lock = settings_file(home) + ".lock"
    # Each run finds the host under its real name and has the record saved
    # as it ends; ending first loses the record or leaves the lock behind.
    for run in range(20):
        edit_hosts_section(home, lambda section: [re.sub(r"^(\d+\\hostname)=.*$", rf"\1=Stale-{run}", line)
                                                  for line in section])
        done = home.list(host.address)
        assert done.returncode == 0, (run, done.stderr)
        assert stored_host_names(home) == ["Den-PC"], run
        assert not os.path.exists(lock), run
        assert b"destroying locked mutex" not in done.stderr, run


def kept_copies(home):
    folder = os.path.dirname(settings_file(home))
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if name.startswith("Corvantis.conf.") and name.endswith(".unreadable"))


def notices(done):
    return [line for line in done.stderr.decode(errors="replace").splitlines()
            if line.startswith("The settings file ")]


def cut_before_the_host_lists_size(text):
    return text[:text.index("\nsize=", text.index("[hosts]")) + len("\nsi")]


def nul_bytes_in_an_app_name(text):
    return text.replace("\\name=Steam", "\\name=St\0\0m", 1)


@pytest.mark.parametrize("damage, told", [
    (cut_before_the_host_lists_size, "was cut inside its host list"),
    (nul_bytes_in_an_app_name, "could not be read completely"),
], ids=["cut inside the host list", "NUL bytes in the host list"])
def test_damaged_settings_keep_the_pairing_a_copy_and_tell_the_user_once(root, host, damage, told):
    home = paired_home(root, host)
    assert home.list(host.address).returncode == 0  # stores the app list too
    with open(settings_file(home), encoding="utf-8") as f:
        damaged = damage(f.read())
    with open(settings_file(home), "w", encoding="utf-8") as f:
        f.write(damaged)

    first = home.list(host.address)
    assert first.returncode == 0, first.stderr
    assert names(first) == ["Desktop", "Steam"]
    copies = kept_copies(home)
    assert len(copies) == 1
    with open(copies[0], encoding="utf-8") as f:
        assert f.read() == damaged
    assert notices(first) == [f"The settings file {settings_file(home)} {told}. "
                              f"A copy of it as it was is kept as {copies[0]}."]
    # Repaired: the next run has nothing to keep or tell.
    with open(settings_file(home), encoding="utf-8") as f:
        assert "\0" not in f.read()
    second = home.list(host.address)
    assert second.returncode == 0, second.stderr
    assert notices(second) == []
    assert kept_copies(home) == copies


def stored_pin(home):
    """The body of the host certificate the client pinned, as stored."""
    with open(settings_file(home), encoding="utf-8") as f:
        values = re.findall(r"^\d+\\srvcert=(.*)$", f.read(), re.M)
    assert len(values) == 1, values
    return pem_body(values[0])


def pem_body(text):
    return re.sub(r"\\n|[\s\"]|-----[A-Z ]+-----|@ByteArray\(|\)", "", text)


def host_certificate(host):
    with open(os.path.join(host.state_dir, "host-cert.pem"), encoding="ascii") as f:
        return pem_body(f.read())


IDENTITY_CHANGED = ("The identity of Den-PC has changed since it was paired: it was reinstalled, or another "
                    "computer answers at its address. Pairing again will trust its new identity.")


@pytest.mark.parametrize("change, pin, repaired", [
    ("reinstalled", "0000", False),
    ("reinstalled", None, True),
    # The same host behind another certificate: its PIN passes, its HTTPS does not.
    ("impostor", None, False),
])
def test_host_with_another_certificate_is_named_at_once_and_only_a_good_pairing_replaces_the_pin(
        root, host, change, pin, repaired):
    home = paired_home(root, host)
    paired_pin = stored_pin(home)
    assert paired_pin == host_certificate(host)
    host.stop()
    if change == "reinstalled":
        # The same name and uuid with a new certificate and no paired clients.
        changed = testhost_process.TestHost(os.path.join(root, "reinstalled"), "Den-PC", HOST_UUID, apps=APPS)
    else:
        changed = testhost_process.TestHost(host.state_dir, "Den-PC", HOST_UUID, apps=APPS,
                                            faults=[{"kind": "wrong_certificate", "scheme": "https"}])
    try:
        started = time.monotonic()
        listed = home.list(changed.address)
        assert time.monotonic() - started < 15
        assert listed.returncode == 255, listed.stderr
        assert names(listed) == []
        assert IDENTITY_CHANGED in listed.stderr.decode()
        assert "Failed to connect" not in listed.stderr.decode()
        assert stored_pin(home) == paired_pin

        paired = pairtool(home, changed.address, pin or changed.pin)
        if not repaired:
            assert paired.returncode == 1, paired.stdout
            assert stored_pin(home) == paired_pin
            return
        assert paired.returncode == 0, paired.stderr
        assert paired.stdout.strip() == "Paired with Den-PC"
        assert stored_pin(home) == host_certificate(changed) != paired_pin
        listed = home.list(changed.address)
        assert listed.returncode == 0, listed.stderr
        assert names(listed) == ["Desktop", "Steam"]
    finally:
        changed.stop()


# A host the client cannot reach, which more waiting would not change: the
# address given on the command line, and the reason the failure names.
UNREACHABLE = [
    ("refused", lambda: f"127.0.0.1:{closed_port()}", "Connection refused"),
    # The .invalid domain never resolves; the namespace keeps the resolver's
    # query on this machine.
    ("name that does not resolve", lambda: "nosuchhost.invalid", "Host not found"),
]


@pytest.mark.parametrize("target, reason", [case[1:] for case in UNREACHABLE], ids=[case[0] for case in UNREACHABLE])
def test_host_that_cannot_be_reached_fails_at_once_with_the_reason(root, target, reason):
    home = ClientHome(os.path.join(root, "client"))
    address = target()
    started = time.monotonic()
    # The search would last its whole 30 s.
    done = subprocess.run(["unshare", "--net", "sh", "-c", 'ip link set lo up && exec "$0" "$@"',
                           os.environ["CORVANTIS_BIN"], "list", address],
                          env=home.env, capture_output=True, timeout=60)
    assert time.monotonic() - started < 15, done.stderr
    assert done.returncode == 255
    assert done.stdout == b""
    assert f"Failed to connect to {address}: {reason}\n" in done.stderr.decode()


def test_ctrl_c_during_the_app_list_request_is_reported_as_an_interruption(root):
    host = conftest.TestHost(root, "Den-PC", HOST_UUID, apps=APPS,
                             faults=[{"kind": "delay", "command": "applist", "delay_ms": 60000}])
    try:
        home = paired_home(root, host)

        def loading_apps(process):
            assert host.wait_for(lambda e: e.get("event") == "request" and e.get("path") == "/applist", 30,
                                 give_up=lambda: process.poll() is not None)

        code, out, err = list_until_signalled(home, host.address, loading_apps, signal.SIGINT)
    finally:
        host.stop()
    assert code == 128 + signal.SIGINT
    assert out == b""
    assert "Interrupted while loading the app list" in err.decode()
    assert "timed out" not in err.decode()


def catches(pid, signum):
    """Whether the process has a handler of its own for the signal; False
    once it has ended."""
    try:
        with open(f"/proc/{pid}/status", encoding="ascii") as f:
            caught = next(line for line in f if line.startswith("SigCgt:"))
    except (OSError, StopIteration):
        return False
    return bool(int(caught.split()[1], 16) >> (signum - 1) & 1)


def test_sigterm_ends_the_process_from_the_moment_it_is_caught(root):
    home = ClientHome(os.path.join(root, "client"))
    # A host that never answers: a swallowed request would leave the search
    # running for its 30 s.
    with silent_listener() as port:
        for attempt in range(5):
            process = subprocess.Popen([os.environ["CORVANTIS_BIN"], "list", f"127.0.0.1:{port}"], env=home.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                # The first handler for SIGTERM, whoever installs it, must end the process.
                while not catches(process.pid, signal.SIGTERM):
                    assert process.poll() is None, "the process ended by itself"
                process.send_signal(signal.SIGTERM)
                assert process.wait(timeout=10) == 128 + signal.SIGTERM, attempt
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
