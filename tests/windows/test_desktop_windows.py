"""The desktop decisions (window placement arithmetic, window chrome hit
test, sizes, commands and diagnostics line) as the Windows build computes
them: the Linux table tests, run under wine."""
import winerun


def test_desktop_tables_pass_on_windows():
    result = winerun.run("desktop_tables_client")
    assert result.returncode == 0, result.stdout + result.stderr
    assert "CASE WindowChromeHitTest.Table" in result.stdout
    assert result.stdout.rstrip().endswith("PASSED"), result.stdout
