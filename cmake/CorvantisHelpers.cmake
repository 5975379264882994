# Shared helpers so that each subsystem, test, fuzz and benchmark directory
# can declare its own targets without touching a shared list.

set(CORVANTIS_SANITIZE_FLAGS
  -fsanitize=address,undefined -fno-sanitize-recover=undefined
  -fno-omit-frame-pointer)

# corvantis_add_module(<name> SOURCES ... [DEPS ...])
# One static library per app/ subsystem directory. The executable links every
# module registered this way.
function(corvantis_add_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/app)
  target_compile_definitions(${name} PUBLIC
    CORVANTIS_VERSION_STRING="${CORVANTIS_VERSION_STRING}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY CORVANTIS_APP_MODULES ${name})
endfunction()

# corvantis_add_gtest(<name> SOURCES ... [LIBS ...] [LABELS ...] [QT_MAIN | QT_GUI_MAIN]
#                     [OWN_DISPLAY [WINDOW_MANAGER]] [FIXTURES ...])
# A GoogleTest executable whose cases each become a CTest test. QT_MAIN runs
# the cases inside the client's test application (tests/support/qt/testmain.cpp)
# instead of GoogleTest's plain main; QT_GUI_MAIN inside its QGuiApplication
# variant. OWN_DISPLAY starts each case (and the listing of the cases) on a
# private Xvfb display (tests/support/with-display); WINDOW_MANAGER adds a
# window manager to it (maximise, minimise and focus need one). FIXTURES
# names CTest fixtures every case requires.
function(corvantis_add_gtest name)
  cmake_parse_arguments(ARG "QT_MAIN;QT_GUI_MAIN;OWN_DISPLAY;WINDOW_MANAGER" "" "SOURCES;LIBS;LABELS;FIXTURES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  # Programs on an AddressSanitizer variant run once more when the leak
  # checker's own tracer crashed at exit (tests/support/rerun-on-lsan-fault).
  set(_launcher)
  set(_asan_libs ${ARG_LIBS})
  list(FILTER _asan_libs INCLUDE REGEX "_asan$")
  if(_asan_libs)
    list(APPEND _launcher ${PROJECT_SOURCE_DIR}/tests/support/rerun-on-lsan-fault)
  endif()
  if(ARG_OWN_DISPLAY)
    list(APPEND _launcher ${PROJECT_SOURCE_DIR}/tests/support/with-display)
    if(ARG_WINDOW_MANAGER)
      list(APPEND _launcher --window-manager)
    endif()
  endif()
  if(_launcher)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${_launcher}")
  endif()
  if(ARG_QT_GUI_MAIN)
    set(_main qt_test_main_gui)
  elseif(ARG_QT_MAIN)
    set(_main qt_test_main)
  else()
    set(_main GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock ${_main})
  set(_props TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND _props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_FIXTURES)
    list(JOIN ARG_FIXTURES "\\;" _fixtures)
    list(APPEND _props FIXTURES_REQUIRED "${_fixtures}")
  endif()
  # Listing runs the program at test time; programs with a display of their
  # own start an X server first, which takes seconds on a loaded machine.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${_props})
endfunction()

# corvantis_add_pytest(<name> PATH <file-or-folder> [ARGS ...] [ENVIRONMENT VAR=value ...]
#                      [TIMEOUT s] [LABELS ...] [WORKING_DIRECTORY dir] [OWN_DISPLAY])
# A pytest run as one CTest test. OWN_DISPLAY runs it on a private Xvfb
# display with a window manager (tests/support/with-display). The local test host's package is on
# PYTHONPATH (tests import its decoders and packetizers), and so are the shared
# Python helpers of tests/support/python (its launcher, stream checks); no byte code or
# cache is written into the source tree, and temporary folders stay in the
# build tree. ENVIRONMENT entries may use generator expressions
# (TOOL=$<TARGET_FILE:tool>).
function(corvantis_add_pytest name)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "PATH;TIMEOUT;WORKING_DIRECTORY" "ARGS;ENVIRONMENT;LABELS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(NOT ARG_WORKING_DIRECTORY)
    set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  set(_launcher)
  if(ARG_OWN_DISPLAY)
    set(_launcher ${PROJECT_SOURCE_DIR}/tests/support/with-display --window-manager)
  endif()
  add_test(NAME ${name}
    COMMAND ${_launcher} /usr/bin/python3 -m pytest -q -p no:cacheprovider
      --basetemp=${CMAKE_CURRENT_BINARY_DIR}/${name}.pytest-tmp ${ARG_ARGS} ${ARG_PATH}
    WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1;PYTHONPATH=${PROJECT_SOURCE_DIR}/tools/testhost:${PROJECT_SOURCE_DIR}/tests/support/python;${ARG_ENVIRONMENT}"
    TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# corvantis_add_fuzzer(<name> SOURCES ... [LIBS ...] [SECONDS n] [DICT file])
# A libFuzzer target, run for a bounded time by CTest. Seeds live in
# fuzz/corpus/<name>/ when present. DICT names a dictionary another target
# of the same format already has.
set(CORVANTIS_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs under CTest")
function(corvantis_add_fuzzer name)
  if(NOT CORVANTIS_HAVE_FUZZING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SECONDS;DICT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS ${CORVANTIS_FUZZ_SECONDS})
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer ${CORVANTIS_SANITIZE_FLAGS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer ${CORVANTIS_SANITIZE_FLAGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.work)
  set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${name})
  set(seed_arg "")
  if(EXISTS ${seeds})
    set(seed_arg ${seeds})
  endif()
  # A dictionary of the format's keywords, when the format has them.
  set(dict_arg "")
  if(ARG_DICT)
    set(dict_arg -dict=${ARG_DICT})
  elseif(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict)
    set(dict_arg -dict=${CMAKE_CURRENT_SOURCE_DIR}/${name}.dict)
  endif()
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
      sh -c "rm -rf '${work}' && mkdir -p '${work}/corpus' && exec \"$0\" \"$@\"" $<TARGET_FILE:${name}>
      -max_total_time=${ARG_SECONDS} -rss_limit_mb=2048 -print_final_stats=1 ${dict_arg}
      -artifact_prefix=${work}/ ${work}/corpus ${seed_arg})
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 600)
endfunction()

# corvantis_add_benchmark(<name> SOURCES ... [LIBS ...])
# Benchmarks are built with everything else but never run by CTest.
function(corvantis_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# Adds every direct subdirectory of the current source directory that has a
# CMakeLists.txt, so that new areas need no edit of a shared file.
macro(corvantis_add_child_directories)
  file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

# corvantis_add_sanitized_variant(<target> SANITIZER address|thread [SUFFIX s]
#                                 [COMPILE_OPTIONS ...] [COMPILE_DEFINITIONS ...])
# The pattern for sanitizer runs in the one build tree: a second library,
# <target>_<suffix> (suffix asan or tsan by default), built from the same
# sources, include folders, definitions and options as <target>, with the
# sanitizer's flags. It links the variant of each dependency that already has
# one with the same suffix and the plain dependency otherwise, so declare the
# variant after those of its dependencies. A test links the variant of the
# module under test (and nothing else sanitized); its own executable gets the
# sanitizer's run-time through the variant's link options. "address" also
# turns on UndefinedBehaviorSanitizer. Keep ThreadSanitizer to the project's
# own modules: the libraries of the system are not instrumented.
#
#   corvantis_add_sanitized_variant(videoplayback SANITIZER thread)
#   corvantis_add_gtest(videoplayback_tsan_test SOURCES ... LIBS videoplayback_tsan)
function(corvantis_add_sanitized_variant target)
  cmake_parse_arguments(ARG "" "SANITIZER;SUFFIX" "COMPILE_OPTIONS;COMPILE_DEFINITIONS" ${ARGN})
  if(ARG_SANITIZER STREQUAL "address")
    set(_flags ${CORVANTIS_SANITIZE_FLAGS})
    set(_suffix asan)
  elseif(ARG_SANITIZER STREQUAL "thread")
    set(_flags -fsanitize=thread -fno-omit-frame-pointer)
    set(_suffix tsan)
  else()
    message(FATAL_ERROR "corvantis_add_sanitized_variant: SANITIZER is address or thread")
  endif()
  if(ARG_SUFFIX)
    set(_suffix ${ARG_SUFFIX})
  endif()
  set(_variant ${target}_${_suffix})

  get_target_property(_dir ${target} SOURCE_DIR)
  get_target_property(_sources ${target} SOURCES)
  set(_absolute "")
  foreach(_source ${_sources})
    if(IS_ABSOLUTE "${_source}" OR _source MATCHES "^\\$<")
      list(APPEND _absolute "${_source}")
    else()
      list(APPEND _absolute "${_dir}/${_source}")
    endif()
  endforeach()
  add_library(${_variant} STATIC ${_absolute})

  foreach(_property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES COMPILE_DEFINITIONS
                    INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS AUTOMOC AUTORCC)
    get_target_property(_value ${target} ${_property})
    if(NOT _value STREQUAL "_value-NOTFOUND")
      set_property(TARGET ${_variant} PROPERTY ${_property} "${_value}")
    endif()
  endforeach()
  foreach(_property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(_libraries ${target} ${_property})
    set(_swapped "")
    if(NOT _libraries STREQUAL "_libraries-NOTFOUND")
      foreach(_library ${_libraries})
        if(TARGET ${_library}_${_suffix})
          list(APPEND _swapped ${_library}_${_suffix})
        else()
          list(APPEND _swapped "${_library}")
        endif()
      endforeach()
    endif()
    set_property(TARGET ${_variant} PROPERTY ${_property} "${_swapped}")
  endforeach()

  target_compile_options(${_variant} PRIVATE ${_flags} ${ARG_COMPILE_OPTIONS})
  target_link_options(${_variant} INTERFACE ${_flags})
  if(ARG_COMPILE_DEFINITIONS)
    target_compile_definitions(${_variant} PUBLIC ${ARG_COMPILE_DEFINITIONS})
  endif()
endfunction()

# corvantis_add_c_library(<name> SOURCES ... [PUBLIC_INCLUDES ...] [PRIVATE_INCLUDES ...] [DEPS ...])
# A plain-C library built twice: <name> for the client, and <name>_san
# (AddressSanitizer, UBSan and libFuzzer coverage) for the tests and fuzz
# targets, made by corvantis_add_sanitized_variant. The _san variant links the
# _san variant of each dependency that has one.
function(corvantis_add_c_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDES;PRIVATE_INCLUDES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDES} PRIVATE ${ARG_PRIVATE_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(CORVANTIS_HAVE_FUZZING)
    corvantis_add_sanitized_variant(${name} SANITIZER address SUFFIX san
      COMPILE_OPTIONS -fsanitize=fuzzer-no-link
      COMPILE_DEFINITIONS CORVANTIS_SANITIZED_BUILD=1)
  else()
    add_library(${name}_san ALIAS ${name})
  endif()
endfunction()
