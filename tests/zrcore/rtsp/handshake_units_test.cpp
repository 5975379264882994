// Pieces of the handshake on their own: the Host text and request URL, the
// request record, the Transport port, the ping datagram, and the
// "rtspenc://" framing checked against frames sealed here with OpenSSL, and
// the size limit of answers gathered from TCP reads or reliable-UDP packets.
#include "audioping.h"
#include "rtspanswer.h"
#include "rtspframing.h"
#include "rtsphandshake.h"
#include "rtsptestsupport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One case for settleRtspAddressText: the input session URL (or none), the connection's remote
// address, and the stream settings, followed by the Host text and request URL expected afterwards.
struct AddressCase {
    const char* url; // null: no session URL
    const char* remote;
    int bitrate;
    int streaming;
    int audioConfiguration;
    bool overEnet;
    const char* hostText;
    const char* requestUrl;
};

class RtspAddressText : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(RtspAddressText, SettlesHostTextAndRequestUrl)
{
    const AddressCase& c = GetParam();
    // The connection is value-initialised, so only the fields set below feed the result.
    ZR_CONNECTION connection{};
    connection.streamConfig.bitrate = c.bitrate;
    connection.streamConfig.streamingRemotely = c.streaming;
    connection.streamConfig.audioConfiguration = c.audioConfiguration;
    zrtest::setRemoteAddress(connection, c.remote);
    // Port used whenever the request URL is rebuilt from the remote address.
    connection.hostRtspPort = 48010;
    rtspSessionForSetup()->rtspOverEnet = c.overEnet;
    settleRtspAddressText(&connection, c.url);
    EXPECT_STREQ(rtspSessionForSetup()->rtspHostText, c.hostText);
    EXPECT_STREQ(rtspSessionForSetup()->rtspRequestUrl, c.requestUrl);
}

// A host part of 67 characters, which the table expects to be dropped in favour of the remote
// address.
const std::string kLongHost = "rtsp://" + std::string(67, 'h') + ":48010";

INSTANTIATE_TEST_SUITE_P(
    Cases, RtspAddressText,
    ::testing::Values(AddressCase{"rtsp://[fe80::1]:48010", "fe80::1", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO,
                                  false, "[fe80::1]", "rtsp://[fe80::1]:48010"},
                      AddressCase{"rtsp://192.168.1.5:48010", "192.168.1.5", 20000, STREAM_LOCAL,
                                  AUDIO_CONFIGURATION_STEREO, false, "192.168.1.5", "rtsp://192.168.1.5:48010"},
                      AddressCase{"rtspenc://10.0.0.5:48010", "10.0.0.5", 20000, STREAM_LOCAL,
                                  AUDIO_CONFIGURATION_STEREO, false, "10.0.0.5", "rtspenc://10.0.0.5:48010"},
                      AddressCase{"rtsp://hostname", "10.0.0.5", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO, false,
                                  "hostname", "rtsp://hostname"},
                      AddressCase{nullptr, "10.0.0.5", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO, false,
                                  "10.0.0.5", "rtsp://10.0.0.5:48010"},
                      AddressCase{nullptr, "2001:db8::5", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO, false,
                                  "[2001:db8::5]", "rtsp://[2001:db8::5]:48010"},
                      AddressCase{nullptr, "10.0.0.5", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO, true,
                                  "10.0.0.5", "rtspru://10.0.0.5:48010"},
                      AddressCase{"no-slashes:48010", "10.0.0.5", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO,
                                  false, "10.0.0.5", "rtsp://10.0.0.5:48010"},
                      AddressCase{kLongHost.c_str(), "10.0.0.5", 20000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO, false,
                                  "10.0.0.5", "rtsp://10.0.0.5:48010"},
                      AddressCase{"rtsp://10.0.0.5:48010", "10.0.0.5", 10000, STREAM_LOCAL, AUDIO_CONFIGURATION_STEREO,
                                  false, "0.0.0.0", "rtsp://0.0.0.0:48010"},
                      AddressCase{"rtsp://10.0.0.5:48010", "10.0.0.5", 20000, STREAM_REMOTE,
                                  AUDIO_CONFIGURATION_51_SURROUND, false, "0.0.0.0", "rtsp://0.0.0.0:48010"},
                      AddressCase{"rtsp://10.0.0.5:48010", "10.0.0.5", 20000, STREAM_LOCAL,
                                  AUDIO_CONFIGURATION_51_SURROUND, false, "10.0.0.5", "rtsp://10.0.0.5:48010"}));

