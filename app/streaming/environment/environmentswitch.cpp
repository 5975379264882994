#include "streaming/environment/environmentswitch.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

std::optional<int> parseEnvironmentInteger(const char* text)
{
    // strtol would skip leading blanks; a value with them is not a number here.
    if (text == nullptr || *text == '\0' || *text == ' ' || *text == '\t') {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 0);
    if (end == text || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> environmentInteger(const char* name)
{
    return parseEnvironmentInteger(std::getenv(name));
}
