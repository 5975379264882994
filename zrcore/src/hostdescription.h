/* The host's side of the negotiation: the session description of the
   DESCRIBE answer (video format, feature and encryption flags, Opus layouts)
   and the dynamic HDR options of the ANNOUNCE answer. The results go into
   the connection description (zrinternal.h). */
#ifndef ZRCORE_HOSTDESCRIPTION_H
#define ZRCORE_HOSTDESCRIPTION_H

#include "rtspparser.h"
#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* PyroWave capability bits, exchanged as one unsigned decimal number. */
#define PYROWAVE_CAP_REQUIRED 0x20B
#define PYROWAVE_CAP_SDR 0x10
#define PYROWAVE_CAP_FULL_RANGE 0x20
#define PYROWAVE_CAP_PQ 0x40
#define PYROWAVE_CAP_HLG 0x80
#define PYROWAVE_CAP_LIMITED_RANGE 0x100
#define PYROWAVE_CAP_DYNAMIC_HDR 0x400

/* The PyroWave versions this client speaks. */
#define PYROWAVE_PROTOCOL_VERSION 2
#define PYROWAVE_BITSTREAM_VERSION 2
#define PYROWAVE_PAYLOAD_VERSION 3

/* Reads the description text (steps that never fail): the video format,
   reference-frame invalidation, FEC control, feature and encryption flags.
   serverCodecModeSupport is the host's CODEC_MODE_* bits. */
void readHostDescription(ZR_CONNECTION* connection, const char* description, uint32_t serverCodecModeSupport);

/* Fills opusConfigNormal and opusConfigHigh from the DESCRIBE answer's
   payload: 0, or -1 to -4 (see readOpusSurroundParams; -4 when a channel
   count other than 2, 6 or 12 has no layout in the description). */
int readOpusSurroundConfigurations(ZR_CONNECTION* connection, const RTSP_MSG* describeAnswer);

/* One "surround-params" value after the channel count: 0, -1 (stream or
   channel count unusable), -2 (coupled stream count), -3 (mapping). */
int readOpusSurroundParams(const char* text, int channelCount, OPUS_MULTISTREAM_CONFIGURATION* out);

/* Reads "X-SS-Dynamic-HDR" of the ANNOUNCE answer into the connection's
   dynamicHdrFormat (and the host's fallback reason, logged only); false
   only for an unusable PyroWave answer. */
bool readDynamicHdrAnswer(ZR_CONNECTION* connection, const RTSP_MSG* announceAnswer);

bool isDynamicHdrRequested(int hdrMode, uint32_t dynamicHdrCaps, int dynamicHdrPreference);
bool isDynamicHdrFormatAllowed(uint32_t format, int hdrMode);

#ifdef __cplusplus
}
#endif

#endif
