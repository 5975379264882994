#pragma once

#include <string>

// The machine's own CPU architecture, in Qt's architecture names, and the
// facts the interface derives from it. Plain C++ so that the Windows file
// compiles without Qt.
namespace NativeArch {

// Image machine types the Windows query answers with.
enum : unsigned short {
    kMachineI386 = 0x014C,
    kMachineAmd64 = 0x8664,
    kMachineArm64 = 0xAA64,
};

// Qt's name for a Windows machine type; empty for any other type.
std::string nameForMachineType(unsigned short machine);

// Qt's name for a uname() machine text (i686 -> i386, aarch64 -> arm64).
std::string nameForUnameMachine(const std::string& machine);

// The native architecture name as the operating system reports it, or
// `fallback` (the build's architecture) when it cannot be asked.
std::string queryNativeArchName(const std::string& fallback);

// "x86" for i386, "x64" for x86_64, otherwise the name in upper case.
std::string friendlyName(const std::string& nativeName);

// A build running emulated on a machine of another architecture.
bool isEmulated(const std::string& buildArch, const std::string& nativeName);

}  // namespace NativeArch
