/* The SDP offer of the ANNOUNCE request. Attribute order and every version
   gate are what hosts of each generation expect; a host ignores attributes
   it does not know, but older ones misread some newer ones, hence the
   gates. */
#include "sdpoffer.h"

#include "hostdescription.h"
#include "rtspsession.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Bound on the formatted header and trailer; buildSdpOffer gives up on the offer when either
   snprintf result is negative or exceeds it, because a larger result means the text was cut short. */
#define SDP_HEADER_TRAILER_MAX 127
#define LEGACY_VIDEO_PORT 47996
/* buildSdpAttributes subtracts this from streamConfig.packetSize once video encryption is
   negotiated, so the packetSize attribute and the connection carry the reduced size from then on. */
#define VIDEO_ENCRYPTION_OVERHEAD 32
#define MAX_ADJUSTED_BITRATE_KBPS 100000
#define REMOTE_BITRATE_MARGIN_KBPS 500

/* Bits combined by clientFeatureFlags: the base bits are always set, and the others depend on the
   listener callbacks and on whether PyroWave is offered. */
#define CLIENT_FEATURE_BASE 0x3
#define CLIENT_FEATURE_HAPTICS_PCM 0x4
#define CLIENT_FEATURE_HAPTICS_BANDS 0x8
#define CLIENT_FEATURE_PYROWAVE 0x20

/* Sent as a decimal number to hosts at 7.1.431 or later; LEGACY_FEATURE_AUDIO_ENCRYPTION is ORed
   in when audio is to be encrypted. */
#define LEGACY_FEATURE_FLAGS 0x87
#define LEGACY_FEATURE_AUDIO_ENCRYPTION 0x20

/* Returns -1 and leaves the list untouched when the name is longer than SDP_ATTRIBUTE_NAME_MAX or
   the length is negative. A zero-length value is accepted. The value is copied as raw bytes with
   no terminator, so readers must use valueLength. The new node goes at the tail, so the order of
   calls is the order of the attributes in the offer. */
int appendSdpAttribute(SDP_ATTRIBUTE** list, const char* name, const void* value, int valueLength)
{
    size_t nameLength = strlen(name);
    if (nameLength > SDP_ATTRIBUTE_NAME_MAX || valueLength < 0) {
        return -1;
    }
    /* One block holds the node followed by its value bytes, so the single free in
       freeSdpAttributes releases both. */
    SDP_ATTRIBUTE* attribute = malloc(sizeof(*attribute) + (size_t)valueLength);
    if (attribute == NULL) {
        return -1;
    }
    memcpy(attribute->name, name, nameLength + 1);
    /* The value storage begins right after the struct, inside the same allocation. */
    attribute->value = (char*)(attribute + 1);
    memcpy(attribute->value, value, (size_t)valueLength);
    attribute->valueLength = valueLength;
    attribute->next = NULL;

    /* Walks the links to the tail, so each append costs time in proportion to the list length. */
    while (*list != NULL) {
        list = &(*list)->next;
    }
    *list = attribute;
    return 0;
}

/* Accepts NULL and does nothing. The next pointer is read before the node is freed, because the
   node is gone afterwards. */
void freeSdpAttributes(SDP_ATTRIBUTE* list)
{
    while (list != NULL) {
        SDP_ATTRIBUTE* next = list->next;
        free(list);
        list = next;
    }
}

static int appendText(SDP_ATTRIBUTE** list, const char* name, const char* text)
{
    return appendSdpAttribute(list, name, text, (int)strlen(text));
}

static int appendInt(SDP_ATTRIBUTE** list, const char* name, int value)
{
    /* Sixteen bytes fit any 32-bit int in decimal: at most 11 characters plus the terminator. */
    char text[16];
    snprintf(text, sizeof(text), "%d", value);
    return appendText(list, name, text);
}

static int appendUnsigned(SDP_ATTRIBUTE** list, const char* name, uint32_t value)
{
    char text[16];
    snprintf(text, sizeof(text), "%u", value);
    return appendText(list, name, text);
}

