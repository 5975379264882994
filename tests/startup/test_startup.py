"""The program binary as a process: start-up, shutdown and exit codes of every
action, portable mode, the log file of a start without standard error, the
compiled-QML cache folder, and what the window reaches out to."""
import os
import re
import select
import shutil
import signal
import subprocess
import time

import pytest

from loopback import closed_address

BINARY = os.environ["CORVANTIS_BINARY"]
WORK_ROOT = os.environ["STARTUP_TEST_WORK"]
ORG = "Corvantis Game Streaming Project"
APP = "Corvantis"
LOADED = "Interface loaded"


@pytest.fixture
def home(tmp_path):
    """Per-test home folders so that nothing touches the real user's files."""
    env = {k: v for k, v in os.environ.items() if k not in ("QML_DISK_CACHE_PATH", "DISPLAY", "WAYLAND_DISPLAY")}
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                      ("XDG_CACHE_HOME", "cache"), ("XDG_RUNTIME_DIR", "runtime")):
        path = tmp_path / sub
        path.mkdir(mode=0o700)
        env[name] = str(path)
    env["QT_QPA_PLATFORM"] = "offscreen"
    env["SDL_VIDEODRIVER"] = "offscreen"
    env["SDL_AUDIODRIVER"] = "dummy"
    env["QT_QUICK_BACKEND"] = "software"
    # The window polls hosts: nothing may leave the machine.
    env["CORVANTIS_LOCAL_ONLY"] = "1"
    return tmp_path, env


def data_dir(env):
    return os.path.join(env["XDG_DATA_HOME"], ORG, APP)


def settings_files(env):
    found = []
    for root, _, files in os.walk(env["XDG_CONFIG_HOME"]):
        found += [os.path.join(root, f) for f in files]
    return found


IDENTITY_KEYS = {"certificate", "key", "uniqueid"}


def saved_keys(env):
    """Every key in the settings files of the test's home, as "section/key"
    outside the general section."""
    keys = set()
    for path in settings_files(env):
        section = "General"
        with open(path, errors="replace") as f:
            for line in f:
                header = re.match(r"\[(.*)\]\s*$", line)
                if header:
                    section = header.group(1)
                match = re.match(r"([^\[=\s][^=]*)=", line)
                if match:
                    key = match.group(1).strip()
                    keys.add(key if section == "General" else section + "/" + key)
    return keys


def wait_for_line(stream, text, timeout=60):
    """Reads the stream until a line contains `text`; returns what was read."""
    seen = b""
    deadline = time.monotonic() + timeout
    while text.encode() not in seen:
        remaining = deadline - time.monotonic()
        assert remaining > 0, "timed out waiting for %r; got:\n%s" % (text, seen.decode(errors="replace"))
        ready, _, _ = select.select([stream], [], [], remaining)
        if ready:
            chunk = os.read(stream.fileno(), 65536)
            assert chunk, "process ended before %r; got:\n%s" % (text, seen.decode(errors="replace"))
            seen += chunk
    return seen.decode(errors="replace")


