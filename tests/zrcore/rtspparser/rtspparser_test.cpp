// RTSP message decoding, encoding and the option list.
#include "rtspparser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Decodes from an exactly sized heap copy, so that AddressSanitizer catches
// any read past the given length.
int decode(RTSP_MSG* msg, const std::string& text)
{
    // An empty text still gets a one-byte block, so a real pointer is passed; the decoder is told
    // length 0 and, as LengthZeroOrLessAndNullArguments shows, refuses it.
    std::unique_ptr<char[]> exact(new char[text.size() ? text.size() : 1]);
    // No terminating NUL is appended, so the decoder has to stop on the byte count it is given and
    // cannot rely on a NUL after the text.
    std::memcpy(exact.get(), text.data(), text.size());
    return decodeRtspMessage(msg, exact.get(), static_cast<int>(text.size()));
}

// Owns one decode. The constructor decodes into a zeroed record and the destructor releases it, so
// a test can stop at a failed assertion without leaking what the decoder allocated.
struct Decoded {
    RTSP_MSG msg{};
    int result;
    explicit Decoded(const std::string& text) { result = decode(&msg, text); }
    ~Decoded()
    {
        // Only a successful decode is released. A failed one leaves the record as it was
        // (MalformedMessages checks this), so here it still holds only the zeroed fields.
        if (result == 0)
            releaseRtspMessage(&msg);
    }
    std::string option(const char* name) const
    {
        const char* value = findRtspOption(msg.options, name);
        return value ? value : "<none>";
    }
    std::string payload() const { return msg.payload ? std::string(msg.payload, msg.payloadLength) : "<none>"; }
    // Counts records by following next links from the head, so a duplicate name that replaced an
    // earlier record counts once.
    int optionCount() const
    {
        int n = 0;
        for (RTSP_OPTION* o = msg.options; o; o = o->next)
            n++;
        return n;
    }
};

TEST(RtspDecode, AnswerWithCrLfOrBareLf)
{
    // The same response is decoded once with CR LF and once with bare LF line ends, and both must
    // give the same fields.
    for (const char* eol : {"\r\n", "\n"}) {
        std::string text =
            std::string("RTSP/1.0 200 OK") + eol + "CSeq: 3" + eol + "Session: ABC;timeout = 90" + eol + eol;
        Decoded d(text);
        ASSERT_EQ(d.result, 0) << text;
        EXPECT_EQ(d.msg.type, RTSP_MSG_TYPE_RESPONSE);
        // A decoded record owns both its copy of the text and its option records, and
        // releaseRtspMessage frees both.
        EXPECT_EQ(d.msg.flags, RTSP_FLAG_OWNS_BUFFER | RTSP_FLAG_OWNS_OPTIONS);
        EXPECT_STREQ(d.msg.protocol, "RTSP/1.0");
        EXPECT_EQ(d.msg.statusCode, 200);
        EXPECT_STREQ(d.msg.statusText, "OK");
        EXPECT_EQ(d.msg.sequenceNumber, 3);
        // The value is everything after the colon with its inner blanks and semicolons kept, so
        // splitting parameters such as the timeout is left to the caller.
        EXPECT_EQ(d.option("Session"), "ABC;timeout = 90");
        EXPECT_EQ(d.msg.payload, nullptr);
        EXPECT_EQ(d.msg.payloadLength, 0);
    }
}

TEST(RtspDecode, RequestWithPayload)
{
    // Leading blanks and runs of blanks between tokens are skipped, and words after the protocol
    // are ignored. Content-length says 9, yet the payload checked below is all ten bytes after the
    // blank line: the decoder takes the rest of the data as payload without reading that header.
    Decoded d("  ANNOUNCE  streamid=control/13/0 RTSP/1.0 extra words\r\n"
              "CSeq: 5\r\nContent-type: application/sdp\r\nContent-length: 9\r\n\r\nv=0\r\no=x\r\n");
    ASSERT_EQ(d.result, 0);
    EXPECT_EQ(d.msg.type, RTSP_MSG_TYPE_REQUEST);
    EXPECT_STREQ(d.msg.command, "ANNOUNCE");
    EXPECT_STREQ(d.msg.target, "streamid=control/13/0");
    EXPECT_STREQ(d.msg.protocol, "RTSP/1.0");
    EXPECT_EQ(d.msg.sequenceNumber, 5);
    EXPECT_EQ(d.payload(), "v=0\r\no=x\r\n");
    // The exact-size source copy had no NUL there, so the decoder's own buffer must hold one more
    // byte past the payload.
    EXPECT_EQ(d.msg.payload[d.msg.payloadLength], '\0') << "payload readable as a string";
}

