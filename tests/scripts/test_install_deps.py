"""scripts/install-deps.sh with stand-ins for dpkg-query and apt-get: one
question to dpkg for every package, and only the missing ones installed."""

import os
import re
import subprocess

import pytest

SCRIPT = os.path.join(os.environ["CORVANTIS_SOURCE_DIR"], "scripts", "install-deps.sh")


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