def start_and_terminate(args, env, binary=BINARY, wait_for=LOADED, prefix=()):
    """Starts the interface (behind the prefix command, if any), waits for a
    line (by default: main.qml is loaded), asks the process to end and returns
    (exit code, standard error)."""
    process = subprocess.Popen(list(prefix) + [binary] + args, env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    try:
        early = wait_for_line(process.stderr, wait_for)
        process.send_signal(signal.SIGTERM)
        _, rest = process.communicate(timeout=60)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    return process.returncode, early + rest.decode(errors="replace")


def run(args, env, timeout=60):
    return subprocess.run([BINARY] + args, env=env, capture_output=True, text=True, timeout=timeout)


def test_normal_start_loads_the_interface_and_quits_with_the_event_loop_code(home):
    _, env = home
    dumps = os.path.join(data_dir(env), "dumps")
    os.makedirs(dumps)
    for i in range(5):
        path = os.path.join(dumps, "Corvantis-%d.dmp" % (2000 + i))
        open(path, "w").close()
        os.utime(path, (2000 + i, 2000 + i))
    code, err = start_and_terminate([], env)
    assert code == 0, err
    assert re.search(r"\d\d:\d\d:\d\d - SDL Info \(0\): Compiled with SDL \d+\.\d+\.\d+", err), err
    assert "Running with SDL" in err
    assert "UI font families: Manrope, Leelawadee UI, Tahoma" in err
    assert not re.search(r"Qt (Warning|Critical).*main\.qml", err), err
    # Standard error was usable: no log file.
    assert not os.listdir(os.path.join(data_dir(env), "logs"))
    # Old crash dumps are pruned to the two newest.
    assert sorted(os.listdir(dumps)) == ["Corvantis-2003.dmp", "Corvantis-2004.dmp"]
    # The client identity is created on the first start, in the platform store.
    assert [os.path.basename(f) for f in settings_files(env)] == ["Corvantis.conf"]
    assert IDENTITY_KEYS <= saved_keys(env)


def saved_unique_id(env):
    with open(os.path.join(env["XDG_CONFIG_HOME"], ORG, APP + ".conf")) as f:
        found = re.search(r"^uniqueid=(\w+)$", f.read(), re.M)
    return found.group(1) if found else None


def test_window_does_not_wait_for_the_identity_and_the_next_start_reads_it_back(home):
    _, env = home
    # The quit comes as soon as the window is loaded: the identity made after
    # it is still saved before the process ends.
    code, err = start_and_terminate([], env)
    assert code == 0, err
    assert err.index(LOADED) < err.index("Generated new unique ID"), err
    made = saved_unique_id(env)
    assert made, err

    code, err = start_and_terminate([], env, wait_for="Loaded unique ID from settings")
    assert code == 0, err
    assert "Generated new unique ID" not in err, err
    assert "Loaded unique ID from settings: \"%s\"" % made in err, err
    assert saved_unique_id(env) == made


def test_damaged_identity_found_after_the_window_loads_is_kept_aside_and_replaced(home):
    _, env = home
    settings = os.path.join(env["XDG_CONFIG_HOME"], ORG, APP + ".conf")
    os.makedirs(os.path.dirname(settings))
    damaged = "[General]\ncertificate=not a certificate\nkey=not a key\nuniqueid=1234abcd\n"
    with open(settings, "w") as f:
        f.write(damaged)
    code, err = start_and_terminate([], env, wait_for="Wrote new identity credentials")
    assert code == 0, err
    assert err.index(LOADED) < err.index("Certificate is unreadable"), err
    kept = re.search(re.escape(settings) + r" holds an unreadable client certificate or key ; kept it as (.+?) before",
                     err)
    assert kept, err
    # The copy is the store as the check found it (the window may have
    # written its own keys by then): it holds the damaged pair.
    with open(kept.group(1)) as f:
        copy = f.read()
    assert "certificate=not a certificate\n" in copy and "key=not a key\n" in copy, copy
    with open(settings) as f:
        replaced = f.read()
    assert "not a certificate" not in replaced and "BEGIN CERTIFICATE" in replaced
    # The unique id was readable: pairings made under it keep their name.
    assert saved_unique_id(env) == "1234abcd"


def test_sdl_video_failure_ends_with_minus_one(home):
    _, env = home
    env["SDL_VIDEODRIVER"] = "no-such-driver"
    result = run([], env)
    assert result.returncode == 255
    assert "SDL Error (0): SDL_InitSubSystem(SDL_INIT_VIDEO) failed: " in result.stderr
    assert LOADED not in result.stderr


def test_portable_marker_keeps_settings_and_folders_beside_the_program(home):
    tmp, env = home
    os.makedirs(WORK_ROOT, exist_ok=True)
    program_dir = os.path.join(WORK_ROOT, tmp.name)
    shutil.rmtree(program_dir, ignore_errors=True)
    os.makedirs(program_dir)
    binary = os.path.join(program_dir, "corvantis")
    try:
        os.link(BINARY, binary)
    except OSError:
        shutil.copy2(BINARY, binary)
    open(os.path.join(program_dir, "portable.dat"), "w").close()
    try:
        code, err = start_and_terminate([], env, binary)
        assert code == 0, err
        assert os.path.isdir(os.path.join(program_dir, "logs"))
        assert os.path.isdir(os.path.join(program_dir, "dumps"))
        # Only the window's placement stays with the machine: positions and
        # monitors belong to the device, not to the portable folder.
        local = os.listdir(data_dir(env)) if os.path.exists(data_dir(env)) else []
        assert local in ([], ["window-placement.ini"]), local
        assert settings_files(env) == []
        ini = os.path.join(program_dir, ORG, APP + ".ini")
        with open(ini) as f:
            assert "certificate=" in f.read()

        # Without the marker the per-user folders come back.
        os.remove(os.path.join(program_dir, "portable.dat"))
        code, err = start_and_terminate([], env, binary)
        assert code == 0, err
        assert os.path.isdir(os.path.join(data_dir(env), "dumps"))
    finally:
        shutil.rmtree(program_dir, ignore_errors=True)


def test_start_without_standard_error_writes_a_log_file_and_keeps_ten(home):
    _, env = home
    logs = os.path.join(data_dir(env), "logs")
    os.makedirs(logs)
    for i in range(12):
        path = os.path.join(logs, "Corvantis-%d.log" % (1000 + i))
        open(path, "w").close()
        os.utime(path, (1000 + i, 1000 + i))
    before = set(os.listdir(logs))

    process = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=lambda: os.close(2))
    try:
        deadline = time.monotonic() + 60
        new_log = None
        while True:
            assert process.poll() is None, "process ended early"
            assert time.monotonic() < deadline, "no log file with %r" % LOADED
            created = [f for f in os.listdir(logs) if f not in before]
            if created:
                new_log = os.path.join(logs, created[0])
                with open(new_log) as f:
                    if LOADED in f.read():
                        break
            time.sleep(0.05)
        process.send_signal(signal.SIGTERM)
        assert process.wait(timeout=60) == 0
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()

    assert re.fullmatch(r"Corvantis-\d+\.log", os.path.basename(new_log))
    remaining = os.listdir(logs)
    assert len(remaining) == 10
    assert os.path.basename(new_log) in remaining
    text = open(new_log).read()
    assert "Compiled with SDL" in text
    assert "Removing old log file:" in text