/* Takes 80% of the configured bitrate. Remote streams lose a further 500 kbps, but only when the
   result stays above 500. The result is capped at 100000. Example: 20000 becomes 16000, or 15500
   when remote; 150000 becomes 120000 and is capped to 100000; a remote 500 becomes 400 and is left
   as is. */
int adjustedSdpBitrateKbps(const ZR_CONNECTION* connection)
{
    int adjusted = (int)(connection->streamConfig.bitrate * 0.8);
    if (connection->streamConfig.streamingRemotely == STREAM_REMOTE && adjusted > REMOTE_BITRATE_MARGIN_KBPS) {
        adjusted -= REMOTE_BITRATE_MARGIN_KBPS;
    }
    return adjusted > MAX_ADJUSTED_BITRATE_KBPS ? MAX_ADJUSTED_BITRATE_KBPS : adjusted;
}

static bool isPyroWaveOffered(const ZR_CONNECTION* connection)
{
    /* PyroWave is offered only when all three hold: the host is a Duduveri host, the configuration
       lists the format, and the decoder reports the capability. */
    return isDuduveriHost(connection) && (connection->streamConfig.supportedVideoFormats & VIDEO_FORMAT_PYROWAVE) &&
           (connection->decoderCallbacks.capabilities & CAPABILITY_PYROWAVE);
}

static uint32_t clientPyroWaveCapabilities(const ZR_CONNECTION* connection)
{
    /* REQUIRED and SDR are always set, and exactly one range bit follows. hdrMode 1 adds PQ, 2
       adds HLG, and any other value adds neither. The dynamic HDR bit is set when the request test
       passes. */
    uint32_t caps = PYROWAVE_CAP_REQUIRED | PYROWAVE_CAP_SDR;
    caps |=
        connection->streamConfig.colorRange == COLOR_RANGE_FULL ? PYROWAVE_CAP_FULL_RANGE : PYROWAVE_CAP_LIMITED_RANGE;
    if (connection->streamConfig.hdrMode == 1) {
        caps |= PYROWAVE_CAP_PQ;
    }
    else if (connection->streamConfig.hdrMode == 2) {
        caps |= PYROWAVE_CAP_HLG;
    }
    if (isDynamicHdrRequested(connection->streamConfig.hdrMode, (uint32_t)connection->streamConfig.dynamicHdrCaps,
                              connection->streamConfig.dynamicHdrPreference)) {
        caps |= PYROWAVE_CAP_DYNAMIC_HDR;
    }
    return caps;
}

static uint32_t clientFeatureFlags(const ZR_CONNECTION* connection)
{
    uint32_t flags = CLIENT_FEATURE_BASE;
    if (zrListener()->hapticsPcm != NULL) {
        flags |= CLIENT_FEATURE_HAPTICS_PCM;
    }
    if (zrListener()->hapticsRumble != NULL) {
        flags |= CLIENT_FEATURE_HAPTICS_BANDS;
    }
    if (isPyroWaveOffered(connection)) {
        flags |= CLIENT_FEATURE_PYROWAVE;
    }
    return flags;
}

/* Duduveri hosts only: each stream is encrypted when both sides can and the
   client wants it, or when the host insists. */