TEST(RtspRequest, StartsWithSequenceVersionAndHost)
{
    // Sets the session fields that startRtspRequest reads directly, so the expected text below is
    // fully known.
    rtspSessionForSetup()->rtspOverEnet = false;
    rtspSessionForSetup()->rtspClientVersion = 14;
    snprintf(rtspSessionForSetup()->rtspHostText, sizeof(rtspSessionForSetup()->rtspHostText), "10.0.0.5");
    RTSP_MSG first;
    RTSP_MSG second;
    ASSERT_TRUE(startRtspRequest(&first, "OPTIONS", "rtsp://10.0.0.5:48010"));
    ASSERT_TRUE(startRtspRequest(&second, "SETUP", "streamid=video"));
    ASSERT_TRUE(addRtspOption(&second, "Transport", " "));
    int length = 0;
    char* text = encodeRtspMessage(&second, &length);
    ASSERT_NE(text, nullptr);
    // The second request's CSeq must be one more than the first's, showing a single running
    // counter shared across requests.
    const int firstSequence = atoi(findRtspOption(first.options, "CSeq"));
    // The options come out in insertion order: CSeq, client version, Host, then added options. The
    // value " " after the encoder's ": " gives two spaces.
    EXPECT_EQ(std::string(text, static_cast<size_t>(length)),
              "SETUP streamid=video RTSP/1.0\r\nCSeq: " + std::to_string(firstSequence + 1) +
                  "\r\nX-GS-ClientVersion: 14\r\nHost: 10.0.0.5\r\nTransport:  \r\n\r\n");
    // The encoded text is released with free, and each message with releaseRtspMessage.
    free(text);
    releaseRtspMessage(&first);
    releaseRtspMessage(&second);

    rtspSessionForSetup()->rtspOverEnet = true;
    RTSP_MSG overEnet;
    ASSERT_TRUE(startRtspRequest(&overEnet, "OPTIONS", "rtspru://10.0.0.5:48010"));
    // Over reliable UDP, no Host option is added.
    EXPECT_EQ(findRtspOption(overEnet.options, "Host"), nullptr);
    releaseRtspMessage(&overEnet);
    // Resets the flag so later tests that read the shared session see TCP.
    rtspSessionForSetup()->rtspOverEnet = false;
}

// The option name matches in any letter case, and server_port may follow other parameters or be
// cut off by ';'. A port of 0, a port above 65535, an empty value, only client_port, or no
// Transport option all return false.
TEST(RtspTransportOption, ServerPortOnlyFromOneTo65535)
{
    const struct {
        const char* answer;
        bool found;
        uint16_t port;
    } cases[] = {
        {"RTSP/1.0 200 OK\r\nTransport: server_port=48000\r\n\r\n", true, 48000},
        {"RTSP/1.0 200 OK\r\ntransport: unicast;server_port=1\r\n\r\n", true, 1},
        {"RTSP/1.0 200 OK\r\nTRANSPORT: server_port=65535;x=1\r\n\r\n", true, 65535},
        {"RTSP/1.0 200 OK\r\nTransport: server_port=0\r\n\r\n", false, 7},
        {"RTSP/1.0 200 OK\r\nTransport: server_port=70000\r\n\r\n", false, 7},
        {"RTSP/1.0 200 OK\r\nTransport: server_port=\r\n\r\n", false, 7},
        {"RTSP/1.0 200 OK\r\nTransport: client_port=5\r\n\r\n", false, 7},
        {"RTSP/1.0 200 OK\r\nSession: 1\r\n\r\n", false, 7},
    };
    for (const auto& c : cases) {
        RTSP_MSG msg;
        ASSERT_EQ(decodeRtspMessage(&msg, c.answer, static_cast<int>(strlen(c.answer))), 0);
        // Preset to 7 so each failing case can show that the port is left untouched.
        uint16_t port = 7;
        EXPECT_EQ(readTransportServerPort(&msg, &port), c.found) << c.answer;
        EXPECT_EQ(port, c.port) << c.answer;
        releaseRtspMessage(&msg);
    }
}

