/* Reading the host's session description and its dynamic HDR answer.
   Every search is bounded by the NUL that follows a decoded payload, so a
   truncated or hostile description can only fall back to defaults or fail
   the Opus step, never read past its text. */
#include "hostdescription.h"

#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Both Opus configurations are given this rate, including when the host description offers
   nothing. */
#define OPUS_SAMPLE_RATE 48000
/* Filled in with the channel count; for example 6 gives "a=fmtp:97 surround-params=6", and parsing
   starts directly after that digit. */
#define SURROUND_PARAMS_FORMAT "a=fmtp:97 surround-params=%d"
/* More than eight channels cannot use the one-digit-per-value form, so readOpusSurroundParams
   forces the delimited form for them. */
#define MAX_DIGIT_FORM_CHANNELS 8
/* Upper bound for a delimited mapping value, so it fits the uint8_t mapping entry. */
#define MAX_MAPPING_VALUE 255

/* The first occurrence of name, then the first ":" after it, then an
   unsigned number with the usual base prefixes. False (and 0) when the name
   or the colon is missing. */
static bool readDescriptionNumber(const char* description, const char* name, unsigned long* value)
{
    *value = 0;
    /* Only the first occurrence of the name in the whole description is used. */
    const char* found = strstr(description, name);
    if (found == NULL) {
        return false;
    }
    /* The colon may come anywhere after the name. strtoul with base 0 reads "0x10" as 16 and "010"
       as 8, and text without digits yields 0 while the function still returns true. */
    const char* colon = strchr(found + strlen(name), ':');
    if (colon == NULL) {
        return false;
    }
    *value = strtoul(colon + 1, NULL, 0);
    return true;
}

/* Preference 3 always refuses. Preference 2 accepts only hdrMode 1 with bit 0x1. Otherwise hdrMode
   1 needs any of bits 0x1, 0x2 or 0x8, and hdrMode 2 any of 0x4 or 0x10. For example, caps 0x2
   with hdrMode 1 gives true under preference 0 but false under preference 2. */
bool isDynamicHdrRequested(int hdrMode, uint32_t dynamicHdrCaps, int dynamicHdrPreference)
{
    if (dynamicHdrPreference == 3) {
        return false;
    }
    if (dynamicHdrPreference == 2) {
        return hdrMode == 1 && (dynamicHdrCaps & 0x1) != 0;
    }
    if (hdrMode == 1) {
        return (dynamicHdrCaps & (0x1 | 0x2 | 0x8)) != 0;
    }
    if (hdrMode == 2) {
        return (dynamicHdrCaps & (0x4 | 0x10)) != 0;
    }
    return false;
}

/* Format 0 fits any mode; formats 1, 2 and 4 fit only hdrMode 1; formats 3 and 5 fit only hdrMode
   2; anything else is refused. */
bool isDynamicHdrFormatAllowed(uint32_t format, int hdrMode)
{
    switch (format) {
    case 0: return true;
    case 1:
    case 2:
    case 4: return hdrMode == 1;
    case 3:
    case 5: return hdrMode == 2;
    default: return false;
    }
}

/* The mask is the base bits plus one signal bit chosen by hdrMode, one range bit, and the dynamic
   HDR bit when isDynamicHdrRequested agrees. */
static uint32_t requiredPyroWaveCapabilities(const ZR_CONNECTION* connection)
{
    uint32_t required = PYROWAVE_CAP_REQUIRED;
    if (connection->streamConfig.hdrMode == 1) {
        required |= PYROWAVE_CAP_PQ;
    }
    else if (connection->streamConfig.hdrMode == 2) {
        required |= PYROWAVE_CAP_HLG;
    }
    else {
        required |= PYROWAVE_CAP_SDR;
    }
    /* Any colorRange other than full counts as limited. */
    required |=
        connection->streamConfig.colorRange == COLOR_RANGE_FULL ? PYROWAVE_CAP_FULL_RANGE : PYROWAVE_CAP_LIMITED_RANGE;
    if (isDynamicHdrRequested(connection->streamConfig.hdrMode, (uint32_t)connection->streamConfig.dynamicHdrCaps,
                              connection->streamConfig.dynamicHdrPreference)) {
        required |= PYROWAVE_CAP_DYNAMIC_HDR;
    }
    return required;
}

/* The host's PyroWave offer, taken only when complete, in range and equal
   to what this client speaks. */
