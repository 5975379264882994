"""A portable copy of the real program updates itself through its window.

The copy (the program, "portable.dat", a settings folder and a log) runs on
the test's own X display inside a network and mount namespace made by the
test: only loopback, a hosts file that sends the release service's names to
127.0.0.1 and a folder holding only the test CA in place of /etc/ssl/certs.
The shared HTTPS server answers there on port 443, so the program asks its
own release location unchanged and nothing leaves the machine. The update
button is clicked as a person clicks it, found on the screen the way a
screen reader finds it."""

import hashlib
import io
import json
import os
import platform
import shutil
import subprocess
import time
import zipfile

import pytest
from PIL import ImageGrab

import accessibility
from https_server import CertificateAuthority, Route, ServerProcess

PROGRAM = os.environ["CORVANTIS_BIN"]
VERSION = os.environ["CORVANTIS_VERSION"]
API_HOST = "api.github.com"
DOWNLOAD_HOST = "github.com"
RELEASE_PATH = "/repos/corvantis-stream/corvantis/releases/latest"
TAG = "v99.0.0"
ARCH = {"x86_64": "x64", "aarch64": "arm64", "i686": "x86"}.get(platform.machine(), platform.machine().lower())
PACKAGE_NAME = f"Corvantis-Rquin-Portable-{ARCH}-99.0.0.zip"
PACKAGE_PATH = f"/corvantis-stream/corvantis/releases/download/{TAG}/{PACKAGE_NAME}"
SETTINGS = "Corvantis Game Streaming Project"
# What a portable program makes in its folder while it runs (logs, caches).
RUNTIME_FOLDERS = ("logs/", "dumps/", "cache/", "qmlcache/", "boxart/")
KEPT_LOG = "Corvantis-1.log"
ANNOUNCEMENT = f"Update available for Corvantis Rq: Version {TAG}"
# The download stops here until the test has seen the progress box.
HELD_PERCENT = 42
# How long a step may take; reached only when something is wrong.
STEP_LIMIT_S = 90
SCREENSHOTS = os.environ.get("CORVANTIS_SCREENSHOT_DIR", "")
SETTLED_GRABS = 3

# The new version's program only notes that, where and how it was started.
NEW_PROGRAM = b"""#!/bin/sh
printf '%s\\n' "$PWD" > "$UPDATE_TEST_MARKER"
"""
NEW_ENTRIES = {
    "corvantis": NEW_PROGRAM,
    "portable.dat": b"",
    "lib/libnew.so.2": b"the new version's library\n",
    # Incompressible, so that the download has a middle to catch.
    "data/payload.bin": os.urandom(1 << 20),
}


def package_bytes():
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_STORED) as archive:
        for name, content in NEW_ENTRIES.items():
            entry = zipfile.ZipInfo(name, date_time=(2026, 1, 1, 0, 0, 0))
            entry.external_attr = (0o100755 if name == "corvantis" else 0o100644) << 16
            archive.writestr(entry, content)
    return buffer.getvalue()


def release_document(package, digest):
    asset = {"name": PACKAGE_NAME, "browser_download_url": f"https://{DOWNLOAD_HOST}{PACKAGE_PATH}"}
    if digest is not None:
        asset["digest"] = digest
    return json.dumps({
        "tag_name": TAG,
        "html_url": f"https://{DOWNLOAD_HOST}/corvantis-stream/corvantis/releases/tag/{TAG}",
        "assets": [{"name": "Corvantis-Rquin-Setup-99.0.0.exe",
                    "browser_download_url": f"https://{DOWNLOAD_HOST}/setup.exe"}, asset],
    }).encode()


def snapshot(folder, leave_out=()):
    """Every file below `folder` with its content, and every folder, but for
    those below the folders `leave_out` names."""
    found = {}
    for root, folders, files in os.walk(folder):
        for name in folders:
            found[os.path.relpath(os.path.join(root, name), folder) + "/"] = None
        for name in files:
            path = os.path.join(root, name)
            with open(path, "rb") as f:
                found[os.path.relpath(path, folder)] = hashlib.sha256(f.read()).hexdigest()
    return {path: value for path, value in found.items() if not path.startswith(leave_out)}


def snapshot_of_entries(entries):
    """What `snapshot` gives for a folder that holds `entries`."""
    found = {}
    for name, content in entries.items():
        parts = name.split("/")
        for depth in range(1, len(parts)):
            found["/".join(parts[:depth]) + "/"] = None
        found[name] = hashlib.sha256(content).hexdigest()
    return found


def until(check, what, reading=lambda: None, process=None):
    deadline = time.monotonic() + STEP_LIMIT_S
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        if process is not None:
            try:
                process.wait(0.1)
            except subprocess.TimeoutExpired:
                continue
            pytest.fail(f"the program ended ({process.returncode}) before {what}")
        time.sleep(0.1)
    pytest.fail(f"{what} did not happen; last seen: {reading()!r}")


