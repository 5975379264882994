# The application version: release number, build count and short commit id.
set(CORVANTIS_BUILD_COUNT 0)
set(CORVANTIS_COMMIT "unknown")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE _count
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0 AND _count)
    set(CORVANTIS_BUILD_COUNT ${_count})
  endif()
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE _sha
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc)
  if(_rc EQUAL 0 AND _sha)
    set(CORVANTIS_COMMIT ${_sha})
  endif()
endif()
set(CORVANTIS_VERSION_STRING
  "${PROJECT_VERSION}.${CORVANTIS_BUILD_COUNT}-${CORVANTIS_COMMIT}")
# Not a compile definition: one that changes with every commit would change
# the command line of every file and empty the compiler cache. app/version/
# writes it into the one source that returns it.
set(CORVANTIS_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/generated)
