"""Starting the Windows test programs under wine, with the prefix and server
that the wine_prefix fixture set up for this run."""
import os
import re
import subprocess
import sys

WINE_SH = os.environ["WINE_SH"]
PREFIX = os.environ["WINE_PREFIX_DIR"]
BIN = os.environ["WINDOWS_BIN"]


def program(name):
    return program_file(name + ".exe")


def program_file(file_name):
    return os.path.join(BIN, file_name)


def command(name, *args):
    return command_path(program(name), *args)


def command_path(path, *args):
    return [WINE_SH, PREFIX, "run", str(path)] + [str(a) for a in args]


def run_path(path, *args, timeout=120, cwd=None):
    """Runs a program copied elsewhere, by default from that folder."""
    return subprocess.run(command_path(path, *args), capture_output=True, text=True, timeout=timeout,
                          cwd=cwd or os.path.dirname(str(path)))


def run(name, *args, timeout=120, cwd=None):
    result = subprocess.run(command(name, *args), capture_output=True, text=True, timeout=timeout, cwd=cwd)
    if result.returncode == 1 and not result.stdout and not result.stderr:
        # Seen once on a loaded machine: the loader gave up before the
        # program ran, saying nothing (WINEDEBUG=-all hides its errors). Every
        # test program here writes something once it runs, so a second start
        # cannot hide a failure of the program itself. The restart is counted
        # and its first run kept (see pytest_terminal_summary).
        kept = _keep_first_run(name, args, result)
        print(f"wine ended {name} with status 1 before it wrote anything; starting it again "
              f"(first run: {kept})", file=sys.stderr)
        result = subprocess.run(command(name, *args), capture_output=True, text=True, timeout=timeout, cwd=cwd)
    return result


# The restarts of this pytest run: (test, program, file of the first run).
RESTARTS = []


def _keep_first_run(name, args, result):
    test = os.environ.get("PYTEST_CURRENT_TEST", "outside a test").split(" ")[0]
    folder = os.environ.get("WINE_FIRST_RUNS_DIR") or os.path.join(PREFIX, "first-runs")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "wine-restart.%s.%d.log" % (re.sub(r"[^\w.-]+", "_", test), len(RESTARTS) + 1))
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"test: {test}\ncommand: {command(name, *args)}\nstatus: {result.returncode}\n"
                f"standard output:\n{result.stdout}\nstandard error:\n{result.stderr}\n")
    RESTARTS.append((test, name, path))
    return path


def pytest_terminal_summary(terminalreporter):
    """Loaded with -p winerun: the count of restarts at the end of the run's
    output, and the CTest label "wine-restart" for ctest's label summary, so
    that a restart rate that rises is seen without opening a log."""
    if not RESTARTS:
        return
    terminalreporter.write_line(f"wine restarts: {len(RESTARTS)}")
    for test, name, path in RESTARTS:
        terminalreporter.write_line(f"  {test}: {name} restarted; first run in {path}")
    terminalreporter.write_line("<CTestLabel>wine-restart</CTestLabel>")


def start(name, *args):
    return subprocess.Popen(command(name, *args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)


def unix_path_to_windows(path):
    """Wine's Z: drive is the Unix root."""
    return "Z:" + str(path).replace("/", "\\")
