/* Microphone stream: Opus from the client's microphone to the host. */
#include "microphonestream.h"

#include "byteorder.h"
#include "streamcipher.h"

#include <pthread.h>
#include <string.h>

/* The longest ciphertext: the largest Opus packet padded to whole blocks. */
#define MIC_MAX_CIPHERTEXT 1416

/* The application's microphone worker sends from its own thread while the
   connection's start and stop (a reconnect among them) open and close the
   stream: the lock keeps the socket and the cipher alive for a whole send. */
static pthread_mutex_t micLock = PTHREAD_MUTEX_INITIALIZER;

/* The connection's description, handed over by openMicrophoneStream. */
static const ZR_CONNECTION* connection;
static SOCKET micSocket = INVALID_SOCKET;
static AES_CBC_CONTEXT micCipher;
static uint32_t micIvBase;
static uint16_t micSequence;

static int openLocked(const ZR_CONNECTION* description)
{
    if (micSocket != INVALID_SOCKET) {
        return 0;
    }
    connection = description;
    if (!createAesCbcContext(&micCipher)) {
        return -1;
    }
    micIvBase = getBe32(connection->streamConfig.remoteInputAesIv);
    micSequence = 0;

    micSocket = bindUdpSocket(connection->remoteAddress.ss_family, &connection->localAddress,
                              connection->localAddressLength, 0, SOCK_QOS_TYPE_AUDIO);
    if (micSocket == INVALID_SOCKET) {
        int error = LastSocketFail();
        destroyAesCbcContext(&micCipher);
        return error;
    }
    return 0;
}

int openMicrophoneStream(const ZR_CONNECTION* description)
{
    pthread_mutex_lock(&micLock);
    int result = openLocked(description);
    pthread_mutex_unlock(&micLock);
    return result;
}

/* AES-128-CBC with PKCS#7 padding; the IV follows the sequence number. */
static int encryptMicrophonePayload(const uint8_t* opus, int length, uint16_t sequence, uint8_t* out)
{
    uint8_t iv[AES_BLOCK_SIZE] = {0};
    putBe32(iv, micIvBase + sequence);
    return aesCbcEncrypt(&micCipher, connection->streamConfig.remoteInputAesKey, iv, AES_CBC_PAD_PKCS7, opus, length,
                         out, MIC_MAX_CIPHERTEXT);
}

static int sendLocked(const uint8_t* opusData, int length)
{
    if (micSocket == INVALID_SOCKET || opusData == NULL || length <= 0) {
        return -1;
    }
    if (length > MIC_MAX_OPUS_PACKET) {
        Zr_Log("MIC: Input data too large (%d)\n", length);
        return -1;
    }

    uint16_t sequence = micSequence;
    uint32_t timestampMs = (uint32_t)(ZrGetMicroseconds() / 1000);

    /* Room for the largest ciphertext, so that an oversized one is measured
       before it is refused. */
    uint8_t datagram[MIC_HEADER_SIZE + MIC_MAX_CIPHERTEXT];
    int payloadLength = length;
    if (connection->streamEncryption & STREAM_ENCRYPTION_MICROPHONE) {
        payloadLength = encryptMicrophonePayload(opusData, length, sequence, datagram + MIC_HEADER_SIZE);
        if (payloadLength < 0) {
            Zr_Log("MIC: Encryption failed\n");
            return -1;
        }
        if (payloadLength > MIC_MAX_CIPHERTEXT) {
            Zr_Log("MIC: Invalid encrypted length (%d)\n", payloadLength);
            return -1;
        }
        if (MIC_HEADER_SIZE + payloadLength > MIC_MAX_DATAGRAM) {
            Zr_Log("MIC: Encrypted packet too large (%d > %d)\n", MIC_HEADER_SIZE + payloadLength, MIC_MAX_DATAGRAM);
            return -1;
        }
    }
    else {
        memcpy(datagram + MIC_HEADER_SIZE, opusData, (size_t)length);
    }

    datagram[0] = 0x00;
    datagram[1] = MIC_PAYLOAD_TYPE;
    putLe16(datagram + 2, sequence);
    putLe32(datagram + 4, timestampMs);
    putLe32(datagram + 8, MIC_SSRC);
    micSequence++;

    struct sockaddr_storage target = connection->remoteAddress;
    setAddressPort(&target, connection->hostMicPort);
    int sent = sendSocketTo(micSocket, datagram, MIC_HEADER_SIZE + payloadLength, (struct sockaddr*)&target,
                            connection->remoteAddressLength);
    return sent < 0 ? -1 : sent;
}

int sendMicrophoneOpusData(const uint8_t* opusData, int length)
{
    pthread_mutex_lock(&micLock);
    int result = sendLocked(opusData, length);
    pthread_mutex_unlock(&micLock);
    return result;
}

void stopMicrophoneStream(void)
{
    pthread_mutex_lock(&micLock);
    if (micSocket != INVALID_SOCKET) {
        closeSocket(micSocket);
        micSocket = INVALID_SOCKET;
    }
    destroyAesCbcContext(&micCipher);
    micIvBase = 0;
    micSequence = 0;
    pthread_mutex_unlock(&micLock);
}
