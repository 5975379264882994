"""The source checks of the C core fail on what they guard against: each
case copies a tiny source folder with one seeded violation (or none) into a
temporary folder and runs the check as CTest runs it."""
import os
import shutil
import subprocess
import sys

import pytest

SOURCE_DIR = os.environ["CORVANTIS_SOURCE_DIR"]
INCLUDE_CYCLES = os.path.join(SOURCE_DIR, "scripts", "include_cycles.py")
CLANG_FORMAT = os.environ.get("CORVANTIS_CLANG_FORMAT", "clang-format")

CLEAN = {
    "video.h": '#include "queue.h"\nint videoStart(void);\nextern "C" {\n}\n',
    "video.c": '#include "video.h"\n/* extern int mentionedInAComment; */\n'
    'const char* text = "extern int inAString;";\nint videoStart(void) { return queueSize(); }\n',
    "queue.h": "extern int queueSize(void);\nextern const char* queueName(int index);\n",
    "queue.c": '#include "queue.h"\nstatic int size;\nint queueSize(void) { return size; }\n',
}


def with_files(base, changes):
    files = dict(base)
    files.update(changes)
    return files


INCLUDE_CASES = [
    ("clean", {}, 0, None),
    ("cycle", {"queue.c": '#include "queue.h"\n#include "video.h"\n'}, 1, "cycle: queue video"),
    ("externVariable", {"queue.h": "extern int queueSize;\n"}, 1, "extern data: queue.h:1: extern int queueSize;"),
    ("externArray", {"video.h": "extern unsigned char frames[4][16];\n"}, 1, "extern data: video.h:1:"),
    ("externFunctionPointer", {"queue.h": "extern unsigned long (*queueClock)(void);\n"}, 1, "extern data: queue.h:1:"),
    ("externInSource", {"video.c": "int videoStart(void)\n{\n    extern int hidden;\n    return hidden;\n}\n"}, 1,
     "extern data: video.c:3:"),
    ("externSpreadOverLines", {"queue.h": "extern const struct record\n    defaultRecord;\n"}, 1, "extern data: queue.h:1:"),
    ("allowedHeader", {"reedsolomon_kernels.h": "extern const unsigned char gfExp[510];\n"}, 0, None),
]


@pytest.mark.parametrize("name,changes,status,expected", INCLUDE_CASES, ids=[c[0] for c in INCLUDE_CASES])
def test_include_cycles_and_extern_data(tmp_path, name, changes, status, expected):
    for file, text in with_files(CLEAN, changes).items():
        (tmp_path / file).write_text(text)
    result = subprocess.run([sys.executable, INCLUDE_CYCLES, str(tmp_path)], capture_output=True, text=True)
    assert result.returncode == status, result.stdout + result.stderr
    if expected is not None:
        assert expected in result.stdout, result.stdout


FORMAT_CASES = [
    ("formatted", "int answer(int value)\n{\n    return value * 2;\n}\n", 0),
    ("badlyIndented", "int answer(int value)\n{\n  return value * 2;\n}\n", 1),
    ("braceOnSameLine", "int answer(int value) {\n    return value * 2;\n}\n", 1),
]


@pytest.mark.parametrize("name,text,failing", FORMAT_CASES, ids=[c[0] for c in FORMAT_CASES])
def test_clang_format_check(tmp_path, name, text, failing):
    if shutil.which(CLANG_FORMAT) is None:
        pytest.fail(f"{CLANG_FORMAT} is not installed")
    shutil.copy(os.path.join(SOURCE_DIR, ".clang-format"), tmp_path / ".clang-format")
    source = tmp_path / "sample.c"
    source.write_text(text)
    result = subprocess.run([CLANG_FORMAT, "--dry-run", "--Werror", str(source)], capture_output=True, text=True)
    assert (result.returncode != 0) == bool(failing), result.stderr
