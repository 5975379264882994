/* Threads, sleeps, the microsecond clock and the platform stage of a
   connection: the core's only contact with the operating system's threading
   and timing. */
#ifndef ZRCORE_PLATFORM_H
#define ZRCORE_PLATFORM_H

#include <pthread.h>
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Core threads are named with at most this many characters (the kernel's
   limit for a thread name). */
#define PLT_THREAD_NAME_MAX 15

typedef void (*ThreadEntry)(void* context);

/* One core thread, held in the owning stream module's state. */
typedef struct _PLT_THREAD {
    pthread_t handle;
    bool interrupted; /* read and written atomically */
    bool started;
} PLT_THREAD;

/* Names the calling thread, cut to PLT_THREAD_NAME_MAX characters. */
void setThreadName(const char* name);

/* Starts entry(context) on a new thread named name (static text). Returns 0,
   or -1 when the thread cannot be created (errno tells why). */
int createThread(const char* name, ThreadEntry entry, void* context, PLT_THREAD* thread);
/* Asks the thread to stop at its next loop turn or interruptible sleep. */
void interruptThread(PLT_THREAD* thread);
bool isThreadInterrupted(PLT_THREAD* thread);
/* Waits without limit for the thread to end. */
void joinThread(PLT_THREAD* thread);
/* Lets the thread run to its end without ever being joined. */
void closeThread(PLT_THREAD* thread);

void sleepMs(int ms);
/* Sleeps in slices of at most 50 ms, returning early once the thread is
   interrupted. */
void sleepMsInterruptible(PLT_THREAD* thread, int ms);

/* Body of stage 1 and its teardown. */
int platformStart(void);
void platformCleanup(void);

/* The system timer resolution of a connection (platformtimer_*.c). */
void raiseTimerResolution(void);
void restoreTimerResolution(void);

/* Memory aligned to alignment, a power of two, for a size that is a multiple
   of it (platformmemory_*.c); null when there is none. Only alignedFree
   releases it. */
void* alignedAlloc(size_t alignment, size_t size);
void alignedFree(void* memory);

#ifdef __cplusplus
}
#endif

#endif
