"""The DualSense haptics worker on Core Audio under wine, which has no
DualSense endpoint: the endpoint is reported missing, the search warns once
per back-off while packets keep coming, and the worker stops at once."""
import winerun


def test_worker_without_an_endpoint():
    result = winerun.run("haptics_client", timeout=120)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "CASE one warning per back-off while packets keep coming" in result.stdout
    assert "STOPPED" in result.stdout
    assert result.stdout.rstrip().endswith("PASSED"), result.stdout + result.stderr
