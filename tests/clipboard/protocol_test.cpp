// The clipboard helper's line protocol: every line the client may read, as a
// table of lines and what the parse makes of them; the writer; the line
// splitter both sides use; the message numbers.
#include "bridging/clipboardhelper/clipboardhelperprotocol.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using P = ClipboardHelperProtocol;
using T = P::MessageType;

// The parser's error texts are only checked as prefixes with startsWith, so the parser may append
// detail after each of these.
const QString kTooLarge = QStringLiteral("message line too large");
const QString kBadVersion = QStringLiteral("unsupported protocol version");
const QString kBadSequence = QStringLiteral("invalid sequence number");
const QString kUnknownType = QStringLiteral("unknown message type");
const QString kBadPayload = QStringLiteral("missing or invalid frame payload");

// One table row. An empty error means the line must parse, and only then are type and sequence
// compared; failing rows leave them at their defaults, unchecked.
struct LineCase {
    const char* name;
    QByteArray line;
    QString error; // empty: parses
    T type = T::Unknown;
    uint32_t sequence = 0;
};

// {"version":1,"type":"localFrame","sequence":1,"payload":"..."} padded with
// blanks inside the object to exactly `size` bytes.
QByteArray frameLineOfSize(qsizetype size)
{
    // Blanks go right after the opening brace, which JSON allows, so the parse result is unchanged
    // and only the length grows. The size must be at least head.size(), or the count passed to
    // QByteArray is negative.
    const QByteArray head = R"({"version":1,"type":"localFrame","sequence":1,"payload":"aGk="})";
    QByteArray line = head;
    line.insert(1, QByteArray(size - head.size(), ' '));
    return line;
}

class ProtocolLineTest : public ::testing::TestWithParam<LineCase>
{
};

// Message and error start out holding "left over", so a parse that keeps state from earlier calls
// is caught.
TEST_P(ProtocolLineTest, ParsesOrNamesTheFault)
{
    const LineCase& c = GetParam();
    P::Message message;
    message.payload = "left over";
    QString error = QStringLiteral("left over");
    const bool parsed = P::parseMessageLine(c.line, message, error);
    if (c.error.isEmpty()) {
        EXPECT_TRUE(parsed) << qPrintable(error);
        // A successful parse must clear the error text it was handed, not just leave it alone.
        EXPECT_TRUE(error.isEmpty());
        EXPECT_EQ(message.type, c.type);
        EXPECT_EQ(message.sequence, c.sequence);
    }
    else {
        EXPECT_FALSE(parsed);
        EXPECT_TRUE(error.startsWith(c.error)) << qPrintable(error);
    }
    // Every row except a parsed localFrame must end with an empty payload. This includes
    // readyWithUnusedMembers, whose payload member the parser does not keep.
    if (!parsed || message.type != T::LocalFrame) {
        EXPECT_TRUE(message.payload.isEmpty()) << "the record is not reset for each line";
    }
}

