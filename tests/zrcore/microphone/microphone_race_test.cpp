// The microphone worker sends from its own thread while the connection's
// thread stops and opens the stream again, as a reconnect does. Built against
// the core under ThreadSanitizer, which fails the program on a race.
#include "microphonestream.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

TEST(MicrophoneStreamRace, SendingWhileTheStreamStopsAndOpensAgainIsSafe)
{
    // A loopback receiver, so that sends succeed; nobody reads it.
    const int receiver = socket(AF_INET, SOCK_DGRAM, 0);
    ASSERT_GE(receiver, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(receiver, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(getsockname(receiver, reinterpret_cast<sockaddr*>(&address), &length), 0);

    ZR_CONNECTION connection{};
    connection.hostMicPort = ntohs(address.sin_port);
    connection.streamEncryption = STREAM_ENCRYPTION_MICROPHONE;
    memset(connection.streamConfig.remoteInputAesKey, 0x5A, sizeof(connection.streamConfig.remoteInputAesKey));
    address.sin_port = 0;
    memcpy(&connection.remoteAddress, &address, sizeof(address));
    connection.remoteAddressLength = sizeof(address);
    memcpy(&connection.localAddress, &address, sizeof(address));
    connection.localAddressLength = sizeof(address);
    ASSERT_EQ(openMicrophoneStream(&connection), 0);

    std::atomic<bool> done{false};
    std::atomic<int> sent{0};
    std::thread worker([&] {
        const uint8_t opus[120] = {0xF8, 0xFF, 0xFE};
        while (!done.load()) {
            sent += sendMicrophoneOpusData(opus, sizeof(opus)) > 0 ? 1 : 0;
        }
    });
    // Keep reopening until the worker has got packets through both before
    // and between the reopenings.
    int reopenings = 0;
    while (reopenings < 2000 || sent.load() < 100) {
        stopMicrophoneStream();
        ASSERT_EQ(openMicrophoneStream(&connection), 0);
        reopenings++;
    }
    done = true;
    worker.join();
    stopMicrophoneStream();
    close(receiver);
    EXPECT_GE(sent.load(), 100);
}

} // namespace
