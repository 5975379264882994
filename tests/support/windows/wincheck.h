/* The checks of the Windows test programs (GoogleTest has no Windows build on
   Debian): each failed check prints its case and place, and the program's
   exit code is the number of failures. */
#ifndef CORVANTIS_WINCHECK_H
#define CORVANTIS_WINCHECK_H

#include <stdio.h>

static int wincheckFailures;
static const char* wincheckCase = "";

#define WINCHECK_CASE(name) (wincheckCase = (name), printf("CASE %s\n", wincheckCase), fflush(stdout))

#define CHECK(condition)                                                                                               \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            printf("FAIL %s: %s (%s:%d)\n", wincheckCase, #condition, __FILE__, __LINE__);                             \
            fflush(stdout);                                                                                            \
            wincheckFailures++;                                                                                        \
        }                                                                                                              \
    } while (0)

#define WINCHECK_RESULT() (printf("%s\n", wincheckFailures == 0 ? "PASSED" : "FAILED"), wincheckFailures)

#endif
