"""The QML lint fails on what it guards against. Each case writes one small
document, clean or with one seeded fault, into a temporary folder beside a
copy of the tree's .qmllint.ini and lints it with the command of qml.lint;
and no QML or JavaScript file of the tree turns a warning off."""
import os
import pathlib
import shutil
import subprocess

import pytest

SOURCE_DIR = pathlib.Path(os.environ["CORVANTIS_SOURCE_DIR"])
LINT_COMMAND = os.environ["CORVANTIS_QML_LINT_COMMAND"].split("|")

HEADER = "import QtQuick\nimport QtQuick.Controls\n\n"

CASES = [
    ("clean",
     "pragma ComponentBehavior: Bound\n" + HEADER
     + "Item {\n    id: root\n    property int size: 3\n    signal poked\n"
     "    Repeater {\n        model: 2\n"
     "        Rectangle {\n            required property int index\n            width: root.size + index\n        }\n    }\n"
     "    ComboBox {\n        id: box\n        popup: Popup {}\n        onActivated: box.popup.close()\n    }\n"
     "    Shortcut {\n        sequence: StandardKey.New\n        onActivated: later.start()\n    }\n"
     "    Timer {\n        id: later\n        interval: 0\n        onTriggered: root.poked()\n    }\n}\n",
     None),
    ("an id reached from a delegate of an unbound document",
     HEADER + "Item {\n    id: root\n    property int size: 3\n"
     "    Repeater {\n        model: 2\n        Rectangle {\n            width: root.size\n        }\n    }\n}\n",
     "Unqualified access"),
    ("a context property",
     HEADER + "Item {\n    property bool running: launcher.isExecuted()\n}\n",
     "Unqualified access"),
    ("a member a typed object lacks",
     HEADER + "ComboBox {\n    id: box\n    property bool shown: box.popup.shown\n}\n",
     'Property "shown" not found on type "QQuickPopup"'),
    ("an id on a deferred popup",
     HEADER + "ComboBox {\n    popup: Popup {\n        id: boxPopup\n    }\n}\n",
     'Cannot defer property assignment to "popup"'),
    ("Qt.callLater",
     HEADER + "Item {\n    id: root\n    function update() {}\n"
     "    Component.onCompleted: Qt.callLater(root.update)\n}\n",
     'Property "callLater" is a QJSValue property'),
    ("a standard key that does not exist",
     HEADER + "Item {\n    Shortcut {\n        sequence: StandardKey.Nwe\n    }\n}\n",
     'Property "Nwe" not found on type "QKeySequence"'),
    ("a module that is not there",
     HEADER.replace("\n\n", "\nimport NoSuchModule 1.0\n\n", 1) + "Item {}\n",
     "Failed to import NoSuchModule"),
]


@pytest.mark.parametrize("name,document,expected", CASES, ids=[c[0] for c in CASES])
def test_lint_fails_on_a_seeded_fault(tmp_path, name, document, expected):
    shutil.copy(SOURCE_DIR / ".qmllint.ini", tmp_path / ".qmllint.ini")
    seeded = tmp_path / "Seeded.qml"
    seeded.write_text(document)
    result = subprocess.run(LINT_COMMAND + [str(seeded)], capture_output=True, text=True, cwd=tmp_path)
    output = result.stdout + result.stderr
    if expected is None:
        assert result.returncode == 0, output
    else:
        assert result.returncode != 0, output
        assert expected in output, output


def test_no_file_of_the_tree_turns_a_lint_warning_off():
    switched_off = []
    for folder in ("gui", "tests"):
        for path in sorted((SOURCE_DIR / folder).rglob("*")):
            if path.suffix in (".qml", ".js") and "qmllint disable" in path.read_text():
                switched_off.append(str(path.relative_to(SOURCE_DIR)))
    assert switched_off == []
