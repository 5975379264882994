"""What the window benchmarks share: an Xvfb of their own, the client's
settings, cache and data in a folder of the run's own, the CPU time and
resident memory of a process from /proc, and the end of a program."""

import argparse
import os
import subprocess
import sys
import time

CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PAGE_KB = os.sysconf("SC_PAGE_SIZE") // 1024
SETTINGS_FILE = ("Corvantis Game Streaming Project", "Corvantis.conf")

# Past the first-run choice, and no dialog about the missing hardware decoder
# of a machine without a GPU: the host page as a returning user sees it.
HOST_PAGE_SETTINGS = {"backgroundsetupcompleted": "true", "videodec": "2"}


def benchmark_arguments(doc):
    """The command line every window benchmark takes: the build folder and
    the client program; the script adds its own."""
    parser = argparse.ArgumentParser(description=doc.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                                                        "build"))
    parser.add_argument("--client", help="the client program (default: BUILD/bin/corvantis)")
    return parser


def client_program(args):
    return args.client or os.path.join(args.build, "bin", "corvantis")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces: the fields follow its ")".
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def resident_mb(pid):
    """Resident set size in MB (10^6 bytes), as `ps` and `top` count it."""
    with open(f"/proc/{pid}/statm") as statm:
        return int(statm.read().split()[1]) * PAGE_KB * 1024 / 1e6


def start_xvfb(size="1920x1080x24"):
    """An Xvfb of the run's own; returns the server and its display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size, "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        server.kill()
        sys.exit("Xvfb did not start")
    return server, ":" + number


def write_settings(home, values):
    """values: section name to its keys and values."""
    folder = os.path.join(home, "config", SETTINGS_FILE[0])
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, SETTINGS_FILE[1]), "w") as settings:
        for section, keys in values.items():
            settings.write(f"[{section}]\n")
            for key, value in keys.items():
                settings.write(f"{key}={value}\n")


def client_environment(home, display):
    """The client's environment on `display`: its settings, cache and data
    under `home`, and no request beyond the hosts it is given."""
    env = dict(os.environ)
    env.update({
        "HOME": home,
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "SDL_VIDEODRIVER": "x11",
        "CORVANTIS_LOCAL_ONLY": "1",
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "CORVANTIS_WINDOW_PLACEMENT_DIR": os.path.join(home, "placement"),
        "QT_QUICK_CONTROLS_MATERIAL_THEME": "Dark",
    })
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    return env


def stop(program):
    """Asks the program to end and waits for it; kills it when it does not."""
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()


def start_window_manager(display, work):
    """openbox on the display, as on a user's desktop: it activates a window
    when it is mapped. Returns once openbox manages the screen."""
    ready = os.path.join(work, "openbox-ready")
    manager = subprocess.Popen(
        ["openbox", "--sm-disable", "--startup", f"sh -c 'echo ready > \"$0\"' {ready}"],
        env=dict(os.environ, DISPLAY=display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 60
    while not os.path.exists(ready):
        if manager.poll() is not None or time.monotonic() > deadline:
            manager.kill()
            sys.exit("openbox did not start")
        time.sleep(0.05)
    return manager
