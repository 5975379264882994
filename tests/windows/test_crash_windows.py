"""The crash report on Windows (under wine): a crashing program writes its
three crash lines and a minidump holding the exception record, and the dump
folder is pruned to the two newest dumps."""
import os
import re
import struct
import subprocess
import time

import winerun

ACCESS_VIOLATION = 0xC0000005
EXCEPTION_STREAM = 6


def run_client(mode, dumps, log=None):
    args = [mode, winerun.unix_path_to_windows(dumps)] + ([winerun.unix_path_to_windows(log)] if log else [])
    return winerun.run("crash_client", *args)


def dumps_in(folder):
    return sorted(p for p in os.listdir(folder) if re.fullmatch(r"Corvantis-\d+\.dmp", p))


def crash_lines(text):
    return [line for line in text.splitlines() if line.startswith("[crash]")]


def exception_record(dump):
    """Code, address and parameters of the minidump's exception stream."""
    data = dump.read_bytes()
    signature, _version, streams, directory = struct.unpack_from("<4sIII", data, 0)
    assert signature == b"MDMP"
    for i in range(streams):
        kind, _size, rva = struct.unpack_from("<III", data, directory + 12 * i)
        if kind == EXCEPTION_STREAM:
            # thread id, alignment, then the exception record
            code, _flags, _nested, address, count = struct.unpack_from("<IIQQI", data, rva + 8)
            parameters = struct.unpack_from("<%dQ" % count, data, rva + 8 + 32)
            return code, address, parameters
    raise AssertionError("no exception stream")


def test_access_violation_leaves_three_lines_and_a_minidump(tmp_path):
    log = tmp_path / "Corvantis-1.log"
    log.write_bytes(b"earlier log line\r\n")
    result = run_client("write", tmp_path / "dumps", log)
    assert result.returncode == ACCESS_VIOLATION & 0xFF, result.stdout + result.stderr

    text = log.read_bytes().decode()
    assert text.startswith("earlier log line\r\n")
    lines = crash_lines(text)
    assert len(lines) == 3, text
    assert text.endswith("\r\n") and text.count("\r\n") == 4
    match = re.fullmatch(
        r"\[crash\] Unhandled exception: code=0xC0000005 \(EXCEPTION_ACCESS_VIOLATION\), address=0x([0-9a-f]+), "
        r"thread=\d+, operation=write, memory_address=0x10, build=test-build-1", lines[0])
    assert match, lines[0]
    dumps = dumps_in(tmp_path / "dumps")
    assert len(dumps) == 1
    assert lines[1] == "[crash] Minidump written to: %s" % winerun.unix_path_to_windows(tmp_path / "dumps" / dumps[0])
    assert re.fullmatch(r"\[crash\] Fault module: module=crash_client\.exe, module_offset=0x[0-9A-F]+", lines[2])

    code, address, parameters = exception_record(tmp_path / "dumps" / dumps[0])
    assert code == ACCESS_VIOLATION
    assert address == int(match.group(1), 16)
    assert parameters[:2] == (1, 0x10)  # a write to 0x10


def test_divide_by_zero_goes_to_standard_error_without_log(tmp_path):
    result = run_client("divide", tmp_path / "dumps")
    lines = crash_lines(result.stderr)
    assert len(lines) == 3, result.stderr
    assert "code=0xC0000094 (EXCEPTION_INT_DIVIDE_BY_ZERO)" in lines[0]
    assert "operation=not-applicable, memory_address=0x0" in lines[0]


def test_two_crashes_at_once_keep_both_dumps_and_start_prunes_to_two(tmp_path):
    dumps = tmp_path / "dumps"
    dumps.mkdir()
    # Both crash within the same second or two: neither dump replaces the other.
    clients = [subprocess.Popen(winerun.command("crash_client", "write", winerun.unix_path_to_windows(dumps)),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) for _ in range(2)]
    for client in clients:
        client.wait(timeout=120)
    assert len(dumps_in(dumps)) == 2

    for i in range(3):
        path = dumps / ("Corvantis-%d.dmp" % (1000 + i))
        path.write_bytes(b"old")
        os.utime(path, (1000 + i, 1000 + i))
    (dumps / "unrelated.dmp").write_bytes(b"keep")
    newest = dumps_in(dumps)[-2:]
    now = time.time()
    for name in newest:
        os.utime(dumps / name, (now, now))

    assert run_client("none", dumps).returncode == 0
    assert dumps_in(dumps) == newest
    assert (dumps / "unrelated.dmp").exists()
