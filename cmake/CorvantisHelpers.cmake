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

# corvantis_add_gtest(<name> SOURCES ... [LIBS ...] [LABELS ...])
# A GoogleTest executable whose cases each become a CTest test.
function(corvantis_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  set(_props TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND _props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${_props})
endfunction()

# corvantis_add_fuzzer(<name> SOURCES ... [LIBS ...] [SECONDS n])
# A libFuzzer target, run for a bounded time by CTest. Seeds live in
# fuzz/corpus/<name>/ when present.
set(CORVANTIS_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs under CTest")
function(corvantis_add_fuzzer name)
  if(NOT CORVANTIS_HAVE_FUZZING)
    return()
  endif()
  cmake_parse_arguments(ARG "" "SECONDS" "SOURCES;LIBS" ${ARGN})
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
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
      sh -c "rm -rf '${work}' && mkdir -p '${work}/corpus' && exec \"$0\" \"$@\"" $<TARGET_FILE:${name}>
      -max_total_time=${ARG_SECONDS} -rss_limit_mb=2048 -print_final_stats=1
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

# corvantis_add_c_library(<name> SOURCES ... [PUBLIC_INCLUDES ...] [PRIVATE_INCLUDES ...] [DEPS ...])
# A plain-C library built twice: <name> for the client, and <name>_san
# (AddressSanitizer, UBSan and libFuzzer coverage) for the tests and fuzz
# targets. The _san variant links the _san variant of each dependency that has one.
function(corvantis_add_c_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_INCLUDES;PRIVATE_INCLUDES;DEPS;SAN_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${ARG_PUBLIC_INCLUDES} PRIVATE ${ARG_PRIVATE_INCLUDES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(CORVANTIS_HAVE_FUZZING)
    add_library(${name}_san STATIC ${ARG_SOURCES})
    target_include_directories(${name}_san PUBLIC ${ARG_PUBLIC_INCLUDES} PRIVATE ${ARG_PRIVATE_INCLUDES})
    target_compile_options(${name}_san PRIVATE -Wall -Wextra -Wno-unused-parameter
      ${CORVANTIS_SANITIZE_FLAGS} -fsanitize=fuzzer-no-link)
    target_link_options(${name}_san INTERFACE ${CORVANTIS_SANITIZE_FLAGS})
    target_compile_definitions(${name}_san PUBLIC CORVANTIS_SANITIZED_BUILD=1)
    target_link_libraries(${name}_san PUBLIC ${ARG_SAN_DEPS})
  else()
    add_library(${name}_san ALIAS ${name})
  endif()
endfunction()
