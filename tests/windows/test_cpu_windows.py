"""The hardware-AES answer of the Windows build (CPUID, as the x64 client
asks it) against the flags of the processor below wine, and the stream
encryption chosen from it: the Linux table test, run under wine."""
import winerun


def processor_has_aes():
    with open("/proc/cpuinfo") as cpuinfo:
        for line in cpuinfo:
            if line.startswith("flags"):
                return "aes" in line.split(":", 1)[1].split()
    raise AssertionError("no processor flags in /proc/cpuinfo")


def test_encryption_choice_follows_the_processor_on_windows(monkeypatch):
    monkeypatch.setenv("CORVANTIS_EXPECT_HARDWARE_AES", "1" if processor_has_aes() else "0")
    result = winerun.run("cpu_encryption_client")
    assert result.returncode == 0, result.stdout + result.stderr
    assert "CASE StreamEncryption.ThisMachinesAnswerFollowsItsProcessor" in result.stdout
    assert result.stdout.rstrip().endswith("PASSED"), result.stdout