TEST(RtspDecode, HeaderFieldsAreTrimmedAndMayBeEmpty)
{
    // The status text keeps its inner double blank but loses the trailing blank and tab. A header
    // name is trimmed on both sides, and so is its value.
    Decoded d("RTSP/1.0 404   Not  Found \t\r\n \tX-Name \t:  a value\t \r\nEmpty:\r\nColons: a:b:c\r\n\r\n");
    ASSERT_EQ(d.result, 0);
    EXPECT_EQ(d.msg.statusCode, 404);
    EXPECT_STREQ(d.msg.statusText, "Not  Found");
    // Lookup ignores case: "x-name" finds "X-Name".
    EXPECT_EQ(d.option("x-name"), "a value");
    EXPECT_EQ(d.option("Empty"), "");
    // Only the first colon separates name from value, so later colons stay in the value.
    EXPECT_EQ(d.option("Colons"), "a:b:c");
    EXPECT_EQ(d.option("X"), "<none>") << "whole names only";
    // The record uses -1 for an absent sequence number.
    EXPECT_EQ(d.msg.sequenceNumber, -1) << "missing CSeq is no error";
}

TEST(RtspDecode, StatusTextMayBeEmpty)
{
    // With a code but nothing after it, statusText points at an empty string rather than being
    // null.
    Decoded d("RTSP/1.0 200\r\n\r\n");
    ASSERT_EQ(d.result, 0);
    EXPECT_STREQ(d.msg.statusText, "");
}

TEST(RtspDecode, EndOfHeadersAndPayloadBoundaries)
{
    struct Case {
        const char* what;
        std::string text;
        std::string payload;
        int options;
    } cases[] = {
        {"no blank line, data ends after a header", "RTSP/1.0 200 OK\r\nCSeq: 1\r\n", "<none>", 1},
        {"a lone CR after the headers", "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r", "<none>", 1},
        {"CR LF CR LF with nothing after", "RTSP/1.0 200 OK\r\n\r\n", "<none>", 0},
        {"one byte after the blank line", "RTSP/1.0 200 OK\r\n\r\nX", "X", 0},
        {"LF blank line", "RTSP/1.0 200 OK\nA: 1\n\nbody", "body", 1},
        {"payload with NUL bytes", std::string("RTSP/1.0 200 OK\r\n\r\n\0a\0", 22), std::string("\0a\0", 3), 0},
        {"only the status line", "RTSP/1.0 200 OK\n", "<none>", 0},
    };
    for (const Case& c : cases) {
        Decoded d(c.text);
        ASSERT_EQ(d.result, 0) << c.what;
        EXPECT_EQ(d.payload(), c.payload) << c.what;
        EXPECT_EQ(d.optionCount(), c.options) << c.what;
    }
}

TEST(RtspDecode, SequenceNumberRules)
{
    // CSeq must be decimal digits, after trimming, that fit in an int. 2147483647 is the int
    // maximum and is kept, while one more gives -1. A sign, trailing letters, an empty value and a
    // 20-digit number also give -1, yet every case still decodes with result 0.
    struct Case {
        const char* value;
        int expected;
    } cases[] = {{"0", 0},   {"42", 42}, {"2147483647", 2147483647},   {"2147483648", -1}, {"-1", -1},
                 {"3x", -1}, {"", -1},   {"99999999999999999999", -1}, {" 7", 7}};
    for (const Case& c : cases) {
        Decoded d(std::string("RTSP/1.0 200 OK\r\nCSeq: ") + c.value + "\r\n\r\n");
        ASSERT_EQ(d.result, 0) << c.value;
        EXPECT_EQ(d.msg.sequenceNumber, c.expected) << "CSeq '" << c.value << "'";
    }
}

