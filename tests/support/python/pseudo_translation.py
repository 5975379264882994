#!/usr/bin/env python3
"""A pseudo-translation of every text the sources mark for translation.

  pseudo_translation.py LUPDATE LRELEASE OUTPUT.qm SOURCE_DIR...
  pseudo_translation.py --check-sources LUPDATE SOURCE_DIR...

Runs lupdate over the source folders into a temporary catalogue, gives every
text the translation OPEN + source + CLOSE (placeholders kept as they are)
and compiles it with lrelease into OUTPUT.qm. With it installed, every text
the interface looks up under the context lupdate found it in shows between
the marks; a text that shows without them was never marked, or is looked up
under another context than the one it is declared in.

--check-sources finds the marks lupdate cannot place, so that no catalogue
ever holds their texts: each warning of lupdate (a tr() whose context it
cannot tell), and each QCoreApplication::translate whose text is not a
literal (a helper that hides its callers' texts from lupdate), and each qsTr
or qsTranslate of a variable in QML and JavaScript. Names each
with its file and line; exits 1 when there is any.
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

OPEN = "\u27e6"
CLOSE = "\u27e7"

# Texts that are settings of Qt itself rather than words a person reads.
UNTOUCHED = {("QGuiApplication", "QT_LAYOUT_DIRECTION")}


def pseudo_translate(ts_path):
    tree = ET.parse(ts_path)
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            translation.attrib.pop("type", None)
            for form in list(translation):
                translation.remove(form)
            if (name, source) in UNTOUCHED:
                translation.set("type", "unfinished")
                translation.text = None
                continue
            marked = OPEN + source + CLOSE
            if message.get("numerus") == "yes":
                translation.text = None
                for _ in range(2):
                    ET.SubElement(translation, "numerusform").text = marked
            else:
                translation.text = marked
    tree.write(ts_path, encoding="utf-8", xml_declaration=True)


# translate("Context", text) with text not a string literal; QT_TRANSLATE_NOOP
# marks the literal where such a text is defined instead.
HIDDEN_TEXT = re.compile(r'\btranslate\(\s*"[^"]*"\s*,\s*(?!"|QT_TR)[A-Za-z_]')
# The same in QML and JavaScript: qsTr or qsTranslate of a variable.
HIDDEN_QML_TEXT = re.compile(r'\bqsTr\(\s*(?!")[A-Za-z_]|\bqsTranslate\(\s*"[^"]*"\s*,\s*(?!")[A-Za-z_]')


def include_paths(sources):
    """The source folders as lupdate's include paths: the sources include each other's headers by their path
    below the folder (streaming/session/session.h), which lupdate needs to find a class's context."""
    return [argument for source in sources for argument in ("-I", source)]


def check_sources(lupdate, sources):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([lupdate, "-locations", "none", *include_paths(sources), *sources, "-ts",
                              os.path.join(folder, "check.ts")],
                             capture_output=True, text=True)
        if run.returncode != 0:
            problems.append("lupdate failed: " + run.stderr.strip())
        for line in (run.stdout + run.stderr).splitlines():
            if re.match(r".+:\d+: ", line):
                problems.append(line.strip())
    for source in sources:
        for folder, _, names in os.walk(source):
            for name in sorted(names):
                if name.endswith((".cpp", ".h", ".mm")):
                    pattern = HIDDEN_TEXT
                elif name.endswith((".qml", ".js")):
                    pattern = HIDDEN_QML_TEXT
                else:
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as handle:
                    for number, line in enumerate(handle, 1):
                        if pattern.search(line):
                            problems.append(f"{path}:{number}: a translated text lupdate cannot see: {line.strip()}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "--check-sources":
        sys.exit(check_sources(argv[2], argv[3:]))
    if len(argv) < 5:
        sys.exit(__doc__)
    lupdate, lrelease, output, sources = argv[1], argv[2], argv[3], argv[4:]
    with tempfile.TemporaryDirectory() as folder:
        ts_path = os.path.join(folder, "pseudo.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-source-language", "en",
                        "-target-language", "en", *include_paths(sources), *sources, "-ts", ts_path], check=True)
        pseudo_translate(ts_path)
        subprocess.run([lrelease, "-silent", ts_path, "-qm", output], check=True)


if __name__ == "__main__":
    main(sys.argv)
