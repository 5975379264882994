"""The USB forwarding service query and elevated launch under wine, in the
run's prefix, which has no usbipd service: the query cannot check it and the
launch of a missing program fails."""
import winerun


def test_service_query_without_usbipd():
    result = winerun.run("usb_service_client", timeout=120)
    assert result.returncode == 0, result.stdout + result.stderr
    assert "CASE no usbipd service" in result.stdout
    assert "CASE elevated launch of a missing program" in result.stdout
    assert result.stdout.rstrip().endswith("PASSED"), result.stdout + result.stderr