static bool hostOffersUsablePyroWave(const ZR_CONNECTION* connection, const char* description)
{
    /* The order of these names fixes the meaning of values[0] to values[4], and all five must be
       present. */
    static const char* const names[] = {
        "x-ss-pyrowave.protocolVersion", "x-ss-pyrowave.bitstreamVersion", "x-ss-pyrowave.payloadVersion",
        "x-ss-pyrowave.capabilityFlags", "x-ss-pyrowave.maxPacketSize",
    };
    unsigned long values[5];
    for (size_t i = 0; i < 5; i++) {
        if (!readDescriptionNumber(description, names[i], &values[i])) {
            return false;
        }
    }
    unsigned long protocol = values[0], bitstream = values[1], payload = values[2];
    unsigned long capabilities = values[3], maxPacketSize = values[4];
    /* Versions beyond 16 bits are refused before the equality checks. */
    if (protocol > 65535 || bitstream > 65535 || payload > 65535) {
        return false;
    }
    uint32_t required = requiredPyroWaveCapabilities(connection);
    /* The packet size must be 65 to 65536 inclusive. The host may advertise extra capability bits,
       but it must include every required one. */
    return protocol == PYROWAVE_PROTOCOL_VERSION && bitstream == PYROWAVE_BITSTREAM_VERSION &&
           payload == PYROWAVE_PAYLOAD_VERSION && maxPacketSize >= 65 && maxPacketSize <= 65536 &&
           ((uint32_t)capabilities & required) == required;
}

/* Pairs a host codec-mode bit with the client format bit that stands for the same profile. */
typedef struct _CODEC_PAIR {
    uint32_t hostMode;
    int clientFormat;
} CODEC_PAIR;

/* The first pair whose host and client bits are both set, else fallback. */
static int pickFormat(const ZR_CONNECTION* connection, const CODEC_PAIR* pairs, size_t count,
                      uint32_t serverCodecModeSupport, int fallback)
{
    /* The pair order is the preference order; for example, the AV1 list tries 10-bit 4:4:4 before
       Main10. */
    for (size_t i = 0; i < count; i++) {
        if ((serverCodecModeSupport & pairs[i].hostMode) &&
            (connection->streamConfig.supportedVideoFormats & pairs[i].clientFormat)) {
            return pairs[i].clientFormat;
        }
    }
    return fallback;
}

static int chooseVideoFormat(const ZR_CONNECTION* connection, const char* description, uint32_t serverCodecModeSupport)
{
    int formats = connection->streamConfig.supportedVideoFormats;

    /* PyroWave needs three things: the client lists the format, the decoder declares the
       capability, and the host offer passes every check. */
    if ((formats & VIDEO_FORMAT_PYROWAVE) && (connection->decoderCallbacks.capabilities & CAPABILITY_PYROWAVE) &&
        hostOffersUsablePyroWave(connection, description)) {
        return VIDEO_FORMAT_PYROWAVE;
    }
    /* AV1 is taken whenever the client allows any AV1 format and the description contains
       "AV1/90000"; if no pair matches, the result is AV1 Main8. */
    if ((formats & VIDEO_FORMAT_MASK_AV1) && strstr(description, "AV1/90000") != NULL) {
        static const CODEC_PAIR av1[] = {
            {CODEC_MODE_AV1_HIGH10_444, VIDEO_FORMAT_AV1_HIGH10_444},
            {CODEC_MODE_AV1_MAIN10, VIDEO_FORMAT_AV1_MAIN10},
            {CODEC_MODE_AV1_HIGH8_444, VIDEO_FORMAT_AV1_HIGH8_444},
        };
        return pickFormat(connection, av1, 3, serverCodecModeSupport, VIDEO_FORMAT_AV1_MAIN8);
    }
    /* HEVC is detected from a literal prefix of the sprop-parameter-sets value; if no pair
       matches, the result is plain H.265. */
    if ((formats & VIDEO_FORMAT_MASK_H265) && strstr(description, "sprop-parameter-sets=AAAAAU") != NULL) {
        static const CODEC_PAIR hevc[] = {
            {CODEC_MODE_HEVC_REXT10_444, VIDEO_FORMAT_H265_REXT10_444},
            {CODEC_MODE_HEVC_MAIN10, VIDEO_FORMAT_H265_MAIN10},
            {CODEC_MODE_HEVC_REXT8_444, VIDEO_FORMAT_H265_REXT8_444},
        };
        return pickFormat(connection, hevc, 3, serverCodecModeSupport, VIDEO_FORMAT_H265);
    }

    /* Only a warning; the choice still falls through to H.264. */
    if (connection->streamConfig.width > 4096 || connection->streamConfig.height > 4096) {
        Zr_Log("WARNING: Host PC doesn't support HEVC. Streaming at resolutions above 4K using H.264 will likely "
               "fail!\n");
    }
    static const CODEC_PAIR h264[] = {{CODEC_MODE_H264_HIGH8_444, VIDEO_FORMAT_H264_HIGH8_444}};
    /* H.264 High 4:4:4 is used when both sides flag it, otherwise plain H.264. */
    return pickFormat(connection, h264, 1, serverCodecModeSupport, VIDEO_FORMAT_H264);
}

