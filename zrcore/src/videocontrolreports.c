/* The report table of the video path and its defaults. */
#include "videocontrolreports.h"

#include "zrcore.h"

/* These no-op entries are the defaults for reports that only feed statistics. Turning a report
   into a no-op loses nothing needed for repair. */
static void ignoreFrameNumber(uint32_t frameNumber)
{
    (void)frameNumber;
}
static void ignoreFecBlockCounts(uint32_t frameNumber, uint8_t blockIndex, uint16_t dataPackets,
                                 uint16_t receivedDataPackets)
{
    (void)frameNumber;
    (void)blockIndex;
    (void)dataPackets;
    (void)receivedDataPackets;
}
/* Refusing means the video path learns that no control stream took the report. */
static bool refuseFecStatus(const uint8_t report[VIDEO_FEC_STATUS_SIZE])
{
    (void)report;
    return false;
}
/* The table in force (defined below, with its defaults). */
static VIDEO_CONTROL_REPORTS installedReports;

/* Without the invalidation list an IDR frame is the only repair. */
static void requestIdrInsteadOfInvalidation(uint32_t frameNumber)
{
    (void)frameNumber;
    /* The call goes through installedReports, so a table that replaces requestIdrFrame but keeps
       this default for invalidation still gets its own IDR request. */
    installedReports.requestIdrFrame();
}

/* The macro gives the constant defaults and the starting table one shared initialiser, because a
   static object in C cannot be initialised from another object. */
#define DEFAULT_VIDEO_CONTROL_REPORTS                                                                                  \
    {                                                                                                                  \
        .noteFrameSeen = ignoreFrameNumber, .noteFrameCompleted = ignoreFrameNumber,                                   \
        .noteFecBlockCounts = ignoreFecBlockCounts, .offerFrameFecStatus = refuseFecStatus,                            \
        .queueReferenceInvalidation = requestIdrInsteadOfInvalidation,                                                 \
        .queueLtrFrameAcknowledgement = ignoreFrameNumber, .requestIdrFrame = ZrRequestIdrFrame,                       \
    }
static const VIDEO_CONTROL_REPORTS defaultVideoControlReports = DEFAULT_VIDEO_CONTROL_REPORTS;

static VIDEO_CONTROL_REPORTS installedReports = DEFAULT_VIDEO_CONTROL_REPORTS;

const VIDEO_CONTROL_REPORTS* videoControlReports(void)
{
    return &installedReports;
}

void setVideoControlReports(const VIDEO_CONTROL_REPORTS* reports)
{
    /* The defaults are restored first, so no entry of a previously installed table survives a new
       call. A null table just resets everything. */
    installedReports = defaultVideoControlReports;
    if (reports == NULL) {
        return;
    }
/* Each non-null slot of the new table replaces the default. Null slots keep the default. */
#define TAKE(slot)                                                                                                     \
    if (reports->slot != NULL) {                                                                                       \
        installedReports.slot = reports->slot;                                                                         \
    }
    TAKE(noteFrameSeen)
    TAKE(noteFrameCompleted)
    TAKE(noteFecBlockCounts)
    TAKE(offerFrameFecStatus)
    TAKE(queueReferenceInvalidation)
    TAKE(queueLtrFrameAcknowledgement)
    TAKE(requestIdrFrame)
#undef TAKE
}