const LineCase kLines[] = {
    {"exactly1MiB", frameLineOfSize(1048576), {}, T::LocalFrame, 1},
    {"oneByteOver1MiB", frameLineOfSize(1048577), kTooLarge},
    {"empty", "", QStringLiteral("invalid JSON message: ")},
    {"notJson", "ping", QStringLiteral("invalid JSON message: ")},
    // A document without a parse error, but not an object: Qt's text for "no error".
    {"array", R"([1,2])", QStringLiteral("invalid JSON message: no error occurred")},
    {"versionOnePointZero", R"({"version":1.0,"type":"pong","sequence":3})", {}, T::Pong, 3},
    {"versionText", R"({"version":"1","type":"pong","sequence":3})", kBadVersion},
    {"versionTwo", R"({"version":2,"type":"pong","sequence":3})", kBadVersion},
    {"versionMissing", R"({"type":"pong","sequence":3})", kBadVersion},
    {"sequenceHighest", R"({"version":1,"type":"pong","sequence":4294967295})", {}, T::Pong, 4294967295u},
    {"sequenceZero", R"({"version":1,"type":"pong","sequence":0})", {}, T::Pong, 0},
    {"sequenceNegative", R"({"version":1,"type":"pong","sequence":-1})", kBadSequence},
    {"sequenceTooHigh", R"({"version":1,"type":"pong","sequence":4294967296})", kBadSequence},
    {"sequenceFraction", R"({"version":1,"type":"pong","sequence":2.5})", kBadSequence},
    {"sequenceText", R"({"version":1,"type":"pong","sequence":"5"})", kBadSequence},
    {"sequenceMissing", R"({"version":1,"type":"pong"})", kBadSequence},
    {"unknownType", R"({"version":1,"type":"clipboard","sequence":1})", kUnknownType},
    {"unknownTypeBadSequence", R"({"version":1,"type":"clipboard","sequence":-1})", kBadSequence},
    {"typeMissing", R"({"version":1,"sequence":1})", kUnknownType},
    {"typeCaseMatters", R"({"version":1,"type":"Ping","sequence":1})", kUnknownType},
    {"payloadEmpty", R"({"version":1,"type":"localFrame","sequence":1,"payload":""})", kBadPayload},
    {"payloadMissing", R"({"version":1,"type":"localFrame","sequence":1})", kBadPayload},
    {"payloadNotString", R"({"version":1,"type":"hostFrame","sequence":1,"payload":5})", kBadPayload},
    {"payloadOutsideAlphabet", R"({"version":1,"type":"localFrame","sequence":1,"payload":"!!**"})", kBadPayload},
    {"configureWithoutHost", R"({"version":1,"type":"configure","sequence":9})", {}, T::Configure, 9},
    {"errorWithoutMembers", R"({"version":1,"type":"error","sequence":2})", {}, T::Error, 2},
    {"readyWithUnusedMembers", R"({"version":1,"type":"ready","sequence":5,"payload":"x"})", {}, T::Ready, 5},
};

