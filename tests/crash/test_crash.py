"""The crash diagnostics of a real crashing process: the three lines, the dump
that gdb opens with the binary, and the pruning of old dumps."""
import os
import re
import signal
import subprocess

import pytest

HELPER = os.environ["CRASH_HELPER"]


def run_helper(mode, dump_dir, log_file=None):
    args = [HELPER, mode, str(dump_dir)] + ([str(log_file)] if log_file else [])
    # No core file of the kernel's own: the dump is ours.
    return subprocess.run(args, capture_output=True, text=True, timeout=60,
                          preexec_fn=lambda: __import__("resource").setrlimit(
                              __import__("resource").RLIMIT_CORE, (0, 0)))


def dumps_in(folder):
    return sorted(p for p in os.listdir(folder) if re.fullmatch(r"Corvantis-\d+\.dmp", p))


def crash_lines(text):
    return [line for line in text.splitlines() if line.startswith("[crash]")]


def backtrace(dump):
    result = subprocess.run(
        ["gdb", "-nx", "-batch", "-ex", "set debuginfod enabled off", "-ex", "bt", HELPER, str(dump)],
        capture_output=True, text=True, timeout=120)
    return result.stdout + result.stderr


CASES = [
    # mode, signal, name, operation, memory address, function in the backtrace
    ("write", signal.SIGSEGV, "SIGSEGV", "write", "0x10", "corvantisTestWriteFault"),
    ("read", signal.SIGSEGV, "SIGSEGV", "read", "0x0", "corvantisTestReadFault"),
    ("divide", signal.SIGFPE, "SIGFPE", "not-applicable", "0x0", "corvantisTestDivide"),
    ("trap", signal.SIGILL, "SIGILL", "not-applicable", "0x0", "main"),
    ("abort", signal.SIGABRT, "SIGABRT", "not-applicable", "0x0", "abort"),
]


@pytest.mark.parametrize("mode,signum,name,operation,memory,function", CASES)
def test_crash_leaves_lines_in_log_and_a_dump_gdb_reads(tmp_path, mode, signum, name, operation, memory, function):
    log = tmp_path / "Corvantis-1.log"
    log.write_text("earlier log line\n")
    result = run_helper(mode, tmp_path / "dumps", log)
    assert result.returncode == -signum, result.stderr

    text = log.read_text()
    assert text.startswith("earlier log line\n")
    lines = crash_lines(text)
    assert len(lines) == 3, text
    assert re.fullmatch(
        r"\[crash\] Unhandled exception: code=0x%08X \(%s\), address=0x[0-9a-f]+, thread=\d+, "
        r"operation=%s, memory_address=%s, build=test-build-1" % (int(signum), name, operation, memory),
        lines[0]), lines[0]
    dumps = dumps_in(tmp_path / "dumps")
    assert len(dumps) == 1
    assert lines[1] == "[crash] Minidump written to: %s" % (tmp_path / "dumps" / dumps[0])
    assert re.fullmatch(r"\[crash\] Fault module: module=\S+, module_offset=0x[0-9A-F]+", lines[2]), lines[2]
    if mode in ("write", "read", "divide", "trap"):
        assert "module=crash_helper," in lines[2]
    assert crash_lines(result.stderr) == []

    bt = backtrace(tmp_path / "dumps" / dumps[0])
    assert re.search(r"#\d+ .*\b%s\b" % function, bt), bt
    assert re.search(r"#\d+ .*\bmain\b", bt), bt


def test_fault_module_offset_points_at_the_crashing_function(tmp_path):
    log = tmp_path / "log"
    run_helper("write", tmp_path / "dumps", log)
    offset = int(re.search(r"module_offset=0x([0-9A-F]+)", log.read_text()).group(1), 16)
    where = subprocess.run(["addr2line", "-f", "-e", HELPER, hex(offset)], capture_output=True, text=True).stdout
    assert where.splitlines()[0] == "corvantisTestWriteFault"


def test_call_through_null_reports_unknown_module(tmp_path):
    log = tmp_path / "log"
    result = run_helper("null-call", tmp_path / "dumps", log)
    assert result.returncode == -signal.SIGSEGV
    lines = crash_lines(log.read_text())
    assert "address=0x0," in lines[0]
    assert "operation=execute" in lines[0]
    assert lines[2] == "[crash] Fault module: module=unknown, module_offset=0x0"


def test_without_log_file_lines_go_to_standard_error(tmp_path):
    result = run_helper("write", tmp_path / "dumps")
    assert result.returncode == -signal.SIGSEGV
    lines = crash_lines(result.stderr)
    assert len(lines) == 3
    assert lines[1].startswith("[crash] Minidump written to: ")


def test_stack_overflow_is_reported_from_the_reserved_stack(tmp_path):
    log = tmp_path / "log"
    result = run_helper("stack-overflow", tmp_path / "dumps", log)
    assert result.returncode == -signal.SIGSEGV
    lines = crash_lines(log.read_text())
    assert len(lines) == 3
    assert "(SIGSEGV)" in lines[0]
    assert "module=crash_helper," in lines[2]


def test_two_crashing_threads_give_one_report(tmp_path):
    log = tmp_path / "log"
    result = run_helper("two-threads", tmp_path / "dumps", log)
    assert result.returncode == -signal.SIGSEGV
    lines = crash_lines(log.read_text())
    assert len(lines) == 3, lines
    assert len(dumps_in(tmp_path / "dumps")) == 1


def test_unwritable_dump_folder_reports_the_open_failure(tmp_path):
    dumps = tmp_path / "dumps"
    dumps.mkdir()
    dumps.chmod(0o500)
    try:
        if os.access(dumps, os.W_OK):
            pytest.skip("running with rights that ignore folder permissions")
        log = tmp_path / "log"
        run_helper("write", dumps, log)
        lines = crash_lines(log.read_text())
        assert re.fullmatch(r"\[crash\] Failed to open minidump file: path=%s/Corvantis-\d+\.dmp, error=13"
                            % re.escape(str(dumps)), lines[1]), lines[1]
        assert lines[2].startswith("[crash] Fault module: module=crash_helper")
    finally:
        dumps.chmod(0o700)


def test_start_prunes_dumps_to_the_two_newest(tmp_path):
    dumps = tmp_path / "dumps"
    dumps.mkdir()
    for i in range(7):
        path = dumps / ("Corvantis-%d.dmp" % (1000 + i))
        path.write_bytes(b"old")
        os.utime(path, (1000 + i, 1000 + i))
    (dumps / "unrelated.dmp").write_bytes(b"keep")

    assert run_helper("none", dumps).returncode == 0
    assert dumps_in(dumps) == ["Corvantis-1005.dmp", "Corvantis-1006.dmp"]
    assert (dumps / "unrelated.dmp").exists()

    run_helper("write", dumps, tmp_path / "log")
    assert len(dumps_in(dumps)) == 3
    newest = [d for d in dumps_in(dumps) if d not in ("Corvantis-1005.dmp", "Corvantis-1006.dmp")]

    assert run_helper("none", dumps).returncode == 0
    assert dumps_in(dumps) == sorted(["Corvantis-1006.dmp"] + newest)
