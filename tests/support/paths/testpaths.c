/*
 * Finds the source and build roots once per process: the first call of either getter runs
 * find_trees through pthread_once, which strips the executable's path folder by folder until one
 * holds the tree file. It reads that file's first line as the source root and keeps the folder as
 * the build root. Any failure prints a message and exits with status 2.
 */
#include "testpaths.h"

#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define TREE_FILE "corvantis-tree"

static char source_dir[PATH_MAX];
static char build_dir[PATH_MAX];
static pthread_once_t found = PTHREAD_ONCE_INIT;

static void fail(const char* why)
{
    fprintf(stderr, "test paths: %s\n", why);
    exit(2);
}

/* Walks up from the program's own folder to the build tree's file. */
static void find_trees(void)
{
    char folder[PATH_MAX];
    /* One byte is held back because readlink does not terminate its result. */
    const ssize_t length = readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (length <= 0) {
        fail("cannot read /proc/self/exe");
    }
    folder[length] = '\0';
    for (;;) {
        char* slash = strrchr(folder, '/');
        /* Reaching the root's slash stops the walk, so / itself is never searched. */
        if (slash == NULL || slash == folder) {
            fail("no " TREE_FILE " file above the test program (is it in its build tree?)");
        }
        *slash = '\0';
        char candidate[PATH_MAX + sizeof TREE_FILE + 1];
        snprintf(candidate, sizeof candidate, "%s/" TREE_FILE, folder);
        FILE* file = fopen(candidate, "r");
        if (file == NULL) {
            continue;
        }
        const int read = fgets(source_dir, sizeof source_dir, file) != NULL;
        fclose(file);
        if (!read) {
            fail("cannot read the " TREE_FILE " file");
        }
        /* Cuts off the line ending that fgets keeps. */
        source_dir[strcspn(source_dir, "\r\n")] = '\0';
        if (source_dir[0] != '/') {
            fail("the " TREE_FILE " file does not name a folder");
        }
        snprintf(build_dir, sizeof build_dir, "%s", folder);
        return;
    }
}

const char* corvantis_test_source_dir(void)
{
    pthread_once(&found, find_trees);
    return source_dir;
}

const char* corvantis_test_build_dir(void)
{
    pthread_once(&found, find_trees);
    return build_dir;
}