/* The AV1 mask is checked before the H.265 mask; any other format, such as plain H.264, is
   reported as "H.264". */
static const char* videoFamilyName(int format)
{
    if (format & VIDEO_FORMAT_MASK_AV1) {
        return "AV1";
    }
    if (format & VIDEO_FORMAT_MASK_H265) {
        return "HEVC";
    }
    return "H.264";
}

void readHostDescription(ZR_CONNECTION* connection, const char* description, uint32_t serverCodecModeSupport)
{
    /* With an empty description every search fails, so the result is H.264, RFI is off, FEC
       control is off and all host flags are 0. */
    if (description == NULL) {
        description = "";
    }

    /* Must come first: the FEC decision below and readDynamicHdrAnswer both depend on
       chosenVideoFormat. */
    connection->chosenVideoFormat = chooseVideoFormat(connection, description, serverCodecModeSupport);
    /* Logged only when the client offered PyroWave and did not get it. */
    if ((connection->streamConfig.supportedVideoFormats & VIDEO_FORMAT_PYROWAVE) &&
        connection->chosenVideoFormat != VIDEO_FORMAT_PYROWAVE) {
        Zr_Log("PyroWave negotiation failed. Falling back to %s.\n", videoFamilyName(connection->chosenVideoFormat));
    }

    connection->hostRfiSupported = strstr(description, "x-nv-video[0].refPicInvalidation") != NULL;
    if (!connection->hostRfiSupported) {
        Zr_Log("Reference frame invalidation is not supported by this host\n");
    }

    unsigned long value;
    /* The return value is ignored on purpose: a missing key leaves value at 0, because
       readDescriptionNumber zeroes it first, which disables the feature. */
    readDescriptionNumber(description, "x-ss-video[0].fecControlVersion", &value);
    connection->videoFecControlEnabled =
        isDuduveriHost(connection) && connection->chosenVideoFormat != VIDEO_FORMAT_PYROWAVE && value == 1;

    readDescriptionNumber(description, "x-ss-general.featureFlags", &value);
    /* unsigned long is truncated to 32 bits. */
    connection->hostFeatureFlags = (uint32_t)value;
    readDescriptionNumber(description, "x-ss-general.encryptionSupported", &value);
    connection->hostEncryptionSupported = (uint32_t)value;
    readDescriptionNumber(description, "x-ss-general.encryptionRequested", &value);
    connection->hostEncryptionRequested = (uint32_t)value;
}

/* These four characters separate values in the delimited surround form. */
static bool isSurroundDelimiter(char c)
{
    return c == ',' || c == ';' || c == ':' || c == '|';
}

/* The surround text ends at a NUL, a line break or a space; anything after that is never parsed. */
static bool endsSurroundText(char c)
{
    return c == '\0' || c == '\n' || c == '\r' || c == ' ';
}

/* The next base-10 number after a run of delimiters; false when the text
   ends or holds no digits there. Values beyond int saturate. */
static bool takeDelimitedNumber(const char** cursor, long* value)
{
    /* Any run of leading delimiters is skipped, so ",,3" reads 3. */
    const char* p = *cursor;
    while (isSurroundDelimiter(*p)) {
        p++;
    }
    if (endsSurroundText(*p)) {
        return false;
    }
    char* end;
    /* strtol accepts a sign, so "-2" reads -2, and the mapping check rejects it later. */
    long number = strtol(p, &end, 10);
    if (end == p) {
        return false;
    }
    /* Clamping keeps the later (int) casts within range. */
    if (number > INT_MAX) {
        number = INT_MAX;
    }
    else if (number < INT_MIN) {
        number = INT_MIN;
    }
    *value = number;
    *cursor = end;
    return true;
}

/* Reads the stream count, then the coupled count, then channelCount mapping values, failing with
   -1, -2 or -3 at the first missing value. For 6 channels, "4,2,0,4,1,5,2,3" gives streams 4,
   coupled 2 and mapping {0,4,1,5,2,3}. Any text after the last value is ignored. */
