/* AES-128-GCM wrapper of encrypted control messages. */
#include "controlstreamframing.h"

#include "byteorder.h"
#include "controlstreamtables.h"

#include "zrinternal.h"

#include <string.h>

/* Zeroing first matters for the 12-byte form, where only bytes 0–3, 10 and 11 are written and
   bytes 4–9 must stay zero. */
int formControlIv(uint8_t iv[16], uint32_t sequence, bool fromHost, bool controlEncryptionNegotiated)
{
    memset(iv, 0, 16);
    if (controlEncryptionNegotiated) {
        putLe32(iv, sequence);
        iv[10] = fromHost ? 'H' : 'C';
        iv[11] = 'C';
        return 12;
    }
    iv[0] = (uint8_t)sequence;
    return 16;
}

bool sealControlMessage(AES_GCM_CONTEXT* cipher, const uint8_t key[16], bool controlEncryptionNegotiated,
                        uint32_t sequence, uint16_t type, const void* payload, int payloadLength, uint8_t* packet)
{
    /* 65511 + 24 = 65535, so the length field written below cannot wrap. */
    if (payloadLength < 0 || payloadLength > CONTROL_MAX_ENCRYPTED_PAYLOAD) {
        return false;
    }
    putLe16(packet, CONTROL_TYPE_ENCRYPTED);
    /* The length field counts the 24-byte header but not its own first 4 bytes: a 10-byte payload
       gives 34, and the packet is 38 bytes. */
    putLe16(packet + 2, (uint16_t)(payloadLength + CONTROL_ENCRYPTED_HEADER_SIZE));
    putLe32(packet + 4, sequence);
    uint8_t* plain = packet + CONTROL_ENCRYPTED_HEADER_SIZE;
    putLe16(plain, type);
    putLe16(plain + 2, (uint16_t)payloadLength);
    if (payloadLength > 0) {
        memcpy(plain + 4, payload, (size_t)payloadLength);
    }

    uint8_t iv[16];
    int ivLength = formControlIv(iv, sequence, false, controlEncryptionNegotiated);
    /* Type, inner length and payload are encrypted in place, and the 16-byte tag lands at bytes
       8–23 between the sequence and the ciphertext. */
    return aesGcmEncrypt(cipher, key, iv, ivLength, plain, payloadLength + 4, plain, packet + 8);
}

bool openControlPacket(AES_GCM_CONTEXT* cipher, const uint8_t key[16], bool controlEncryptionNegotiated,
                       const uint8_t* packet, int packetLength, uint8_t* work, const uint8_t** message,
                       int* messageLength)
{
    uint16_t outerType = getLe16(packet);
    if (outerType != CONTROL_TYPE_ENCRYPTED) {
        Zr_Log("Discarding unencrypted packet on encrypted control stream: %04x\n", outerType);
        return false;
    }
    /* Eight bytes cover the type, the length and the sequence read below. */
    if (packetLength < 8) {
        Zr_Log("Discarding runt encrypted control packet: %d < %d\n", packetLength, 8);
        return false;
    }

    int length = getLe16(packet + 2);
    bool decrypted = false;
    /* The length field excludes the type and the length itself, hence the +4. */
    if (length + 4 > packetLength) {
        Zr_Log("Length exceeds packet boundary (needed %d, got %d)\n", length + 4, packetLength);
    }
    else if (length < CONTROL_ENCRYPTED_HEADER_SIZE) {
        Zr_Log("Received runt packet (%d). Unable to decrypt.\n", length);
    }
    else {
        /* This strips the sequence (4) and the tag (16) from the length: 34 - 20 = 14, which is
           the 4 inner header bytes plus a 10-byte payload. */
        int cipherLength = length - 20;
        uint8_t iv[16];
        int ivLength = formControlIv(iv, getLe32(packet + 4), true, controlEncryptionNegotiated);
        decrypted = aesGcmDecrypt(cipher, key, iv, ivLength, packet + CONTROL_ENCRYPTED_HEADER_SIZE, cipherLength,
                                  packet + 8, work);
        if (decrypted) {
            /* {type, inner length, payload}: the inner length is not
               trusted; the type moves next to the payload. */
            work[2] = work[0];
            work[3] = work[1];
            *message = work + 2;
            *messageLength = length - 22;
        }
    }
    if (!decrypted) {
        Zr_Log("Failed to decrypt control packet of size %d\n", packetLength);
    }
    return decrypted;
}
