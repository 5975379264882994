/* Where a test program finds the project's source tree and the build tree
 * it was built in, at run time: the build writes the file corvantis-tree
 * (the source tree's path, one line) at the top of its tree, and a program
 * looks for it from its own folder upwards. No path is compiled into a
 * test, so that a clone in another folder reuses the compiler cache's
 * objects of every other clone. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* The source tree's root, without a trailing slash. Ends the program with
 * a message when the build tree's file cannot be found or read. */
const char* corvantis_test_source_dir(void);

/* The build tree's root (the folder holding corvantis-tree). */
const char* corvantis_test_build_dir(void);

#ifdef __cplusplus
}

#include <string>

/* A path below the source tree ("tools/testhost") or the build tree. */
inline std::string corvantisTestSourcePath(const std::string& relative)
{
    return std::string(corvantis_test_source_dir()) + "/" + relative;
}

inline std::string corvantisTestBuildPath(const std::string& relative)
{
    return std::string(corvantis_test_build_dir()) + "/" + relative;
}
#endif
