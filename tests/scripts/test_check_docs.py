"""The documents' check (scripts/check_docs.py): the tree's own documents
name nothing that is gone, and each kind of broken name, seeded into a small
tree of the test's own, is reported with its file and line."""
import os
import subprocess
import sys

import pytest

SOURCE = os.environ.get("CORVANTIS_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
CHECK = os.path.join(SOURCE, "scripts", "check_docs.py")


def run_check(root):
    return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True, timeout=60)


def test_the_trees_documents_name_only_what_exists():
    result = run_check(SOURCE)
    assert result.returncode == 0, result.stdout + result.stderr
    assert result.stdout == ""


def small_tree(tmp_path):
    (tmp_path / "app").mkdir()
    (tmp_path / "app" / "main.cpp").write_text("")
    (tmp_path / "scripts").mkdir()
    (tmp_path / "scripts" / "build.sh").write_text("")
    (tmp_path / "docs").mkdir()
    (tmp_path / "docs" / "other.md").write_text("# Other\n")
    (tmp_path / "CMakeLists.txt").write_text("add_executable(corvantis app/main.cpp)\n")
    return tmp_path


# Each case: a document's text and the fault the check must name, as
# "line: what" (None: the text names only what exists or holds a placeholder,
# and passes). The document starts with a title and a blank line, so its
# text begins on line 3.
CASES = {
    "link that exists": ("See [other](docs/other.md#other).\n", None),
    "link to a missing file": ("See [gone](docs/gone.md).\n", "3: link to a missing file: docs/gone.md"),
    "reference to a missing file": ("[main.cpp]: app/moved/main.cpp\n", "3: link to a missing file: app/moved/main.cpp"),
    "path that exists": ("Start at `app/main.cpp`.\n", None),
    "missing path": ("Start at `app/streaming/session/session.cpp`.\n", "3: missing path: app/streaming/session/session.cpp"),
    "path with a placeholder": ("Each `app/<subsystem>/` folder.\n", None),
    "source named alone that exists": ("The entry, `main.cpp`.\n", None),
    "source named alone that is gone": ("The loop, `sessionloop.cpp`.\n",
                                        "3: no file of this name in the tree: sessionloop.cpp"),
    "command of the tree": ("Build:\n\n    bash scripts/build.sh --target corvantis\n", None),
    "command that is gone": ("Build:\n\n    SKIP_INSTALL=1 bash scripts/make.sh\n", "5: missing path: scripts/make.sh"),
    "inline command that is gone": ("Run `python3 scripts/bench.py --rounds 3`.\n", "3: missing path: scripts/bench.py"),
    "program the build makes": ("Run `build/bin/corvantis`.\n", None),
    "program no build makes": ("Run `xvfb-run -a -s \"-screen 0 640x480x24\" build/bin/corvantis-old`.\n",
                               "3: no CMake file makes build/bin/corvantis-old"),
}


@pytest.mark.parametrize("name", sorted(CASES))
def test_each_kind_of_broken_name_is_reported(tmp_path, name):
    text, fault = CASES[name]
    root = small_tree(tmp_path)
    (root / "README.md").write_text("# Seeded\n\n" + text)
    result = run_check(str(root))
    if fault is None:
        assert (result.returncode, result.stdout) == (0, ""), name
    else:
        assert (result.returncode, result.stdout) == (1, f"README.md:{fault}\n"), name