static uint32_t negotiateStreamEncryption(const ZR_CONNECTION* connection)
{
    /* CONTROL is set whenever the host supports it. For video and audio, a client that opts in
       gets encryption only if the host supports it. A client that opts out still gets it when the
       host requests it, whether or not the host lists support. The microphone follows the audio
       decision, or a host request, but only with host support. */
    uint32_t supported = connection->hostEncryptionSupported;
    uint32_t requested = connection->hostEncryptionRequested;
    uint32_t encryption = 0;

    if (supported & STREAM_ENCRYPTION_CONTROL) {
        encryption |= STREAM_ENCRYPTION_CONTROL;
    }
    if (connection->streamConfig.encryptionFlags & CLIENT_ENCRYPT_VIDEO) {
        if (supported & STREAM_ENCRYPTION_VIDEO) {
            encryption |= STREAM_ENCRYPTION_VIDEO;
        }
    }
    else if (requested & STREAM_ENCRYPTION_VIDEO) {
        Zr_Log("Enabling video encryption by host request despite client opt-out. Performance may suffer!");
        encryption |= STREAM_ENCRYPTION_VIDEO;
    }
    if (connection->streamConfig.encryptionFlags & CLIENT_ENCRYPT_AUDIO) {
        if (supported & STREAM_ENCRYPTION_AUDIO) {
            encryption |= STREAM_ENCRYPTION_AUDIO;
        }
    }
    else if (requested & STREAM_ENCRYPTION_AUDIO) {
        Zr_Log("Enabling audio encryption by host request despite client opt-out. Audio quality may suffer!");
        encryption |= STREAM_ENCRYPTION_AUDIO;
    }
    if ((supported & STREAM_ENCRYPTION_MICROPHONE) &&
        ((encryption & STREAM_ENCRYPTION_AUDIO) || (requested & STREAM_ENCRYPTION_MICROPHONE))) {
        encryption |= STREAM_ENCRYPTION_MICROPHONE;
    }
    return encryption;
}

static int channelCount(const ZR_CONNECTION* connection)
{
    return (int)CHANNEL_COUNT_FROM_AUDIO_CONFIGURATION(connection->streamConfig.audioConfiguration);
}

/* Must run before the audio attributes are built, since they read highQualityAudioChosen and
   audioPacketMs. High quality needs major version 7 or later, more than two channels, at least
   15000 kbps, a host offer, and no slow Opus decoder. */
static void settleAudioPacketDuration(ZR_CONNECTION* connection)
{
    bool slowOpus = (connection->audioCallbacks.capabilities & CAPABILITY_SLOW_OPUS_DECODER) != 0;
    connection->highQualityAudioChosen = connection->hostVersion[0] >= 7 && channelCount(connection) > 2 &&
                                         connection->streamConfig.bitrate >= 15000 &&
                                         connection->hostOffersHighQualityAudio && !slowOpus;

    /* Starts at 5 ms. On version 7 or later without high quality, a slow Opus decoder or a
       low-bitrate capability under 5000 kbps raises it to 10 ms. Example: stereo at 4000 kbps with
       that capability gives 10. */
    connection->audioPacketMs = 5;
    if (connection->hostVersion[0] >= 7 && !connection->highQualityAudioChosen) {
        bool longPackets = (connection->audioCallbacks.capabilities & CAPABILITY_LOW_BITRATE_LONG_PACKETS) != 0 &&
                           connection->streamConfig.bitrate < 5000;
        if (slowOpus || longPackets) {
            connection->audioPacketMs = 10;
        }
    }
    /* Checked last so the codec overrides the earlier choice: AC3 and EAC3 always use 32 ms, and
       PCM always uses 5 ms. */
    if (connection->negotiatedAudioCodec == AUDIO_CODEC_AC3 || connection->negotiatedAudioCodec == AUDIO_CODEC_EAC3) {
        connection->audioPacketMs = 32;
    }
    else if (connection->negotiatedAudioCodec == AUDIO_CODEC_PCM) {
        connection->audioPacketMs = 5;
    }
}

/* Used for major version 3. Every value is a fixed literal passed through unchanged with an
   explicit length. The err chaining means the first failed append skips all later ones and its
   code is returned. */
