#!/usr/bin/env python3
"""Time from exec to the client's first window, beside a bare Qt Quick
Controls window (build/bench/gui/gui_static_window, the anchor).

On an Xvfb of its own, the anchor and the client are started in turn
(--rounds times each, alternated) and each run is watched from the X
server's side: the time its top-level window is mapped and the time its
first frame reaches the window (firstframe.py). The client starts on its
host page with no host, with a settings, cache and data folder of the run's
own; the first round of each program fills the QML disk cache and is
reported apart ("first start"), the medians of the others as "warm".

    bench/gui/startup_time.py [--build build] [--client PATH] [--rounds 7] [--software] [--before PATH]

--before starts another build of the client (say, main's) in the same rounds,
for a change's figures side by side with the program before it; the two take
turns at starting first after the anchor.

--software renders with Qt Quick's software renderer; by default both use
OpenGL (Mesa's llvmpipe on a machine without a GPU). The client runs with
CORVANTIS_LOCAL_ONLY=1: no traffic leaves the machine.

Run as root, the script starts every program as an unprivileged user (--user,
"nobody" by default; --user root keeps root), the way a desktop starts them:
some libraries behave differently for root (libX11 keeps no compose-table
cache for it, for one).
"""

import os
import pwd
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from firstframe import FirstFrameWatch
from guibench import (HOST_PAGE_SETTINGS, benchmark_arguments, client_environment, client_program, start_xvfb,
                      stop, write_settings)

# How long one start may take; reached only when something is wrong.
START_LIMIT_S = 60


def one_start(command, env, watch, log_path):
    watch.forget()
    with open(log_path, "a") as log:
        started = time.monotonic()
        program = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    try:
        mapped, painted = watch.wait(started + START_LIMIT_S, lambda: program.poll() is not None)
    finally:
        stop(program)
    if painted is None:
        sys.exit(f"{command[-1]}: no painted window (exit {program.returncode}, log {log_path})")
    return mapped - started, painted - started


def main():
    parser = benchmark_arguments(__doc__)
    parser.add_argument("--anchor", help="the bare window (default: BUILD/bench/gui/gui_static_window)")
    parser.add_argument("--rounds", type=int, default=7, help="starts of each program, the first one cold")
    parser.add_argument("--software", action="store_true", help="Qt Quick's software renderer for both")
    parser.add_argument("--before", help="another build of the client, started in the same rounds")
    parser.add_argument("--user", help="the user the programs run as (default: yourself, or nobody for root)")
    args = parser.parse_args()
    if args.rounds < 2:
        parser.error("--rounds must be at least 2: the first start of each program is reported apart")
    client = client_program(args)
    anchor = args.anchor or os.path.join(args.build, "bench", "gui", "gui_static_window")
    programs = {"anchor": anchor, "client": client}
    if args.before:
        programs["before"] = args.before
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"not built: {path}")

    user = args.user or ("nobody" if os.geteuid() == 0 else None)
    account = pwd.getpwnam(user) if user else None
    if account is not None and account.pw_uid == os.geteuid():
        account = None
    prefix = ["setpriv", f"--reuid={account.pw_uid}", f"--regid={account.pw_gid}", "--clear-groups"] if account else []

    work = tempfile.mkdtemp(prefix="startup-time-")
    homes = {name: os.path.join(work, name) for name in programs}
    for name in programs:
        os.makedirs(homes[name], exist_ok=True)
        if name != "anchor":
            write_settings(homes[name], {"General": HOST_PAGE_SETTINGS})
    if account is not None:
        os.chmod(work, 0o755)
        for name in programs:
            client_environment(homes[name], ":0")  # makes the runtime folder
            for folder, _, files in os.walk(homes[name]):
                for entry in [folder] + [os.path.join(folder, f) for f in files]:
                    os.chown(entry, account.pw_uid, account.pw_gid)
    xvfb, display = start_xvfb()
    times = {name: [] for name in programs}
    try:
        watch = FirstFrameWatch(display)
        for round_index in range(args.rounds):
            # The client and the build before it swap places every round: the
            # one started right after the anchor starts slower (by 30 to 40 ms
            # under load), as much as a change or more.
            order = list(programs.items())
            if round_index % 2 == 1:
                order = order[:1] + order[1:][::-1]
            for name, path in order:
                command = prefix + [path]
                env = client_environment(homes[name], display)
                if args.software:
                    env["QT_QUICK_BACKEND"] = "software"
                times[name].append(one_start(command, env, watch, os.path.join(homes[name], "log.txt")))
        watch.close()
    finally:
        stop(xvfb)
    shutil.rmtree(work, ignore_errors=True)

    print(f"Start-up to the first window, {'software' if args.software else 'OpenGL'} Qt Quick on Xvfb, "
          f"{args.rounds - 1} warm starts each (medians), seconds, as {user or pwd.getpwuid(os.geteuid()).pw_name}")
    print()
    before_head = " before | before ratio |" if args.before else ""
    print("| start | step | client | anchor | ratio |" + before_head)
    print("|---|---|---|---|---|" + ("---|---|" if args.before else ""))
    for label, pick in (("first start", lambda runs: runs[:1]), ("warm", lambda runs: runs[1:])):
        for step, index in (("mapped", 0), ("first frame", 1)):
            seconds = {name: statistics.median(run[index] for run in pick(runs)) for name, runs in times.items()}
            row = (f"| {label} | {step} | {seconds['client']:.3f} | {seconds['anchor']:.3f} | "
                   f"{seconds['client'] / seconds['anchor']:.2f} |")
            if args.before:
                row += f" {seconds['before']:.3f} | {seconds['before'] / seconds['anchor']:.2f} |"
            print(row)


if __name__ == "__main__":
    main()
