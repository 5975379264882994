// Writes a dump of the running process that a standard debugger opens together
// with the program binary, and finds the module that holds a code address.
// Both are async-signal-safe: fixed static buffers and system calls only.
#pragma once

#include "platform/crashfile.h"
#include "platform/faulthandler.h"

#include <cstddef>
#include <cstdint>

namespace Platform {

// Loads what writing a dump needs, before any fault (the fault handler loads
// nothing).
void prepareProcessDump();

// Writes the dump of the current process, with the faulting thread's registers
// taken from `fault.context`, to the open file. Returns 0 or an error code.
int writeProcessDump(CrashFile file, const FaultInfo& fault);

// Finds the loaded module (executable or shared library) that contains
// `address`: its file name without folder and the offset of the address from
// the module's load base. Returns false when no module contains it.
bool findModule(std::uintptr_t address, char* name, std::size_t nameSize, std::uint64_t* offset);

}  // namespace Platform
