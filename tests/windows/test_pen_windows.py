"""The pen window subclass on a plain Win32 window under wine: its procedure
sees the window's messages, and its context is freed exactly once whether
the detach or the window's end comes first."""
import winerun


def test_subclass_lifetime_on_a_plain_window():
    result = winerun.run("pen_subclass_client")
    assert result.returncode == 0, result.stdout + result.stderr
    assert "CASE PenSubclass.WindowDestroyedFirstRemovesTheSubclassAndTheLaterDetachFreesOnce" in result.stdout
    assert result.stdout.rstrip().endswith("PASSED"), result.stdout
