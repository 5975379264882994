/* Video stream: the UDP socket of the host's video, the receive thread that
   decrypts and checks each datagram before handing it to the RTP video queue
   (or, for PyroWave, to the depacketizer), the decode thread and the ping
   thread that keeps the host's path open. */
#ifndef ZRCORE_VIDEOSTREAM_H
#define ZRCORE_VIDEOSTREAM_H

#include "rtpvideoqueue.h"
#include "videocontrolreports.h"
#include "zrinternal.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One received datagram of length bytes in datagram (the encryption buffer
   when video is encrypted, else the packet block). packetBlock is a block of
   videoPacketBlockSize(packetSize). Returns true when the block was handed on
   (the caller takes a fresh one), false when the caller may reuse it. Used
   by the receive thread; open to tests, fuzzers and benchmarks. */
bool processVideoDatagram(uint8_t* datagram, int length, uint8_t* packetBlock);

#ifdef __cplusplus
}
#endif

#endif
