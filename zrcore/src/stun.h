/* STUN (RFC 5389) binding request for the client's external IPv4 address
   (ZrQueryExternalIp4Address in zrcore.h): building the request and reading
   the XOR-MAPPED-ADDRESS out of the answer. */
#ifndef ZRCORE_STUN_H
#define ZRCORE_STUN_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The server asked when the caller names none (null stunServer), and the
   standard STUN port used when the caller gives 0. */
#define ZR_DEFAULT_STUN_SERVER "stun.cloudflare.com"
#define ZR_DEFAULT_STUN_PORT 3478

#define STUN_HEADER_SIZE 20
#define STUN_TRANSACTION_ID_SIZE 12
#define STUN_MAGIC_COOKIE 0x2112A442u
#define STUN_BINDING_REQUEST 0x0001
#define STUN_BINDING_SUCCESS 0x0101
#define STUN_ATTRIBUTE_XOR_MAPPED_ADDRESS 0x0020
#define STUN_ADDRESS_FAMILY_IPV4 1
/* Datagrams are read up to this size. */
#define STUN_MAX_RESPONSE_SIZE 1024

/* Results of ZrQueryExternalIp4Address beyond 0 and the socket errors. */
#define STUN_ERROR_NO_RESPONSE (-2)
#define STUN_ERROR_BAD_HEADER (-3)
#define STUN_ERROR_NOT_SUCCESS (-4)
#define STUN_ERROR_BAD_ATTRIBUTE (-5)
#define STUN_ERROR_NO_ADDRESS (-6)

/* Writes the 20-byte binding request with the given transaction id. */
void stunBuildBindingRequest(const uint8_t transactionId[STUN_TRANSACTION_ID_SIZE], uint8_t request[STUN_HEADER_SIZE]);

/* Checks a binding response to the request with that transaction id: 0 with
   the external IPv4 address (network byte order) written, else one of the
   STUN_ERROR_* codes (the address untouched), logged. */
int stunParseBindingResponse(const uint8_t* response, size_t length,
                             const uint8_t transactionId[STUN_TRANSACTION_ID_SIZE], uint32_t* externalAddress);

#ifdef __cplusplus
}
#endif

#endif