int appendVersion3SdpAttributes(SDP_ATTRIBUTE** list, const char* addressText)
{
    char name[64];
    int err = appendText(list, "x-nv-general.serverAddress", addressText);
    err = err ? err : appendSdpAttribute(list, "x-nv-general.featureFlags", "BwAA", 4);
    for (int i = 0; i < 4 && err == 0; i++) {
        snprintf(name, sizeof(name), "x-nv-video[%d].transferProtocol", i);
        err = appendSdpAttribute(list, name, "AQAA", 4);
    }
    err = err ? err : appendSdpAttribute(list, "x-nv-video[0].rateControlMode", "BAAA", 4);
    for (int i = 1; i < 4 && err == 0; i++) {
        snprintf(name, sizeof(name), "x-nv-video[%d].rateControlMode", i);
        err = appendSdpAttribute(list, name, "BQAA", 4);
    }
    err = err ? err : appendText(list, "x-nv-vqos[0].bw.flags", "14083");
    for (int i = 0; i < 4 && err == 0; i++) {
        snprintf(name, sizeof(name), "x-nv-vqos[%d].videoQosMaxConsecutiveDrops", i);
        err = appendText(list, name, "0");
    }
    return err;
}

int appendVersion5SdpAttributes(ZR_CONNECTION* connection, SDP_ATTRIBUTE** list)
{
    int err = 0;
    /* Hosts at 7.1.431 or later get numeric feature flags. Setting legacyAudioEncryption here is a
       side effect on the connection, made only on this path. */
    if (hostVersionAtLeast(connection, 7, 1, 431)) {
        uint32_t flags = LEGACY_FEATURE_FLAGS;
        if ((connection->streamConfig.encryptionFlags & CLIENT_ENCRYPT_AUDIO) ||
            (connection->streamEncryption & STREAM_ENCRYPTION_AUDIO)) {
            flags |= LEGACY_FEATURE_AUDIO_ENCRYPTION;
            connection->legacyAudioEncryption = true;
        }
        err = err ? err : appendUnsigned(list, "x-nv-general.featureFlags", flags);
        err = err ? err : appendText(list, "x-nv-general.useReliableUdp", "13");
        err = err ? err : appendText(list, "x-nv-vqos[0].fec.minRequiredFecPackets", "2");
        err = err ? err : appendText(list, "x-nv-vqos[0].bllFec.enable", "0");
    }
    else {
        bool remote = connection->streamConfig.streamingRemotely == STREAM_REMOTE;
        const char* repairPercent;
        /* Repair percentage for older hosts: at least 3840x2160 gives 10 remote or 5 local,
           anything smaller gives 25 or 20. Example: 1920x1080 local sends "20". */
        if (connection->streamConfig.width >= 3840 && connection->streamConfig.height >= 2160) {
            repairPercent = remote ? "10" : "5";
        }
        else {
            repairPercent = remote ? "25" : "20";
        }
        err = err ? err : appendText(list, "x-nv-general.useReliableUdp", "1");
        err = err ? err : appendText(list, "x-nv-ri.useControlChannel", "1");
        err = err ? err : appendText(list, "x-nv-vqos[0].fec.repairPercent", repairPercent);
    }

    /* DRC is enabled only on 7.1.446 or later and when either dimension is small. Example: 640x480
       enables it, while 1280x720 sends "0". */
    if (hostVersionAtLeast(connection, 7, 1, 446) &&
        (connection->streamConfig.width < 720 || connection->streamConfig.height < 540)) {
        err = err ? err : appendText(list, "x-nv-vqos[0].drc.enable", "1");
        err = err ? err : appendText(list, "x-nv-vqos[0].drc.tableType", "2");
    }
    else {
        err = err ? err : appendText(list, "x-nv-vqos[0].drc.enable", "0");
    }
    err = err ? err : appendText(list, "x-nv-general.enableRecoveryMode", "0");
    return err;
}

