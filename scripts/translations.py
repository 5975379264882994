#!/usr/bin/env python3
"""The interface's translation catalogues, languages/qml_<code>.ts.

  translations.py update              bring every catalogue up to date with the sources (lupdate);
                                      creates the missing ones, drops texts no source has any more
  translations.py pending CODE        the entries of one catalogue still without a finished
                                      translation, as JSON lines: {"id", "context", "source",
                                      "comment", "forms"}; "forms" (numerus texts only) is the
                                      number of plural forms the language has
  translations.py show CODE           every entry of one catalogue with its translation, as JSON
                                      lines: {"id", "context", "source", "t"} (for review; a
                                      corrected "t" goes back in with fill)
  translations.py fill CODE FILE...   write translations into one catalogue: JSON lines
                                      {"id": N, "t": "text"}, or "t": ["form", ...] for a
                                      numerus text; each is checked before anything is written
  translations.py check               every catalogue holds every text of the sources with a
                                      finished translation whose placeholders match the source's;
                                      names each text that does not, with its context and file

The build compiles the catalogues into the program's resources under
:/languages/ (app/CMakeLists.txt). lupdate and lconvert are Qt's own tools;
LUPDATE and LCONVERT name other copies of them.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# CORVANTIS_TRANSLATIONS_ROOT points the tool at another tree (its tests do).
ROOT = os.environ.get("CORVANTIS_TRANSLATIONS_ROOT") or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANGUAGES_DIR = os.path.join(ROOT, "languages")
SOURCE_DIRS = ["app", "gui"]

# The codes of the language setting, in its order, English (the source texts) left out.
CODES = [
    "fr", "zh_CN", "de", "nb_NO", "ru", "es", "ja", "vi", "th", "ko", "hu", "nl", "sv", "tr", "uk",
    "zh_TW", "pt", "pt_BR", "el", "it", "hi", "pl", "cs", "he", "ckb", "lt", "et", "bg", "eo", "ta",
]

# lupdate keeps a catalogue only in a language it knows the plural rules of,
# and Qt's tools have none for Central Kurdish: its catalogue names the
# macrolanguage, Kurdish (the program loads catalogues by file name).
CATALOGUE_LANGUAGE = {"ckb": "ku"}

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")


def tool(name):
    override = os.environ.get(name.upper())
    if override:
        return override
    for candidate in (shutil.which(name), "/usr/lib/qt6/bin/" + name,
                      "/usr/lib/x86_64-linux-gnu/qt6/bin/" + name):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit(f"translations: Qt's {name} was not found (Debian package qt6-l10n-tools)")


def catalogue(code):
    return os.path.join(LANGUAGES_DIR, f"qml_{code}.ts")


def run_lupdate(ts_paths, locations):
    subprocess.run(
        [tool("lupdate"), "-silent", "-no-obsolete", "-locations", locations, "-source-language", "en",
         # The sources include each other's headers by their path below the source folder; lupdate needs
         # them to know which class a text's tr() belongs to.
         *[argument for d in SOURCE_DIRS for argument in ("-I", os.path.join(ROOT, d))],
         *[os.path.join(ROOT, d) for d in SOURCE_DIRS], "-ts", *ts_paths],
        check=True, cwd=ROOT)


def normalise(ts_path):
    # lconvert writes a catalogue exactly as lupdate does, so a fill leaves no formatting churn.
    subprocess.run([tool("lconvert"), "-i", ts_path, "-o", ts_path], check=True)


class Message:
    def __init__(self, index, context, element):
        self.index = index
        self.context = context
        self.element = element
        self.source = element.findtext("source", "")
        self.comment = element.findtext("comment", "")
        self.numerus = element.get("numerus") == "yes"
        self.translation = element.find("translation")
        self.locations = [(loc.get("filename"), loc.get("line")) for loc in element.findall("location")]

    @property
    def key(self):
        return (self.context, self.source, self.comment, self.numerus)

    def texts(self):
        if self.translation is None:
            return []
        if self.numerus:
            return [form.text or "" for form in self.translation.findall("numerusform")]
        return [self.translation.text or ""]

    def finished(self):
        if self.translation is None or self.translation.get("type") in ("unfinished", "vanished", "obsolete"):
            return False
        texts = self.texts()
        return bool(texts) and all(texts)

    def where(self):
        if not self.locations:
            return self.context
        filename, line = self.locations[0]
        return f"{self.context}, {filename}:{line}"


def read(ts_path):
    tree = ET.parse(ts_path)
    messages = []
    for context in tree.getroot().findall("context"):
        name = context.findtext("name", "")
        for element in context.findall("message"):
            messages.append(Message(len(messages), name, element))
    return tree, messages


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text)))


def placeholder_fault(message, texts):
    """A text of the translation whose placeholders differ from the source's, or None."""
    wanted = placeholders(message.source)
    for text in texts:
        if placeholders(text) != wanted:
            return (f"placeholders {', '.join(placeholders(text)) or 'none'} in \"{text}\" "
                    f"where the source has {', '.join(wanted) or 'none'}")
    return None


