"""The settings page of the real program saves the preferences when the
window is closed while it is open: the program runs on the test's own X
display with a settings folder of the test's own, the settings are opened
with the window's Menu key (and a choice made with keys), the window is
closed, and the settings file is then read with Python's configparser,
independently of the program."""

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


# One bus for the module: this process's accessibility library stays with
# the first bus it finds.
@pytest.fixture(scope="module")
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
    os.makedirs(os.path.dirname(settings_file(env)))
    with open(settings_file(env), "w", encoding="utf-8") as f:
        f.write("[General]\nbackgroundsetupcompleted=true\n")
    return env


def settings_file(env):
    return os.path.join(env["XDG_CONFIG_HOME"], "Corvantis Game Streaming Project", "Corvantis.conf")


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


def stored_values(env):
    parser = configparser.ConfigParser(interpolation=None)
    for path in settings_files(env):
        parser.read(path, encoding="utf-8")
    return dict(parser["General"]) if parser.has_section("General") else {}


def stored_keys(env):
    return set(stored_values(env))


def main_window():
    """The client's main window: the first visible one with its title (other windows of the
    program, made later, may carry the same title)."""
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--limit", "1", "--name",
                            WINDOW_TITLE], check=True, timeout=30, capture_output=True, text=True)
    return found.stdout.split()[0]


def key_into_window(window, key):
    subprocess.run(["xdotool", "windowactivate", "--sync", window, "key", key],
                   check=True, timeout=30)


def close_window(client, window):
    key_into_window(window, "alt+F4")
    try:
        client.wait(WAIT_S)
    except subprocess.TimeoutExpired:
        pytest.fail("the client did not end after its window was closed")
    assert client.returncode == 0, client.stderr.read().decode(errors="replace")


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
        close_window(client, window)
    finally:
        if client.poll() is None:
            client.kill()
            client.wait()
    assert settings_files(client_env), "the settings file exists"
    missing = [key for key in KEYS if key not in stored_keys(client_env)]
    assert not missing, f"keys missing from the settings file: {missing}"


def test_screen_combination_mode_picked_with_keys_is_saved_on_close(client_env):
    # Software decoding: no warning about a missing hardware decoder takes
    # the keys at start.
    with open(settings_file(client_env), "a", encoding="utf-8") as f:
        f.write("videodec=2\n")
    client = subprocess.Popen([CLIENT], env=client_env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def focused():
        return accessibility.focused_texts(client.pid)

    def key_until_focused(key, text):
        key_into_window(window, key)
        until(lambda: text in focused(), f"{key} focused {text!r}", client, focused)

    try:
        until(lambda: accessibility.shown_texts(client.pid), "the window showed", client)
        window = main_window()
        # The rail takes the focus on its first category; the host category
        # is the fourth, its content starts with the first mode.
        key_until_focused("Menu", "Streaming")
        key_until_focused("Down", "Display Settings")
        key_until_focused("Down", "Audio Settings")
        key_until_focused("Down", "Host Settings")
        key_until_focused("Right", "Follow host")
        key_until_focused("Tab", "No operation mode")
        key_into_window(window, "Return")
        close_window(client, window)
    finally:
        if client.poll() is None:
            client.kill()
            client.wait()
    assert stored_values(client_env).get("screencombinationmode") == "0", stored_values(client_env)
