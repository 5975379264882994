/* RTSP message decoding and encoding.
 *
 * The decoder works on a private NUL-terminated copy and finds every line end
 * by position within the received length, so embedded NUL bytes or a missing
 * final line end can never send it past the data. */
#include "rtspparser.h"

#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int isBlank(char c)
{
    return c == ' ' || c == '\t';
}

static int asciiLower(int c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

/* Locale-independent: header names are ASCII. */
static int namesEqual(const char* a, const char* b)
{
    /* Stops at the end of a or at the first mismatch; a shorter b mismatches at its NUL, so both
       ends must be reached together. "CSeq" equals "cseq" but not "CSeqX". */
    while (*a != '\0' && asciiLower((unsigned char)*a) == asciiLower((unsigned char)*b)) {
        a++;
        b++;
    }
    return *a == '\0' && *b == '\0';
}

/* A whole base-10 number of digits only, within int; -1 otherwise. */
static int parseWholeNumber(const char* text)
{
    if (text == NULL || *text == '\0') {
        return -1;
    }
    /* The value is checked after each digit, so a long digit string returns -1 before it can
       overflow. For example "2147483648" passes INT_MAX at its last digit, and signs or blanks
       such as "-1" or " 5" also give -1. */
    long long value = 0;
    for (const char* p = text; *p != '\0'; p++) {
        if (*p < '0' || *p > '9') {
            return -1;
        }
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) {
            return -1;
        }
    }
    return (int)value;
}

char* takeRtspToken(char** cursor)
{
    char* p = *cursor;
    while (isBlank(*p)) {
        p++;
    }
    if (*p == '\0') {
        *cursor = p;
        return NULL;
    }
    char* token = p;
    while (*p != '\0' && !isBlank(*p)) {
        p++;
    }
    /* Only a blank after the token is overwritten. At the end of the text the cursor stays on the
       NUL, so later calls return NULL; "PLAY  url" yields "PLAY" with the cursor at "url". */
    if (*p != '\0') {
        *p++ = '\0';
        while (isBlank(*p)) {
            p++;
        }
    }
    *cursor = p;
    return token;
}

void trimTrailingBlanks(char* text)
{
    size_t length = strlen(text);
    while (length > 0 && isBlank(text[length - 1])) {
        text[--length] = '\0';
    }
}

static char* skipLeadingBlanks(char* text)
{
    while (isBlank(*text)) {
        text++;
    }
    return text;
}

char* findRtspOption(RTSP_OPTION* options, const char* name)
{
    if (name == NULL) {
        return NULL;
    }
    /* Only the first match is returned; lists built through putRtspOption hold at most one option
       per name. */
    for (RTSP_OPTION* option = options; option != NULL; option = option->next) {
        if (option->name != NULL && namesEqual(option->name, name)) {
            return option->value;
        }
    }
    return NULL;
}

static void freeOptionTexts(RTSP_OPTION* option)
{
    /* Decoded options point into the message buffer and carry no flag, so only heap-owned texts
       are freed here, never the record itself. */
    if (option->flags & RTSP_OPTION_OWNS_TEXTS) {
        free(option->name);
        free(option->value);
    }
}

void putRtspOption(RTSP_OPTION** options, RTSP_OPTION* option)
{
    RTSP_OPTION** link = options;
    while (*link != NULL) {
        RTSP_OPTION* existing = *link;
        /* Re-adding the listed record must return before the name test, which would match it, free
           its texts and then free the record the list still holds. */
        if (existing == option) {
            return;
        }
        /* A repeated name replaces the value in place. Owned old texts are freed, the node keeps
           its position and the new record is freed, so "CSeq: 1" then "cseq: 2" leaves one option
           named "cseq" with value "2". */
        if (existing->name != NULL && option->name != NULL && namesEqual(existing->name, option->name)) {
            freeOptionTexts(existing);
            existing->name = option->name;
            existing->value = option->value;
            existing->flags = option->flags;
            free(option);
            return;
        }
        link = &existing->next;
    }
    /* New names go to the tail in arrival order; next is cleared because the record may carry a
       stale link. */
    option->next = NULL;
    *link = option;
}

static void freeOptionList(RTSP_OPTION* options)
{
    while (options != NULL) {
        RTSP_OPTION* next = options->next;
        freeOptionTexts(options);
        free(options);
        options = next;
    }
}

void releaseRtspMessage(RTSP_MSG* msg)
{
    if (msg == NULL) {
        return;
    }
    /* Each part is freed only when its flag is set. A decoded message's payload points into
       messageBuffer, so that memory is freed once, through the buffer. */
    if (msg->flags & RTSP_FLAG_OWNS_BUFFER) {
        free(msg->messageBuffer);
    }
    if (msg->flags & RTSP_FLAG_OWNS_OPTIONS) {
        freeOptionList(msg->options);
    }
    if (msg->flags & RTSP_FLAG_OWNS_PAYLOAD) {
        free(msg->payload);
    }
}

