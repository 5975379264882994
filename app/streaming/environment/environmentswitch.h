// Integer switches read from the process environment by the video and input
// code. A variable counts as set only when it holds a whole number in C
// notation (decimal, 0x hexadecimal or leading-0 octal); anything else, an
// empty value included, counts as unset so the built-in default applies.
#pragma once

#include <optional>

// The number in the variable `name`, or nothing when it is unset or not a
// number that fits an int.
std::optional<int> environmentInteger(const char* name);

// The same rule applied to a text (null counts as unset).
std::optional<int> parseEnvironmentInteger(const char* text);
