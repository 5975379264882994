// Connection state of the video fuzzers: chosen by the input's first byte,
// with reports that go nowhere so that nothing leaves the process.
#pragma once

#include "videodepacketizer.h"
#include "videostream.h"
#include "zrinternal.h"

#include <cstring>

namespace videofuzz {

constexpr int kPacketSize = 256;

inline void quietLog(const char*, ...) {}

inline const VIDEO_CONTROL_REPORTS kSilentReports = {
    [](uint32_t) {},
    [](uint32_t) {},
    [](uint32_t, uint8_t, uint16_t, uint16_t) {},
    [](const uint8_t*) { return true; },
    [](uint32_t) {},
    [](uint32_t) {},
    []() {},
};

// The description the video stream is handed.
inline ZR_CONNECTION videoConnection;

// bits 0-2 format, 3-4 host version, 5 renderer RFI, 6 pull instead of
// direct submit, 7 encrypted video.
inline void configure(uint8_t control)
{
    static const int formats[] = {VIDEO_FORMAT_H264,      VIDEO_FORMAT_H265,      VIDEO_FORMAT_H265_MAIN10,
                                  VIDEO_FORMAT_AV1_MAIN8, VIDEO_FORMAT_H265,      VIDEO_FORMAT_PYROWAVE,
                                  VIDEO_FORMAT_H264,      VIDEO_FORMAT_AV1_MAIN10};
    static const char* versions[] = {"7.1.431.-1", "7.1.409.0", "4.0.0.0", "7.1.450.0"};
    parseHostVersion(versions[(control >> 3) & 3], videoConnection.hostVersion);
    videoConnection.chosenVideoFormat = formats[control & 7];
    videoConnection.hostRfiSupported = (control & 0x20) != 0;
    videoConnection.streamEncryption = (control & 0x80) ? STREAM_ENCRYPTION_VIDEO : 0;
    memset(&videoConnection.streamConfig, 0, sizeof(videoConnection.streamConfig));
    videoConnection.streamConfig.packetSize = kPacketSize;
    videoConnection.streamConfig.hdrMode = control & 1;
    for (int i = 0; i < 16; i++) {
        videoConnection.streamConfig.remoteInputAesKey[i] = static_cast<uint8_t>(i);
    }
    memset(zrListenerForSetup(), 0, sizeof(*zrListenerForSetup()));
    fillListenerDefaults(zrListenerForSetup());
    zrListenerForSetup()->logMessage = quietLog;
    memset(&videoConnection.decoderCallbacks, 0, sizeof(videoConnection.decoderCallbacks));
    fillDecoderDefaults(&videoConnection.decoderCallbacks);
    videoConnection.decoderCallbacks.capabilities =
        ((control & 0x40) ? CAPABILITY_PULL_RENDERER : CAPABILITY_DIRECT_SUBMIT) | CAPABILITY_RFI_H264 |
        CAPABILITY_RFI_HEVC | CAPABILITY_RFI_AV1 | ((control & 4) ? CAPABILITY_KEEP_HEVC_SEI : 0);
    setVideoControlReports(&kSilentReports);
}

// Pulls what a pulling renderer would, reading every byte; the status
// alternates so that the decoder's IDR request is exercised too.
inline void drainUnits(uint8_t statusBits)
{
    PDECODE_UNIT unit;
    int turn = 0;
    while (ZrPollForDecodeUnit(&unit)) {
        unsigned sum = 0;
        for (PDECODE_BUFFER b = unit->bufferList; b != nullptr; b = b->next) {
            for (int i = 0; i < b->length; i++)
                sum += b->data[i];
        }
        (void)sum;
        ZrScanDecodeUnitSei(unit);
        ZrCompleteDecodeUnit(unit, (statusBits >> (turn++ & 7)) & 1 ? DECODE_STATUS_NEED_IDR : DECODE_STATUS_OK);
    }
}

// Starts a stream from the input's two leading bytes (connection, decoder
// answers), then calls take(record, length, fullLength) for each record led
// by a big-endian length pair, a short last one cut to what is left;
// finally cleans the stream up.
template <typename Take>
void runRecords(const uint8_t* data, size_t size, Take take)
{
    if (size < 2) {
        return;
    }
    configure(data[0]);
    uint8_t statusBits = data[1];
    data += 2;
    size -= 2;
    videoStreamInit(&videoConnection);
    while (size >= 2) {
        size_t length = (static_cast<size_t>(data[0]) << 8) | data[1];
        data += 2;
        size -= 2;
        if (length > size)
            length = size;
        take(data, length);
        drainUnits(statusBits);
        data += length;
        size -= length;
    }
    videoStreamCleanup();
}

} // namespace videofuzz
