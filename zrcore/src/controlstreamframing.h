/* The AES-128-GCM wrapper of encrypted control streams (host version
   7.1.431 and later): one ENet packet per message,
     uint16 0x0001, uint16 length (payload + 24), uint32 sequence,
     16-byte tag, ciphertext of {uint16 type, uint16 payload length, payload}
   all little-endian. The IV is built from the sequence number. */
#ifndef ZRCORE_CONTROLSTREAMFRAMING_H
#define ZRCORE_CONTROLSTREAMFRAMING_H

#include "streamcipher.h"

#include <stdbool.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define CONTROL_ENCRYPTED_HEADER_SIZE 24
/* Bytes an encrypted message adds to its payload. */
#define CONTROL_ENCRYPTED_OVERHEAD 28
/* The length field (payload + 24) must fit 16 bits. */
#define CONTROL_MAX_ENCRYPTED_PAYLOAD 65511
/* Any message payload must stay below this. */
#define CONTROL_MAX_PAYLOAD 65536

/* The IV of a message: with control encryption negotiated 12 bytes
   (sequence little-endian, six zeros, "CC" to the host or "HC" from it),
   otherwise 16 bytes with the low byte of the sequence first. Returns the
   IV length. */
int formControlIv(uint8_t iv[16], uint32_t sequence, bool fromHost, bool controlEncryptionNegotiated);

/* Writes the complete wrapper (payloadLength + 28 bytes) into packet.
   False on a cipher failure. */
bool sealControlMessage(AES_GCM_CONTEXT* cipher, const uint8_t key[16], bool controlEncryptionNegotiated,
                        uint32_t sequence, uint16_t type, const void* payload, int payloadLength, uint8_t* packet);

/* Opens a wrapped packet of packetLength bytes from the host. On success
   the message {uint16 type, payload} starts at *message (inside the
   caller's buffer `work`, which must hold packetLength bytes) and is
   *messageLength bytes long. False, after logging why, when the packet is
   not a valid encrypted message. */
bool openControlPacket(AES_GCM_CONTEXT* cipher, const uint8_t key[16], bool controlEncryptionNegotiated,
                       const uint8_t* packet, int packetLength, uint8_t* work, const uint8_t** message,
                       int* messageLength);

#ifdef __cplusplus
}
#endif

#endif