def test_qml_disk_cache_path_already_set_is_left_alone(home):
    tmp, env = home
    own_cache = tmp / "own-qml-cache"
    env["QML_DISK_CACHE_PATH"] = str(own_cache)
    code, err = start_and_terminate([], env)
    assert code == 0, err
    default_cache = os.path.join(env["XDG_CACHE_HOME"], ORG, APP, "qmlcache")
    assert not os.path.exists(default_cache) or not os.listdir(default_cache)


def test_qml_disk_cache_defaults_to_the_program_cache_folder(home):
    _, env = home
    code, err = start_and_terminate([], env)
    assert code == 0, err
    default_cache = os.path.join(env["XDG_CACHE_HOME"], ORG, APP, "qmlcache")
    # The engine makes the folder on its first look; the program's own QML is
    # compiled into it, so the folder may stay empty.
    assert os.path.isdir(default_cache), err


ACTION_CASES = [
    # arguments, exit code, text on stdout, first line on stderr
    (["--help"], 0, "Available actions:", None),
    (["--help-all"], 0, "Available actions:", None),
    (["--version"], 0, "Corvantis ", None),
    (["stream", "--help"], 0, "Starts directly streaming a given app.", None),
    (["list", "--help"], 0, "Print as CSV with additional information", None),
    (["bogus"], 1, "", "Invalid action"),
    (["--bogus"], 1, "", "Unknown options: bogus"),
    (["stream", "pc"], 1, "", "App not provided"),
    (["stream", "pc", "Desktop", "--packet-size", "100"], 1, "", "Packet size must be at least 1024 bytes"),
    (["pair", "pc", "--pin", "123"], 1, "", "PIN must be 4 digits"),
    (["quit"], 1, "", "Host not provided"),
    (["list"], 1, "", "Host not provided"),
    # Valid stream, quit, pair and list lines run their launchers; see below
    # and tests/clilist for them end to end.
]


def plain_lines(stderr):
    """Standard error without the log lines (they carry a time prefix; the
    parser's lines stand alone)."""
    return [line for line in stderr.splitlines() if not re.match(r"\d\d:\d\d:\d\d - ", line)]


def check_action_result(result, code, out, err_line):
    assert result.returncode == code, result.stderr
    assert out in result.stdout
    if err_line is not None:
        plain = plain_lines(result.stderr)
        assert plain and plain[0] == err_line, result.stderr


