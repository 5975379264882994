#!/usr/bin/env python3
"""CPU of the client's window while nobody touches it.

Starts an Xvfb of its own and, one after the other, a bare static Qt Quick
Controls window (the anchor, build/bench/gui/gui_static_window) and the
client in the states a user leaves it in: the first-run dialog of an empty
settings folder, the host page with no host after that dialog, and the host
page with one known host that does not answer (a loopback port nobody
listens on). That host is measured twice: on the bare display, where the
window is never activated (nothing polls, its state stays unknown), and with
openbox managing the display, which activates the window as a desktop does
(its tile turns offline after the first poll, polling goes on). Each
program idles for --settle seconds, then its CPU time (user + system, from
/proc/PID/stat) and the X server's are taken over --measure seconds. Qt Quick
renders in software (QT_QUICK_BACKEND=software), the worst case: every frame
of an animation is painted by the CPU and copied to the X server.

    bench/gui/idle_cpu.py [--build build] [--client PATH] [--settle 10] [--measure 10]

The client runs with CORVANTIS_LOCAL_ONLY=1, as the tests do: no traffic
leaves the machine, so local-network discovery does not run.
"""

import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

from guibench import (HOST_PAGE_SETTINGS, benchmark_arguments, client_environment, client_program, cpu_seconds, start_window_manager,
                      start_xvfb, stop, write_settings)


def unused_loopback_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def measure(name, command, display, xvfb, settings, args, work, managed=False):
    home = os.path.join(work, name.replace(" ", "_"))
    os.makedirs(home)
    if settings is not None:
        write_settings(home, settings)
    env = dict(client_environment(home, display), QT_QUICK_BACKEND="software")
    manager = start_window_manager(display, home) if managed else None
    with open(os.path.join(home, "log.txt"), "w") as log:
        program = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        time.sleep(args.settle)
        if program.poll() is not None:
            sys.exit(f"{name}: exited with {program.returncode} (log in {home})")
        if args.screenshots:
            shot = os.path.join(args.screenshots, name.replace(" ", "_") + ".png")
            subprocess.run(["ffmpeg", "-loglevel", "error", "-y", "-f", "x11grab", "-video_size", "1920x1080",
                            "-i", display, "-frames:v", "1", shot], check=False)
        start_wall = time.monotonic()
        start_program, start_x = cpu_seconds(program.pid), cpu_seconds(xvfb.pid)
        time.sleep(args.measure)
        wall = time.monotonic() - start_wall
        used_program = cpu_seconds(program.pid) - start_program
        used_x = cpu_seconds(xvfb.pid) - start_x
    finally:
        stop(program)
        if manager:
            manager.terminate()
            manager.wait()
    return 100 * used_program / wall, 100 * used_x / wall


def main():
    parser = benchmark_arguments(__doc__)
    parser.add_argument("--settle", type=float, default=10, help="idle seconds before measuring")
    parser.add_argument("--measure", type=float, default=10, help="seconds measured")
    parser.add_argument("--screenshots", help="folder for a picture of each state, taken before measuring")
    args = parser.parse_args()
    client = client_program(args)
    anchor = os.path.join(args.build, "bench", "gui", "gui_static_window")
    for path in (client, anchor):
        if not os.access(path, os.X_OK):
            sys.exit(f"not built: {path}")
    if args.screenshots:
        os.makedirs(args.screenshots, exist_ok=True)

    host_page = HOST_PAGE_SETTINGS
    silent_host = {
        "size": 1, "1\\hostname": "Den", "1\\uuid": "5d1c0a7e-idle", "1\\manualaddress": "127.0.0.1",
        "1\\manualport": unused_loopback_port(),
    }
    cases = [
        ("static Qt Quick Controls window (anchor)", [anchor], None),
        ("client, first-run dialog", [client], {}),
        ("client, host page, no host", [client], {"General": host_page}),
        ("client, host page, no host, discovery off", [client], {"General": dict(host_page, mdns="false")}),
        ("client, host page, one silent host, never activated", [client],
         {"General": host_page, "hosts": silent_host}),
        ("client, host page, one silent host, window manager (activated, polling)", [client],
         {"General": host_page, "hosts": silent_host}, True),
    ]
    xvfb, display = start_xvfb()
    work = tempfile.mkdtemp(prefix="idle-cpu-")
    rows = []
    try:
        for name, command, settings, *managed in cases:
            rows.append((name,) + measure(name, command, display, xvfb, settings, args, work, *managed))
    finally:
        xvfb.terminate()
        xvfb.wait()
    # Kept when a program failed: its log is there.
    shutil.rmtree(work, ignore_errors=True)

    print(f"Idle CPU after {args.settle:g} s idle, over {args.measure:g} s, software Qt Quick on Xvfb "
          f"(% of one core)")
    print()
    print("| state | program | X server |")
    print("|---|---|---|")
    for name, program, x in rows:
        print(f"| {name} | {program:.1f}% | {x:.1f}% |")


if __name__ == "__main__":
    main()