/* Ends the line starting at start within buffer[0, length): the first CR or
 * LF becomes NUL (a CR LF pair counts as one line end). Returns the index of
 * the next line, or -1 when the data ends before any line end. */
static int endLine(char* buffer, int start, int length)
{
    /* The scan is bounded by length, not by NUL, so embedded NULs are ordinary bytes. From 0,
       "A\r\nB" has index 1 set to NUL and returns 3. */
    for (int i = start; i < length; i++) {
        if (buffer[i] == '\r' || buffer[i] == '\n') {
            int next = i + 1;
            if (buffer[i] == '\r' && next < length && buffer[next] == '\n') {
                next++;
            }
            buffer[i] = '\0';
            return next;
        }
    }
    return -1;
}

/* Parses one NUL-terminated header line
 * into a new option that points into the buffer. */
static int parseHeaderLine(char* line, RTSP_OPTION** options)
{
    /* Splits at the first colon, so the value may contain colons: "Transport: x:y" gives name
       "Transport" and value "x:y". A line such as ": v" with an empty name is malformed. */
    char* colon = strchr(line, ':');
    if (colon == NULL) {
        return RTSP_ERROR_MALFORMED;
    }
    *colon = '\0';
    char* name = skipLeadingBlanks(line);
    trimTrailingBlanks(name);
    if (*name == '\0') {
        return RTSP_ERROR_MALFORMED;
    }
    char* value = skipLeadingBlanks(colon + 1);
    trimTrailingBlanks(value);

    RTSP_OPTION* option = malloc(sizeof(*option));
    if (option == NULL) {
        return RTSP_ERROR_NO_MEMORY;
    }
    option->flags = 0;
    option->name = name;
    option->value = value;
    option->next = NULL;
    putRtspOption(options, option);
    return 0;
}

int decodeRtspMessage(RTSP_MSG* out, const char* data, int length)
{
    if (out == NULL || data == NULL || length <= 0) {
        return RTSP_ERROR_MALFORMED;
    }
    /* The extra byte holds a NUL, so string functions on the last line stop inside the copy even
       without a final line end. */
    char* buffer = malloc((size_t)length + 1);
    if (buffer == NULL) {
        return RTSP_ERROR_NO_MEMORY;
    }
    memcpy(buffer, data, (size_t)length);
    buffer[length] = '\0';

    /* The record is built locally and copied to out only on success, which is how out stays
       untouched on failure. */
    RTSP_MSG msg;
    memset(&msg, 0, sizeof(msg));
    RTSP_OPTION* options = NULL;
    int result = RTSP_ERROR_MALFORMED;

    int position = endLine(buffer, 0, length);
    if (position < 0) {
        goto fail;
    }

    char* cursor = skipLeadingBlanks(buffer);
    /* An answer line is "RTSP/1.0 200 OK": a protocol, a positive status and the rest as text,
       which may be empty or hold spaces. Any other first line is read as "command target
       protocol". */
    if (strncmp(cursor, "RTSP/", 5) == 0) {
        msg.type = RTSP_MSG_TYPE_RESPONSE;
        msg.protocol = takeRtspToken(&cursor);
        /* A missing status token gives NULL, which parseWholeNumber turns into -1, so this fails
           like a non-numeric status. */
        msg.statusCode = parseWholeNumber(takeRtspToken(&cursor));
        if (msg.statusCode <= 0) {
            goto fail;
        }
        trimTrailingBlanks(cursor);
        msg.statusText = cursor;
    }
    else {
        msg.type = RTSP_MSG_TYPE_REQUEST;
        msg.command = takeRtspToken(&cursor);
        msg.target = takeRtspToken(&cursor);
        msg.protocol = takeRtspToken(&cursor);
        if (msg.target == NULL || msg.protocol == NULL) {
            goto fail;
        }
    }
    if (strcmp(msg.protocol, RTSP_PROTOCOL) != 0) {
        goto fail;
    }

    int payloadStart = -1;
    /* Each pass either ends the headers or consumes one line. A blank line (CR LF or lone LF)
       marks the payload start, while running out of data, or one leftover CR, means no payload. */
    for (;;) {
        int remaining = length - position;
        if (remaining == 0 || (remaining == 1 && buffer[position] == '\r')) {
            break;
        }
        if (buffer[position] == '\r' && buffer[position + 1] == '\n') {
            payloadStart = position + 2;
            break;
        }
        if (buffer[position] == '\n') {
            payloadStart = position + 1;
            break;
        }
        int next = endLine(buffer, position, length);
        if (next < 0) {
            goto fail;
        }
        result = parseHeaderLine(buffer + position, &options);
        if (result != 0) {
            goto fail;
        }
        /* Resets the code after a good header line, so a later framing failure reports MALFORMED
           rather than 0. */
        result = RTSP_ERROR_MALFORMED;
        position = next;
    }

    /* The record now owns the copy and the option list; the payload points into that same buffer
       and is not owned separately. */
    msg.flags = RTSP_FLAG_OWNS_BUFFER | RTSP_FLAG_OWNS_OPTIONS;
    msg.messageBuffer = buffer;
    msg.options = options;
    msg.sequenceNumber = parseWholeNumber(findRtspOption(options, "CSeq"));
    /* With length 20 and payloadStart 16, the payload is the last 4 bytes followed by the added
       NUL. A blank line at the very end leaves payload NULL and its length 0. */
    if (payloadStart >= 0 && payloadStart < length) {
        msg.payload = buffer + payloadStart;
        msg.payloadLength = length - payloadStart;
    }
    *out = msg;
    return 0;

fail:
    freeOptionList(options);
    free(buffer);
    return result;
}

