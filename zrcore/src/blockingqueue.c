/*
 * Implements a bounded FIFO that never allocates: each producer supplies the link, and the queue
 * threads it onto the tail under one mutex, while a single consumer takes from the head by
 * blocking or polling. Three flags change how calls end. Shutdown refuses offers and ends waits as
 * interrupted. Draining refuses offers but lets the consumer empty what is left. A one-shot wake
 * makes the next wait or poll return empty. Every list access holds the lock except
 * destroyBlockingQueue, which runs only once no other thread touches the queue.
 */
#include "blockingqueue.h"

#include <string.h>

int initializeBlockingQueue(PBLOCKING_QUEUE queue, int sizeBound)
{
    /* Zeroing leaves head, tail, both counts and all three flags cleared before the lock exists. */
    memset(queue, 0, sizeof(*queue));
    int err = pthread_mutex_init(&queue->lock, NULL);
    if (err != 0) {
        return err;
    }

    /* Waits never time out, but the monotonic clock keeps any later timed
       wait immune to wall-clock jumps. */
    pthread_condattr_t attributes;
    pthread_condattr_init(&attributes);
    pthread_condattr_setclock(&attributes, CLOCK_MONOTONIC);
    err = pthread_cond_init(&queue->condition, &attributes);
    pthread_condattr_destroy(&attributes);
    /* The mutex made above is destroyed again, so a failed init leaves nothing to release. */
    if (err != 0) {
        pthread_mutex_destroy(&queue->lock);
        return err;
    }

    queue->sizeBound = sizeBound;
    return 0;
}

int offerQueueItem(PBLOCKING_QUEUE queue, void* data, PBLOCKING_QUEUE_LINK link)
{
    link->flink = NULL;
    link->blink = NULL;
    link->data = data;

    pthread_mutex_lock(&queue->lock);
    if (queue->shutdown || queue->draining) {
        pthread_mutex_unlock(&queue->lock);
        return QUEUE_INTERRUPTED;
    }
    /* With a bound of 30, the 31st offer made before any take returns QUEUE_FULL; a bound of 0
       refuses every offer. */
    if (queue->currentSize == queue->sizeBound) {
        pthread_mutex_unlock(&queue->lock);
        return QUEUE_FULL;
    }

    bool wasEmpty = queue->head == NULL;
    if (wasEmpty) {
        queue->head = link;
    }
    else {
        link->blink = queue->tail;
        queue->tail->flink = link;
    }
    queue->tail = link;
    queue->currentSize++;
    /* lifetimeSize only grows: takes, detaches and destroy leave it as it is. */
    queue->lifetimeSize++;
    pthread_mutex_unlock(&queue->lock);

    /* The one consumer only sleeps on an empty queue. */
    if (wasEmpty) {
        pthread_cond_signal(&queue->condition);
    }
    return QUEUE_OK;
}

/* Called with the lock held and a head item present. */
static void* unlinkHead(PBLOCKING_QUEUE queue)
{
    PBLOCKING_QUEUE_LINK link = queue->head;
    queue->head = link->flink;
    queue->currentSize--;
    if (queue->head == NULL) {
        queue->tail = NULL;
    }
    else {
        queue->head->blink = NULL;
    }
    /* Clearing flink means the handed-out link no longer reaches the items still queued. */
    link->flink = NULL;
    return link->data;
}

/* Called with the lock held, once the wait may end. */
static int takeElementLocked(PBLOCKING_QUEUE queue, void** data)
{
    /* Shutdown is checked first, so items still queued are never handed out after it, not even by
       a poll. */
    if (queue->shutdown) {
        return QUEUE_INTERRUPTED;
    }
    /* A pending wake wins over a queued item: the flag is cleared and the call returns empty,
       leaving the item for the next call. */
    if (queue->wakeRequested) {
        queue->wakeRequested = false;
        return QUEUE_NO_ELEMENT;
    }
    if (queue->head == NULL) {
        return QUEUE_NO_ELEMENT;
    }
    *data = unlinkHead(queue);
    return QUEUE_OK;
}

int waitForQueueElement(PBLOCKING_QUEUE queue, void** data)
{
    *data = NULL;
    pthread_mutex_lock(&queue->lock);
    /* The loop also ends on draining; with the queue empty, takeElementLocked then reports
       QUEUE_NO_ELEMENT. Rechecking after each wake covers spurious wakeups. */
    while (queue->head == NULL && !queue->draining) {
        if (queue->shutdown) {
            pthread_mutex_unlock(&queue->lock);
            return QUEUE_INTERRUPTED;
        }
        if (queue->wakeRequested) {
            queue->wakeRequested = false;
            pthread_mutex_unlock(&queue->lock);
            return QUEUE_NO_ELEMENT;
        }
        pthread_cond_wait(&queue->condition, &queue->lock);
    }
    int status = takeElementLocked(queue, data);
    pthread_mutex_unlock(&queue->lock);
    return status;
}

int pollQueueElement(PBLOCKING_QUEUE queue, void** data)
{
    *data = NULL;
    pthread_mutex_lock(&queue->lock);
    int status = takeElementLocked(queue, data);
    pthread_mutex_unlock(&queue->lock);
    return status;
}

void shutdownBlockingQueue(PBLOCKING_QUEUE queue)
{
    pthread_mutex_lock(&queue->lock);
    queue->shutdown = true;
    pthread_mutex_unlock(&queue->lock);
    pthread_cond_broadcast(&queue->condition);
}

void drainBlockingQueue(PBLOCKING_QUEUE queue)
{
    pthread_mutex_lock(&queue->lock);
    queue->draining = true;
    pthread_mutex_unlock(&queue->lock);
    pthread_cond_broadcast(&queue->condition);
}

void wakeBlockingQueue(PBLOCKING_QUEUE queue)
{
    pthread_mutex_lock(&queue->lock);
    queue->wakeRequested = true;
    pthread_mutex_unlock(&queue->lock);
    /* Signal rather than broadcast is enough, since only the one consumer ever waits. */
    pthread_cond_signal(&queue->condition);
}

PBLOCKING_QUEUE_LINK detachBlockingQueueItems(PBLOCKING_QUEUE queue)
{
    pthread_mutex_lock(&queue->lock);
    PBLOCKING_QUEUE_LINK items = queue->head;
    queue->head = NULL;
    queue->tail = NULL;
    queue->currentSize = 0;
    pthread_mutex_unlock(&queue->lock);
    return items;
}

PBLOCKING_QUEUE_LINK destroyBlockingQueue(PBLOCKING_QUEUE queue)
{
    /* No lock is taken because it is destroyed below; the caller must be sure no other thread
       still uses the queue. */
    PBLOCKING_QUEUE_LINK items = queue->head;
    queue->head = NULL;
    queue->tail = NULL;
    queue->currentSize = 0;
    pthread_cond_destroy(&queue->condition);
    pthread_mutex_destroy(&queue->lock);
    return items;
}
