"""The core's platform stage and socket functions on Windows Sockets, under
wine (whose sockets are the machine's own, so loopback is real)."""
import os

import pytest

import winerun


def run(mode, overrides=None):
    env_before = os.environ.get("WINEDLLOVERRIDES")
    if overrides:
        os.environ["WINEDLLOVERRIDES"] = overrides
    try:
        result = winerun.run("zrcore_platform_client", mode)
    finally:
        if overrides:
            if env_before is None:
                del os.environ["WINEDLLOVERRIDES"]
            else:
                os.environ["WINEDLLOVERRIDES"] = env_before
    assert result.returncode == 0 and "PASSED" in result.stdout, result.stdout + result.stderr
    return result.stdout.splitlines()


def log_lines(lines):
    return [line[4:] for line in lines if line.startswith("LOG ")]


def test_sockets_on_loopback():
    run("sockets")


# wine's WLAN API has no interfaces, so the streaming mode touches nothing.
STAGE_CASES = [
    # name, DLLs switched off, QoS handle expected, log lines expected
    ("wine's WLAN API and qWAVE", None, None, []),
    ("without qWAVE", "qwave=", "no", []),
    ("without the WLAN API", "wlanapi=", None, ["WLANAPI is not supported on this OS"]),
]


@pytest.mark.parametrize("name,overrides,qos_handle,expected_log", STAGE_CASES, ids=[c[0] for c in STAGE_CASES])
def test_platform_stage_start_and_stop(name, overrides, qos_handle, expected_log):
    lines = run("stage", overrides)
    assert log_lines(lines) == expected_log * 2, lines  # two starts
    if qos_handle is not None:
        assert "QOS_HANDLE %s" % qos_handle in lines