static int appendCodecAttributes(const ZR_CONNECTION* connection, SDP_ATTRIBUTE** list)
{
    int err = 0;
    /* PyroWave is tested by equality first, so a chosen format equal to it never falls into the
       mask tests below. AV1 and H265 follow, and anything else is sent as the third format with
       HEVC support off. */
    if (connection->chosenVideoFormat == VIDEO_FORMAT_PYROWAVE) {
        err = appendUnsigned(list, "x-nv-vqos[0].bitStreamFormat", 65536);
    }
    else if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_AV1) {
        err = appendText(list, "x-nv-vqos[0].bitStreamFormat", "2");
    }
    else if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H265) {
        err = appendText(list, "x-nv-clientSupportHevc", "1");
        err = err ? err : appendText(list, "x-nv-vqos[0].bitStreamFormat", "1");
        if (!hostVersionAtLeast(connection, 7, 1, 408)) {
            /* Older hosts corrupt HEVC when they split the encode. */
            Zr_Log("Disabling split encode for HEVC on older GFE version");
            err = err ? err : appendText(list, "x-nv-video[0].encoderFeatureSetting", "0");
        }
    }
    else {
        err = appendText(list, "x-nv-clientSupportHevc", "0");
        err = err ? err : appendText(list, "x-nv-vqos[0].bitStreamFormat", "0");
    }
    return err;
}

static const char* dynamicRangeMode(const ZR_CONNECTION* connection)
{
    if (connection->chosenVideoFormat == VIDEO_FORMAT_PYROWAVE) {
        /* PyroWave maps hdrMode 1 and 2 directly and anything else to "0". For 10-bit formats,
           mode 2 gives "2" and any other mode gives "1". All remaining formats give "0". */
        return connection->streamConfig.hdrMode == 1 ? "1" : connection->streamConfig.hdrMode == 2 ? "2" : "0";
    }
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_10BIT) {
        return connection->streamConfig.hdrMode == 2 ? "2" : "1";
    }
    return "0";
}

/* The result sets maxNumReferenceFrames to "0" when the decoder handles reference invalidation for
   the chosen codec and to "1" otherwise. Formats outside the three masks, PyroWave among them,
   return false. */
static bool decoderTakesReferenceInvalidation(const ZR_CONNECTION* connection)
{
    int caps = connection->decoderCallbacks.capabilities;
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H264) {
        return (caps & CAPABILITY_RFI_H264) != 0;
    }
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_H265) {
        return (caps & CAPABILITY_RFI_HEVC) != 0;
    }
    if (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_AV1) {
        return (caps & CAPABILITY_RFI_AV1) != 0;
    }
    return false;
}

static int encoderCscMode(const ZR_CONNECTION* connection)
{
    int range = connection->streamConfig.colorRange == COLOR_RANGE_FULL ? 1 : 0;
    if (connection->chosenVideoFormat == VIDEO_FORMAT_PYROWAVE) {
        /* PyroWave: base 4 for hdrMode 1 or 2, else 2, plus 1 for full range. Example: HLG with
           full range gives 5. */
        return (connection->streamConfig.hdrMode == 1 || connection->streamConfig.hdrMode == 2 ? 4 : 2) + range;
    }
    /* The values may come from a user's override of any size: the bits are
       combined unsigned, which is the same for the defined values. */
    return (int)(((unsigned)connection->streamConfig.colorSpace << 1) | (unsigned)connection->streamConfig.colorRange);
}

static const char* surroundCodecName(int codec)
{
    /* Called only when the negotiated codec is not Opus; any codec other than AC3 and EAC3 is
       named "pcm". */
    switch (codec) {
    case AUDIO_CODEC_AC3: return "ac3";
    case AUDIO_CODEC_EAC3: return "eac3";
    default: return "pcm";
    }
}

/* Returns a list the caller frees with freeSdpAttributes, or NULL after freeing everything built
   so far. Before any attribute is added it writes streamEncryption (Duduveri hosts only),
   packetSize and the audio fields into the connection. The packet size reduction is applied on
   every call. */