TEST(AudioPing, TokenAndSequenceOrPlainPing)
{
    PING_PAYLOAD token{};
    uint8_t datagram[20];
    // With the token left value-initialised, the datagram is the bare 4-byte "PING".
    ASSERT_EQ(buildAudioPing(&token, 1, datagram), 4);
    EXPECT_EQ(memcmp(datagram, "PING", 4), 0);

    memcpy(token.token, "0123456789ABCDEF", 16);
    // With a token set, the datagram is the 16 token bytes followed by the sequence in big-endian
    // order. For example, 0x01020304 gives bytes 1, 2, 3, 4 at offsets 16 to 19.
    ASSERT_EQ(buildAudioPing(&token, 0x01020304, datagram), 20);
    EXPECT_EQ(memcmp(datagram, "0123456789ABCDEF", 16), 0);
    const uint8_t sequence[] = {1, 2, 3, 4};
    EXPECT_EQ(memcmp(datagram + 16, sequence, 4), 0);
}

// The host side of the framing, written here with OpenSSL directly.
std::string hostFrame(const uint8_t key[16], uint32_t sequence, const std::string& plain)
{
    // 12-byte GCM nonce: the sequence in the first four bytes, zeros, then 'H' 'R' in the last
    // two. The client side uses 'C' 'R' instead (see the next test).
    uint8_t iv[12] = {};
    memcpy(iv, &sequence, 4); // little-endian host
    iv[10] = 'H';
    iv[11] = 'R';
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Frame layout: a 4-byte length word, a 4-byte sequence, a 16-byte tag at offset 8, then
    // ciphertext of the same length as the plaintext at offset 24.
    std::string out(24 + plain.size(), '\0');
    int len = 0;
    // The cipher is chosen without a key first so that the IV length can be set before the key and
    // IV are supplied.
    EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr);
    EVP_EncryptInit_ex(ctx, nullptr, nullptr, key, iv);
    EVP_EncryptUpdate(ctx, reinterpret_cast<uint8_t*>(&out[24]), &len, reinterpret_cast<const uint8_t*>(plain.data()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<uint8_t*>(&out[24]) + len, &len);
    // The tag can only be read after the final step.
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, &out[8]);
    EVP_CIPHER_CTX_free(ctx);
    // The top bit marks the frame as encrypted; the low bits hold the plaintext length.
    uint32_t word = htonl(0x80000000u | static_cast<uint32_t>(plain.size()));
    uint32_t seq = htonl(sequence);
    memcpy(&out[0], &word, 4);
    memcpy(&out[4], &seq, 4);
    return out;
}

const uint8_t kKey[16] = {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17,
                          0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f};

TEST(RtspFraming, OpensHostFramesAndRejectsDamagedOnes)
{
    zrtest::LogSink::instance().clear();
    // Routes log output into the sink so each rejection's message can be compared exactly.
    zrListenerForSetup()->logMessage = zrtest::logToSink;
    AES_GCM_CONTEXT cipher;
    ASSERT_TRUE(createAesGcmContext(&cipher));
    const std::string answer = "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";

    // Two answers through one context: keyed once, re-IVed after.
    for (uint32_t sequence : {1u, 2u}) {
        std::string frame = hostFrame(kKey, sequence, answer);
        char* plain = nullptr;
        int plainLength = 0;
        // On success, 0 is returned and the caller frees a heap copy of the plaintext.
        ASSERT_EQ(openRtspFrame(&cipher, kKey, frame.data(), static_cast<int>(frame.size()), &plain, &plainLength), 0);
        EXPECT_EQ(std::string(plain, static_cast<size_t>(plainLength)), answer);
        free(plain);
    }

    // Each damaged frame comes from this valid frame with sequence 3.
    std::string good = hostFrame(kKey, 3, answer);
    std::string unencrypted = good;
    // Clearing the top bit of the first byte makes the frame claim to be unencrypted.
    unencrypted[0] = static_cast<char>(unencrypted[0] & 0x7F);
    std::string badTag = good;
    // Offset 8 is the first tag byte.
    badTag[8] ^= 1;
    std::string badText = good;
    // Offset 30 lies six bytes into the ciphertext.
    badText[30] ^= 1;
    const struct {
        std::string frame;
        const char* log;
    } rejected[] = {
        {good.substr(0, 24), "RTSP encrypted header too small\n"},
        {unencrypted, "Rejecting unencrypted RTSP message\n"},
        {good.substr(0, good.size() - 1), "Rejecting partial encrypted RTSP message\n"},
        {good + "x", "Rejecting encrypted RTSP message with excess data\n"},
        {badTag, "Failed to decrypt RTSP response\n"},
        {badText, "Failed to decrypt RTSP response\n"},
        {answer, "Rejecting unencrypted RTSP message\n"},
    };
    // A 24-byte header with no body is too small. A length that disagrees with the bytes present
    // is rejected as partial or as excess. A broken tag and a broken ciphertext both fail
    // decryption, and raw RTSP text, whose first byte 'R' has the top bit clear, counts as
    // unencrypted.
    for (const auto& r : rejected) {
        zrtest::LogSink::instance().clear();
        char* plain = nullptr;
        int plainLength = 0;
        EXPECT_EQ(openRtspFrame(&cipher, kKey, r.frame.data(), static_cast<int>(r.frame.size()), &plain, &plainLength),
                  -1);
        // On every failure the output pointer stays null.
        EXPECT_EQ(plain, nullptr);
        EXPECT_EQ(zrtest::LogSink::instance().text(), r.log);
    }
    destroyAesGcmContext(&cipher);
}

