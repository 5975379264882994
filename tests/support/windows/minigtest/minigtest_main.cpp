/*
 * Entry point of the mini test programs: the exit code is RUN_ALL_TESTS's failure count.
 */
#include <gtest/gtest.h>

int main()
{
    return RUN_ALL_TESTS();
}
