"""The machine architecture names as the Windows build computes them, with
the native machine type from IsWow64Process2: the Linux table test, run
under wine."""
import winerun


def test_architecture_tables_pass_on_windows():
    result = winerun.run("sysprops_arch_client")
    assert result.returncode == 0, result.stdout + result.stderr
    assert "CASE NativeArchitecture.ThisMachineIsX86_64" in result.stdout
    assert result.stdout.rstrip().endswith("PASSED"), result.stdout
