// Names the Windows unhandled-exception filter gives an exception record:
// the exception's name and, for memory faults, the operation that faulted.
// Plain tables, usable inside the filter and testable anywhere.
#pragma once

#include <cstdint>

namespace Platform {

// "EXCEPTION_ACCESS_VIOLATION", ..., or "UNKNOWN_EXCEPTION".
const char* exceptionName(unsigned long code);

// Whether an exception of this code names the operation and the address it
// touched in its first two parameters (access violation, in-page error).
bool exceptionCarriesMemoryAccess(unsigned long code, unsigned long parameterCount);

// The first parameter of such an exception: "read", "write", "execute" or
// "unknown".
const char* memoryOperationName(std::uint64_t firstParameter);

}  // namespace Platform