SDP_ATTRIBUTE* buildSdpAttributes(ZR_CONNECTION* connection, const char* addressText)
{
    SDP_ATTRIBUTE* list = NULL;
    SDP_ATTRIBUTE** l = &list;
    /* Each append runs only while err is 0, so the first failure short-circuits the rest and is
       checked once at the end. */
    int err = 0;
    bool duduveri = isDuduveriHost(connection);
    int major = connection->hostVersion[0];
    int bitrate = adjustedSdpBitrateKbps(connection);
    bool local = connection->streamConfig.streamingRemotely == STREAM_LOCAL;

    if (duduveri) {
        connection->streamEncryption = negotiateStreamEncryption(connection);
    }
    /* For hosts other than Duduveri, whatever streamEncryption already holds decides the packet
       size reduction. */
    if (connection->streamEncryption & STREAM_ENCRYPTION_VIDEO) {
        connection->streamConfig.packetSize -= VIDEO_ENCRYPTION_OVERHEAD;
    }
    settleAudioPacketDuration(connection);

    if (isPyroWaveOffered(connection)) {
        err = err ? err : appendUnsigned(l, "x-cv-pyrowave.protocolVersion", PYROWAVE_PROTOCOL_VERSION);
        err = err ? err : appendUnsigned(l, "x-cv-pyrowave.bitstreamVersion", PYROWAVE_BITSTREAM_VERSION);
        err = err ? err : appendUnsigned(l, "x-cv-pyrowave.payloadVersion", PYROWAVE_PAYLOAD_VERSION);
        err = err ? err : appendUnsigned(l, "x-cv-pyrowave.capabilityFlags", clientPyroWaveCapabilities(connection));
        err = err ? err : appendUnsigned(l, "x-cv-pyrowave.maxPacketSize", 65536);
    }
    if (duduveri) {
        err = err ? err : appendUnsigned(l, "x-cv-general.featureFlags", clientFeatureFlags(connection));
        err = err ? err : appendUnsigned(l, "x-ss-general.encryptionEnabled", connection->streamEncryption);
        err = err ? err
                  : appendText(l, "x-ss-video[0].chromaSamplingType",
                               (connection->chosenVideoFormat & VIDEO_FORMAT_MASK_YUV444) ? "1" : "0");
        /* The dynamic HDR attributes are sent only when either the capability or the preference
           value is nonzero. */
        if (connection->streamConfig.dynamicHdrCaps != 0 || connection->streamConfig.dynamicHdrPreference != 0) {
            err = err ? err : appendInt(l, "x-ss-video[0].dynamicHdrCaps", connection->streamConfig.dynamicHdrCaps);
            err = err ? err
                      : appendText(l, "x-ss-video[0].dolbyVisionDirectSurface",
                                   connection->streamConfig.dolbyVisionDirectSurface != 0 ? "1" : "0");
            err =
                err ? err
                    : appendInt(l, "x-ss-video[0].dynamicHdrPreference", connection->streamConfig.dynamicHdrPreference);
        }
    }

    err = err ? err : appendInt(l, "x-nv-video[0].clientViewportWd", connection->streamConfig.width);
    err = err ? err : appendInt(l, "x-nv-video[0].clientViewportHt", connection->streamConfig.height);
    err = err ? err : appendInt(l, "x-nv-video[0].maxFPS", connection->streamConfig.fps);
    err = err ? err : appendInt(l, "x-nv-video[0].packetSize", connection->streamConfig.packetSize);
    if (connection->videoFecControlEnabled) {
        err = err ? err : appendInt(l, "x-cv-video.fecPercentage", connection->streamConfig.fecPercentage);
        err = err ? err : appendText(l, "x-cv-video.fecSummaryVersion", "1");
    }
    err = err ? err : appendText(l, "x-nv-video[0].rateControlMode", "4");
    err = err ? err : appendText(l, "x-nv-video[0].timeoutLengthMs", "7000");
    err = err ? err : appendText(l, "x-nv-video[0].framesWithInvalidRefThreshold", "0");

    /* Version 5 and later send the same adjusted bitrate as initial, peak, minimum and maximum.
       Only Duduveri hosts also receive the unadjusted configured bitrate. */
    if (major >= 5) {
        err = err ? err : appendInt(l, "x-nv-video[0].initialBitrateKbps", bitrate);
        err = err ? err : appendInt(l, "x-nv-video[0].initialPeakBitrateKbps", bitrate);
        err = err ? err : appendInt(l, "x-nv-vqos[0].bw.minimumBitrateKbps", bitrate);
        err = err ? err : appendInt(l, "x-nv-vqos[0].bw.maximumBitrateKbps", bitrate);
        if (duduveri) {
            err =
                err ? err
                    : appendUnsigned(l, "x-cv-video.configuredBitrateKbps", (uint32_t)connection->streamConfig.bitrate);
        }
    }
    else {
        if (connection->streamConfig.streamingRemotely == STREAM_REMOTE) {
            err = err ? err : appendText(l, "x-nv-video[0].averageBitrate", "4");
            err = err ? err : appendText(l, "x-nv-video[0].peakBitrate", "4");
        }
        err = err ? err : appendInt(l, "x-nv-vqos[0].bw.minimumBitrate", bitrate);
        err = err ? err : appendInt(l, "x-nv-vqos[0].bw.maximumBitrate", bitrate);
    }

    err = err ? err : appendText(l, "x-nv-vqos[0].fec.enable", "1");
    err = err ? err : appendText(l, "x-nv-vqos[0].videoQualityScoreUpdateTime", "5000");
    err = err ? err : appendText(l, "x-nv-vqos[0].qosTrafficType", local ? "5" : "0");
    err = err ? err : appendText(l, "x-nv-aqos.qosTrafficType", local ? "4" : "0");

    /* The else branch covers every major version other than 3 and 4, including values below 3. */
    if (major == 3) {
        err = err ? err : appendVersion3SdpAttributes(l, addressText);
    }
    else if (major == 4) {
        char serverAddress[RTSP_HOST_TEXT_MAX + 16];
        snprintf(serverAddress, sizeof(serverAddress), "rtsp://%s:%u", addressText, connection->hostRtspPort);
        err = err ? err : appendText(l, "x-nv-general.serverAddress", serverAddress);
    }
    else {
        err = err ? err : appendVersion5SdpAttributes(connection, l);
    }

    if (major >= 4) {
        /* When the capabilities encode no slice count, it falls back to one slice per frame. */
        int slices = SLICES_PER_FRAME_FROM_CAPABILITIES(connection->decoderCallbacks.capabilities);
        err = err ? err : appendInt(l, "x-nv-video[0].videoEncoderSlicesPerFrame", slices != 0 ? slices : 1);
        err = err ? err : appendCodecAttributes(connection, l);
    }
    if (major >= 7) {
        err = err ? err : appendText(l, "x-nv-video[0].dynamicRangeMode", dynamicRangeMode(connection));
        err = err ? err
                  : appendText(l, "x-nv-video[0].maxNumReferenceFrames",
                               decoderTakesReferenceInvalidation(connection) ? "0" : "1");
        err = err ? err
                  : appendInt(l, "x-nv-video[0].clientRefreshRateX100", connection->streamConfig.clientRefreshRateX100);
    }
    if (major >= 4) {
        err = err ? err : appendInt(l, "x-nv-audio.surround.numChannels", channelCount(connection));
        err = err ? err
                  : appendInt(l, "x-nv-audio.surround.channelMask",
                              (int)CHANNEL_MASK_FROM_AUDIO_CONFIGURATION(connection->streamConfig.audioConfiguration));
        /* Surround is enabled only with more than two channels; stereo and mono send "0". */
        err = err ? err : appendText(l, "x-nv-audio.surround.enable", channelCount(connection) > 2 ? "1" : "0");
        /* Opus is the default and gets no codec attribute. The bitrate attribute is sent only when
           a positive bitrate was negotiated. */
        if (connection->negotiatedAudioCodec != AUDIO_CODEC_OPUS) {
            err = err ? err : appendText(l, "x-cv-audio.codec", surroundCodecName(connection->negotiatedAudioCodec));
            if (connection->negotiatedAudioBitrate > 0) {
                err = err ? err : appendInt(l, "x-cv-audio.bitrate", connection->negotiatedAudioBitrate);
            }
        }
    }
    /* These read the values written by settleAudioPacketDuration at the start of this function. */
    if (major >= 7) {
        err = err ? err
                  : appendText(l, "x-nv-audio.surround.AudioQuality", connection->highQualityAudioChosen ? "1" : "0");
        err = err ? err : appendInt(l, "x-nv-aqos.packetDuration", connection->audioPacketMs);
        err = err ? err : appendInt(l, "x-nv-video[0].encoderCscMode", encoderCscMode(connection));
    }

    if (err != 0) {
        freeSdpAttributes(list);
        return NULL;
    }
    return list;
}

