"""scripts/translations.py on a small tree of its own: the check passes on
complete catalogues and names each kind of fault, and fill refuses what the
check would refuse."""

import json
import os
import shutil
import subprocess
import sys

import pytest

SOURCE_DIR = os.environ["CORVANTIS_SOURCE_DIR"]
TOOL = os.path.join(SOURCE_DIR, "scripts", "translations.py")
sys.path.insert(0, os.path.join(SOURCE_DIR, "scripts"))
import translations  # noqa: E402

QML = 'import QtQuick\nText {\n    text: qsTr("Hello %1").arg(name)\n    Text { text: qsTr("Quit") }\n}\n'


def run(root, *args):
    environment = dict(os.environ, CORVANTIS_TRANSLATIONS_ROOT=str(root))
    return subprocess.run([sys.executable, TOOL, *args], env=environment, capture_output=True, text=True)


def fill_all(root, answers):
    for code in translations.CODES:
        pending = [json.loads(line) for line in run(root, "pending", code).stdout.splitlines()]
        lines = [json.dumps({"id": entry["id"], "t": answers[entry["source"]]}) for entry in pending]
        answer_file = root / f"{code}.jsonl"
        answer_file.write_text("\n".join(lines) + "\n")
        assert run(root, "fill", code, str(answer_file)).returncode == 0


@pytest.fixture(scope="module")
def complete_tree(tmp_path_factory):
    root = tmp_path_factory.mktemp("complete")
    (root / "gui").mkdir()
    (root / "app").mkdir()
    (root / "gui" / "Greeting.qml").write_text(QML)
    assert run(root, "update").returncode == 0
    fill_all(root, {"Hello %1": "Hallo %1", "Quit": "Beenden"})
    return root


@pytest.fixture
def tree(complete_tree, tmp_path):
    shutil.copytree(complete_tree, tmp_path / "tree")
    return tmp_path / "tree"


def test_new_catalogues_carry_their_language(complete_tree):
    for code, language in [("pt", "pt"), ("pt_BR", "pt_BR"), ("nb_NO", "nb_NO"), ("ckb", "ku")]:
        head = (complete_tree / "languages" / f"qml_{code}.ts").read_text()[:200]
        assert f'language="{language}"' in head, head


def test_complete_catalogues_pass(tree):
    result = run(tree, "check")
    assert result.returncode == 0, result.stdout
    assert "2 texts, 30 catalogues, 0 faults" in result.stdout


def edit_catalogue(root, code, old, new):
    path = root / "languages" / f"qml_{code}.ts"
    text = path.read_text()
    assert old in text
    path.write_text(text.replace(old, new, 1))


@pytest.mark.parametrize("change, fault", [
    (lambda root: edit_catalogue(root, "ja", "<translation>Beenden</translation>",
                                 '<translation type="unfinished">Beenden</translation>'),
     'languages/qml_ja.ts: "Quit" is not translated (Greeting, gui/Greeting.qml:4)'),
    (lambda root: edit_catalogue(root, "he", "<translation>Hallo %1</translation>", "<translation>Hallo</translation>"),
     'languages/qml_he.ts: "Hello %1" (Greeting, gui/Greeting.qml:3): placeholders none in "Hallo"'),
    (lambda root: (root / "gui" / "Farewell.qml").write_text('import QtQuick\nText { text: qsTr("Bye") }\n'),
     'languages/qml_fr.ts: no entry for "Bye" (Farewell, gui/Farewell.qml:2)'),
    (lambda root: (root / "gui" / "Greeting.qml").write_text(QML.replace('qsTr("Quit")', '"Quit"')),
     'languages/qml_de.ts: "Quit" (context Greeting) is in no source; run scripts/translations.py update'),
    (lambda root: (root / "languages" / "qml_ta.ts").unlink(), "languages/qml_ta.ts: missing"),
], ids=["unfinished", "placeholders", "new text", "stale entry", "missing catalogue"])
def test_check_names_each_fault(tree, change, fault):
    change(tree)
    result = run(tree, "check")
    assert result.returncode == 1
    assert fault in result.stdout, result.stdout


def test_fill_refuses_what_the_check_would(tree):
    edit_catalogue(tree, "fr", "<translation>Hallo %1</translation>",
                   '<translation type="unfinished"></translation>')
    pending = [json.loads(line) for line in run(tree, "pending", "fr").stdout.splitlines()]
    assert [entry["source"] for entry in pending] == ["Hello %1"]
    answers = tree / "fr-bad.jsonl"
    answers.write_text("\n".join(json.dumps(a) for a in [
        {"id": pending[0]["id"], "t": "Bonjour"},
        {"id": pending[0]["id"], "t": ""},
        {"id": 99, "t": "x"},
    ]) + "\nnot json\n")
    result = run(tree, "fill", "fr", str(answers))
    assert result.returncode == 1
    for fault in ["placeholders none in \"Bonjour\"", "empty translation", "no entry 99", "not a {\"id\", \"t\"} line"]:
        assert fault in result.stderr, result.stderr
    assert len(run(tree, "pending", "fr").stdout.splitlines()) == 1
