// A GoogleTest suite whose TLS fixture hosts share one server identity
// that every connection of the test process trusts.
#pragma once

#include "fixturehost.h"

#include <gtest/gtest.h>

#include <memory>

class TrustedFixtureTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_Trusted = std::make_unique<ServerIdentity>(makeServerIdentity());
        trustInThisProcess(s_Trusted->cert);
    }

    static void TearDownTestSuite() { s_Trusted.reset(); }

    static inline std::unique_ptr<ServerIdentity> s_Trusted;
};