static int readDelimitedSurroundParams(const char* text, int channelCount, OPUS_MULTISTREAM_CONFIGURATION* out)
{
    const char* cursor = text;
    long number;
    if (!takeDelimitedNumber(&cursor, &number)) {
        Zr_Log("Invalid stream count in delimited format\n");
        return -1;
    }
    out->streams = (int)number;
    if (!takeDelimitedNumber(&cursor, &number)) {
        Zr_Log("Invalid coupled stream count in delimited format\n");
        return -2;
    }
    out->coupledStreams = (int)number;
    for (int i = 0; i < channelCount; i++) {
        if (!takeDelimitedNumber(&cursor, &number)) {
            Zr_Log("Invalid mapping value at %d in delimited format\n", i);
            return -3;
        }
        if (number < 0 || number > MAX_MAPPING_VALUE) {
            Zr_Log("Mapping value out of range at %d: %ld\n", i, number);
            return -3;
        }
        out->mapping[i] = (uint8_t)number;
    }
    return 0;
}

static bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/* Each value is a single character. For 6 channels, "42041523" gives streams 4, coupled 2 and
   mapping {0,4,1,5,2,3}. */
static int readDigitSurroundParams(const char* text, int channelCount, OPUS_MULTISTREAM_CONFIGURATION* out)
{
    if (!isDigit(text[0])) {
        Zr_Log("Invalid stream count: %c\n", text[0]);
        return -1;
    }
    out->streams = text[0] - '0';
    if (!isDigit(text[1])) {
        Zr_Log("Invalid coupled stream count: %c\n", text[1]);
        return -2;
    }
    out->coupledStreams = text[1] - '0';
    /* Each check stops at the text's NUL, so no read goes past it. */
    for (int i = 0; i < channelCount; i++) {
        char c = text[2 + i];
        if (!isDigit(c)) {
            Zr_Log("Invalid mapping value at %d: %c\n", i, c);
            return -3;
        }
        out->mapping[i] = (uint8_t)(c - '0');
    }
    return 0;
}

int readOpusSurroundParams(const char* text, int channelCount, OPUS_MULTISTREAM_CONFIGURATION* out)
{
    /* out->channelCount is set before parsing, so a parse failure leaves out partly written. */
    if (channelCount > OPUS_MAX_CHANNEL_COUNT || channelCount < 0) {
        Zr_Log("Invalid channel count: %d\n", channelCount);
        return -1;
    }
    out->channelCount = channelCount;

    /* The text is scanned only up to its terminator, and any delimiter before that selects the
       delimited form. For example, "42041523" uses the digit form, while "4,2,..." and every count
       above eight use the delimited form. */
    bool delimited = channelCount > MAX_DIGIT_FORM_CHANNELS;
    for (const char* p = text; !delimited && !endsSurroundText(*p); p++) {
        delimited = isSurroundDelimiter(*p);
    }
    return delimited ? readDelimitedSurroundParams(text, channelCount, out)
                     : readDigitSurroundParams(text, channelCount, out);
}

/* Copies channels bytes, so the mapping passed in must hold at least that many. */
static void setOpusConfiguration(OPUS_MULTISTREAM_CONFIGURATION* config, int channels, int streams, int coupled,
                                 const uint8_t* mapping)
{
    config->channelCount = channels;
    config->streams = streams;
    config->coupledStreams = coupled;
    memcpy(config->mapping, mapping, (size_t)channels);
}

/* The host lists 5.1 and 7.1 with the low-frequency channel last; the
   renderer's order has it at index 3. */
static void moveLastMappingEntryToIndex3(OPUS_MULTISTREAM_CONFIGURATION* config)
{
    /* For 6 channels, {a,b,c,d,e,f} becomes {a,b,c,f,d,e}. memmove handles the overlapping shift.
       This needs at least four channels; it is called only for 6 and 8. */
    int last = config->channelCount - 1;
    uint8_t moved = config->mapping[last];
    memmove(&config->mapping[4], &config->mapping[3], (size_t)(last - 3));
    config->mapping[3] = moved;
}