TEST(RtspDecode, MalformedMessages)
{
    // Every text here must be refused. The lower-case status line is not taken as a response, so
    // it is read as a request whose third token is not RTSP/1.0. Texts with a NUL inside a header
    // or request line must be refused as well.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"last header line without a line end", "RTSP/1.0 200 OK\r\nCSeq: 1"},
        {"header line without a colon", "RTSP/1.0 200 OK\r\nCSeq 1\r\n\r\n"},
        {"name of blanks only", "RTSP/1.0 200 OK\r\n \t: 1\r\n\r\n"},
        {"status code 0", "RTSP/1.0 0 OK\r\n\r\n"},
        {"status code with letters", "RTSP/1.0 200a OK\r\n\r\n"},
        {"negative status code", "RTSP/1.0 -200 OK\r\n\r\n"},
        {"status code too large", "RTSP/1.0 99999999999 OK\r\n\r\n"},
        {"status line without a code", "RTSP/1.0\r\n\r\n"},
        {"protocol RTSP/1.1", "RTSP/1.1 200 OK\r\n\r\n"},
        {"lower-case status line taken as a request", "rtsp/1.0 200 OK\r\n\r\n"},
        {"request without protocol", "OPTIONS rtsp://host\r\n\r\n"},
        {"request without target", "OPTIONS\r\n\r\n"},
        {"request with another protocol", "OPTIONS * HTTP/1.1\r\n\r\n"},
        {"first line without a line end", "RTSP/1.0 200 OK"},
        {"empty first line", "\r\n\r\n"},
        {"blank first line", " \t \r\n"},
        {"NUL hides the colon", std::string("RTSP/1.0 200 OK\r\nA\0: b\r\n\r\n", 27)},
        {"NUL cuts the request line", std::string("OPTIONS\0 * RTSP/1.0\r\n\r\n", 24)},
        {"lone CR in a header line", "RTSP/1.0 200 OK\r\nA: 1\rB\r\n\r\n"},
    };
    for (const Case& c : cases) {
        RTSP_MSG msg;
        // The record is filled with a 0x5A byte pattern rather than zeros. Then any field the
        // decoder writes before failing, even a zero or a null, shows up in the byte comparison
        // below.
        std::memset(&msg, 0x5A, sizeof(msg));
        RTSP_MSG untouched = msg;
        EXPECT_EQ(decode(&msg, c.text), RTSP_ERROR_MALFORMED) << c.what;
        EXPECT_EQ(std::memcmp(&msg, &untouched, sizeof(msg)), 0) << c.what << ": out must stay untouched";
    }
}

TEST(RtspDecode, LengthZeroOrLessAndNullArguments)
{
    RTSP_MSG msg;
    const char text[] = "RTSP/1.0 200 OK\r\n\r\n";
    // Zero, negative and smallest-int lengths, a null text and a null output record all get the
    // same malformed code.
    EXPECT_EQ(decodeRtspMessage(&msg, text, 0), RTSP_ERROR_MALFORMED);
    EXPECT_EQ(decodeRtspMessage(&msg, text, -1), RTSP_ERROR_MALFORMED);
    EXPECT_EQ(decodeRtspMessage(&msg, text, INT32_MIN), RTSP_ERROR_MALFORMED);
    EXPECT_EQ(decodeRtspMessage(&msg, nullptr, 10), RTSP_ERROR_MALFORMED);
    EXPECT_EQ(decodeRtspMessage(nullptr, text, 10), RTSP_ERROR_MALFORMED);
}

// Only the given length is read: the same bytes with the rest cut off.
TEST(RtspDecode, ReadsOnlyTheGivenLength)
{
    // Cutting the last 7 bytes removes exactly "payload", so the text ends at the blank line and
    // has no payload.
    std::string full = "RTSP/1.0 200 OK\r\nCSeq: 12\r\n\r\npayload";
    Decoded cut(full.substr(0, full.size() - 7));
    ASSERT_EQ(cut.result, 0);
    EXPECT_EQ(cut.payload(), "<none>");
    // The first 24 bytes are the 17 of the status line plus "CSeq: 1". That makes a last header
    // line without a line end, which is malformed.
    Decoded mid(full.substr(0, 24)); // ends inside "CSeq: 12"
    EXPECT_EQ(mid.result, RTSP_ERROR_MALFORMED);
}

TEST(RtspDecode, BinaryJunkNeverCrashes)
{
    // A linear congruential generator with a fixed seed makes the junk the same on every run, so
    // any failure can be reproduced.
    uint32_t state = 12345;
    for (int round = 0; round < 2000; round++) {
        // Lengths cycle through 1 to 300 bytes.
        std::string junk(1 + round % 300, '\0');
        for (auto& c : junk) {
            state = state * 1103515245 + 12345;
            c = static_cast<char>(state >> 16);
        }
        // Every third round starts with a valid status line, so the junk reaches header and
        // payload parsing instead of failing on the first line.
        if (round % 3 == 0)
            junk = "RTSP/1.0 200 OK\r\n" + junk;
        Decoded d(junk);
        // Only the two defined results are allowed; reads out of range are left to the sanitizers.
        EXPECT_TRUE(d.result == 0 || d.result == RTSP_ERROR_MALFORMED);
    }
}

