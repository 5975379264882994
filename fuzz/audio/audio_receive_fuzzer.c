/* Fuzz target of the audio receive path: a host version, cipher and
   delivery choice, then a run of datagrams and receive time-outs through
   the resync, block, parity repair, decrypt and delivery logic.

   Input: one configuration byte, then records of a 16-bit big-endian
   length (0 is a receive time-out) and that many datagram bytes. */
#include "audiostream.h"
#include "zrinternal.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

/* The description the audio stream is handed. */
static ZR_CONNECTION fuzzConnection;

static volatile uint32_t sampleChecksum;

static void quiet(const char* format, ...)
{
    (void)format;
}

static void playSample(char* data, int length)
{
    uint32_t sum = 0;
    for (int i = 0; i < length; i++) {
        sum += (uint8_t)data[i];
    }
    sampleChecksum += sum;
}

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    static const int packetDurations[4] = {5, 10, 32, 5};
    uint8_t config = data[0];
    zrListenerForSetup()->logMessage = quiet;
    parseHostVersion((config & 0x01) ? "7.1.414.0" : "7.1.431.0", fuzzConnection.hostVersion);
    fuzzConnection.legacyAudioEncryption = (config & 0x02) != 0;
    fuzzConnection.audioPacketMs = packetDurations[(config >> 2) & 3];
    memset(&fuzzConnection.audioCallbacks, 0, sizeof(fuzzConnection.audioCallbacks));
    fuzzConnection.audioCallbacks.decodeAndPlaySample = playSample;
    /* Without direct submit the queue fills up with no decoder behind it,
       which drives the overflow flush. */
    fuzzConnection.audioCallbacks.capabilities = (config & 0x10) ? CAPABILITY_DIRECT_SUBMIT : 0;
    fillAudioDefaults(&fuzzConnection.audioCallbacks);
    memset(fuzzConnection.streamConfig.remoteInputAesKey, 0x5A, sizeof(fuzzConnection.streamConfig.remoteInputAesKey));
    memset(fuzzConnection.streamConfig.remoteInputAesIv, 0, sizeof(fuzzConnection.streamConfig.remoteInputAesIv));

    if (audioStreamInit(&fuzzConnection) != 0) {
        return 0;
    }
    startAudioResync();
    if (config & 0x20) {
        /* Skip the resync period: a first packet, then a pause. */
        uint8_t first[AUDIO_RTP_HEADER_SIZE] = {0x80, 0};
        processAudioDatagram(first, sizeof(first));
        noteAudioReceiveTimeout();
    }

    static uint8_t datagram[AUDIO_MAX_DATAGRAM];
    size_t offset = 1;
    while (offset + 2 <= size) {
        size_t length = ((size_t)data[offset] << 8 | data[offset + 1]) % (AUDIO_MAX_DATAGRAM + 1);
        offset += 2;
        if (length > size - offset) {
            length = size - offset;
        }
        if (length == 0) {
            noteAudioReceiveTimeout();
            continue;
        }
        memcpy(datagram, data + offset, length);
        offset += length;
        if (!processAudioDatagram(datagram, (int)length)) {
            break;
        }
    }
    audioStreamCleanup();
    return 0;
}
