// The session's WebSocket frames in memory: the length forms and masking of
// what the client writes, and every check of the host's frames with its
// text, the bytes it leaves buffered and the pongs it writes.
#include "bridging/filemapping/websocketframes.h"
#include "memorydevice.h"
#include "websocketframing.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace FileMapping;

// Ten seconds, so only a frame that never arrives runs out the clock; tests that need an expired
// deadline pass QDeadlineTimer(0) instead.
QDeadlineTimer soon()
{
    return QDeadlineTimer(10000);
}

// Each size sits at an edge of the WebSocket length encodings: up to 125 fits the 7-bit field, 126
// to 65535 take the 16-bit extension, and anything larger takes the 64-bit one.
TEST(FileMappingFrameWriterTest, LengthFormsAndMasking)
{
    const struct {
        qsizetype size;
        int lengthForm;
    } cases[] = {{0, 7}, {125, 7}, {126, 16}, {65535, 16}, {65536, 64}, {kMaxWebSocketPayload, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        QByteArray payload(c.size, '\0');
        // Varied bytes, so a wrong mask key or offset during unmasking shows up as a mismatch
        // instead of hiding behind a uniform fill.
        for (qsizetype i = 0; i < payload.size(); i++) {
            payload[i] = char(i * 7 + 3);
        }
        MemoryDuplexDevice device;
        ASSERT_TRUE(writeFrame(&device, TextFrame, payload, soon()));
        const QList<ClientFrame> frames = clientFrames(device.written());
        ASSERT_EQ(frames.size(), 1);
        // 0x81 is FIN plus the text opcode, and the top bit of the second byte is the mask flag
        // that every client-to-host frame must carry.
        EXPECT_EQ(frames[0].byte0, 0x81);
        EXPECT_EQ(frames[0].byte1 & 0x80, 0x80);
        EXPECT_EQ(frames[0].lengthForm, c.lengthForm);
        EXPECT_EQ(frames[0].payload, payload);
        // Two header bytes and the four-byte mask key make 6, plus 2 or 8 for the extended length;
        // for 65536 bytes that gives 14 + 65536 = 65550 bytes written.
        const qsizetype header = c.lengthForm == 7 ? 6 : c.lengthForm == 16 ? 8 : 14;
        EXPECT_EQ(device.written().size(), header + c.size);
    }
}

// Oversized payloads and already expired deadlines are refused before any byte reaches the device,
// so a refused call leaves nothing half-written on the stream.
TEST(FileMappingFrameWriterTest, RefusesWithoutWriting)
{
    MemoryDuplexDevice device;
    EXPECT_FALSE(writeFrame(&device, TextFrame, QByteArray(kMaxWebSocketPayload + 1, 'x'), soon()));
    EXPECT_FALSE(writeFrame(&device, PongFrame, "late", QDeadlineTimer(0)));
    EXPECT_TRUE(device.written().isEmpty());
    // A device that takes only part of the frame.
    device.limitWrites(3);
    // A short write counts as failure, not success.
    EXPECT_FALSE(writeFrame(&device, TextFrame, "{\"type\":\"hello\"}", soon()));
}

// One read attempt: the chunks the device hands out, the expected error prefix or none, the bytes
// still buffered afterwards and the pong payloads written back.
struct ReadCase {
    const char* name;
    QList<QByteArray> chunks;
    const char* error; // nullptr: a message is read
    QByteArray leftOver;
    QList<QByteArray> pongs;
    // Checked only when error is set; just the two timeout cases below use TimedOut.
    int kind = ConnectionFailed; // of a failure
};

TEST(FileMappingFrameReaderTest, HostFramesAreCheckedInOrder)
{
    const QByteArray reply = R"({"id":1,"type":"result"})";
    const QByteArray next = hostTextFrame(R"({"id":2})");
    HostFrameOptions notFinal;
    notFinal.fin = false;
    // Forces a chosen length encoding, so the reader can be shown frames whose length is not in
    // its shortest form, which it refuses as invalid.
    const auto form = [](int lengthForm) {
        HostFrameOptions options;
        options.lengthForm = lengthForm;
        return options;
    };
    // Sets a reserved header bit, which the reader refuses as unsupported flags.
    HostFrameOptions reserved;
    reserved.reserved = 4;
    HostFrameOptions masked;
    masked.masked = true;
    HostFrameOptions tooLong;
    tooLong.claimedLength = kMaxWebSocketPayload + 1;
    HostFrameOptions topBit = form(64);
    // Written through the 64-bit form, the minimum qint64 is a length with only its most
    // significant bit set, which WebSocket forbids.
    topBit.claimedLength = std::numeric_limits<qint64>::min();
    // Two bytes of one UTF-8 sequence; split below, they are valid only when judged on the joined
    // message, not per fragment.
    const QByteArray eAcute = "\xC3\xA9";

    // Successes list the leftover buffer and the pongs; failures are matched by message prefix,
    // and a reply missing its last byte or no data at all runs into the deadline rather than
    // failing at once.
    const ReadCase cases[] = {
        {"whole message", {hostTextFrame(reply)}, nullptr, {}, {}},
        {"frame after the message stays", {hostTextFrame(reply) + next}, nullptr, next, {}},
        {"split over reads",
         {hostTextFrame(reply).left(1), hostTextFrame(reply).mid(1, 5), hostTextFrame(reply).mid(6) + next.left(3)},
         nullptr,
         next.left(3),
         {}},
        {"fragments with control frames between",
         {hostTextFrame(reply.left(4), notFinal) + hostFrame(PingFrame, "are you there") + hostFrame(PongFrame, "x") +
          hostFrame(ContinuationFrame, reply.mid(4))},
         nullptr,
         {},
         {"are you there"}},
        {"a character split between fragments",
         {hostTextFrame("{\"n\":\"" + eAcute.left(1), notFinal) + hostFrame(ContinuationFrame, eAcute.mid(1) + "\"}")},
         nullptr,
         {},
         {}},
        {"16-bit form for 100",
         {hostTextFrame(QByteArray(100, ' '), form(16))},
         "Invalid WebSocket frame length",
         {},
         {}},
        {"64-bit form for 65535",
         {hostTextFrame(QByteArray(65535, ' '), form(64))},
         "Invalid WebSocket frame length",
         {},
         {}},
        {"64-bit length with its top bit", {hostTextFrame("", topBit)}, "Invalid WebSocket frame length", {}, {}},
        {"reserved bit", {hostTextFrame(reply, reserved)}, "Unsupported WebSocket frame flags", {}, {}},
        {"masked", {hostTextFrame(reply, masked)}, "Masked WebSocket frame received from host", {}, {}},
        {"opcode 3", {hostFrame(3, reply)}, "Unexpected WebSocket opcode 3", {}, {}},
        {"binary", {hostFrame(BinaryFrame, reply)}, "Unexpected WebSocket opcode 2", {}, {}},
        {"frame over 16 MiB", {hostTextFrame("", tooLong)}, "WebSocket frame is too large", {}, {}},
        {"close", {hostFrame(CloseFrame, "")}, "WebSocket closed by host", {}, {}},
        {"close with 1 byte", {hostFrame(CloseFrame, "x")}, "Invalid WebSocket control frame", {}, {}},
        {"close with a code", {hostFrame(CloseFrame, "\x03\xe8")}, "WebSocket closed by host", {}, {}},
        {"ping without FIN", {hostFrame(PingFrame, "x", notFinal)}, "Invalid WebSocket control frame", {}, {}},
        {"ping of 126 bytes", {hostFrame(PingFrame, QByteArray(126, 'p'))}, "Invalid WebSocket control frame", {}, {}},
        {"text inside a message",
         {hostTextFrame("{", notFinal) + hostTextFrame("}")},
         "Unexpected WebSocket text frame",
         {},
         {}},
        {"continuation outside a message",
         {hostFrame(ContinuationFrame, reply)},
         "Unexpected WebSocket continuation frame",
         {},
         {}},
        {"invalid UTF-8", {hostTextFrame("{\"n\":\"\xC3\"}")}, "WebSocket text was not valid UTF-8", {}, {}},
        {"not JSON", {hostTextFrame("hello")}, "WebSocket reply was not valid JSON: ", {}, {}},
        {"an array", {hostTextFrame("[1]")}, "WebSocket reply was not valid JSON: ", {}, {}},
        {"incomplete", {hostTextFrame(reply).chopped(1)}, "Timed out waiting for WebSocket frame", {}, {}, TimedOut},
        {"nothing", {}, "Timed out waiting for WebSocket frame", {}, {}, TimedOut},
    };
    // Each case gets a fresh device and an empty buffer, so no leftover bytes carry from one case
    // to the next.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryDuplexDevice device(c.chunks);
        QByteArray buffer;
        QJsonObject message;
        Error error;
        const bool read = readMessage(&device, &buffer, soon(), &message, &error);
        if (c.error == nullptr) {
            ASSERT_TRUE(read) << error.message.toStdString();
            EXPECT_FALSE(message.isEmpty());
            EXPECT_EQ(buffer, c.leftOver);
        }
        else {
            EXPECT_FALSE(read);
            // Prefix match, because the JSON failures go on to append the parser's own explanation
            // after the colon.
            EXPECT_TRUE(error.message.startsWith(QString::fromLatin1(c.error))) << error.message.toStdString();
            EXPECT_EQ(error.code, c.kind);
        }
        // Whatever the outcome, every frame the reader wrote must be a masked pong, and their
        // payloads in order must match the pings received; the host's own pong gets no answer.
        QList<QByteArray> pongs;
        for (const ClientFrame& frame : clientFrames(device.written())) {
            EXPECT_EQ(frame.opcode(), PongFrame);
            EXPECT_EQ(frame.byte1 & 0x80, 0x80);
            pongs.append(frame.payload);
        }
        EXPECT_EQ(pongs, c.pongs);
    }
}