TEST(RtspFraming, SealedRequestsOpenWithTheClientIv)
{
    AES_GCM_CONTEXT cipher;
    ASSERT_TRUE(createAesGcmContext(&cipher));
    const std::string request = "OPTIONS rtsp://10.0.0.5:48010 RTSP/1.0\r\nCSeq: 1\r\n\r\n";
    int frameLength = 0;
    // Seals with sequence 0x01020304 so that each header byte can be located.
    char* frame =
        sealRtspFrame(&cipher, kKey, 0x01020304, request.data(), static_cast<int>(request.size()), &frameLength);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frameLength, static_cast<int>(24 + request.size()));
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(frame);
    EXPECT_EQ(bytes[0], 0x80);
    // The request is far shorter than 65536 bytes, so its length sits entirely in bytes 2 and 3.
    EXPECT_EQ((bytes[2] << 8) | bytes[3], static_cast<int>(request.size()));
    // The sequence is stored big-endian in bytes 4 to 7.
    EXPECT_EQ(bytes[4], 1);
    EXPECT_EQ(bytes[7], 4);

    // The client nonce holds the sequence little-endian, then zeros, then 'C' 'R'.
    uint8_t iv[12] = {0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 'C', 'R'};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::string plain(request.size(), '\0');
    int len = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, nullptr, nullptr);
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, 12, nullptr);
    EVP_DecryptInit_ex(ctx, nullptr, nullptr, kKey, iv);
    EVP_DecryptUpdate(ctx, reinterpret_cast<uint8_t*>(&plain[0]), &len, bytes + 24, static_cast<int>(request.size()));
    // The tag is read from bytes 8 to 23 of the sealed frame.
    EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, const_cast<uint8_t*>(bytes + 8));
    // DecryptFinal returns 1 only when the tag verifies, so this also checks the frame's
    // integrity.
    EXPECT_EQ(EVP_DecryptFinal_ex(ctx, reinterpret_cast<uint8_t*>(&plain[0]) + len, &len), 1);
    EVP_CIPHER_CTX_free(ctx);
    EXPECT_EQ(plain, request);
    free(frame);
    destroyAesGcmContext(&cipher);
}

// A decodable answer of exactly `size` bytes: headers, then a payload of 'x'.
std::string answerOfSize(size_t size)
{
    std::string answer = "RTSP/1.0 200 OK\r\nCSeq: 1\r\n\r\n";
    // The header is 28 bytes, so `size` must be at least 28. answerOfSize(100) adds 72 'x'.
    answer.append(size - answer.size(), 'x');
    return answer;
}

// Whether the answer was taken whole, its bytes, and the error reserveRtspAnswerSpace reported
// when it refused.
struct Gathered {
    bool whole;
    std::string bytes;
    int error;
};

// The receive loop's use of the buffer: room before every read, the host
// closing once everything is sent.
Gathered gatherAsReceived(const std::string& sent, size_t readSize)
{
    // Mirrors the receive loop, which reserves room before every read, including the final one
    // that would see the host close.
    RTSP_ANSWER_BUFFER buffer;
    initRtspAnswerBuffer(&buffer);
    size_t offset = 0;
    int error = 0;
    for (;;) {
        int room = 0;
        char* space = reserveRtspAnswerSpace(&buffer, &room, &error);
        // A refused reservation means the answer is over the size limit; the partial buffer is
        // dropped.
        if (space == nullptr) {
            releaseRtspAnswerBuffer(&buffer);
            return {false, {}, error};
        }
        // Everything is sent, but room was still reserved first. An answer of exactly the limit
        // must therefore survive that last reservation.
        if (offset == sent.size()) {
            int length = 0;
            char* data = takeRtspAnswer(&buffer, &length);
            Gathered gathered{true, std::string(data, static_cast<size_t>(length)), error};
            free(data);
            return gathered;
        }
        // Each simulated read is capped by the read size, the room granted and what remains. A
        // read larger than the room is split across iterations.
        size_t chunk = std::min({readSize, static_cast<size_t>(room), sent.size() - offset});
        memcpy(space, sent.data() + offset, chunk);
        addRtspAnswerBytes(&buffer, static_cast<int>(chunk));
        offset += chunk;
    }
}

