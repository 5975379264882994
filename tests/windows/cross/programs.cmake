# Windows test programs of self-contained Windows code (Win32, Windows
# Sockets, dbghelp, WLAN API, qWAVE, COM), run under wine by tests/windows.
# One program per area.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(TESTS ${ROOT}/tests/windows)
set(WINDOWS_SUPPORT ${ROOT}/tests/support/windows)

# The transport with its Windows socket layer.
file(GLOB ZRENET_WIN_SOURCES ${ROOT}/zrcore/enet/src/*.c)
list(FILTER ZRENET_WIN_SOURCES EXCLUDE REGEX "(unix|_linux)\\.c$")
add_library(zrenet_win STATIC ${ZRENET_WIN_SOURCES})
target_include_directories(zrenet_win PUBLIC ${ROOT}/zrcore/enet/include PRIVATE ${ROOT}/zrcore/enet/src)
target_link_libraries(zrenet_win PUBLIC ws2_32)

add_executable(enet_peer_client ${TESTS}/enet_peer_client.c)
target_include_directories(enet_peer_client PRIVATE ${ROOT}/tools/enetpeer ${ROOT}/zrcore/enet/src)
target_link_libraries(enet_peer_client PRIVATE zrenet_win)

# The core's platform stage and socket functions.
set(ZRCORE_SRC ${ROOT}/zrcore/src)
add_executable(zrcore_platform_client ${TESTS}/zrcore_platform_client.c
  ${ZRCORE_SRC}/platform.c ${ZRCORE_SRC}/platformtimer_win.c ${ZRCORE_SRC}/platformmemory_win.c
  ${ZRCORE_SRC}/platformsockets.c ${ZRCORE_SRC}/platformsockets_win.c
  ${ZRCORE_SRC}/platformwlan.c ${ZRCORE_SRC}/platformwlan_win.c)
target_include_directories(zrcore_platform_client PRIVATE ${ROOT}/zrcore/include ${ZRCORE_SRC}
  ${ROOT}/zrcore/enet/src ${WINDOWS_SUPPORT})
target_link_libraries(zrcore_platform_client PRIVATE zrenet_win winmm)

# The crash report: exception filter, crash lines and minidump.
set(APP ${ROOT}/app)
add_executable(crash_client ${TESTS}/crash_client.cpp
  ${APP}/crash/crashreport.cpp ${APP}/crash/crashlines.cpp
  ${APP}/platform/crashfile_win.cpp ${APP}/platform/exceptionnames.cpp
  ${APP}/platform/faulthandler_win.cpp ${APP}/platform/processdump_win.cpp)
target_include_directories(crash_client PRIVATE ${APP})
# Frame pointers and no inlining keep the faulting functions where the test
# looks for them.
target_compile_options(crash_client PRIVATE -O0 -g -fno-omit-frame-pointer)

# The application's start-up platform calls and the opening of FFmpeg and
# libplacebo, with a stand-in for the anti-hooking library and for theirs
# (copied beside the program by the test).
add_executable(app_platform_client ${TESTS}/app_platform_client.cpp
  ${APP}/platform/antihooking_win.cpp ${APP}/platform/displaysync_win.cpp
  ${APP}/libraryloader/sharedlibrary_win.cpp ${APP}/libraryloader/lazylibraries.cpp
  ${APP}/placeboloader/placeboloader.cpp)
corvantis_windows_includes(app_platform_client)
add_library(antihooking_fixture SHARED ${TESTS}/fixtures/antihooking_fixture.c)
set_target_properties(antihooking_fixture PROPERTIES PREFIX "" OUTPUT_NAME antihooking_fixture)

# The desktop decisions (rectangle arithmetic, window chrome): the Linux
# table tests themselves, built against a stand-in of GoogleTest's checks.
add_executable(desktop_tables_client
  ${TESTS}/../desktop/rectmath_test.cpp ${TESTS}/../desktop/chromelogic_test.cpp
  ${WINDOWS_SUPPORT}/minigtest/minigtest_main.cpp
  ${APP}/desktop/rectmath.cpp ${APP}/desktop/windowchromelogic.cpp)
target_include_directories(desktop_tables_client PRIVATE ${APP} ${WINDOWS_SUPPORT}/minigtest)

# The stream window's display facts: monitors, SDR white level, DXGI outputs.
add_executable(display_system_client ${TESTS}/display_system_client.cpp
  ${APP}/streaming/display/displaysystem.cpp ${APP}/streaming/display/displaysystem_win.cpp)
corvantis_windows_includes(display_system_client)
target_link_libraries(display_system_client PRIVATE dxgi)

# The machine architecture names, with the Windows query itself: the Linux
# table test, built against the stand-in of GoogleTest's checks.
add_executable(sysprops_arch_client
  ${TESTS}/../sysprops/nativearch_test.cpp
  ${WINDOWS_SUPPORT}/minigtest/minigtest_main.cpp
  ${APP}/sysprops/nativearch.cpp ${APP}/sysprops/nativearch_win.cpp)
target_include_directories(sysprops_arch_client PRIVATE ${APP} ${WINDOWS_SUPPORT}/minigtest)

# The DualSense haptics worker on Core Audio, with the test's clock.
add_executable(haptics_client ${TESTS}/haptics_client.cpp
  ${APP}/streaming/haptics/dualsensehapticsworker.cpp ${APP}/streaming/haptics/dualsensehapticsendpoint.cpp
  ${APP}/streaming/haptics/dualsensehapticsendpoint_win.cpp)
corvantis_windows_includes(haptics_client)
target_include_directories(haptics_client PRIVATE ${WINDOWS_SUPPORT} ${ROOT}/tests/support/haptics)
target_link_libraries(haptics_client PRIVATE ole32 uuid)

# The pen window subclass and its context's lifetime on a plain window.
add_executable(pen_subclass_client ${TESTS}/pen_subclass_client.cpp
  ${WINDOWS_SUPPORT}/minigtest/minigtest_main.cpp ${APP}/streaming/input/pensubclass_win.cpp
  ${APP}/platform/windowsubclass_win.cpp)
target_include_directories(pen_subclass_client PRIVATE ${APP} ${WINDOWS_SUPPORT}/minigtest)

# The hardware-AES answer and the stream encryption chosen from it: the Linux
# table test, built against the stand-in of GoogleTest's checks.
add_executable(cpu_encryption_client
  ${TESTS}/../streaming/encryptionchoice_test.cpp ${WINDOWS_SUPPORT}/minigtest/minigtest_main.cpp
  ${APP}/streaming/encryption/encryptionchoice.cpp ${APP}/streaming/encryption/cpufeatures_win.cpp)
target_include_directories(cpu_encryption_client PRIVATE
  ${APP} ${ROOT}/cpuarch ${ROOT}/zrcore/include ${WINDOWS_SUPPORT}/minigtest)

# The USB forwarding service query and elevated launch.
add_executable(usb_service_client ${TESTS}/usb_service_client.cpp
  ${APP}/bridging/usbforwarding/usbservicecontrol_win.cpp)
target_include_directories(usb_service_client PRIVATE ${APP} ${WINDOWS_SUPPORT})
target_link_libraries(usb_service_client PRIVATE advapi32 shell32)
