// The machine's architecture as the interface names it. Plain C++: the same
// file runs on Linux and, built by mingw-w64, under wine, where the name comes
// from the Windows query.
#include "sysprops/nativearch.h"

#include <gtest/gtest.h>

#include <string>

TEST(NativeArchitecture, NamesFromTheOperatingSystem)
{
    const struct {
        const char* unameMachine;
        const char* name;
        const char* friendly;
    } cases[] = {
        {"x86_64", "x86_64", "x64"},   {"i686", "i386", "x86"},           {"i386", "i386", "x86"},
        {"aarch64", "arm64", "ARM64"}, {"riscv64", "riscv64", "RISCV64"},
    };
    for (const auto& c : cases) {
        const std::string name = NativeArch::nameForUnameMachine(c.unameMachine);
        EXPECT_EQ(name, c.name) << c.unameMachine;
        EXPECT_EQ(NativeArch::friendlyName(name), c.friendly) << c.unameMachine;
    }
}

TEST(NativeArchitecture, WindowsMachineTypes)
{
    EXPECT_EQ(NativeArch::nameForMachineType(0x014C), "i386");
    EXPECT_EQ(NativeArch::nameForMachineType(0x8664), "x86_64");
    EXPECT_EQ(NativeArch::nameForMachineType(0xAA64), "arm64");
    EXPECT_EQ(NativeArch::nameForMachineType(0x01C4), ""); // ARMNT: keep the build's name
}

TEST(NativeArchitecture, EmulatedWhenTheBuildDiffersFromTheMachine)
{
    EXPECT_TRUE(NativeArch::isEmulated("i386", "x86_64"));
    EXPECT_TRUE(NativeArch::isEmulated("x86_64", "arm64"));
    EXPECT_FALSE(NativeArch::isEmulated("x86_64", "x86_64"));
    EXPECT_FALSE(NativeArch::isEmulated("arm64", "arm64"));
}

TEST(NativeArchitecture, ThisMachineIsX86_64)
{
    // The machines the tests run on (and wine64 on them).
    EXPECT_EQ(NativeArch::queryNativeArchName("unknown"), std::string("x86_64"));
}
