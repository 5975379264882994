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
    def __init__(self, root, extra=None):
        """`extra` adds entries to the archive: it is called with the open
        archive after the new version's entries are in."""
        self.root = root
        self.install = root / "install"
        self.workspace = self.install / WORKSPACE
        write_tree(self.install, KEPT)
        write_tree(self.install, OLD)
        self.workspace.mkdir()
        self.zip_path = self.workspace / "CorvantisPortableUpdate.zip"
        with zipfile.ZipFile(self.zip_path, "w") as archive:
            self._add(archive, "", NEW)
            if extra is not None:
                extra(archive)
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

    def run(self, at="", mode="count", exe=None, launcher=()):
        env = dict(os.environ)
        env["PATH"] = f"{self.shims}:{env['PATH']}"
        env["UPDATE_SHIM_STATE"] = str(self.state)
        env["UPDATE_SHIM_AT"] = at
        env["UPDATE_SHIM_MODE"] = mode
        (self.state / "count").unlink(missing_ok=True)
        process = subprocess.run(
            [*launcher, "/bin/sh", str(self.workspace / "install-portable-update.sh"),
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


# Runs the rest of the command line with the installation folder on a tmpfs
# of the given size, in a mount namespace of its own; what the run leaves on
# the tmpfs is copied back into the folder afterwards.
ON_SMALL_VOLUME = """
set -e
install=$1 size=$2
shift 2
cp -a "$install" "$install.before"
mount -t tmpfs -o "size=$size" tmpfs "$install"
cp -a "$install.before/." "$install/"
status=0
"$@" || status=$?
mkdir "$install.after"
cp -a "$install/." "$install.after/"
umount "$install"
find "$install" -mindepth 1 -delete
cp -a "$install.after/." "$install/"
rm -rf "$install.before" "$install.after"
exit "$status"
"""


def small_volume(inst, size):
    if subprocess.run(["unshare", "--mount", "true"], capture_output=True).returncode != 0:
        pytest.skip("this machine makes no mount namespaces")
    return ["unshare", "--mount", "--propagation", "private", "sh", "-c", ON_SMALL_VOLUME, "small-volume",
            str(inst.install), size]


# An archive comment that mimics listing lines (unzip -l prints comments;
# zipinfo does not) must not lend the entry a larger size.
FORGED_LISTING = (b"-rw-r--r--  3.0 unx 999999999 bx defN 26-Jan-01 00:00 data/zeros.bin\n"
                  b" 999999999  2026-01-01 00:00   data/zeros.bin\n")


@pytest.mark.parametrize("comment", [b"", FORGED_LISTING], ids=["plain", "forged-listing-in-comment"])
def test_an_entry_larger_than_declared_stops_there_and_is_logged(tmp_path, comment):
    """The free-space check trusts the sizes the archive declares: an entry
    declaring 100 bytes that inflates to 100 MiB of zeros (about 100 KiB
    packed) on a volume with room for the declared sizes only must stop at
    its declared size, leave the old installation and say why in the log."""
    def lying_entry(archive):
        archive.comment = comment
        info = zipfile.ZipInfo("data/zeros.bin")
        info.compress_type = zipfile.ZIP_DEFLATED
        archive.writestr(info, bytes(100 << 20))

    inst = Installation(tmp_path, extra=lying_entry)
    # The entry's declared size cut to 100, in its local header and in the
    # central directory (where it is the last entry).
    data = bytearray(inst.zip_path.read_bytes())
    with zipfile.ZipFile(inst.zip_path) as archive:
        entry = archive.infolist()[-1]
    assert entry.file_size == 100 << 20
    data[entry.header_offset + 22:entry.header_offset + 26] = (100).to_bytes(4, "little")
    directory = data.rfind(b"PK\x01\x02")
    data[directory + 24:directory + 28] = (100).to_bytes(4, "little")
    inst.zip_path.write_bytes(bytes(data))
    listing = subprocess.run(["unzip", "-Z", "-s", str(inst.zip_path)], capture_output=True, text=True).stdout
    assert "      100 " in listing and "data/zeros.bin" in listing, listing

    # Room for the archive, the declared sizes and the script's 64 MiB
    # margin, but not for the 100 MiB the entry really holds.
    assert inst.run(launcher=small_volume(inst, "80m")) != 0
    assert "Portable update failed: Unable to unpack the update package: an entry unpacks to more than " \
           "the 100 bytes the package declares for it." in inst.error_log()
    assert_old_installation_whole(inst)
    assert not inst.workspace.exists()


@pytest.mark.parametrize("host", [0, 2, 3, 5, 16, 30])
def test_a_link_is_refused_whichever_host_made_it(tmp_path, host):
    def link(archive):
        info = zipfile.ZipInfo("logs")
        info.create_system = host
        info.external_attr = (0o120644) << 16
        archive.writestr(info, "/outside")

    inst = Installation(tmp_path, extra=link)
    assert inst.run() != 0
    assert "Portable update failed: The update package holds a symbolic link." in inst.error_log()
    assert_old_installation_whole(inst)
    assert not inst.workspace.exists()
