"""The stream window's display facts under wine: the brightness query runs to
its end, with or without outputs to describe, and never crashes."""
import winerun


def run(mode):
    result = winerun.run("display_system_client", mode)
    assert result.returncode == 0, result.stdout + result.stderr
    return result.stdout.split("\n")


def test_brightness_query_reports_an_output_or_none():
    lines = [line.split() for line in run("brightness") if line.strip()]
    assert lines[0][0] == "OUTPUTS"
    status, count = lines[0][1], int(lines[0][2])
    assert status in ("listed", "failed")
    chosen = lines[1]
    assert chosen[0] == "CHOSEN"
    if count == 0:
        assert chosen == ["CHOSEN", "none"]
    else:
        assert chosen[1] in ("yes", "no")
        nits = float(chosen[2])
        assert nits == 0 or 50 <= nits <= 1000


def test_monitor_lookup_answers():
    assert run("monitor")[0] in ("MONITOR found", "MONITOR missing")
