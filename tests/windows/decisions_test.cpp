// The decision logic behind the Windows-only code, tested on Linux: the
// names the exception filter gives a fault, and which standard streams go to
// an attached console.
#include "platform/console.h"
#include "platform/exceptionnames.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Codes missing from the name table, such as 0xC0000409 or 0, come back as UNKNOWN_EXCEPTION. A
// failure prints the offending code in hex.
TEST(ExceptionNames, TableOfCodes)
{
    const struct {
        unsigned long code;
        const char* name;
    } cases[] = {
        {0x80000002, "EXCEPTION_DATATYPE_MISALIGNMENT"},
        {0x80000003, "EXCEPTION_BREAKPOINT"},
        {0xC0000005, "EXCEPTION_ACCESS_VIOLATION"},
        {0xC0000006, "EXCEPTION_IN_PAGE_ERROR"},
        {0xC000001D, "EXCEPTION_ILLEGAL_INSTRUCTION"},
        {0xC000008C, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
        {0xC000008E, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
        {0xC0000090, "EXCEPTION_FLT_INVALID_OPERATION"},
        {0xC0000094, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
        {0xC0000096, "EXCEPTION_PRIV_INSTRUCTION"},
        {0xC00000FD, "EXCEPTION_STACK_OVERFLOW"},
        {0xE06D7363, "MSVC_CPP_EXCEPTION"},
        {0xC0000409, "UNKNOWN_EXCEPTION"},
        {0, "UNKNOWN_EXCEPTION"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(Platform::exceptionName(c.code)), c.name) << std::hex << c.code;
    }
}

// A memory operation counts only for the access violation and in-page error codes with at least
// two parameters: 3 passes, 1 does not. An integer divide fault never counts. Operation 0 is read,
// 1 is write and 8 is execute; any other value, such as 2, is unknown.
TEST(ExceptionNames, OnlyMemoryFaultsWithTwoParametersNameAnOperation)
{
    EXPECT_TRUE(Platform::exceptionCarriesMemoryAccess(0xC0000005, 2));
    EXPECT_TRUE(Platform::exceptionCarriesMemoryAccess(0xC0000006, 3));
    EXPECT_FALSE(Platform::exceptionCarriesMemoryAccess(0xC0000005, 1));
    EXPECT_FALSE(Platform::exceptionCarriesMemoryAccess(0xC0000094, 2));
    EXPECT_STREQ(Platform::memoryOperationName(0), "read");
    EXPECT_STREQ(Platform::memoryOperationName(1), "write");
    EXPECT_STREQ(Platform::memoryOperationName(8), "execute");
    EXPECT_STREQ(Platform::memoryOperationName(2), "unknown");
}

// A stream is reopened on the console only when a parent console was attached and its captured
// handle is not usable. Without a parent console nothing is reopened, whatever the handles.
TEST(ConsoleAttachment, OnlyStreamsWithoutAHandleGoToTheConsole)
{
    const struct {
        const char* name;
        bool outputUsable, errorUsable, attached;
        bool reopenOutput, reopenError;
    } cases[] = {
        {"GUI start from a console", false, false, true, true, true},
        {"output redirected to a file", true, false, true, false, true},
        {"error redirected to a pipe", false, true, true, true, false},
        {"both redirected", true, true, true, false, false},
        {"no parent console", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        // Only the two usable flags are set; the other fields of StandardHandles keep their
        // defaults, so the plan must depend on these flags and the attached flag alone.
        Platform::StandardHandles captured;
        captured.outputUsable = c.outputUsable;
        captured.errorUsable = c.errorUsable;
        const Platform::ConsoleReopenPlan plan = Platform::consoleReopenPlan(captured, c.attached);
        EXPECT_EQ(plan.output, c.reopenOutput) << c.name;
        EXPECT_EQ(plan.error, c.reopenError) << c.name;
    }
}

} // namespace
