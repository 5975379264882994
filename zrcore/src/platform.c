/* pthread_setname_np is a GNU extension. */
#define _GNU_SOURCE
#include "platform.h"

#include "platformsockets.h"
#include "platformwlan.h"
#include "zrlog.h"

#include "zrenet.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef struct _THREAD_START_RECORD {
    ThreadEntry entry;
    void* context;
    const char* name;
} THREAD_START_RECORD;

void setThreadName(const char* name)
{
    char shortName[PLT_THREAD_NAME_MAX + 1];
    strncpy(shortName, name, PLT_THREAD_NAME_MAX);
    shortName[PLT_THREAD_NAME_MAX] = '\0';
    pthread_setname_np(pthread_self(), shortName);
}

static void* threadTrampoline(void* argument)
{
    THREAD_START_RECORD* record = argument;
    setThreadName(record->name);
    record->entry(record->context);
    free(record);
    return NULL;
}

int createThread(const char* name, ThreadEntry entry, void* context, PLT_THREAD* thread)
{
    THREAD_START_RECORD* record = malloc(sizeof(*record));
    if (record == NULL) {
        errno = ENOMEM;
        return -1;
    }
    record->entry = entry;
    record->context = context;
    record->name = name;

    __atomic_store_n(&thread->interrupted, false, __ATOMIC_RELAXED);
    thread->started = false;
    int err = pthread_create(&thread->handle, NULL, threadTrampoline, record);
    if (err != 0) {
        free(record);
        errno = err;
        return -1;
    }
    thread->started = true;
    return 0;
}

void interruptThread(PLT_THREAD* thread)
{
    __atomic_store_n(&thread->interrupted, true, __ATOMIC_RELAXED);
}

bool isThreadInterrupted(PLT_THREAD* thread)
{
    return __atomic_load_n(&thread->interrupted, __ATOMIC_RELAXED);
}

void joinThread(PLT_THREAD* thread)
{
    if (thread->started) {
        pthread_join(thread->handle, NULL);
        thread->started = false;
    }
}

void closeThread(PLT_THREAD* thread)
{
    if (thread->started) {
        pthread_detach(thread->handle);
        thread->started = false;
    }
}

void sleepMs(int ms)
{
    if (ms <= 0) {
        return;
    }
    struct timespec remaining = {.tv_sec = ms / 1000, .tv_nsec = (long)(ms % 1000) * 1000000L};
    while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
    }
}

void sleepMsInterruptible(PLT_THREAD* thread, int ms)
{
    while (ms > 0 && !isThreadInterrupted(thread)) {
        int slice = ms < 50 ? ms : 50;
        sleepMs(slice);
        ms -= slice;
    }
}

/* The clock counts from its first reading. CLOCK_MONOTONIC already ticks in
   nanoseconds, so the difference never needs scaling by a frequency and
   cannot overflow for centuries of process run time. */
static pthread_once_t clockOnce = PTHREAD_ONCE_INIT;
static struct timespec clockOrigin;

static void initializeClock(void)
{
    clock_gettime(CLOCK_MONOTONIC, &clockOrigin);
}

int64_t ZrGetMicroseconds(void)
{
    pthread_once(&clockOnce, initializeClock);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    int64_t seconds = (int64_t)now.tv_sec - (int64_t)clockOrigin.tv_sec;
    int64_t nanoseconds = (int64_t)now.tv_nsec - (int64_t)clockOrigin.tv_nsec;
    return seconds * 1000000 + nanoseconds / 1000;
}

/* WLAN streaming mode: the client handle stays open for the whole connection,
   because closing it ends the streaming mode. */
static const WLAN_SERVICE* wlanService;
static void* wlanClient;

static void enableWlanStreamingMode(void)
{
    wlanService = wlanServiceGet();
    if (!wlanService->load()) {
        Zr_Log("WLANAPI is not supported on this OS\n");
        wlanService = NULL;
        return;
    }

    if (wlanService->openClient(&wlanClient) != 0) {
        wlanClient = NULL;
        return;
    }

    WLAN_INTERFACE_LIST* interfaces = NULL;
    if (wlanService->enumerateInterfaces(wlanClient, &interfaces) != 0) {
        wlanService->closeClient(wlanClient);
        wlanClient = NULL;
        return;
    }

    for (int i = 0; i < interfaces->count; i++) {
        if (interfaces->entries[i].state == WLAN_INTERFACE_CONNECTED &&
            wlanService->setStreamingMode(wlanClient, &interfaces->entries[i], true) == 0) {
            Zr_Log("WLAN interface %d is now in low latency mode\n", i);
        }
    }
    wlanService->freeInterfaces(interfaces);
}

static void disableWlanStreamingMode(void)
{
    if (wlanService == NULL) {
        return;
    }
    if (wlanClient != NULL) {
        wlanService->closeClient(wlanClient);
        wlanClient = NULL;
    }
    wlanService->unload();
    wlanService = NULL;
}

int platformStart(void)
{
    (void)ZrGetMicroseconds();

    int err = startSocketLibrary();
    if (err != 0) {
        return err;
    }
    /* The reliable-UDP transport starts the socket library once more for
       itself and loads the QoS flow service that the control stream
       switches on. */
    if (enet_initialize() != 0) {
        stopSocketLibrary();
        return -1;
    }
    raiseTimerResolution();
    enableWlanStreamingMode();
    return 0;
}

void platformCleanup(void)
{
    disableWlanStreamingMode();
    restoreTimerResolution();
    stopSocketLibrary();
    /* Clears the QoS flow state, closes a QoS handle still open and unloads
       the service. */
    enet_deinitialize();
}
