// Helpers shared by the tests of the core's one-shot network queries (STUN,
// connection tester): a fixture that collects the core's log and restores
// the resolver, and a thread that serves sockets until it is destroyed
// (servicethread.h).
#pragma once

#include "servicethread.h"

#include "platformsockets.h"
#include "zrinternal.h"
#include "zrtesthooks.h"
#include "zrtestsupport.h"

#include <gtest/gtest.h>

namespace zrtest {

class LoggedQueryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        zrListenerForSetup()->logMessage = logToSink;
        LogSink::instance().clear();
    }
    void TearDown() override
    {
        zrListenerForSetup()->logMessage = nullptr;
        zrTestSetResolver(nullptr);
    }
};

} // namespace zrtest
