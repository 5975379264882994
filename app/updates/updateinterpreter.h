// The program that runs the update script, found only at fixed absolute
// places: a program of the same name earlier on the search path must never
// run in its stead with the installation's rights. Plain C++ so that the
// Windows file compiles without Qt.
#pragma once

#include <string>
#include <vector>

namespace UpdateInterpreter {

// Full path (UTF-8) of the interpreter, or empty when this machine has none
// the update script can use.
std::string find();

// Arguments that come before the script's own path on the interpreter's
// command line.
std::vector<std::string> leadingArguments();

// Name of the script resource under ":/data/" that this interpreter runs.
const char* scriptName();

}  // namespace UpdateInterpreter
