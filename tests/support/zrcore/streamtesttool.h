/* What the stream test tools (input, audio, microphone) share: JSON-line
   output from several threads, hex arguments and the connection's key. */
#ifndef CORVANTIS_TESTS_STREAMTESTTOOL_H
#define CORVANTIS_TESTS_STREAMTESTTOOL_H

#include "zrinternal.h"

#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

static pthread_mutex_t toolOutputLock = PTHREAD_MUTEX_INITIALIZER;

static void toolPrintHex(const uint8_t* data, int length)
{
    for (int i = 0; i < length; i++) {
        printf("%02x", data[i]);
    }
}

/* Bytes of a hex text (up to the first non-hex character), or -1 when they
   do not fit. */
static int toolParseHex(const char* text, uint8_t* out, int room)
{
    int length = (int)(strspn(text, "0123456789abcdefABCDEF") / 2);
    if (length > room) {
        return -1;
    }
    for (int i = 0; i < length; i++) {
        unsigned value;
        if (sscanf(text + 2 * i, "%2x", &value) != 1) {
            return -1;
        }
        out[i] = (uint8_t)value;
    }
    return length;
}

/* The listener's logMessage: one {"log": text} line per call. */
static void toolLogJson(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    pthread_mutex_lock(&toolOutputLock);
    printf("{\"log\": \"");
    for (const char* p = text; *p != '\0'; p++) {
        if (*p == '"' || *p == '\\') {
            printf("\\%c", *p);
        }
        else if ((unsigned char)*p < 0x20) {
            printf("\\u%04x", (unsigned char)*p);
        }
        else {
            putchar(*p);
        }
    }
    printf("\"}\n");
    fflush(stdout);
    pthread_mutex_unlock(&toolOutputLock);
}

/* Prints one complete line under the output lock. */
static void toolPrintLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    pthread_mutex_lock(&toolOutputLock);
    vprintf(format, args);
    fflush(stdout);
    pthread_mutex_unlock(&toolOutputLock);
    va_end(args);
}

/* Sets a description's stream key and IV from their hex texts; false unless
   both are 16 bytes. */
static bool toolSetKeyAndIv(ZR_CONNECTION* connection, const char* keyHex, const char* ivHex)
{
    if (strlen(keyHex) != 32 || strlen(ivHex) != 32) {
        fprintf(stderr, "key and IV are 16 bytes each\n");
        return false;
    }
    return toolParseHex(keyHex, connection->streamConfig.remoteInputAesKey, 16) == 16 &&
           toolParseHex(ivHex, connection->streamConfig.remoteInputAesIv, 16) == 16;
}

#endif