TEST(RtspAnswer, TcpAnswerUpToTheLimitIsTakenWholeAndOneByteMoreIsRefused)
{
    // Sizes on either side of RTSP_MAX_RESPONSE_SIZE, read in 4093-byte pieces, which do not
    // divide evenly, or in reads larger than the limit.
    const size_t limit = RTSP_MAX_RESPONSE_SIZE;
    const struct {
        const char* name;
        size_t size;
        size_t readSize;
        bool whole;
    } cases[] = {
        {"small answer in one read", 100, 65536, true},
        {"exactly the limit in odd reads", limit, 4093, true},
        {"exactly the limit in one big read", limit, limit + 1, true},
        {"one byte over in odd reads", limit + 1, 4093, false},
        {"far over in big reads", limit + 50000, 65536, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zrtest::LogSink::instance().clear();
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        const std::string sent = answerOfSize(c.size);
        Gathered gathered = gatherAsReceived(sent, c.readSize);
        ASSERT_EQ(gathered.whole, c.whole);
        if (c.whole) {
            EXPECT_EQ(gathered.bytes, sent);
            RTSP_MSG response;
            // An answer taken whole must also decode, with status 200; the two optional outputs
            // are passed as null.
            ASSERT_TRUE(readRtspTcpAnswer(gathered.bytes.data(), static_cast<int>(gathered.bytes.size()), nullptr,
                                          nullptr, &response));
            EXPECT_EQ(response.statusCode, 200);
            releaseRtspMessage(&response);
        }
        else {
            // Over the limit, the only log line is the size message, and the error is
            // SOCKERR_MESSAGE_TOO_LONG.
            EXPECT_EQ(gathered.error, SOCKERR_MESSAGE_TOO_LONG);
            EXPECT_EQ(zrtest::LogSink::instance().text(), "RTSP response exceeded maximum allowed size\n");
        }
    }
}

// joinRtspEnetAnswer merges a header packet and an optional payload packet into one message. The
// limit applies to their combined size, not to each packet alone.
TEST(RtspAnswer, ReliableUdpHeaderAndPayloadTogetherStayWithinTheLimit)
{
    const size_t limit = RTSP_MAX_RESPONSE_SIZE;
    const std::string head = "RTSP/1.0 200 OK\r\nCSeq: 2\r\n\r\n";
    const struct {
        const char* name;
        size_t headSize; // 0: the plain header above
        size_t bodySize; // with a payload packet when not 0
        bool joined;
    } cases[] = {
        {"header only", 0, 0, true},
        {"header and payload", 0, 500, true},
        {"header of exactly the limit", limit, 0, true},
        {"header one byte over", limit + 1, 0, false},
        {"together exactly the limit", 0, limit - head.size(), true},
        {"together one byte over", 0, limit - head.size() + 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zrtest::LogSink::instance().clear();
        zrListenerForSetup()->logMessage = zrtest::logToSink;
        // Both header texts are 28 bytes long, so the bytes past `head.size()` are exactly the 'x'
        // payload of an oversized header.
        const std::string headBytes = c.headSize != 0 ? answerOfSize(c.headSize) : head;
        const std::string body(c.bodySize, 'v');
        RTSP_MSG response;
        // A null body pointer stands for no payload packet.
        bool joined = joinRtspEnetAnswer(headBytes.data(), headBytes.size(), c.bodySize != 0 ? body.data() : nullptr,
                                         body.size(), &response);
        ASSERT_EQ(joined, c.joined);
        if (joined) {
            EXPECT_EQ(response.statusCode, 200);
            // The payload is the header's trailing bytes plus the body. For example, the plain
            // head with a 500-byte body gives 500.
            EXPECT_EQ(static_cast<size_t>(response.payloadLength), headBytes.size() - head.size() + body.size());
            releaseRtspMessage(&response);
        }
        else {
            EXPECT_EQ(zrtest::LogSink::instance().text(), "RTSP response exceeded maximum allowed size\n");
        }
    }
}

} // namespace