// A frame that fails its checks is not consumed: the buffer still holds it byte for byte.
TEST(FileMappingFrameReaderTest, RefusedFrameStaysBuffered)
{
    HostFrameOptions reserved;
    reserved.reserved = 1;
    const QByteArray refused = hostTextFrame("{}", reserved);
    MemoryDuplexDevice device({refused});
    QByteArray buffer;
    Error error;
    // A null message pointer is accepted when the caller needs only the outcome.
    EXPECT_FALSE(readMessage(&device, &buffer, soon(), nullptr, &error));
    EXPECT_EQ(error.message, QStringLiteral("Unsupported WebSocket frame flags"));
    EXPECT_EQ(buffer, refused);
}

// The opening quote makes the first fragment one byte longer than the second, so the joined
// message passes the payload limit while each frame on its own stays within it; the size check has
// to run on the accumulated message.
TEST(FileMappingFrameReaderTest, MessageOver16MiBIsRefused)
{
    HostFrameOptions notFinal;
    notFinal.fin = false;
    const QByteArray half(kMaxWebSocketPayload / 2, 'a');
    MemoryDuplexDevice device({hostTextFrame("\"" + half, notFinal) + hostFrame(ContinuationFrame, half)});
    QByteArray buffer;
    Error error;
    EXPECT_FALSE(readMessage(&device, &buffer, soon(), nullptr, &error));
    EXPECT_EQ(error.message, QStringLiteral("WebSocket message is too large"));
}