def screen(box=None):
    """What the screen shows, or the part (left, top, right, bottom) of it."""
    return ImageGrab.grab(bbox=box, xdisplay=os.environ["DISPLAY"])


def keep_picture(name, extents):
    """Keeps the screen as a picture for review, where asked to, once the
    area `extents` has looked the same for a few grabs in a row (a box has
    faded in; on a busy machine the fade's frames come slowly)."""
    if not SCREENSHOTS:
        return
    x, y, width, height = extents
    looks = []

    def settled():
        looks.append(screen((x, y, x + width, y + height)).tobytes())
        return len(looks) >= SETTLED_GRABS and len(set(looks[-SETTLED_GRABS:])) == 1

    until(settled, f"the picture of {name} settling")
    os.makedirs(SCREENSHOTS, exist_ok=True)
    screen().save(os.path.join(SCREENSHOTS, name + ".png"))


def click(extents):
    x, y, width, height = extents
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1"],
                   check=True, timeout=30)


# One for the whole run: this process's AT-SPI library stays with the first
# bus it finds.
@pytest.fixture(scope="session")
def bus():
    started = accessibility.AccessibilityBus()
    yield started
    started.stop()


class Setting:
    """A portable installation and the release service for it, inside
    namespaces of the test's own."""

    def __init__(self, root, bus, digest_of):
        if not os.environ.get("DISPLAY"):
            pytest.fail("this test needs the X display that with-display gives it")
        if subprocess.run(["unshare", "--net", "--mount", "true"], capture_output=True).returncode != 0:
            pytest.skip("this machine makes no network and mount namespaces")
        self.root = root
        self.install = root / "Corvantis"
        self.install.mkdir()
        shutil.copy2(PROGRAM, self.install / "corvantis")
        (self.install / "portable.dat").write_bytes(b"")
        (self.install / SETTINGS).mkdir()
        # A user who has chosen a background and software decoding: neither
        # the first-run question nor the decoder warning covers the window.
        (self.install / SETTINGS / "Corvantis.ini").write_text(
            "[General]\nbackgroundsetupcompleted=true\nvideodec=2\n")
        (self.install / KEPT_LOG).write_text("the log of an earlier run\n")
        (self.install / "old-only.txt").write_text("an entry the new version no longer has\n")
        self.marker = root / "started.txt"

        ca = CertificateAuthority(str(root / "ca"), [API_HOST, DOWNLOAD_HOST])
        certs = ca.hashed_folder(str(root / "certs"))
        hosts = root / "hosts"
        hosts.write_text(f"127.0.0.1 localhost {API_HOST} {DOWNLOAD_HOST}\n::1 localhost\n")
        self.package = package_bytes()
        digest = digest_of(self.package)
        self.server = ServerProcess(
            str(root / "server"), ca, {
                RELEASE_PATH: Route(release_document(self.package, digest), content_type="application/json"),
                PACKAGE_PATH: Route(self.package, hold_at=len(self.package) * HELD_PERCENT // 100 + 1),
            },
            port=443,
            launcher=["unshare", "--net", "--mount", "--propagation", "private", "sh", "-c",
                      'ip link set lo up && mount --bind "$1" /etc/ssl/certs && mount --bind "$2" /etc/hosts && '
                      'shift 2 && exec "$@"', "namespace", certs, str(hosts)])

        home = root / "home"
        self.env = dict(os.environ, HOME=str(home), QT_QPA_PLATFORM="xcb", SDL_VIDEODRIVER="x11",
                        LC_ALL="C.UTF-8", UPDATE_TEST_MARKER=str(self.marker), **bus.env)
        # The namespace keeps everything on this machine: the program runs as
        # a user runs it.
        self.env.pop("CORVANTIS_LOCAL_ONLY", None)
        for key in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            self.env[key] = str(home / key.lower())
            os.makedirs(self.env[key], mode=0o700)
        self.program = None

    def start(self):
        # Entering a mount namespace also moves to that namespace's root, which
        # in a chroot is not this process's: --root keeps the server's (ours).
        with open(self.root / "program.log", "wb") as log:
            self.program = subprocess.Popen(
                ["nsenter", f"--target={self.server.pid}", "--net", "--mount", "--root", f"--wd={self.install}",
                 str(self.install / "corvantis")],
                env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=log)
        return self.program

    def texts(self):
        return accessibility.shown_texts(self.program.pid)

    def wait_for_text(self, text, name):
        """Waits until a part other than a button with `text` in its name
        shows (a message, a tool tip) and keeps the screen as a picture."""
        keep_picture(name, until(lambda: accessibility.part_extents(
            self.program.pid, lambda shown, role: text in shown and role != "push button"),
            f"{text!r} showing", self.texts, self.program))

    def update_button(self):
        return until(lambda: accessibility.part_extents(
            self.program.pid, lambda name, role: name == ANNOUNCEMENT and role == "push button"),
            "the update button showing", self.texts, self.program)

    def identity_saved(self):
        """Waits until the program has saved its client identity, which it
        does after the window's first frame: the installation is compared
        from then on."""
        ini = self.install / SETTINGS / "Corvantis.ini"
        until(lambda: "uniqueid=" in ini.read_text(errors="replace"), "the client identity saved",
              self.texts, self.program)

    def program_output(self):
        return (self.root / "program.log").read_text(errors="replace")

    def close(self):
        if self.program is not None and self.program.poll() is None:
            self.program.terminate()
            self.program.wait(STEP_LIMIT_S)
        self.server.stop()


@pytest.fixture
def setting(tmp_path, bus):
    made = []

    def make(digest_of):
        made.append(Setting(tmp_path, bus, digest_of))
        return made[-1]

    yield make
    for each in made:
        each.close()


def test_the_toolbar_updates_a_portable_installation_in_place(setting):
    s = setting(lambda package: "sha256:" + hashlib.sha256(package).hexdigest().upper())
    program = s.start()
    # The new button is named by its tool tip's announcement. (The tool tip
    # itself shows for 3 s, shorter than a reading of the window may take
    # on a busy machine.)
    button = s.update_button()
    keep_picture("update-announced", button)
    click(button)
    s.server.wait_for(lambda e: e["event"] == "held", "the download reaching its middle")
    s.wait_for_text(f"Downloading update... {HELD_PERCENT}%", "update-downloading")
    s.server.release(PACKAGE_PATH)

    # The program quits by itself once the script runs.
    try:
        assert program.wait(STEP_LIMIT_S) == 0, s.program_output()
    except subprocess.TimeoutExpired:
        pytest.fail(f"the program did not quit; it shows {s.texts()!r}")
    # The script starts the new version and then removes its workspace.
    until(lambda: s.marker.exists() and not any(p.name.startswith("CorvantisPortableUpdate-")
                                                for p in s.install.iterdir()),
          "the new version started and the workspace removed", lambda: sorted(os.listdir(s.install)))

    assert s.marker.read_text().strip() == str(s.install)
    after = snapshot(s.install)
    new = snapshot_of_entries(NEW_ENTRIES)
    kept = {path: value for path, value in after.items() if path.startswith((SETTINGS + "/", KEPT_LOG))}
    assert {path: value for path, value in after.items() if path not in kept} == new
    assert (s.install / KEPT_LOG).read_text() == "the log of an earlier run\n"
    assert "backgroundsetupcompleted=true" in (s.install / SETTINGS / "Corvantis.ini").read_text()

    # Two requests, both to the program's own release location: the
    # release resource and the package, each from this build.
    requests = s.server.requests()
    assert [r["path"] for r in requests] == [RELEASE_PATH, PACKAGE_PATH]
    assert [r["headers"].get("Host") for r in requests] == [API_HOST, DOWNLOAD_HOST]
    assert all(r["headers"].get("User-Agent") == f"Corvantis/{VERSION}" for r in requests)



@pytest.mark.parametrize("digest_of, message, downloaded", [
    (lambda package: None, "The update package has invalid integrity information.", False),
    (lambda package: "sha256:" + hashlib.sha256(package + b"x").hexdigest(),
     "The downloaded update package failed its integrity check.", True),
], ids=["asset-without-digest", "wrong-digest"])
def test_a_refused_package_shows_the_installers_text_and_leaves_the_installation(setting, digest_of, message,
                                                                                 downloaded):
    s = setting(digest_of)
    s.start()
    button = s.update_button()
    s.identity_saved()
    before = snapshot(s.install, leave_out=RUNTIME_FOLDERS)
    click(button)
    if downloaded:
        s.server.wait_for(lambda e: e["event"] == "held", "the download reaching its middle")
        s.server.release(PACKAGE_PATH)
    s.wait_for_text(message, "update-refused-" + ("integrity" if downloaded else "digest"))
    assert not any("Downloading update" in shown for shown in s.texts())

    # The error box is acknowledged; the program goes on, its installation as it was.
    extents = until(lambda: accessibility.part_extents(s.program.pid, lambda name, _: name == "OK"),
                    "the error box's OK button", s.texts, s.program)
    click(extents)
    until(lambda: not any(message in shown for shown in s.texts()), "the error box closing", s.texts, s.program)
    assert s.program.poll() is None
    # No probe, workspace or error log either.
    assert snapshot(s.install, leave_out=RUNTIME_FOLDERS) == before
    assert [r["path"] for r in s.server.requests()] == [RELEASE_PATH] + ([PACKAGE_PATH] if downloaded else [])
