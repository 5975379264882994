// The stream's encryption choice over hardware AES and processor count, and
// this machine's own AES answer against the processor's flags. Qt-free: also
// built for Windows and run under wine (tests/windows), where the test
// driver hands over the flags of the machine below wine.
#include "streaming/encryption/cpufeatures.h"
#include "streaming/encryption/encryptionchoice.h"

#include "zrcore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Whether the processor's flags (/proc/cpuinfo: "flags" on x86, "Features" on
// Arm64) name AES; on Windows the driver passes the answer in
// CORVANTIS_EXPECT_HARDWARE_AES. -1 when neither is there.
int expectedHardwareAes()
{
    if (const char* given = std::getenv("CORVANTIS_EXPECT_HARDWARE_AES")) {
        return std::string(given) == "1" ? 1 : 0;
    }
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("flags", 0) != 0 && line.rfind("Features", 0) != 0) {
            continue;
        }
        std::istringstream words(line.substr(line.find(':') + 1));
        std::string word;
        while (words >> word) {
            if (word == "aes") {
                return 1;
            }
        }
        return 0;
    }
    return -1;
}

TEST(StreamEncryption, ChoiceByHardwareAesAndProcessorCount)
{
    struct Case {
        bool hardwareAes;
        int cpuCount;
        int flags;
    };
    const Case cases[] = {
        {true, 1, CLIENT_ENCRYPT_AUDIO},
        {true, 2, CLIENT_ENCRYPT_AUDIO},
        {true, 3, CLIENT_ENCRYPT_ALL},
        {true, 4, CLIENT_ENCRYPT_ALL},
        {true, 128, CLIENT_ENCRYPT_ALL},
        {false, 1, CLIENT_ENCRYPT_AUDIO},
        {false, 2, CLIENT_ENCRYPT_AUDIO},
        {false, 3, CLIENT_ENCRYPT_AUDIO},
        {false, 128, CLIENT_ENCRYPT_AUDIO},
        // SDL answers at least 1; anything less never turns video encryption on.
        {true, 0, CLIENT_ENCRYPT_AUDIO},
        {true, -1, CLIENT_ENCRYPT_AUDIO},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(streamEncryptionFlags(c.hardwareAes, c.cpuCount), c.flags)
            << "hardware AES " << c.hardwareAes << ", " << c.cpuCount << " processors";
    }
}

TEST(StreamEncryption, ThisMachinesAnswerFollowsItsProcessor)
{
    const int expected = expectedHardwareAes();
    EXPECT_GE(expected, 0) << "no processor flags to compare with";
    if (expected >= 0) {
        EXPECT_EQ(hasHardwareAes(), (expected == 1));
        // With cores to spare, the session encrypts video exactly when AES is in hardware.
        EXPECT_EQ(streamEncryptionFlags(hasHardwareAes(), 8),
                  (expected == 1 ? CLIENT_ENCRYPT_ALL : CLIENT_ENCRYPT_AUDIO));
    }
}

} // namespace