def plural_forms(messages):
    """The number of plural forms the catalogue's language has, read off a numerus entry lupdate made."""
    counts = [len(m.translation.findall("numerusform")) for m in messages if m.numerus and m.translation is not None]
    return max(counts) if counts else None


def command_update():
    os.makedirs(LANGUAGES_DIR, exist_ok=True)
    for code in CODES:
        # lupdate would guess a new catalogue's language from its name, and
        # not always right ("pt" is not Brazilian): a new one starts empty
        # with its language set.
        if not os.path.exists(catalogue(code)):
            with open(catalogue(code), "w", encoding="utf-8") as handle:
                handle.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                             f'<TS version="2.1" language="{CATALOGUE_LANGUAGE.get(code, code)}" '
                             'sourcelanguage="en">\n</TS>\n')
    run_lupdate([catalogue(code) for code in CODES], "none")
    print(f"translations: {len(CODES)} catalogues brought up to date")


def command_pending(code):
    _, messages = read(catalogue(code))
    forms = plural_forms(messages)
    for message in messages:
        if message.finished():
            continue
        entry = {"id": message.index, "context": message.context, "source": message.source}
        if message.comment:
            entry["comment"] = message.comment
        if message.numerus:
            entry["forms"] = forms
        print(json.dumps(entry, ensure_ascii=False))


def command_show(code):
    _, messages = read(catalogue(code))
    for message in messages:
        entry = {"id": message.index, "context": message.context, "source": message.source}
        if message.comment:
            entry["comment"] = message.comment
        texts = message.texts()
        entry["t"] = texts if message.numerus else (texts[0] if texts else "")
        print(json.dumps(entry, ensure_ascii=False))


