"""scripts/install-deps.sh with stand-ins for dpkg-query and apt-get: one
question to dpkg for every package, and only the missing ones installed; and
every program the build, the tests, the benchmarks and the scripts call comes
from a package the script installs."""

import os
import re
import shutil
import subprocess

import pytest

SOURCE_DIR = os.environ["CORVANTIS_SOURCE_DIR"]
SCRIPT = os.path.join(SOURCE_DIR, "scripts", "install-deps.sh")

# Each program a build, test, benchmark or script of the tree runs, and the
# package of the script's list that brings it (itself or as a dependency). A
# new program goes here and its package into the script's list.
PROGRAMS = {
    # the build
    "cmake": "cmake", "ctest": "cmake", "ninja": "ninja-build", "ccache": "ccache", "pkg-config": "pkg-config",
    "clang": "clang", "clang++": "clang", "ld.lld": "lld", "cc": "build-essential", "c++": "build-essential",
    "readelf": "build-essential", "addr2line": "build-essential", "llvm-symbolizer": "llvm",
    "qmltyperegistrar": "qt6-declarative-dev-tools", "qmllint": "qt6-declarative-dev-tools",
    "qmlcachegen": "qt6-declarative-dev-tools", "moc": "qt6-base-dev-tools", "rcc": "qt6-base-dev-tools",
    "lupdate": "qt6-l10n-tools", "lrelease": "qt6-l10n-tools",
    # the source checks (the C core's format)
    "clang-format": "clang-format",
    # cross builds: Windows under wine, the Arm kernels under qemu
    "x86_64-w64-mingw32-g++-posix": "g++-mingw-w64-x86-64-posix",
    "x86_64-w64-mingw32-gcc-posix": "gcc-mingw-w64-x86-64-posix",
    "wine": "wine", "wineserver": "wine", "aarch64-linux-gnu-gcc": "gcc-aarch64-linux-gnu", "qemu-aarch64": "qemu-user",
    # displays, windows and input
    "xvfb-run": "xvfb", "Xvfb": "xvfb", "xauth": "xauth", "openbox": "openbox", "xdotool": "xdotool",
    "xwininfo": "x11-utils", "xprop": "x11-utils", "xclip": "xclip", "fc-query": "fontconfig",
    "dbus-daemon": "dbus", "dbus-send": "dbus",
    # pictures, sound and streams
    "ffmpeg": "ffmpeg", "ffprobe": "ffmpeg", "ffplay": "ffmpeg", "identify": "imagemagick", "convert": "imagemagick",
    "pulseaudio": "pulseaudio", "pactl": "pulseaudio-utils",
    # networks, namespaces and their peers
    "ip": "iproute2", "ss": "iproute2", "nft": "nftables", "unshare": "util-linux", "nsenter": "util-linux",
    "setpriv": "util-linux", "tshark": "tshark", "text2pcap": "tshark", "openssl": "openssl", "socat": "socat",
    "avahi-daemon": "avahi-daemon", "avahi-publish": "avahi-utils", "usbip": "usbip", "usbipd": "usbip",
    "turnserver": "coturn",
    # everything else
    "python3": "python3", "gdb": "gdb", "unzip": "unzip", "ps": "procps", "git": "git",
}

# Programs of every Debian root, however small (its essential and required
# packages): nothing needs to install them.
BASE_PROGRAMS = {"sh", "bash", "true", "false", "sleep", "cat", "rm", "mkdir", "mktemp", "mkfifo", "touch",
                 "grep", "sed", "tee", "head", "tr", "basename", "dirname", "readlink", "kill", "mount",
                 "umount", "ldconfig", "env", "date", "hostname", "ls"}

# Where the tree names a program it runs: CMake's program searches and test
# and build commands, Python's process calls (a list's first word too),
# Qt's process starts and the tests' run helpers, and absolute program paths.
CALLS = {
    ".txt": [r"find_program\(\s*\w+\s+(?:NAMES\s+)?([\w.+-]+)", r"COMMAND\s+([^\s$\"()]+)"],
    ".cmake": [r"find_program\(\s*\w+\s+(?:NAMES\s+)?([\w.+-]+)", r"COMMAND\s+([^\s$\"()]+)"],
    ".py": [r"(?:subprocess\.(?:run|Popen|check_output|check_call|call)|shutil\.which)\(\s*\[?\s*[\"']([^\"'\s]+)[\"']",
            r"\b\w+\(\s*\[\s*[\"']([^\"'\s]+)[\"']\s*,"],
    ".cpp": [r"(?:QProcess::execute|\.start|startDetached|findExecutable|\b\w*Tool|\b\w*Program)\(\s*"
             r"(?:QStringLiteral\()?\"([^\"\s]+)\""],
}
CALLS[".h"] = CALLS[".cpp"]
ABSOLUTE_PROGRAM = r"[\"'](/(?:usr/)?s?bin/[\w.+-]+)[\"']"
AREAS = ("CMakeLists.txt", "cmake", "scripts", "tests", "tools", "fuzz", "bench", ".ci")


def packages():
    text = open(SCRIPT, encoding="utf-8").read()
    block = re.search(r"PACKAGES=\((.*?)\n\)", text, re.S).group(1)
    return [word for line in block.splitlines() for word in line.split("#")[0].split()]