// The row name becomes the test name's suffix, so every name in kLines must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Lines, ProtocolLineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ClipboardProtocolTest, MembersAreDecoded)
{
    P::Message message;
    QString error;
    const QByteArray configure =
        R"({"version":1,"type":"configure","sequence":4,"host":{"address":"10.0.0.5","httpsPort":47984,)"
        R"("serverCertPem":"U0VSVkVS","clientCertPem":"Q0xJRU5U","clientKeyPem":"S0VZ"}})";
    ASSERT_TRUE(P::parseMessageLine(configure, message, error)) << qPrintable(error);
    EXPECT_EQ(message.hostAddress, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(message.httpsPort, 47984);
    EXPECT_EQ(message.serverCertPem, "SERVER");
    EXPECT_EQ(message.clientCertPem, "CLIENT");
    EXPECT_EQ(message.clientKeyPem, "KEY");

    // Characters outside the alphabet are skipped, not fatal.
    ASSERT_TRUE(
        P::parseMessageLine(R"({"version":1,"type":"localFrame","sequence":1,"payload":"a G\nk="})", message, error));
    EXPECT_EQ(message.payload, "hi");
    // The same record held a configure a moment ago, so the empty hostAddress shows every parse
    // resets all members.
    EXPECT_TRUE(message.hostAddress.isEmpty());

    ASSERT_TRUE(P::parseMessageLine(R"({"version":1,"type":"error","sequence":1,"code":"x11","text":"no display"})",
                                    message, error));
    EXPECT_EQ(message.errorCode, QStringLiteral("x11"));
    EXPECT_EQ(message.errorText, QStringLiteral("no display"));
}

TEST(ClipboardProtocolTest, WrittenMessagesReadBack)
{
    // A serialized message is compact, one line with no spaces. A bare ping carries exactly
    // sequence, type and version.
    const QByteArray ping = P::serializeMessage(P::createMessage(T::Ping, 7));
    EXPECT_FALSE(ping.contains('\n'));
    EXPECT_FALSE(ping.contains(' '));
    EXPECT_EQ(QJsonDocument::fromJson(ping).object(), QJsonObject({{"sequence", 7}, {"type", "ping"}, {"version", 1}}));

    // Enumerator values 1 to 8 are all written and read back with the highest sequence. The
    // payload is added so the frame types pass the payload check.
    for (int value = 1; value <= 8; value++) {
        const auto type = static_cast<T>(value);
        QJsonObject message = P::createMessage(type, 4294967295u);
        message.insert("payload", "aGk=");
        P::Message parsed;
        QString error;
        ASSERT_TRUE(P::parseMessageLine(P::serializeMessage(message), parsed, error)) << value;
        EXPECT_EQ(parsed.type, type);
        EXPECT_EQ(parsed.sequence, 4294967295u);
    }
    // Both Unknown and an out-of-range value such as 9 are written with the type name "unknown".
    EXPECT_EQ(P::createMessage(T::Unknown, 1).value("type").toString(), QStringLiteral("unknown"));
    EXPECT_EQ(P::createMessage(static_cast<T>(9), 1).value("type").toString(), QStringLiteral("unknown"));
}

TEST(ClipboardProtocolTest, ReadBase64FieldClearsWhatItCannotRead)
{
    // The four failing keys cover an empty string, a non-string value, a character outside the
    // alphabet and a missing key.
    const QJsonObject object{{"text", "aGk="}, {"empty", ""}, {"number", 3}, {"junk", "*"}};
    QByteArray out = "stale";
    EXPECT_TRUE(P::readBase64Field(object, "text", out));
    EXPECT_EQ(out, "hi");
    for (const char* key : {"empty", "number", "junk", "absent"}) {
        // "stale" is reloaded before each key, so the check proves readBase64Field empties its
        // output on failure instead of leaving it untouched.
        out = "stale";
        EXPECT_FALSE(P::readBase64Field(object, key, out)) << key;
        EXPECT_TRUE(out.isEmpty()) << key;
    }
}

TEST(ClipboardProtocolTest, SplitterStripsLineEndsAndRefusesOverlongLines)
{
    // Traced: "one\n" gives one, "two\r\n" gives two, and "three\r\r\r\n" gives three with every
    // trailing carriage return stripped. "\n" gives an empty line. The unterminated "part" stays
    // in the buffer, and the loop ends because takeLine no longer returns Line.
    QByteArray buffer = "one\ntwo\r\nthree\r\r\r\n\npart";
    QByteArray line;
    QList<QByteArray> lines;
    while (P::takeLine(buffer, line) == P::LineResult::Line) {
        lines << line;
    }
    EXPECT_EQ(lines, (QList<QByteArray>{"one", "two", "three", ""}));
    EXPECT_EQ(buffer, "part");

    // The limit holds before the line feed arrives, and for a late line feed.
    QByteArray atLimit(P::kMaxLineBytes, 'x');
    // Exactly kMaxLineBytes without a line feed yields None, meaning wait for more. One byte more
    // is TooLong even before any line feed arrives.
    EXPECT_EQ(P::takeLine(atLimit, line), P::LineResult::None);
    QByteArray past(P::kMaxLineBytes + 1, 'x');
    EXPECT_EQ(P::takeLine(past, line), P::LineResult::TooLong);
    QByteArray lateFeed = QByteArray(P::kMaxLineBytes + 1, 'x') + '\n';
    EXPECT_EQ(P::takeLine(lateFeed, line), P::LineResult::TooLong);
    QByteArray fullLine = QByteArray(P::kMaxLineBytes, 'x') + '\n';
    // A line of exactly kMaxLineBytes plus its feed is accepted, and the returned line drops the
    // feed.
    EXPECT_EQ(P::takeLine(fullLine, line), P::LineResult::Line);
    EXPECT_EQ(line.size(), P::kMaxLineBytes);
}

TEST(ClipboardProtocolTest, SequenceSkipsZeroAfterTheWrap)
{
    ClipboardSequenceCounter fresh;
    // A fresh counter hands out 1 first, then counts up.
    EXPECT_EQ(fresh.take(), 1u);
    EXPECT_EQ(fresh.take(), 2u);
    ClipboardSequenceCounter nearEnd(4294967294u);
    EXPECT_EQ(nearEnd.take(), 4294967294u);
    EXPECT_EQ(nearEnd.take(), 4294967295u);
    // After 4294967295 the counter wraps to 1, not 0. Zero still parses, as sequenceZero shows,
    // but take() never produces it.
    EXPECT_EQ(nearEnd.take(), 1u);
}

} // namespace
