# Compiling the Windows sources for Arm64 Windows on Debian, to objects only:
# clang's aarch64-w64-mingw32 target over the mingw-w64 headers, which are
# written for every Windows architecture (mingw-w64-common installs them in
# /usr/share/mingw-w64/include), and for C++ the libstdc++ headers of the
# x86-64 mingw-w64 g++ (g++-mingw-w64-x86-64-posix): Debian packages no
# Arm64 Windows C++ library, and those headers hold nothing specific to x86.
# Debian has no Arm64 Windows import or runtime libraries either, so nothing
# here is linked.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ARM64)
set(_target aarch64-w64-mingw32)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${_target})
set(CMAKE_CXX_COMPILER_TARGET ${_target})
# CMake's compiler checks build a static library instead of a program.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(_mingw_include /usr/share/mingw-w64/include)
file(GLOB _libstdcxx LIST_DIRECTORIES true /usr/lib/gcc/x86_64-w64-mingw32/*-posix/include/c++)
list(SORT _libstdcxx)
list(POP_BACK _libstdcxx _cxx)
if(NOT EXISTS ${_mingw_include}/windows.h OR NOT _cxx)
  message(FATAL_ERROR "the mingw-w64 headers or mingw-w64 libstdc++ are missing (run scripts/install-deps.sh)")
endif()
# No folder of the build machine (clang would add /usr/include, whose glibc
# headers must never stand in for a missing Windows one). The order is
# mingw-w64 g++'s: the C++ library, clang's own headers (stddef.h,
# arm_neon.h), then the Windows headers that wrap them (#include_next).
set(CMAKE_C_FLAGS_INIT "-nostdlibinc -idirafter ${_mingw_include}")
set(CMAKE_CXX_FLAGS_INIT "-nostdlibinc -nostdinc++ -isystem ${_cxx} -isystem ${_cxx}/x86_64-w64-mingw32 \
-isystem ${_cxx}/backward -idirafter ${_mingw_include}")

set(CMAKE_FIND_ROOT_PATH /nonexistent)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
