"""Starting the Windows test programs under wine, with the prefix and server
that the wine_prefix fixture set up for this run."""
import os
import subprocess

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
    return subprocess.run(command(name, *args), capture_output=True, text=True, timeout=timeout, cwd=cwd)


def start(name, *args):
    return subprocess.Popen(command(name, *args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True, bufsize=1)


def unix_path_to_windows(path):
    """Wine's Z: drive is the Unix root."""
    return "Z:" + str(path).replace("/", "\\")
