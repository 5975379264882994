"""The application's Windows start-up calls under wine: the anti-hooking
library is loaded only from the program's folder, and its absence is
reported, not fatal; DXGI's vertical-blank switch is made when exported;
FFmpeg's libraries and libplacebo are opened from the program's folder
only, libplacebo by the name its Windows build gives its DLL."""
import shutil

import winerun


def run_in(folder, mode, cwd=None):
    program = folder / "app_platform_client.exe"
    if not program.exists():
        shutil.copy(winerun.program("app_platform_client"), program)
    result = winerun.run_path(program, mode, cwd=cwd)
    assert result.returncode == 0, result.stdout + result.stderr
    return result.stdout.split()


def test_library_beside_the_program_is_called(tmp_path):
    shutil.copy(winerun.program_file("antihooking_fixture.dll"), tmp_path / "DiroDavider.dll")
    assert run_in(tmp_path, "antihooking") == ["ANTIHOOKING", "enabled", "called"]


def test_library_elsewhere_is_never_loaded(tmp_path):
    # In the working folder (which a load by bare name would search) but not
    # beside the program.
    (tmp_path / "program").mkdir()
    shutil.copy(winerun.program_file("antihooking_fixture.dll"), tmp_path / "DiroDavider.dll")
    assert run_in(tmp_path / "program", "antihooking", cwd=tmp_path) == [
        "ANTIHOOKING", "library-missing", "not-called"]


def test_vblank_switch_is_made_exactly_when_dxgi_exports_it(tmp_path):
    _, made, exported = run_in(tmp_path, "displaysync")
    assert (made == "made") == (exported == "exported")


def test_ffmpeg_library_is_opened_beside_the_program_only(tmp_path):
    # Any DLL stands in for avcodec-59.dll: opening and finding functions is
    # what is tested.
    (tmp_path / "program").mkdir()
    shutil.copy(winerun.program_file("antihooking_fixture.dll"), tmp_path / "avcodec-59.dll")
    reply = " ".join(run_in(tmp_path / "program", "ffmpeglibrary", cwd=tmp_path))
    assert reply.startswith("FFMPEGLIBRARY failed avcodec-59.dll: "), reply
    shutil.copy(tmp_path / "avcodec-59.dll", tmp_path / "program" / "avcodec-59.dll")
    assert run_in(tmp_path / "program", "ffmpeglibrary") == ["FFMPEGLIBRARY", "opened", "found", "missing"]


def test_libplacebo_is_opened_beside_the_program_by_its_dll_name(tmp_path):
    # The stand-in DLL opens but has none of libplacebo's symbols: the
    # loader's failure line says which file it opened, and where it looked.
    (tmp_path / "program").mkdir()
    program = tmp_path / "program" / "app_platform_client.exe"
    shutil.copy(winerun.program("app_platform_client"), program)
    shutil.copy(winerun.program_file("antihooking_fixture.dll"), tmp_path / "libplacebo-208.dll")
    result = winerun.run_path(program, "placeboloader", cwd=tmp_path)
    assert result.returncode == 127, result.stdout + result.stderr
    assert result.stderr.startswith("libplacebo could not be loaded: libplacebo-208.dll: "), result.stderr
    shutil.copy(tmp_path / "libplacebo-208.dll", tmp_path / "program" / "libplacebo-208.dll")
    result = winerun.run_path(program, "placeboloader")
    assert result.returncode == 127, result.stdout + result.stderr
    assert result.stderr.splitlines() == [
        "libplacebo could not be loaded: libplacebo-208.dll has no symbol pl_bit_encoding_equal"], result.stderr
