"""The Linux update script, run for real with /bin/sh on a fake portable
installation. Faults are injected from outside only: stand-ins for mv and cp
first on PATH that fail, or kill the script, at their Nth call. After every
run each old entry exists exactly once (in the installation folder or in the
backup) until the update has been committed, and the kept entries never
change."""

import os
import shutil
import signal
import subprocess
import time
import zipfile
from pathlib import Path

import pytest

SCRIPT = Path(os.environ["UPDATE_SCRIPT"])
WORKSPACE = "CorvantisPortableUpdate-99-1"
KEPT = {
    "Corvantis Game Streaming Project": {"Corvantis.ini": b"[General]\nkept=1\n"},
    "Corvantis-1.log": b"the log of an earlier run\n",
}
OLD = {
    "corvantis": b"#!/bin/sh\necho old > \"$PWD/started-old.txt\"\n",
    "portable.dat": b"",
    "lib": {"libold.so.1": b"old library"},
    ".hidden": b"a hidden file of the old version",
    # A workspace an interrupted earlier update left: not kept.
    "CorvantisPortableUpdate-1-2": {"CorvantisPortableUpdate.zip": b"stale"},
}
NEW = {
    "corvantis": b"#!/bin/sh\necho new > \"$PWD/started.txt\"\n",
    # Unlike the old one, so that each copy can be told apart.
    "portable.dat": b"\n",
    "lib": {"libnew.so.2": b"new library"},
    "data": {"readme.txt": b"new data"},
}

SHIM = """#!/bin/sh
# Counts the calls of mv and cp together; at the listed calls it fails,
# or kills the script (its parent) before or after doing the real work.
state=$UPDATE_SHIM_STATE
n=$(( $(cat "$state/count" 2>/dev/null || echo 0) + 1 ))
echo "$n" > "$state/count"
echo "$n {tool} $*" >> "$state/calls"
case ",$UPDATE_SHIM_AT," in
*,"$n",*)
    case "$UPDATE_SHIM_MODE" in
    fail) exit 1 ;;
    kill-before) kill -9 "$PPID"; exit 1 ;;
    kill-after) {real} "$@"; kill -9 "$PPID"; exit 0 ;;
    esac
    ;;
esac
exec {real} "$@"
"""


def write_tree(folder, tree):
    folder.mkdir(parents=True, exist_ok=True)
    for name, content in tree.items():
        if isinstance(content, dict):
            write_tree(folder / name, content)
        else:
            (folder / name).write_bytes(content)
            if name == "corvantis":
                (folder / name).chmod(0o755)


def fingerprint(path):
    """The content of a file, or of a folder as a sorted tuple."""
    if path.is_symlink() or path.is_file():
        return path.read_bytes()
    return tuple(sorted((p.name, fingerprint(p)) for p in path.iterdir()))


def tree_fingerprint(content):
    if isinstance(content, dict):
        return tuple(sorted((name, tree_fingerprint(c)) for name, c in content.items()))
    return content


def make_shims(folder, state):
    folder.mkdir()
    state.mkdir()
    for tool in ("mv", "cp"):
        real = shutil.which(tool, path="/usr/bin:/bin")
        shim = folder / tool
        shim.write_text(SHIM.format(tool=tool, real=real))
        shim.chmod(0o755)


class Installation:
    def __init__(self, root):
        self.root = root
        self.install = root / "install"
        self.workspace = self.install / WORKSPACE
        write_tree(self.install, KEPT)
        write_tree(self.install, OLD)
        self.workspace.mkdir()
        self.zip_path = self.workspace / "CorvantisPortableUpdate.zip"
        with zipfile.ZipFile(self.zip_path, "w") as archive:
            self._add(archive, "", NEW)
        shutil.copy(SCRIPT, self.workspace / "install-portable-update.sh")
        self.shims = root / "shims"
        self.state = root / "shim-state"
        make_shims(self.shims, self.state)

    def _add(self, archive, prefix, tree):
        for name, content in tree.items():
            if isinstance(content, dict):
                self._add(archive, prefix + name + "/", content)
            else:
                info = zipfile.ZipInfo(prefix + name)
                info.external_attr = (0o100755 if name == "corvantis" else 0o100644) << 16
                archive.writestr(info, content)

    def run(self, at="", mode="count", exe=None):
        env = dict(os.environ)
        env["PATH"] = f"{self.shims}:{env['PATH']}"
        env["UPDATE_SHIM_STATE"] = str(self.state)
        env["UPDATE_SHIM_AT"] = at
        env["UPDATE_SHIM_MODE"] = mode
        (self.state / "count").unlink(missing_ok=True)
        process = subprocess.run(
            ["/bin/sh", str(self.workspace / "install-portable-update.sh"),
             "-WorkspaceDir", str(self.workspace), "-InstallDir", str(self.install),
             "-ZipPath", str(self.zip_path), "-ExePath", str(exe or self.install / "corvantis")],
            env=env, cwd=self.install, timeout=120, capture_output=True)
        return process.returncode

    def calls(self):
        return (self.state / "calls").read_text().splitlines()

    def error_log(self):
        log = self.install / "Corvantis-update-error.log"
        return log.read_text() if log.exists() else ""


def wait_for(condition, timeout=30):
    deadline = time.monotonic() + timeout
    while not condition():
        assert time.monotonic() < deadline, "condition not met in time"
        time.sleep(0.05)