// Reading stops at the first complete message, so a ping queued behind it stays in the buffer
// unanswered until the next call, which answers it before returning the following reply.
TEST(FileMappingFrameReaderTest, PingAfterTheReplyIsAnsweredOnTheNextRead)
{
    MemoryDuplexDevice device({hostTextFrame(R"({"id":1})") + hostFrame(PingFrame, "later")});
    QByteArray buffer;
    QJsonObject message;
    Error error;
    ASSERT_TRUE(readMessage(&device, &buffer, soon(), &message, &error));
    // Nothing written yet: the ping has not been looked at.
    EXPECT_TRUE(device.written().isEmpty());
    EXPECT_EQ(buffer, hostFrame(PingFrame, "later"));

    device.addChunk(hostTextFrame(R"({"id":2})"));
    ASSERT_TRUE(readMessage(&device, &buffer, soon(), &message, &error));
    EXPECT_EQ(message.value(QStringLiteral("id")).toInt(), 2);
    const QList<ClientFrame> frames = clientFrames(device.written());
    ASSERT_EQ(frames.size(), 1);
    EXPECT_EQ(frames[0].opcode(), PongFrame);
    EXPECT_EQ(frames[0].payload, QByteArray("later"));
}

// An expired deadline wins even when a full frame is already buffered: nothing is parsed and the
// buffer keeps its bytes.
TEST(FileMappingFrameReaderTest, PastDeadlineReadsNothing)
{
    MemoryDuplexDevice device({hostTextFrame("{}")});
    QByteArray buffer = hostTextFrame("{}");
    Error error;
    EXPECT_FALSE(readMessage(&device, &buffer, QDeadlineTimer(0), nullptr, &error));
    EXPECT_EQ(error.message, QStringLiteral("Timed out waiting for WebSocket frame"));
    EXPECT_EQ(error.code, TimedOut);
    EXPECT_EQ(buffer, hostTextFrame("{}"));
}

// With the device accepting no writes the pong fails, and that fails the whole read as a
// connection error even though a complete reply follows the ping.
TEST(FileMappingFrameReaderTest, UnwritablePongFailsTheRead)
{
    MemoryDuplexDevice device({hostFrame(PingFrame, "ping") + hostTextFrame("{}")});
    device.limitWrites(0);
    QByteArray buffer;
    Error error;
    EXPECT_FALSE(readMessage(&device, &buffer, soon(), nullptr, &error));
    EXPECT_EQ(error.message, QStringLiteral("Failed to write WebSocket pong"));
    EXPECT_EQ(error.code, ConnectionFailed);
}

} // namespace
