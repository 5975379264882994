"""The settings page of the real program saves the preferences when the
window is closed while it is open: the program runs on the test's own X
display with a settings folder of the test's own, the settings are opened
with the window's Menu key, the window is closed, and the settings file is
then read with Python's configparser, independently of the program."""

import configparser
import glob
import os
import subprocess
import tempfile
import time

import pytest

import accessibility

CLIENT = os.environ["CORVANTIS_BIN"]
WINDOW_TITLE = "Corvantis"
# How long the window may take to react; reached only when something is wrong.
WAIT_S = 60
# Preference keys every save writes.
KEYS = ["width", "height", "fps", "bitrate", "vsync", "framepacing", "audiocfg", "videocfg", "videodec",
        "windowmode", "language", "backgroundsource", "backgroundoverlayopacity", "usbforwarding"]


@pytest.fixture
def bus():
    started = accessibility.AccessibilityBus()
    yield started
    started.stop()


@pytest.fixture
def client_env(bus):
    if not os.environ.get("DISPLAY"):
        pytest.fail("this test needs the X display that with-display gives it")
    root = tempfile.mkdtemp(prefix="settings-store-", dir=os.getcwd())
    env = dict(os.environ)
    for key in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
        env[key] = os.path.join(root, key.lower())
        os.makedirs(env[key], mode=0o700)
    env.update(HOME=root, CORVANTIS_LOCAL_ONLY="1", QT_QPA_PLATFORM="xcb", SDL_VIDEODRIVER="x11",
               LC_ALL="C.UTF-8", **bus.env)
    # A user who has chosen a background: no first-run question takes the keys.
    folder = os.path.join(env["XDG_CONFIG_HOME"], "Corvantis Game Streaming Project")
    os.makedirs(folder)
    with open(os.path.join(folder, "Corvantis.conf"), "w", encoding="utf-8") as f:
        f.write("[General]\nbackgroundsetupcompleted=true\n")
    return env


def until(check, what, client, reading=lambda: None):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        value = check()
        if value:
            return value
        try:
            client.wait(0.1)
        except subprocess.TimeoutExpired:
            continue
        pytest.fail(f"the client ended ({client.returncode}) before {what}")
    pytest.fail(f"{what} did not happen; last seen: {reading()!r}")


def settings_files(env):
    return glob.glob(os.path.join(env["XDG_CONFIG_HOME"], "**", "*.conf"), recursive=True)


def stored_keys(env):
    parser = configparser.ConfigParser(interpolation=None)
    for path in settings_files(env):
        parser.read(path, encoding="utf-8")
    return set(parser["General"].keys()) if parser.has_section("General") else set()


def main_window():
    """The client's main window: the first visible one with its title (other windows of the
    program, made later, may carry the same title)."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--limit", "1", "--name",
                            WINDOW_TITLE], check=True, timeout=30, capture_output=True, text=True)
    return found.stdout.split()[0]


def key_into_window(window, key):
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", key],
                   check=True, timeout=30)


def test_closing_with_settings_open_saves(client_env):
    client = subprocess.Popen([CLIENT], env=client_env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        until(lambda: accessibility.shown_texts(client.pid), "the window showed", client)
        assert "vsync" not in stored_keys(client_env), "nothing saved the preferences yet"
        window = main_window()
        key_into_window(window, "Menu")
        # The rail's categories are read out once the settings page shows.
        until(lambda: {"Streaming", "About"} <= set(accessibility.shown_texts(client.pid)),
              "the settings page showed", client, lambda: accessibility.shown_texts(client.pid))
        key_into_window(window, "alt+F4")
        try:
            client.wait(WAIT_S)
        except subprocess.TimeoutExpired:
            pytest.fail("the client did not end after its window was closed")
        assert client.returncode == 0, client.stderr.read().decode(errors="replace")
    finally:
        if client.poll() is None:
            client.kill()
            client.wait()
    assert settings_files(client_env), "the settings file exists"
    missing = [key for key in KEYS if key not in stored_keys(client_env)]
    assert not missing, f"keys missing from the settings file: {missing}"