def assert_kept(inst):
    assert fingerprint(inst.install / "Corvantis Game Streaming Project") == \
        tree_fingerprint(KEPT["Corvantis Game Streaming Project"])
    assert (inst.install / "Corvantis-1.log").read_bytes() == KEPT["Corvantis-1.log"]


def assert_nothing_lost(inst):
    """Every old entry once, in the folder or in the backup, unless the new
    version was committed: then it is whole."""
    assert_kept(inst)
    journal = inst.workspace / "journal"
    committed = journal.exists() and "committed" in journal.read_text().splitlines()
    if committed:
        for name, content in NEW.items():
            assert fingerprint(inst.install / name) == tree_fingerprint(content), name
        return
    backup = inst.workspace / "backup"
    for name, content in OLD.items():
        expected = tree_fingerprint(content)
        places = [p for p in (inst.install / name, backup / name)
                  if (p.exists() or p.is_symlink()) and fingerprint(p) == expected]
        assert len(places) == 1, f"{name}: {places}"


def assert_old_installation_whole(inst):
    assert sorted(os.listdir(inst.install)) == sorted(
        list(OLD) + list(KEPT) + ["Corvantis-update-error.log"])
    for name, content in OLD.items():
        assert fingerprint(inst.install / name) == tree_fingerprint(content), name
    assert_kept(inst)


def test_success_replaces_everything_but_the_kept_entries(tmp_path):
    inst = Installation(tmp_path)
    assert inst.run() == 0, inst.error_log()
    wait_for(lambda: (inst.install / "started.txt").exists())
    assert (inst.install / "started.txt").read_text() == "new\n"
    assert sorted(os.listdir(inst.install)) == sorted(list(NEW) + list(KEPT) + ["started.txt"])
    for name, content in NEW.items():
        assert fingerprint(inst.install / name) == tree_fingerprint(content), name
    assert_kept(inst)
    assert not inst.workspace.exists()


def test_every_failing_move_or_copy_rolls_back(tmp_path):
    probe = Installation(tmp_path / "count")
    assert probe.run() == 0
    calls = len(probe.calls())
    assert calls >= 8
    for n in range(1, calls + 1):
        inst = Installation(tmp_path / f"fail-{n}")
        assert inst.run(at=str(n), mode="fail") != 0
        assert_nothing_lost(inst)
        assert_old_installation_whole(inst)
        assert "Portable update failed: Unable to" in inst.error_log(), n
        assert not inst.workspace.exists(), n
        assert not (inst.install / "started.txt").exists()


def test_unfinished_roll_back_keeps_the_backup_and_says_where(tmp_path):
    probe = Installation(tmp_path / "count")
    probe.run()
    first_copy = next(int(line.split()[0]) for line in probe.calls() if line.split()[1] == "cp")
    inst = Installation(tmp_path / "run")
    # The first copy fails, then the first move back of the roll-back.
    assert inst.run(at=f"{first_copy},{first_copy + 1}", mode="fail") != 0
    assert_nothing_lost(inst)
    log = inst.error_log()
    assert "Unable to copy" in log
    assert f"the previous installation's entries are in {inst.workspace / 'backup'}" in log
    assert any((inst.workspace / "backup").iterdir())


@pytest.mark.parametrize("mode", ["kill-before", "kill-after"])
def test_killed_script_loses_nothing(tmp_path, mode):
    probe = Installation(tmp_path / "count")
    probe.run()
    calls = len(probe.calls())
    for n in range(1, calls + 1):
        inst = Installation(tmp_path / f"{mode}-{n}")
        assert inst.run(at=str(n), mode=mode) == -signal.SIGKILL
        assert_nothing_lost(inst)


def test_waits_while_the_program_runs(tmp_path):
    inst = Installation(tmp_path)
    program = inst.install / "corvantis-running"
    shutil.copy("/bin/sleep", program)
    running = subprocess.Popen([str(program), "60"])
    try:
        env = dict(os.environ, UPDATE_SHIM_STATE=str(inst.state), UPDATE_SHIM_MODE="count",
                   UPDATE_SHIM_AT="", PATH=f"{inst.shims}:{os.environ['PATH']}")
        script = subprocess.Popen(
            ["/bin/sh", str(inst.workspace / "install-portable-update.sh"),
             "-WorkspaceDir", str(inst.workspace), "-InstallDir", str(inst.install),
             "-ZipPath", str(inst.zip_path), "-ExePath", str(program)], env=env)
        # While the program runs the script only waits: nothing moved yet.
        wait_for(lambda: "sleep" in _child_names(script.pid), timeout=60)
        assert not (inst.state / "calls").exists()
        assert_old_installation_whole_but_log(inst)
        running.kill()
        running.wait()
        assert script.wait(timeout=120) == 0
        assert fingerprint(inst.install / "lib") == tree_fingerprint(NEW["lib"])
    finally:
        running.kill()


def _child_names(pid):
    """Command names of the process's children (the script's pause between
    two looks at the running programs is its only "sleep")."""
    names = set()
    for task in Path(f"/proc/{pid}/task").glob("*/children"):
        for child in task.read_text().split():
            try:
                names.add(Path(f"/proc/{child}/comm").read_text().strip())
            except OSError:
                pass
    return names


def assert_old_installation_whole_but_log(inst):
    for name, content in OLD.items():
        assert fingerprint(inst.install / name) == tree_fingerprint(content), name
    assert_kept(inst)
