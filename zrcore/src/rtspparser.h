/* RTSP messages: decoding received bytes into a record, encoding a record
 * into bytes, and the record's header-field list. Stateless; any thread. */
#ifndef ZRCORE_RTSPPARSER_H
#define ZRCORE_RTSPPARSER_H

#ifdef __cplusplus
extern "C" {
#endif

#define RTSP_MSG_TYPE_REQUEST 0
#define RTSP_MSG_TYPE_RESPONSE 1

/* Ownership bits of RTSP_MSG.flags: what releaseRtspMessage frees. */
#define RTSP_FLAG_OWNS_BUFFER 0x2
#define RTSP_FLAG_OWNS_OPTIONS 0x4
#define RTSP_FLAG_OWNS_PAYLOAD 0x8

/* RTSP_OPTION.flags: the option owns its name and value texts. */
#define RTSP_OPTION_OWNS_TEXTS 0x1

#define RTSP_ERROR_NO_MEMORY -1
#define RTSP_ERROR_MALFORMED -2

#define RTSP_PROTOCOL "RTSP/1.0"

/* One header field. Options decoded from a message point into its buffer;
 * options built by the handshake own heap copies. */
typedef struct RTSP_OPTION {
    char flags;
    char* name;
    char* value;
    struct RTSP_OPTION* next;
} RTSP_OPTION;

typedef struct RTSP_MSG {
    unsigned char type;
    unsigned char flags;
    /* CSeq of a decoded message, -1 when missing or invalid. */
    int sequenceNumber;
    char* protocol;
    /* At most one option per name (ASCII case-insensitive), in arrival order. */
    RTSP_OPTION* options;
    /* Everything after the blank line, followed by a NUL in a decoded message. */
    char* payload;
    int payloadLength;
    char* messageBuffer;

    /* Requests */
    char* command;
    char* target;

    /* Answers */
    char* statusText;
    int statusCode;
} RTSP_MSG;

/* 0, RTSP_ERROR_NO_MEMORY, or RTSP_ERROR_MALFORMED (also for length <= 0).
 * Reads exactly length bytes of data, which need not be NUL-terminated. On
 * failure out is left untouched and nothing stays allocated. */
int decodeRtspMessage(RTSP_MSG* out, const char* data, int length);

/* A new NUL-terminated text (free() it), or NULL on allocation failure or a
 * record that cannot be written (missing parts, negative payload length).
 * *length receives the byte count without the NUL. */
char* encodeRtspMessage(const RTSP_MSG* msg, int* length);

/* Value of the first option named name (ASCII case-insensitive), or NULL. */
char* findRtspOption(RTSP_OPTION* options, const char* name);

/* Adds a heap-allocated option to the list, which takes it. An option of the
 * same name keeps its place and takes the new name, value and ownership; the
 * new record is then freed. Adding a record already in the list does nothing. */
void putRtspOption(RTSP_OPTION** options, RTSP_OPTION* option);

/* Frees what the flags say the record owns; does not clear the record. */
void releaseRtspMessage(RTSP_MSG* msg);

/* Splits the next blank-separated token off *cursor in place (NUL-terminates
 * it) and moves the cursor past the blanks after it; NULL at the end. */
char* takeRtspToken(char** cursor);

/* Overwrites trailing spaces and tabs with NUL. */
void trimTrailingBlanks(char* text);

#ifdef __cplusplus
}
#endif

#endif
