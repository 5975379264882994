/* The bounded FIFO through which core threads hand work to each other. Each
   queue has one consuming thread and any number of producers; items embed
   their own link, so the queue never allocates. */
#ifndef ZRCORE_BLOCKINGQUEUE_H
#define ZRCORE_BLOCKINGQUEUE_H

#include "zrcore.h"

#include <pthread.h>
#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#define QUEUE_OK 0
#define QUEUE_INTERRUPTED 1
#define QUEUE_FULL 2
/* A wait that ended without an item: woken, or drained empty. */
#define QUEUE_NO_ELEMENT 3

typedef struct _BLOCKING_QUEUE {
    pthread_mutex_t lock;
    pthread_cond_t condition;
    PBLOCKING_QUEUE_LINK head;
    PBLOCKING_QUEUE_LINK tail;
    int sizeBound;
    int currentSize;
    int lifetimeSize;
    bool shutdown;      /* no more offers; waiters return interrupted */
    bool draining;      /* no more offers; waiters return once empty */
    bool wakeRequested; /* one-shot: the next wait returns without an item */
} BLOCKING_QUEUE, *PBLOCKING_QUEUE;

/* 0, or an error when the lock or condition cannot be created. */
int initializeBlockingQueue(PBLOCKING_QUEUE queue, int sizeBound);

/* QUEUE_OK, QUEUE_INTERRUPTED (shut down or draining) or QUEUE_FULL. The
   caller keeps ownership of a refused item. */
int offerQueueItem(PBLOCKING_QUEUE queue, void* data, PBLOCKING_QUEUE_LINK link);

/* Blocks until an item comes: QUEUE_OK with *data set, QUEUE_INTERRUPTED
   once shut down (remaining items are never handed out), or
   QUEUE_NO_ELEMENT when woken or drained empty. */
int waitForQueueElement(PBLOCKING_QUEUE queue, void** data);

/* The same without blocking: QUEUE_NO_ELEMENT when nothing is queued. */
int pollQueueElement(PBLOCKING_QUEUE queue, void** data);

void shutdownBlockingQueue(PBLOCKING_QUEUE queue);
void drainBlockingQueue(PBLOCKING_QUEUE queue);
void wakeBlockingQueue(PBLOCKING_QUEUE queue);

/* Takes every queued item out at once, under the lock; the queue stays
   usable. Returns the detached list (linked by flink); the caller frees it. */
PBLOCKING_QUEUE_LINK detachBlockingQueueItems(PBLOCKING_QUEUE queue);

/* Releases the lock and condition and returns the detached list of the items
   still queued; the caller frees each one. */
PBLOCKING_QUEUE_LINK destroyBlockingQueue(PBLOCKING_QUEUE queue);

#ifdef __cplusplus
}
#endif

#endif