/* Returns a malloc'd, NUL-terminated offer owned by the caller, with *length set to its size
   excluding the terminator. Returns NULL, with *length untouched, when the address cannot be
   formatted, the attributes fail, the header or trailer overflows, or allocation fails. The size
   is summed first, then the text is copied in one pass. */
char* buildSdpOffer(ZR_CONNECTION* connection, int* length)
{
    char addressText[RTSP_HOST_TEXT_MAX + 1];
    if (!formatRemoteAddressText(&connection->remoteAddress, addressText, sizeof(addressText))) {
        return NULL;
    }
    SDP_ATTRIBUTE* attributes = buildSdpAttributes(connection, addressText);
    if (attributes == NULL) {
        return NULL;
    }

    char header[SDP_HEADER_TRAILER_MAX + 1];
    char trailer[SDP_HEADER_TRAILER_MAX + 1];
    int headerLength =
        snprintf(header, sizeof(header), "v=0\r\no=android 0 %d IN %s %s\r\ns=NVIDIA Streaming Client\r\n",
                 rtspSession()->rtspClientVersion, connection->remoteAddress.ss_family == AF_INET ? "IPv4" : "IPv6",
                 addressText);
    /* Hosts below major version 4 get the fixed legacy port, and all others get the port the host
       reported. */
    int trailerLength = snprintf(trailer, sizeof(trailer), "t=0 0\r\nm=video %d  \r\n",
                                 connection->hostVersion[0] < 4 ? LEGACY_VIDEO_PORT : connection->hostVideoPort);
    if (headerLength < 0 || headerLength > SDP_HEADER_TRAILER_MAX || trailerLength < 0 ||
        trailerLength > SDP_HEADER_TRAILER_MAX) {
        freeSdpAttributes(attributes);
        return NULL;
    }

    size_t size = (size_t)headerLength + (size_t)trailerLength;
    for (SDP_ATTRIBUTE* a = attributes; a != NULL; a = a->next) {
        /* Six extra bytes per attribute: "a=" (2), ":" (1) and " \r\n" (3). Example: name
           "x-nv-video[0].maxFPS" (20 characters) with value "60" takes 28 bytes. */
        size += strlen(a->name) + (size_t)a->valueLength + 6;
    }
    /* The extra byte holds the terminating NUL. */
    char* offer = malloc(size + 1);
    if (offer == NULL) {
        freeSdpAttributes(attributes);
        return NULL;
    }

    char* cursor = offer;
    memcpy(cursor, header, (size_t)headerLength);
    cursor += headerLength;
    for (SDP_ATTRIBUTE* a = attributes; a != NULL; a = a->next) {
        size_t nameLength = strlen(a->name);
        memcpy(cursor, "a=", 2);
        memcpy(cursor + 2, a->name, nameLength);
        cursor[2 + nameLength] = ':';
        cursor += 3 + nameLength;
        memcpy(cursor, a->value, (size_t)a->valueLength);
        cursor += a->valueLength;
        memcpy(cursor, " \r\n", 3);
        cursor += 3;
    }
    memcpy(cursor, trailer, (size_t)trailerLength);
    cursor += trailerLength;
    *cursor = '\0';
    /* The attributes can be freed here because the offer holds its own copy of every name and
       value. */
    freeSdpAttributes(attributes);

    *length = (int)(cursor - offer);
    return offer;
}
