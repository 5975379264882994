#!/usr/bin/env python3
"""Checks that what the documents name still exists: every relative link of
every Markdown file of the tree, every path in backticks that starts at a
top folder of the tree, every source file named in backticks by its name
alone, and every program a command line in them runs.

    check_docs.py [ROOT]     ROOT: the tree to check (default: this one)

Prints one line per broken name (file:line: what) and exits 1 when there is
any, 0 otherwise. Names with placeholders (<area>, *) are not checked;
paths under build/ are checked by the target that makes them: a program or
file the build makes must be named by some CMake file of the tree.
"""

import os
import re
import shlex
import sys

# Where the documents live: every Markdown file outside these folders.
SKIPPED_FOLDERS = {".git", "build", "node_modules"}
# A name in backticks with one of these endings is a source file of the tree.
SOURCE_SUFFIXES = (".c", ".h", ".cpp", ".py", ".qml", ".js", ".cmake", ".sh", ".md", ".json", ".hlsl", ".ts")
# Programs a command may start that the system, not the tree, brings.
SYSTEM_PROGRAMS = {"bash", "python3", "cd", "xvfb-run", "ctest", "cmake", "taskset", "fxc", "gdb", "qemu-aarch64",
                   "clang-format", "sudo", "env"}

LINK = re.compile(r"\[[^\]]*\]\(([^)\s]+)\)")
REFERENCE = re.compile(r"^\s*\[[^\]]+\]:\s*(\S+)")
CODE = re.compile(r"`([^`\n]+)`")
PLACEHOLDER = re.compile(r"[<>*\[\]{}$]|\.\.\.")


def markdown_files(root):
    for folder, folders, files in os.walk(root):
        folders[:] = sorted(f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build"))
        for name in sorted(files):
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def top_folders(root):
    return {name for name in os.listdir(root) if os.path.isdir(os.path.join(root, name)) and name != ".git"}


def tracked_names(root):
    names = set()
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build")]
        names.update(files)
    return names


def cmake_text(root):
    parts = []
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build")]
        for name in files:
            if name == "CMakeLists.txt" or name.endswith(".cmake"):
                with open(os.path.join(folder, name), encoding="utf-8") as handle:
                    parts.append(handle.read())
    return "\n".join(parts)


class Checker:
    def __init__(self, root):
        self.root = os.path.abspath(root)
        self.tops = top_folders(self.root)
        self.names = tracked_names(self.root)
        self.cmake = cmake_text(self.root)
        self.faults = []

    def fault(self, document, line_number, text):
        self.faults.append(f"{os.path.relpath(document, self.root)}:{line_number}: {text}")

    def exists_in_tree(self, path):
        return os.path.exists(os.path.join(self.root, path.rstrip("/")))

    def check_link(self, document, line_number, target):
        if re.match(r"^[a-z]+:", target) or target.startswith("#"):
            return
        path = target.split("#", 1)[0]
        if not path:
            return
        resolved = os.path.normpath(os.path.join(os.path.dirname(document), path))
        if not os.path.exists(resolved):
            self.fault(document, line_number, f"link to a missing file: {target}")

    def check_build_output(self, document, line_number, path):
        # build/bin/corvantis, build/bench/video/video_receive_bench: the
        # last part is a target (or a file) some CMake file names.
        name = path.rstrip("/").split("/")[-1]
        if path.rstrip("/").count("/") < 2 or "." in name and not name.endswith(".arm64"):
            return
        if not re.search(r"(?<![\w.-])" + re.escape(name) + r"(?![\w-])", self.cmake):
            self.fault(document, line_number, f"no CMake file makes {path}")

    def check_path(self, document, line_number, text):
        if PLACEHOLDER.search(text) or " " in text:
            return
        first = text.split("/", 1)[0]
        if first == "build" and "/" in text:
            self.check_build_output(document, line_number, text)
        elif "/" in text and first in self.tops:
            if not self.exists_in_tree(text):
                self.fault(document, line_number, f"missing path: {text}")
        elif "/" not in text and text.endswith(SOURCE_SUFFIXES) and re.match(r"^[\w.+-]+$", text):
            if text not in self.names:
                self.fault(document, line_number, f"no file of this name in the tree: {text}")

    def check_command(self, document, line_number, command):
        try:
            words = shlex.split(command, comments=True)
        except ValueError:  # not a command line (sample output with a lone quote)
            return
        # Past variable settings (SKIP_BUILD=1 ...), the system's programs and
        # their options to the first word that is a path of the tree.
        for word in words:
            if re.match(r"^[A-Z_]+=", word) or word in SYSTEM_PROGRAMS or word.startswith("-"):
                continue
            self.check_path(document, line_number, word)
            return

    def check_document(self, document):
        in_fence = False
        with open(document, encoding="utf-8") as handle:
            lines = handle.read().split("\n")
        for number, line in enumerate(lines, 1):
            if line.startswith("```"):
                in_fence = not in_fence
                continue
            indented = line.startswith("    ") and not line.lstrip().startswith(("-", "|", "*"))
            if in_fence:
                continue
            if indented and (number == 1 or not lines[number - 2].strip() or lines[number - 2].startswith("    ")):
                self.check_command(document, number, line.strip())
                continue
            for target in LINK.findall(line):
                self.check_link(document, number, target)
            reference = REFERENCE.match(line)
            if reference:
                self.check_link(document, number, reference.group(1))
            for code in CODE.findall(line):
                if code.startswith(("bash ", "python3 ", "xvfb-run ", "cd ")):
                    self.check_command(document, number, code)
                else:
                    self.check_path(document, number, code)

    def run(self):
        for document in markdown_files(self.root):
            self.check_document(document)
        return self.faults


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    faults = Checker(root).run()
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