@pytest.fixture
def tools(tmp_path):
    """dpkg-query answers 'ii' for every package except those in $NOT_INSTALLED
    (unknown to dpkg: no line at all); every call is logged."""
    log = tmp_path / "calls.log"
    bin_dir = tmp_path / "bin"
    bin_dir.mkdir()
    (bin_dir / "dpkg-query").write_text(
        "#!/bin/sh\n"
        f'printf "dpkg-query %s\\n" "$*" >> "{log}"\n'
        'shift 2\n'
        'for p in "$@"; do\n'
        '  case " $NOT_INSTALLED " in *" $p "*) ;; *) echo "$p ii";; esac\n'
        'done\n')
    for name in ("apt-get", "debconf-set-selections"):
        (bin_dir / name).write_text(f'#!/bin/sh\necho "{name} $*" >> "{log}"\n')
    for path in bin_dir.iterdir():
        path.chmod(0o755)
    env = dict(os.environ, PATH=f"{bin_dir}:{os.environ['PATH']}")
    return env, log


def run(env, log, not_installed=""):
    done = subprocess.run(["bash", SCRIPT], env=dict(env, NOT_INSTALLED=not_installed), capture_output=True,
                          text=True, timeout=30)
    assert done.returncode == 0, done.stderr
    return log.read_text().splitlines() if log.exists() else []


def test_everything_installed_asks_dpkg_once_and_installs_nothing(tools):
    calls = run(*tools)
    assert len(calls) == 1 and calls[0].startswith("dpkg-query -W")
    assert calls[0].split()[4:] == packages()


def test_only_the_missing_packages_are_installed(tools):
    calls = run(*tools, not_installed="nftables ffmpeg")
    assert sum(call.startswith("dpkg-query") for call in calls) == 1
    installs = [call for call in calls if call.startswith("apt-get install")]
    assert len(installs) == 1 and sorted(installs[0].split()[-2:]) == ["ffmpeg", "nftables"]


def called_programs(source_dir):
    """{program: files naming it} for the programs the tree's files run."""
    files = subprocess.run(["git", "-C", source_dir, "ls-files", *AREAS], capture_output=True, text=True,
                           check=True).stdout.split()
    found = {}
    for name in files:
        patterns = CALLS.get(os.path.splitext(name)[1], []) + [ABSOLUTE_PROGRAM]
        try:
            text = open(os.path.join(source_dir, name), encoding="utf-8").read()
        except (UnicodeDecodeError, OSError):
            continue
        for pattern in patterns:
            for match in re.finditer(pattern, text):
                program = os.path.basename(match.group(1))
                if re.fullmatch(r"[A-Za-z][\w.+-]*", program):
                    found.setdefault(program, set()).add(name)
    return found


SYSTEM_PATH = "/usr/bin:/usr/sbin:/bin:/sbin:/usr/lib/qt6/bin"


def unlisted_programs(listed_packages, found, search_path=SYSTEM_PATH):
    """The programs found that neither a listed package nor the base system
    brings. A name that is no program on this machine is one the build makes
    (or a word that only looks like a call); a program the tests run is
    installed where they run."""
    missing = {}
    for program, files in found.items():
        if program in BASE_PROGRAMS:
            continue
        if program in PROGRAMS:
            if PROGRAMS[program] not in listed_packages:
                missing[program] = f"its package {PROGRAMS[program]} is not in the list ({', '.join(sorted(files))})"
        elif shutil.which(program, path=search_path):
            missing[program] = f"no package known for it ({', '.join(sorted(files))})"
    return missing


def test_every_program_the_tree_calls_comes_from_a_listed_package():
    found = called_programs(SOURCE_DIR)
    # The scan sees the calls it must see.
    assert {"clang-format", "xdotool", "ffmpeg", "tshark", "ip"} <= set(found)
    assert unlisted_programs(set(packages()), found) == {}


def test_the_map_names_only_listed_packages():
    assert sorted({package for package in PROGRAMS.values()} - set(packages())) == []


@pytest.mark.parametrize("left_out, program", [("clang-format", "clang-format"), ("xdotool", "xdotool"),
                                               ("ffmpeg", "ffprobe"), ("iproute2", "ip")])
def test_a_package_left_out_of_the_list_is_named(left_out, program):
    listed = set(packages()) - {left_out}
    assert program in unlisted_programs(listed, called_programs(SOURCE_DIR))


def test_a_call_of_a_program_without_a_package_is_named(tmp_path):
    """A tree whose test runs a program this machine has (in a folder of the
    test's own) but no package of the list brings; and one the build makes."""
    tree = tmp_path / "tree"
    (tree / "tests").mkdir(parents=True)
    (tree / "tests" / "test_seeded.py").write_text('subprocess.run(["seeded-tool", "-l"])\n'
                                                   'run_client(["built_client", "--list"])\n')
    (tree / "tests" / "seeded_test.cpp").write_text('process.start(QStringLiteral("xdotool"), {});\n')
    subprocess.run(["git", "init", "-q", str(tree)], check=True)
    subprocess.run(["git", "-C", str(tree), "add", "."], check=True)
    bin_dir = tmp_path / "bin"
    bin_dir.mkdir()
    (bin_dir / "seeded-tool").write_text("#!/bin/sh\n")
    (bin_dir / "seeded-tool").chmod(0o755)
    found = called_programs(str(tree))
    assert set(found) == {"seeded-tool", "built_client", "xdotool"}
    assert set(unlisted_programs(set(packages()), found, f"{bin_dir}:{SYSTEM_PATH}")) == {"seeded-tool"}