int readOpusSurroundConfigurations(ZR_CONNECTION* connection, const RTSP_MSG* describeAnswer)
{
    /* Everything is reset first, so each early return leaves zeroed configurations with the sample
       rate set, and high quality marked as not offered. */
    connection->hostOffersHighQualityAudio = false;
    memset(&connection->opusConfigNormal, 0, sizeof(connection->opusConfigNormal));
    memset(&connection->opusConfigHigh, 0, sizeof(connection->opusConfigHigh));
    connection->opusConfigNormal.sampleRate = OPUS_SAMPLE_RATE;
    connection->opusConfigHigh.sampleRate = OPUS_SAMPLE_RATE;

    int channelCount = (int)CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(connection->streamConfig.audioConfiguration);
    /* Stereo ignores the description: one stream, one coupled, identity mapping. */
    if (channelCount == 2) {
        static const uint8_t stereo[] = {0, 1};
        setOpusConfiguration(&connection->opusConfigNormal, 2, 1, 1, stereo);
        return 0;
    }

    /* A missing answer or payload becomes empty text, which leads to the defaults below. */
    const char* description = describeAnswer != NULL && describeAnswer->payload != NULL ? describeAnswer->payload : "";
    char prefix[64];
    snprintf(prefix, sizeof(prefix), SURROUND_PARAMS_FORMAT, channelCount);

    const char* found = strstr(description, prefix);
    if (found != NULL) {
        int err = readOpusSurroundParams(found + strlen(prefix), channelCount, &connection->opusConfigNormal);
        if (err != 0) {
            return err;
        }
        if (channelCount == 6 || channelCount == 8) {
            moveLastMappingEntryToIndex3(&connection->opusConfigNormal);
        }
        /* Searching from found + 1 finds a later repeat of the same prefix, and that repeat is
           read as the high-quality configuration. */
        const char* second = strstr(found + 1, prefix);
        if (second != NULL) {
            err = readOpusSurroundParams(second + strlen(prefix), channelCount, &connection->opusConfigHigh);
            if (err != 0) {
                return err;
            }
            connection->hostOffersHighQualityAudio = true;
        }
        return 0;
    }

    Zr_Log("No surround parameters found for channel count: %d\n", channelCount);
    /* Without surround parameters, only 6 and 12 channels have defaults; any other count, such as
       8, fails with -4. */
    if (channelCount == 6) {
        static const uint8_t surround51[] = {0, 4, 1, 5, 2, 3};
        setOpusConfiguration(&connection->opusConfigNormal, 6, 4, 2, surround51);
        return 0;
    }
    if (channelCount == 12) {
        static const uint8_t surround714[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        setOpusConfiguration(&connection->opusConfigNormal, 12, 8, 4, surround714);
        return 0;
    }
    return -4;
}

/* Maps a fallback reason text to a code from 2 to 6; null or unknown text gives 0. */
static int fallbackReasonCode(const char* value)
{
    static const struct {
        const char* text;
        int code;
    } reasons[] = {
        {"codec_unsupported", 2},   {"colorspace_unsupported", 3},
        {"client_caps_missing", 4}, {"direct_surface_missing", 5},
        {"preference", 6},
    };
    if (value == NULL) {
        return 0;
    }
    for (size_t i = 0; i < sizeof(reasons) / sizeof(reasons[0]); i++) {
        if (strcmp(value, reasons[i].text) == 0) {
            return reasons[i].code;
        }
    }
    return 0;
}

bool readDynamicHdrAnswer(ZR_CONNECTION* connection, const RTSP_MSG* announceAnswer)
{
    /* Reset first, so an answer without the option succeeds with format 0 and reason 0. */
    connection->dynamicHdrFormat = 0;
    connection->dynamicHdrFallbackReason = 0;
    const char* value = announceAnswer != NULL ? findRtspOption(announceAnswer->options, "X-SS-Dynamic-HDR") : NULL;
    if (value == NULL) {
        return true;
    }

    if (connection->chosenVideoFormat == VIDEO_FORMAT_PYROWAVE) {
        /* Exactly one character from '0' to '5' is accepted. For example, "4" passes with hdrMode
           1, while "3" with hdrMode 1 fails and "12" fails in any mode. */
        bool single = value[0] >= '0' && value[0] <= '5' && value[1] == '\0';
        if (!single || !isDynamicHdrFormatAllowed((uint32_t)(value[0] - '0'), connection->streamConfig.hdrMode)) {
            Zr_Log("PyroWave dynamic HDR negotiation failed: format does not match the requested signal mode\n");
            return false;
        }
        connection->dynamicHdrFormat = value[0] - '0';
    }
    else {
        /* Taken as the host sent it: other formats carry no HDR check here.
           Saturating keeps an absurd value from overflowing. */
        long number = strtol(value, NULL, 10);
        connection->dynamicHdrFormat = number > INT_MAX ? INT_MAX : number < INT_MIN ? INT_MIN : (int)number;
    }

    /* Reached on both paths; announceAnswer is non-null here because value was found in it. */
    connection->dynamicHdrFallbackReason =
        fallbackReasonCode(findRtspOption(announceAnswer->options, "X-SS-Dynamic-HDR-Fallback"));
    Zr_Log("Dynamic HDR negotiated: %d (dolby vision fallback: %d)\n", connection->dynamicHdrFormat,
           connection->dynamicHdrFallbackReason);
    return true;
}
