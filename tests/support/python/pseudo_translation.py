#!/usr/bin/env python3
"""A pseudo-translation of every text the sources mark for translation.

  pseudo_translation.py LUPDATE LRELEASE OUTPUT.qm SOURCE_DIR...

Runs lupdate over the source folders into a temporary catalogue, gives every
text the translation OPEN + source + CLOSE (placeholders kept as they are)
and compiles it with lrelease into OUTPUT.qm. With it installed, every text
the interface looks up under the context lupdate found it in shows between
the marks; a text that shows without them was never marked, or is looked up
under another context than the one it is declared in.
"""

import os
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


def main(argv):
    if len(argv) < 5:
        sys.exit(__doc__)
    lupdate, lrelease, output, sources = argv[1], argv[2], argv[3], argv[4:]
    with tempfile.TemporaryDirectory() as folder:
        ts_path = os.path.join(folder, "pseudo.ts")
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-source-language", "en",
                        "-target-language", "en", *sources, "-ts", ts_path], check=True)
        pseudo_translate(ts_path)
        subprocess.run([lrelease, "-silent", ts_path, "-qm", output], check=True)


if __name__ == "__main__":
    main(sys.argv)
