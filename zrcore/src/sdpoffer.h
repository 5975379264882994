/* The client's SDP offer, the payload of the ANNOUNCE request: a short SDP
   text whose "a=" attributes give the host every stream parameter. Which
   attributes go out depends on the host's version and class. Building it
   also settles streamEncryption, legacyAudioEncryption,
   highQualityAudioChosen, audioPacketMs and the encrypted video packet
   size. */
#ifndef ZRCORE_SDPOFFER_H
#define ZRCORE_SDPOFFER_H

#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

#define SDP_ATTRIBUTE_NAME_MAX 128

/* One attribute; record and value bytes are one allocation. The list keeps
   insertion order and may hold a name twice. */
typedef struct _SDP_ATTRIBUTE {
    char name[SDP_ATTRIBUTE_NAME_MAX + 1];
    char* value;
    int valueLength;
    struct _SDP_ATTRIBUTE* next;
} SDP_ATTRIBUTE;

/* A new offer text (free() it) of *length bytes, or null when any part
   failed. */
char* buildSdpOffer(ZR_CONNECTION* connection, int* length);

/* The attribute list in sending order, or null (everything freed) when an
   attribute could not be added. */
SDP_ATTRIBUTE* buildSdpAttributes(ZR_CONNECTION* connection, const char* addressText);

/* 0, or -1 when the record cannot be allocated or the name is too long. */
int appendSdpAttribute(SDP_ATTRIBUTE** list, const char* name, const void* value, int valueLength);
int appendVersion3SdpAttributes(SDP_ATTRIBUTE** list, const char* addressText);
int appendVersion5SdpAttributes(ZR_CONNECTION* connection, SDP_ATTRIBUTE** list);

void freeSdpAttributes(SDP_ATTRIBUTE* list);

/* bitrate x 0.8, less 500 for remote streams above 500, at most 100000. */
int adjustedSdpBitrateKbps(const ZR_CONNECTION* connection);

#ifdef __cplusplus
}
#endif

#endif