TEST(RtspOptions, RepeatedNameKeepsFirstPlaceAndLastValue)
{
    // A repeated name, compared without case, adds no record. The first record keeps its place
    // ahead of CSeq but takes the later spelling and value, so two records remain.
    Decoded d("RTSP/1.0 200 OK\r\nTransport: first\r\nCSeq: 2\r\nTRANSPORT: second\r\n\r\n");
    ASSERT_EQ(d.result, 0);
    ASSERT_EQ(d.optionCount(), 2);
    EXPECT_STREQ(d.msg.options->name, "TRANSPORT");
    EXPECT_STREQ(d.msg.options->value, "second");
    for (const char* name : {"transport", "TRANSPORT", "Transport"}) {
        EXPECT_EQ(d.option(name), "second") << name;
    }
}

RTSP_OPTION* ownedOption(const char* name, const char* value)
{
    // The record and both its texts come from malloc-family calls and carry
    // RTSP_OPTION_OWNS_TEXTS, so releasing the message frees them. next starts null because
    // putRtspOption does the linking.
    auto* option = static_cast<RTSP_OPTION*>(std::malloc(sizeof(RTSP_OPTION)));
    option->flags = RTSP_OPTION_OWNS_TEXTS;
    option->name = strdup(name);
    option->value = strdup(value);
    option->next = nullptr;
    return option;
}

TEST(RtspOptions, PutAddsReplacesAndIgnoresTheSameRecord)
{
    RTSP_MSG msg{};
    // RTSP_FLAG_OWNS_OPTIONS lets releaseRtspMessage free the records put below.
    msg.flags = RTSP_FLAG_OWNS_OPTIONS;
    RTSP_OPTION* cseq = ownedOption("CSeq", "1");
    putRtspOption(&msg.options, cseq);
    putRtspOption(&msg.options, ownedOption("Session", "abc"));
    // Putting a record that is already linked must leave the list as it is rather than link it a
    // second time.
    putRtspOption(&msg.options, cseq); // already in the list
    putRtspOption(&msg.options, ownedOption("cseq", "2"));
    // The "cseq" put replaces in place. The head is still the original record, now holding the new
    // name and value, and Session stays second and last.
    ASSERT_EQ(msg.options, cseq);
    EXPECT_STREQ(cseq->name, "cseq");
    EXPECT_STREQ(cseq->value, "2");
    ASSERT_NE(cseq->next, nullptr);
    EXPECT_STREQ(cseq->next->name, "Session");
    EXPECT_EQ(cseq->next->next, nullptr);
    EXPECT_EQ(findRtspOption(msg.options, "SESSION"), std::string("abc"));
    // A prefix does not match, and a null list finds nothing.
    EXPECT_EQ(findRtspOption(msg.options, "Sess"), nullptr);
    EXPECT_EQ(findRtspOption(nullptr, "CSeq"), nullptr);
    releaseRtspMessage(&msg); // LeakSanitizer checks that owned texts go too
}

TEST(RtspEncode, RequestFromTheHandshake)
{
    RTSP_MSG msg{};
    msg.type = RTSP_MSG_TYPE_REQUEST;
    // The command, target and protocol are literals the message does not own; only its options are
    // owned, so release frees just the two records.
    msg.flags = RTSP_FLAG_OWNS_OPTIONS;
    msg.command = const_cast<char*>("SETUP");
    msg.target = const_cast<char*>("streamid=video");
    msg.protocol = const_cast<char*>("RTSP/1.0");
    putRtspOption(&msg.options, ownedOption("CSeq", "4"));
    putRtspOption(&msg.options, ownedOption("Session", "1234"));
    // length starts at -1 so the test can tell that the encoder wrote it.
    int length = -1;
    char* text = encodeRtspMessage(&msg, &length);
    ASSERT_NE(text, nullptr);
    // The encoding is a request line of command, target and protocol, then one "name: value" line
    // per option in list order, then the blank line, all with CR LF.
    const std::string expected = "SETUP streamid=video RTSP/1.0\r\nCSeq: 4\r\nSession: 1234\r\n\r\n";
    EXPECT_EQ(std::string(text, length), expected);
    // The returned buffer has a NUL one past the length and is freed with free.
    EXPECT_EQ(text[length], '\0');
    std::free(text);
    releaseRtspMessage(&msg);
}

