"""`corvantis list` end to end against local test hosts."""

import csv
import re
import io

from conftest import TRICKY_APPS
from loopback import silent_listener

CSV_HEADER = "Name, ID, HDR Support, App Collection Game, Hidden, Direct Launch, Boxart URL"
NAMES = [app["title"] for app in TRICKY_APPS]
# The plain listing shows one line per app: a line feed in a name is escaped.
SHOWN_NAMES = [name.replace("\n", "\\n") for name in NAMES]


def text(stream):
    return stream.decode("utf-8")


def test_paired_host_prints_only_the_app_names(world):
    done = world["home"].list(world["paired"].address)
    assert done.returncode == 0, done.stderr
    assert text(done.stdout) == "".join(name + "\n" for name in SHOWN_NAMES)


def test_csv_reads_back_to_the_same_names_and_fields(world):
    done = world["home"].list(world["paired"].address, "--csv")
    assert done.returncode == 0, done.stderr
    out = text(done.stdout)
    assert out.startswith(CSV_HEADER + "\n")
    rows = list(csv.reader(io.StringIO(out.split("\n", 1)[1])))
    assert [row[0] for row in rows] == NAMES
    by_name = {row[0]: row for row in rows}
    assert all(len(row) == 7 for row in rows)
    assert by_name['Say "Hi", World'][1:6] == ["7", "true", "false", "false", "false"]
    assert by_name["Bracket %1 %2 and 100%"][1:6] == ["12", "false", "true", "false", "false"]


def test_csv_shows_box_art_cached_by_an_earlier_listing(world):
    home = world["home"]
    home.list(world["paired"].address, "--csv")
    done = home.list(world["paired"].address, "--csv")
    assert done.returncode == 0, done.stderr
    rows = list(csv.reader(io.StringIO(text(done.stdout).split("\n", 1)[1])))
    box_art = {row[0]: row[6] for row in rows}
    # Cached under the app id and a digest of its name.
    assert box_art["Desktop"].startswith("file://") and re.search(r"/1-[0-9a-f]{16}\.png$", box_art["Desktop"])


def test_verbose_prints_progress_before_the_names(world):
    done = world["home"].list(world["paired"].address, "--verbose")
    assert done.returncode == 0, done.stderr
    assert text(done.stdout) == ("Establishing connection to PC...\nLoading app list...\n" +
                                 "".join(name + "\n" for name in SHOWN_NAMES))


def test_known_host_is_found_by_name_or_uuid_in_any_case(world):
    paired = world["paired"]
    for target in (paired.name.lower(), paired.name.upper(), paired.uuid.upper()):
        done = world["home"].list(target)
        assert done.returncode == 0, (target, done.stderr)
        assert text(done.stdout).split("\n")[0] == "Desktop"


def test_unpaired_host_is_refused_with_exit_255(world):
    unpaired = world["unpaired"]
    done = world["home"].list(unpaired.address)
    assert done.returncode == 255
    assert done.stdout == b""
    assert (f"Computer {unpaired.name} has not been paired. Please open Corvantis to pair "
            "before retrieving games list.") in text(done.stderr)


def test_failed_app_list_request_exits_1_with_the_hosts_error(world):
    done = world["home"].list(world["failing"].address)
    assert done.returncode == 1
    assert done.stdout == b""
    assert "Host is busy" in text(done.stderr)


def test_no_host_answering_times_out_with_exit_255(world):
    # Something takes the connection and never answers: only the search's
    # time-out ends the wait.
    with silent_listener() as port:
        target = f"127.0.0.1:{port}"
        done = world["home"].list(target, seek_timeout_ms=1500)
    assert done.returncode == 255
    assert done.stdout == b""
    assert f"Failed to connect to {target}\n" in text(done.stderr)