/* Formats at text + *offset within a buffer of capacity + 1 bytes; 0 when
 * the formatting fails or would not fit. */
static int appendFormatted(char* text, size_t capacity, size_t* offset, const char* format, ...)
    __attribute__((format(printf, 4, 5)));

static int appendFormatted(char* text, size_t capacity, size_t* offset, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    /* The buffer holds capacity + 1 bytes, leaving room for vsnprintf's NUL after capacity text
       bytes. */
    int written = vsnprintf(text + *offset, capacity + 1 - *offset, format, args);
    va_end(args);
    /* written excludes the NUL, so text longer than the space left, or an encoding error, fails
       and leaves the offset unchanged. */
    if (written < 0 || (size_t)written > capacity - *offset) {
        return 0;
    }
    *offset += (size_t)written;
    return 1;
}

/* Counts the characters of "%d", including any minus sign, so the sizing matches what the writing
   step later prints. */
static int decimalDigits(int value)
{
    char digits[16];
    return snprintf(digits, sizeof(digits), "%d", value);
}

char* encodeRtspMessage(const RTSP_MSG* msg, int* length)
{
    if (msg == NULL || length == NULL || msg->protocol == NULL || msg->payloadLength < 0) {
        return NULL;
    }

    /* Size every part first so the text is written into one exact buffer. */
    size_t size;
    if (msg->type == RTSP_MSG_TYPE_REQUEST) {
        if (msg->command == NULL || msg->target == NULL) {
            return NULL;
        }
        size = strlen(msg->command) + 1 + strlen(msg->target) + 1 + strlen(msg->protocol) + 2;
    }
    else if (msg->type == RTSP_MSG_TYPE_RESPONSE) {
        size = strlen(msg->protocol) + 1 + (size_t)decimalDigits(msg->statusCode) + 1 +
               strlen(msg->statusText != NULL ? msg->statusText : "") + 2;
    }
    else {
        return NULL;
    }
    for (const RTSP_OPTION* option = msg->options; option != NULL; option = option->next) {
        if (option->name == NULL || option->value == NULL) {
            return NULL;
        }
        /* Each option costs its name, ": ", its value and CR LF; an option lacking either text
           makes the record unencodable. */
        size += strlen(option->name) + 2 + strlen(option->value) + 2;
    }
    size += 2;
    /* The length counts only with a payload pointer, so a NULL payload with a positive length
       writes nothing after the headers. */
    size_t payloadLength = msg->payload != NULL ? (size_t)msg->payloadLength : 0;
    size += payloadLength;
    if (size > INT_MAX) {
        return NULL;
    }

    char* text = malloc(size + 1);
    if (text == NULL) {
        return NULL;
    }
    size_t offset = 0;
    int ok;
    if (msg->type == RTSP_MSG_TYPE_REQUEST) {
        ok = appendFormatted(text, size, &offset, "%s %s %s\r\n", msg->command, msg->target, msg->protocol);
    }
    else {
        ok = appendFormatted(text, size, &offset, "%s %d %s\r\n", msg->protocol, msg->statusCode,
                             msg->statusText != NULL ? msg->statusText : "");
    }
    for (const RTSP_OPTION* option = msg->options; ok && option != NULL; option = option->next) {
        ok = appendFormatted(text, size, &offset, "%s: %s\r\n", option->name, option->value);
    }
    ok = ok && appendFormatted(text, size, &offset, "\r\n");
    /* The headers must end exactly where the reserved payload space begins; any mismatch between
       sizing and writing discards the text. */
    if (!ok || size - offset != payloadLength) {
        free(text);
        return NULL;
    }
    if (payloadLength > 0) {
        memcpy(text + offset, msg->payload, payloadLength);
    }
    /* The NUL goes in the byte past size, so a payload containing NULs still leaves the text
       terminated. */
    text[size] = '\0';
    *length = (int)size;
    return text;
}
