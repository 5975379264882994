/*
 * Maps Windows exception codes to names by a linear search of a fixed table, and turns the first
 * parameter of access-violation and in-page-error records into an operation name. The fault filter
 * asks exceptionCarriesMemoryAccess first and only then reads the record's two parameters, passing
 * the first to memoryOperationName. Nothing here keeps state.
 */
#include "platform/exceptionnames.h"

namespace Platform {

namespace {

struct ExceptionName
{
    unsigned long code;
    const char* name;
};

// Named because both the table and exceptionCarriesMemoryAccess test these two codes.
constexpr unsigned long kAccessViolation = 0xC0000005;
constexpr unsigned long kInPageError = 0xC0000006;

constexpr ExceptionName kExceptionNames[] = {
    {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {0x80000003, "EXCEPTION_BREAKPOINT"},
    {kAccessViolation, "EXCEPTION_ACCESS_VIOLATION"},
    {kInPageError, "EXCEPTION_IN_PAGE_ERROR"},
    {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
    {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
    {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
    // What the compiler's runtime raises for a C++ exception nothing caught.
    {0xE06D7363, "MSVC_CPP_EXCEPTION"},
};

}  // namespace

const char* exceptionName(unsigned long code)
{
    for (const ExceptionName& entry : kExceptionNames) {
        // Each code appears once in the table, so the first match is the only one.
        if (entry.code == code) {
            return entry.name;
        }
    }
    return "UNKNOWN_EXCEPTION";
}

bool exceptionCarriesMemoryAccess(unsigned long code, unsigned long parameterCount)
{
    // Two parameters are required because the caller reads both index 0 and index 1.
    return (code == kAccessViolation || code == kInPageError) && parameterCount >= 2;
}

const char* memoryOperationName(std::uint64_t firstParameter)
{
    switch (firstParameter) {
    case 0: return "read";
    case 1: return "write";
    case 8: return "execute";
    // Any other value, such as 2, gives unknown.
    default: return "unknown";
    }
}

}  // namespace Platform
