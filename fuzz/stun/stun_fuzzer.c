/* Fuzz target of the STUN binding-response checks: the first 12 bytes are
   the transaction id the client sent, the rest the datagram. */
#include "stun.h"

#include <stddef.h>
#include <stdint.h>
#include <string.h>

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < STUN_TRANSACTION_ID_SIZE) {
        return 0;
    }
    uint8_t transactionId[STUN_TRANSACTION_ID_SIZE];
    memcpy(transactionId, data, sizeof(transactionId));
    uint32_t address = 0;
    (void)stunParseBindingResponse(data + STUN_TRANSACTION_ID_SIZE, size - STUN_TRANSACTION_ID_SIZE, transactionId,
                                   &address);
    return 0;
}