@pytest.mark.parametrize("args,code,out,err_line", ACTION_CASES)
def test_command_line_actions_and_exit_codes(home, args, code, out, err_line):
    _, env = home
    check_action_result(run(args, env), code, out, err_line)
    # No command line, valid or not, writes a preference (the client identity
    # may be created on a first start).
    assert saved_keys(env) <= IDENTITY_KEYS


@pytest.mark.parametrize("args", [["stream", "HOST", "Desktop", "--4K", "--fps", "120"], ["quit", "HOST"],
                                  ["pair", "HOST", "--pin", "1234"]], ids=lambda args: args[0])
def test_valid_stream_quit_and_pair_lines_open_their_page_and_a_signal_ends_them_unfinished(home, args):
    _, env = home
    # A host nobody answers for: a loopback port just found closed.
    address = closed_address()
    code, err = start_and_terminate([address if arg == "HOST" else arg for arg in args], env)
    assert code == 128 + signal.SIGTERM, err
    assert "action is not available in this build" not in err
    # The window's gamepad navigation stores the user's controller mappings
    # (none here) on every start, as in a normal start.
    assert saved_keys(env) <= IDENTITY_KEYS | {"gcmapping/size"}


def test_fatal_signal_leaves_crash_lines_and_a_dump_of_the_program(home):
    _, env = home
    # QML's compiled script code has no unwind tables: a signal landing while
    # the main thread runs it leaves gdb unable to walk back to main. The
    # interpreter runs as ordinary native frames.
    env = dict(env, QV4_FORCE_INTERPRETER="1")
    process = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               preexec_fn=lambda: __import__("resource").setrlimit(
                                   __import__("resource").RLIMIT_CORE, (0, 0)))
    try:
        early = wait_for_line(process.stderr, LOADED)
        process.send_signal(signal.SIGSEGV)
        _, rest = process.communicate(timeout=120)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    err = early + rest.decode(errors="replace")
    assert process.returncode == -signal.SIGSEGV, err
    lines = [line for line in err.splitlines() if line.startswith("[crash]")]
    assert len(lines) == 3, err
    assert re.match(r"\[crash\] Unhandled exception: code=0x0000000B \(SIGSEGV\), .*operation=not-applicable, "
                    r"memory_address=0x0, build=\S+$", lines[0]), lines[0]
    dumps = os.path.join(data_dir(env), "dumps")
    [dump] = os.listdir(dumps)
    assert lines[1] == "[crash] Minidump written to: " + os.path.join(dumps, dump)
    try:
        bt = subprocess.run(["gdb", "-nx", "-batch", "-ex", "set debuginfod enabled off", "-ex", "thread apply all bt",
                             BINARY, os.path.join(dumps, dump)], capture_output=True, text=True, timeout=300).stdout
        assert "Program terminated with signal SIGSEGV" in bt
        assert re.search(r"#\d+ .* in main ?\(", bt), bt
    finally:
        os.remove(os.path.join(dumps, dump))


def without_display(env):
    """No display and no platform asked for, as on a server or over SSH."""
    env = {k: v for k, v in env.items() if k not in ("QT_QPA_PLATFORM", "SDL_VIDEODRIVER")}
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    return env


def dumps_written(env):
    dumps = os.path.join(data_dir(env), "dumps")
    return os.listdir(dumps) if os.path.isdir(dumps) else []


@pytest.mark.parametrize("args,code,out,err_line", [
    (["--help"], 0, "Starts Corvantis normally if no arguments are given.", None),
    (["--version"], 0, "Corvantis", None),
    (["list", "--help"], 0, "Print as CSV with additional information", None),
    (["list"], 1, "", "Host not provided"),
])
def test_actions_without_a_window_run_without_a_display(home, args, code, out, err_line):
    _, env = home
    env = without_display(env)
    result = run(args, env)
    check_action_result(result, code, out, err_line)
    assert "[crash]" not in result.stderr
    assert dumps_written(env) == []


@pytest.mark.parametrize("args", [[], ["stream", "Den-PC", "Desktop"], ["pair", "Den-PC"], ["quit", "Den-PC"]],
                         ids=["window", "stream", "pair", "quit"])
def test_window_without_a_display_fails_with_one_clear_line(home, args):
    _, env = home
    env = without_display(env)
    result = run(args, env)
    assert result.returncode == 1, result.stderr
    # That line alone, no log lines before it.
    assert result.stderr.splitlines() == ["Cannot open the window: no display (DISPLAY and WAYLAND_DISPLAY are not set)."], result.stderr
    assert dumps_written(env) == []