def command_fill(code, answer_files):
    path = catalogue(code)
    tree, messages = read(path)
    forms = plural_forms(messages)
    faults = []
    answers = []
    for answer_file in answer_files:
        with open(answer_file, encoding="utf-8") as handle:
            for number, line in enumerate(handle, 1):
                if not line.strip():
                    continue
                where = f"{answer_file}:{number}"
                try:
                    answer = json.loads(line)
                    index = int(answer["id"])
                    text = answer["t"]
                except (ValueError, KeyError, TypeError) as error:
                    faults.append(f"{where}: not a {{\"id\", \"t\"}} line ({error})")
                    continue
                if not 0 <= index < len(messages):
                    faults.append(f"{where}: no entry {index}")
                    continue
                message = messages[index]
                if "source" in answer and answer["source"] != message.source:
                    faults.append(f"{where}: entry {index} is \"{message.source}\", not \"{answer['source']}\"")
                    continue
                texts = text if isinstance(text, list) else [text]
                if message.numerus and len(texts) != forms:
                    faults.append(f"{where}: entry {index} needs {forms} plural forms, got {len(texts)}")
                    continue
                if not message.numerus and not isinstance(text, str):
                    faults.append(f"{where}: entry {index} is not a numerus text; give one string")
                    continue
                if not all(isinstance(t, str) and t for t in texts):
                    faults.append(f"{where}: entry {index} has an empty translation")
                    continue
                fault = placeholder_fault(message, texts)
                if fault:
                    faults.append(f"{where}: entry {index} (\"{message.source}\"): {fault}")
                    continue
                answers.append((message, texts))
    for fault in faults:
        print(fault, file=sys.stderr)
    for message, texts in answers:
        translation = message.translation
        if translation is None:
            translation = ET.SubElement(message.element, "translation")
        translation.attrib.pop("type", None)
        if message.numerus:
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for text in texts:
                ET.SubElement(translation, "numerusform").text = text
        else:
            translation.text = texts[0]
    with open(path, "wb") as handle:
        handle.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(handle, encoding="utf-8", xml_declaration=False)
    normalise(path)
    left = sum(1 for m in read(path)[1] if not m.finished())
    print(f"translations: {code}: {len(answers)} written, {len(faults)} refused, {left} still pending")
    return 1 if faults else 0


def command_check():
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        template = os.path.join(scratch, "qml_template.ts")
        run_lupdate([template], "absolute")
        _, wanted = read(template)
        # Locations are relative to the catalogue; named from the tree's root.
        for message in wanted:
            message.locations = [(os.path.relpath(os.path.normpath(os.path.join(scratch, f)), ROOT), line)
                                 for f, line in message.locations]

    present = sorted(f for f in os.listdir(LANGUAGES_DIR) if f.endswith(".ts"))
    expected = sorted(f"qml_{code}.ts" for code in CODES)
    for name in sorted(set(present) - set(expected)):
        faults.append(f"languages/{name}: not a language of the setting")
    for name in sorted(set(expected) - set(present)):
        faults.append(f"languages/{name}: missing")

    for code in CODES:
        path = catalogue(code)
        if not os.path.exists(path):
            continue
        name = f"languages/qml_{code}.ts"
        _, messages = read(path)
        by_key = {m.key: m for m in messages}
        for message in wanted:
            have = by_key.get(message.key)
            if have is None:
                faults.append(f"{name}: no entry for \"{message.source}\" ({message.where()})")
            elif not have.finished():
                faults.append(f"{name}: \"{message.source}\" is not translated ({message.where()})")
            else:
                fault = placeholder_fault(message, have.texts())
                if fault:
                    faults.append(f"{name}: \"{message.source}\" ({message.where()}): {fault}")
        wanted_keys = {m.key for m in wanted}
        for message in messages:
            if message.key not in wanted_keys:
                faults.append(f"{name}: \"{message.source}\" (context {message.context}) is in no source; "
                              f"run scripts/translations.py update")
    for fault in faults:
        print(fault)
    print(f"translations: {len(wanted)} texts, {len(CODES)} catalogues, {len(faults)} faults")
    return 1 if faults else 0


def main(argv):
    if len(argv) >= 1 and argv[0] == "update":
        command_update()
        return 0
    if len(argv) >= 2 and argv[0] in ("pending", "show", "fill") and argv[1] not in CODES:
        print(f"translations: {argv[1]} is not a language of the setting ({', '.join(CODES)})", file=sys.stderr)
        return 2
    if len(argv) == 2 and argv[0] == "show":
        command_show(argv[1])
        return 0
    if len(argv) == 2 and argv[0] == "pending":
        command_pending(argv[1])
        return 0
    if len(argv) >= 3 and argv[0] == "fill":
        return command_fill(argv[1], argv[2:])
    if len(argv) == 1 and argv[0] == "check":
        return command_check()
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
