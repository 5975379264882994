// The check of a fuzz target's own rules: a broken one ends the run, and
// libFuzzer keeps the input that broke it.
#pragma once

#include <cstdlib>

namespace fuzzsupport {

inline void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

} // namespace fuzzsupport