# The window's host polling, run in a network namespace with only loopback so
# that an attempt fails on the spot and nothing can leave the machine: with
# CORVANTIS_LOCAL_ONLY the host manager starts polling with discovery off and
# tries none of its downloads; without it the attempts show in the log.
OUTSIDE_ATTEMPTS = ("Failed to download", "Latest supported GFE server", "mDNS is disabled")


@pytest.mark.parametrize("local_only, wait_for", [
    (True, "mDNS discovery is not available in this build"),
    (False, "Failed to download latest compatibility data"),
], ids=["local only", "default services"])
def test_window_polling_reaches_nothing_outside_when_local_only(home, local_only, wait_for):
    _, env = home
    if not local_only:
        del env["CORVANTIS_LOCAL_ONLY"]
    code, err = start_and_terminate([], env, wait_for=wait_for, prefix=("unshare", "-n"))
    assert code == 0, err
    attempts = [line for line in err.splitlines() if any(text in line for text in OUTSIDE_ATTEMPTS)]
    if local_only:
        assert attempts == [], err
    else:
        assert attempts, err


def test_program_loads_ffmpeg_on_first_use_not_at_start():
    # Linked, FFmpeg and the codec libraries it brings slowed every start.
    dynamic = subprocess.run(["readelf", "--dynamic", BINARY], capture_output=True, text=True, check=True).stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
    assert needed, dynamic
    linked = [name for name in needed if re.match(r"lib(avcodec|avutil|swscale|swresample|avformat)\.", name)]
    assert linked == [], "the program links FFmpeg again: give the new FFmpeg function an entry in " \
                         "app/ffmpegloader/ (%s)" % ", ".join(linked)


def test_program_loads_libplacebo_on_first_use_not_at_start(home):
    # Linked, libplacebo (with libvulkan, libepoxy and liblcms2) slowed every
    # start; only the Vulkan renderer needs it.
    dynamic = subprocess.run(["readelf", "--dynamic", BINARY], capture_output=True, text=True, check=True).stdout
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
    assert needed, dynamic
    assert [name for name in needed if name.startswith("libplacebo.")] == [], needed
    # Nor does anything open it while the window starts.
    _, env = home
    process = subprocess.Popen([BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        wait_for_line(process.stderr, LOADED)
        with open("/proc/%d/maps" % process.pid) as f:
            mapped = sorted({line.split()[-1] for line in f if "/" in line})
        process.send_signal(signal.SIGTERM)
        process.communicate(timeout=60)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    assert process.returncode == 0
    assert any("libQt6Quick.so" in path for path in mapped), mapped
    assert [path for path in mapped if "/libplacebo.so" in path] == [], mapped


def test_ffmpeg_that_cannot_be_loaded_ends_the_program_with_one_clear_line(home, tmp_path):
    # The window comes up without FFmpeg; the decoder probe after its first
    # frame (on a real display: it opens a test window) is the first use, and
    # finds a damaged library.
    _, env = home
    settings = os.path.join(env["XDG_CONFIG_HOME"], ORG, APP + ".conf")
    os.makedirs(os.path.dirname(settings))
    with open(settings, "w") as f:
        f.write("[General]\nbackgroundsetupcompleted=true\n")
    # The name the program opens: the system's libavutil, of the ABI it was built against.
    cache = subprocess.run(["ldconfig", "-p"], capture_output=True, text=True, check=True).stdout
    names = sorted(set(re.findall(r"\b(libavutil\.so\.\d+)\b", cache)))
    assert len(names) == 1, names
    broken = tmp_path / "libs"
    broken.mkdir()
    (broken / names[0]).write_text("not a library\n")
    env["LD_LIBRARY_PATH"] = str(broken)
    env["QT_QPA_PLATFORM"] = "xcb"
    env["SDL_VIDEODRIVER"] = "x11"
    with_display = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "with-display")
    process = subprocess.Popen([with_display, BINARY], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    try:
        _, err = process.communicate(timeout=120)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
    err = err.decode(errors="replace")
    assert process.returncode == 127, err
    assert LOADED in err
    assert re.search(r"Qt Critical: FFmpeg could not be loaded: .*" + re.escape(names[0]) + ": ", err), err
