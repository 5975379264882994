"""Starting the Windows test programs under wine, with the prefix and server
that the wine_prefix fixture set up for this run."""
import os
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
        # cannot hide a failure of the program itself.
        print(f"wine ended {name} with status 1 before it wrote anything; starting it again", file=sys.stderr)
        result = subprocess.run(command(name, *args), capture_output=True, text=True, timeout=timeout, cwd=cwd)
    return result


def start(name, *args):
    return subprocess.Popen(command(name, *args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)


def unix_path_to_windows(path):
    """Wine's Z: drive is the Unix root."""
    return "Z:" + str(path).replace("/", "\\")