TEST(RtspEncode, AnswerWithPayloadRoundTrips)
{
    // The body holds a NUL byte, so the encoder must copy the payload by its length, not as a
    // string.
    std::string body("v=0\r\n\0binary", 13);
    RTSP_MSG msg{};
    msg.type = RTSP_MSG_TYPE_RESPONSE;
    msg.protocol = const_cast<char*>("RTSP/1.0");
    msg.statusCode = 200;
    msg.statusText = const_cast<char*>("OK");
    msg.payload = body.data();
    msg.payloadLength = static_cast<int>(body.size());
    // Both the option and the message have flags 0, so nothing here is owned and no release is
    // needed.
    RTSP_OPTION cseq{0, const_cast<char*>("CSeq"), const_cast<char*>("9"), nullptr};
    msg.options = &cseq;
    int length = 0;
    char* text = encodeRtspMessage(&msg, &length);
    ASSERT_NE(text, nullptr);
    // The encoder adds no Content-length header; the payload follows the blank line as given.
    EXPECT_EQ(std::string(text, length), "RTSP/1.0 200 OK\r\nCSeq: 9\r\n\r\n" + body);

    // Decoding the encoded text must give back the same status, CSeq and payload bytes.
    Decoded d(std::string(text, length));
    ASSERT_EQ(d.result, 0);
    EXPECT_EQ(d.msg.statusCode, 200);
    EXPECT_EQ(d.msg.sequenceNumber, 9);
    EXPECT_EQ(d.payload(), body);
    std::free(text);
}

TEST(RtspEncode, RefusesRecordsItCannotWrite)
{
    RTSP_MSG msg{};
    int length = 0;
    msg.type = RTSP_MSG_TYPE_REQUEST;
    msg.protocol = const_cast<char*>("RTSP/1.0");
    msg.command = const_cast<char*>("PLAY");
    // A request needs a target. Each refusal below restores the field broken before and breaks
    // another.
    EXPECT_EQ(encodeRtspMessage(&msg, &length), nullptr) << "no target";
    msg.target = const_cast<char*>("/");
    msg.payloadLength = -1;
    msg.payload = const_cast<char*>("x");
    EXPECT_EQ(encodeRtspMessage(&msg, &length), nullptr) << "negative payload length";
    msg.payloadLength = 0;
    // An option with a null value cannot be written.
    RTSP_OPTION broken{0, const_cast<char*>("CSeq"), nullptr, nullptr};
    msg.options = &broken;
    EXPECT_EQ(encodeRtspMessage(&msg, &length), nullptr) << "option without value";
    msg.options = nullptr;
    // Type 7 is neither request nor response.
    msg.type = 7;
    EXPECT_EQ(encodeRtspMessage(&msg, &length), nullptr) << "unknown type";
    EXPECT_EQ(encodeRtspMessage(nullptr, &length), nullptr);
}

TEST(RtspTokens, TakeTokenAndTrim)
{
    // Leading blanks and tabs are skipped, the token is ended in place with a NUL, and the cursor
    // is left at the start of the next token.
    char line[] = " \tOPTIONS  *\tRTSP/1.0";
    char* cursor = line;
    EXPECT_STREQ(takeRtspToken(&cursor), "OPTIONS");
    EXPECT_STREQ(cursor, "*\tRTSP/1.0");
    EXPECT_STREQ(takeRtspToken(&cursor), "*");
    EXPECT_STREQ(takeRtspToken(&cursor), "RTSP/1.0");
    // At the end it returns null, and further calls keep returning null without moving.
    EXPECT_EQ(takeRtspToken(&cursor), nullptr);
    EXPECT_EQ(takeRtspToken(&cursor), nullptr) << "stays at the end";

    // Trailing blanks and tabs are cut in place; a string of only blanks becomes empty.
    char text[] = "value \t \t";
    trimTrailingBlanks(text);
    EXPECT_STREQ(text, "value");
    char blanks[] = " \t";
    trimTrailingBlanks(blanks);
    EXPECT_STREQ(blanks, "");
}

} // namespace
