/*
 * Checks each crash line formatter byte for byte: a format call writes into a LineBuilder, and
 * data() is compared with the exact text, trailing newline included. The cases cover a fully
 * filled fault line, zero and empty values, the three dump outcomes, a fault module with and
 * without a name, a line longer than the buffer, and dump paths that do or do not fit. Every
 * LineBuilder is fresh, so no output carries over between cases.
 */
#include "crash/crashlines.h"

#include <gtest/gtest.h>

#include <string>

using namespace Crash;

TEST(CrashLines, FaultLineCarriesEveryField)
{
    LineBuilder line;
    // Fields go in as code, signal name, address, thread, operation, memory address and build;
    // code 11 prints as eight upper-case hex digits (0x0000000B), while the addresses print in
    // lower case without padding.
    formatFaultLine(line, FaultDescription{11, "SIGSEGV", 0x55d0c0de1234, 4242, "write", 0x10, "1.2.3"});
    EXPECT_STREQ(line.data(),
                 "[crash] Unhandled exception: code=0x0000000B (SIGSEGV), address=0x55d0c0de1234, thread=4242, "
                 "operation=write, memory_address=0x10, build=1.2.3\n");
}

TEST(CrashLines, NullAddressesAndNotApplicable)
{
    LineBuilder line;
    // Zero addresses print as 0x0, not as an empty field, and an empty build string leaves nothing
    // after build=.
    formatFaultLine(line, FaultDescription{6, "SIGABRT", 0, 1, "not-applicable", 0, ""});
    EXPECT_STREQ(line.data(), "[crash] Unhandled exception: code=0x00000006 (SIGABRT), address=0x0, thread=1, "
                              "operation=not-applicable, memory_address=0x0, build=\n");
}

TEST(CrashLines, DumpLines)
{
    struct Case {
        int kind;
        const char* expected;
    } cases[] = {
        {0, "[crash] Minidump written to: /d/Corvantis-1.dmp\n"},
        {1, "[crash] Failed to write minidump: error=28\n"},
        {2, "[crash] Failed to open minidump file: path=/d/Corvantis-1.dmp, error=13\n"},
    };
    // One fresh LineBuilder per case, so each expected string is the whole line and nothing is
    // appended to an earlier one.
    for (const Case& c : cases) {
        LineBuilder line;
        if (c.kind == 0)
            formatDumpWrittenLine(line, "/d/Corvantis-1.dmp");
        if (c.kind == 1)
            formatDumpFailedLine(line, 28);
        if (c.kind == 2)
            formatDumpOpenFailedLine(line, "/d/Corvantis-1.dmp", 13);
        EXPECT_STREQ(line.data(), c.expected);
    }
}

TEST(CrashLines, ModuleLineUnknownWithoutModule)
{
    LineBuilder known;
    formatFaultModuleLine(known, "libQt6Core.so.6", 0x1a2b3c);
    EXPECT_STREQ(known.data(), "[crash] Fault module: module=libQt6Core.so.6, module_offset=0x1A2B3C\n");
    LineBuilder unknown;
    // With no module name the line says unknown and the offset is forced to 0x0, whatever offset
    // was passed in.
    formatFaultModuleLine(unknown, nullptr, 0x1234);
    EXPECT_STREQ(unknown.data(), "[crash] Fault module: module=unknown, module_offset=0x0\n");
}

TEST(CrashLines, OverlongLineIsCutButEnded)
{
    std::string longText(5000, 'x');
    LineBuilder line;
    formatDumpWrittenLine(line, longText.c_str());
    // The 5000 characters overflow the buffer; the line is cut to kCrashLineSize - 1 characters
    // but still ends in a newline followed by the terminator.
    EXPECT_EQ(line.length(), kCrashLineSize - 1);
    EXPECT_EQ(line.data()[line.length() - 1], '\n');
    EXPECT_EQ(line.data()[line.length()], '\0');
}

TEST(CrashLines, DumpPathCutsTheFolderNotTheName)
{
    char path[40];
    // The 40-byte buffer holds 39 characters; the file name /Corvantis-1700000000.dmp is 25 of
    // them and stays whole, so only 14 characters of the folder are left.
    formatDumpPath(path, sizeof(path), "/var/tmp/corvantis/dumps/very/deep/folder", 1700000000);
    EXPECT_EQ(std::string(path).size(), sizeof(path) - 1);
    EXPECT_EQ(std::string(path).substr(std::string(path).size() - 25), "/Corvantis-1700000000.dmp");

    char fits[128];
    // A folder that fits gives folder + /Corvantis- + the number + .dmp, with no cutting.
    formatDumpPath(fits, sizeof(fits), "/d", 5);
    EXPECT_STREQ(fits, "/d/Corvantis-5.dmp");
}
