"""The check of the marks lupdate cannot place fails on each kind it guards
against: each case writes a tiny source folder with one seeded mark (or none)
and runs the check as CTest runs it over the program's sources."""
import os
import subprocess
import sys

import pytest

SOURCE_DIR = os.environ["CORVANTIS_SOURCE_DIR"]
SCRIPT = os.path.join(SOURCE_DIR, "tests", "support", "python", "pseudo_translation.py")
LUPDATE = os.environ["CORVANTIS_LUPDATE"]

CLEAN = {
    "panel.h": "#include <QObject>\nclass Panel : public QObject\n{\n    Q_OBJECT\npublic:\n    QString title() const;\n};\n",
    "panel.cpp": '#include "panel.h"\nQString Panel::title() const { return tr("Overlay Menu"); }\n',
    "texts.cpp": "#include <QCoreApplication>\nnamespace Files {\nnamespace {\n"
    "struct Text\n{\n    Q_DECLARE_TR_FUNCTIONS(FileMapping)\n};\n}\n"
    'QString ready() { return Text::tr("Host files are ready."); }\n'
    'QString other() { return QCoreApplication::translate("Session", "Reconnected"); }\n}\n',
    "Page.qml": 'import QtQuick\nText {\n    text: qsTr("Settings")\n    Accessible.name: qsTranslate("Other", "Name")\n}\n',
}

CASES = [
    ("clean", {}, None),
    ("tr without a class", {"loose.cpp": 'namespace Feedback {\nQString text() { return tr("Connection terminated"); }\n}\n'},
     "loose.cpp:2"),
    ("translation helper", {"helper.cpp": "#include <QCoreApplication>\n"
                            'QString text(const char* source)\n{\n    return QCoreApplication::translate("Session", source);\n}\n'},
     "helper.cpp:4"),
    ("qsTr of a variable", {"Row.qml": 'import QtQuick\nText {\n    property string label: "Title"\n    text: qsTr(label)\n}\n'},
     "Row.qml:4"),
    ("qsTranslate of a variable", {"Cell.js": '.pragma library\nfunction name(key) {\n    return qsTranslate("Cell", key)\n}\n'},
     "Cell.js:3"),
]


@pytest.mark.parametrize("name,changes,expected", CASES, ids=[case[0] for case in CASES])
def test_check_finds_each_hidden_mark(tmp_path, name, changes, expected):
    files = dict(CLEAN)
    files.update(changes)
    for file_name, text in files.items():
        (tmp_path / file_name).write_text(text)
    run = subprocess.run([sys.executable, SCRIPT, "--check-sources", LUPDATE, str(tmp_path)],
                         capture_output=True, text=True, timeout=60)
    if expected is None:
        assert run.returncode == 0, run.stdout + run.stderr
    else:
        assert run.returncode == 1, run.stdout + run.stderr
        assert expected in run.stdout, run.stdout
