/* The connection's description in the core's tests, from C and C++. A test
   that drives the stream modules without a connection start builds its own
   record and hands it to their inits (which keep the pointer, so the record
   must outlive the streams started on it); a test that runs a connection
   start keeps the record the start hands its stand-in stages. */
#ifndef ZRTEST_CONNECTIONRECORD_H
#define ZRTEST_CONNECTIONRECORD_H

#include "zrinternal.h"

#include <string.h>

/* An empty description of a host of the given version ("a.b.c.d"). */
static inline void zrTestInitConnectionRecord(ZR_CONNECTION* record, const char* hostVersion)
{
    memset(record, 0, sizeof(*record));
    parseHostVersion(hostVersion, record->hostVersion);
}

/* The description the last zrTestKeepConnectionStage was handed (null
   before). */
static inline ZR_CONNECTION** zrTestHandedConnectionSlot(void)
{
    static ZR_CONNECTION* handed;
    return &handed;
}
static inline ZR_CONNECTION* zrTestHandedConnection(void)
{
    return *zrTestHandedConnectionSlot();
}

/* A stage start that succeeds and keeps the description it is handed. */
static inline int zrTestKeepConnectionStage(ZR_CONNECTION* connection)
{
    *zrTestHandedConnectionSlot() = connection;
    return 0;
}

#endif
