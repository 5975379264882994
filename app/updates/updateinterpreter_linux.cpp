#include "updates/updateinterpreter.h"

#include <unistd.h>

namespace UpdateInterpreter {

namespace {

constexpr const char* kShell = "/bin/sh";
// The script unpacks with Debian's unzip; without it nothing can be installed.
constexpr const char* kUnzip = "/usr/bin/unzip";

}  // namespace

std::string find()
{
    if (access(kShell, X_OK) != 0 || access(kUnzip, X_OK) != 0) {
        return std::string();
    }
    return kShell;
}

std::vector<std::string> leadingArguments()
{
    return {};
}

const char* scriptName()
{
    return "install-portable-update.sh";
}

}  // namespace UpdateInterpreter
