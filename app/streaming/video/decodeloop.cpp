// The decode thread: units from the core's queue become packets, packets
// become frames, frames get their colour, HDR and timing data and go to the
// pacer. Also the failure count that makes the session rebuild the decoder.

#include "streaming/video/ffmpeg-renderers/videoenhancement.h"
#include "streaming/video/ffmpegvideodecoder.h"

#include "h264bitstream.h"

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

#include <algorithm>
#include <cstring>

namespace {

// Failures in a row after which the session is asked to rebuild the decoder.
constexpr int kFailuresBeforeReset = 20;
// FFmpeg reads up to this far past a packet's end; the bytes must be zero.
constexpr int kPacketPadding = AV_INPUT_BUFFER_PADDING_SIZE;
static_assert(kPacketPadding == 64, "the assembly buffer reserves 64 bytes of padding");
// What the rewrite of one SPS buffer may add to it.
constexpr int kSpsGrowth = 16;
// Frames larger than the stream by at most this much are cropped back.
constexpr int kMaxCropPixels = 63;
constexpr int kIdleSleepMs = 2;

bool waitForCoreUnit(PDECODE_UNIT* unit)
{
    return ZrWaitForDecodeUnit(unit);
}

bool pollForCoreUnit(PDECODE_UNIT* unit)
{
    return ZrPollForDecodeUnit(unit);
}

const char* errorText(int error, char* text, size_t size)
{
    av_strerror(error, text, size);
    return text;
}

}  // namespace

const DecodeCoreOperations& coreDecodeOperations()
{
    static const DecodeCoreOperations operations = {
        waitForCoreUnit,      pollForCoreUnit,        ZrScanDecodeUnitSei,
        ZrCompleteDecodeUnit, ZrRequestIdrFrame,      ZrWakeDecodeUnitWaiters,
        ZrIsDuduveriHost,     ZrIsHostHdrModeEnabled, ZrGetHdrMetadata,
    };
    return operations;
}

int FFmpegVideoDecoder::decoderThreadProc(void* context)
{
    static_cast<FFmpegVideoDecoder*>(context)->decodeLoop();
    return 0;
}

void FFmpegVideoDecoder::decodeLoop()
{
    while (!SDL_AtomicGet(&m_DecoderThreadShouldQuit)) {
        // Block only while the decoder holds nothing that could come out.
        if (m_FramesIn == m_FramesOut) {
            PDECODE_UNIT unit = nullptr;
            if (!m_Core.waitForDecodeUnit(&unit)) {
                // A queue that is not running yet (or any more) returns at
                // once; without the pause the thread would spin until reset.
                if (!SDL_AtomicGet(&m_DecoderThreadShouldQuit)) {
                    SDL_Delay(kIdleSleepMs);
                }
                continue;
            }
            decodeUnit(unit);
            if (m_FramesIn == m_FramesOut) {
                continue;
            }
        }

        AVFrame* frame = av_frame_alloc();
        if (frame == nullptr) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to allocate frame");
            continue;
        }

        for (;;) {
            const int result = avcodec_receive_frame(m_VideoDecoderCtx, frame);
            if (result == 0) {
                completeFrame(frame);
                if (m_Observer.frameCompleted) {
                    m_Observer.frameCompleted(frame);
                }
                m_Pacer->submitFrame(frame);
                frame = nullptr;
                break;
            }
            if (result == AVERROR(EAGAIN)) {
                PDECODE_UNIT unit = nullptr;
                if (m_Core.pollForDecodeUnit(&unit)) {
                    decodeUnit(unit);
                }
                else {
                    SDL_Delay(kIdleSleepMs);
                }
                if (SDL_AtomicGet(&m_DecoderThreadShouldQuit)) {
                    break;
                }
                continue;
            }

            char text[512];
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "avcodec_receive_frame() failed: %s (frame %d)",
                        errorText(result, text, sizeof(text)),
                        m_FrameInfoQueue.empty() ? -1 : m_FrameInfoQueue.front().frameNumber);
            countFailure();
            m_Core.requestIdrFrame();
            break;
        }
        av_frame_free(&frame);
    }
}

void FFmpegVideoDecoder::decodeUnit(PDECODE_UNIT unit)
{
    m_Core.scanDecodeUnitSei(unit);
    const int status = submitDecodeUnit(unit);
    m_Core.completeDecodeUnit(unit, status);
}

void FFmpegVideoDecoder::countFailure()
{
    m_ConsecutiveFailedDecodes++;
    // Exactly once: later failures before the session acts are only counted.
    if (m_ConsecutiveFailedDecodes == kFailuresBeforeReset) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Resetting decoder due to consistent failure");
        SDL_Event event = {};
        event.type = SDL_RENDER_DEVICE_RESET;
        SDL_PushEvent(&event);
        SDL_AtomicSet(&m_DecoderThreadShouldQuit, 1);
    }
}

void FFmpegVideoDecoder::completeFrame(AVFrame* frame)
{
    m_FramesOut++;

    if (!m_Hdr10PlusLogged &&
        av_frame_get_side_data(frame, AV_FRAME_DATA_DYNAMIC_HDR_PLUS) != nullptr) {
        const bool toneMaps =
            m_FrontendRenderer != nullptr && m_FrontendRenderer->getToneMappingState() != 0;
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                    "Received HDR10+ dynamic metadata from the %s bitstream%s",
                    (m_VideoFormat & VIDEO_FORMAT_MASK_AV1) ? "AV1" : "HEVC",
                    toneMaps ? "" : " (ignored: the current renderer does not tone map HDR)");
        m_Hdr10PlusLogged = true;
    }

    const bool hostHdrMode = m_Core.isHostHdrModeEnabled();
    if (m_Core.isDuduveriHost() && hostHdrMode) {
        HDR_METADATA metadata = {};
        if (m_Core.getHdrMetadata(&metadata)) {
            attachHostHdrMetadata(frame, metadata);
        }
    }

    // Decoders that work in whole macroblocks or superblocks may hand out a
    // little more than the stream; anything else is passed on as it is.
    if ((frame->width != m_VideoWidth || frame->height != m_VideoHeight) &&
        frame->width >= m_VideoWidth && frame->height >= m_VideoHeight &&
        frame->width - m_VideoWidth <= kMaxCropPixels &&
        frame->height - m_VideoHeight <= kMaxCropPixels) {
        if (m_FramesOut == 1) {
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                        "Cropping incoming frames from (%d, %d) to (%d, %d)", frame->width,
                        frame->height, m_VideoWidth, m_VideoHeight);
        }
        frame->crop_right = size_t(frame->width - m_VideoWidth);
        frame->crop_bottom = size_t(frame->height - m_VideoHeight);
        av_frame_apply_cropping(frame, 0);
    }

    applyColorDefaults(frame, getDecoderColorspace(), getDecoderColorRange(), hostHdrMode);

    m_ConsecutiveFailedDecodes = 0;
    av_log_set_level(AV_LOG_INFO);

    const int64_t now = ZrGetMicroseconds();
    frame->pkt_dts = now;

    if (!m_FrameInfoQueue.empty()) {
        const DECODE_UNIT& info = m_FrameInfoQueue.front();
        frame->pts = int64_t(info.rtpTimestamp);
        const uint64_t enqueueTimeUs = info.enqueueTimeUs;
        m_FrameInfoQueue.pop_front();
        m_Stats.countDecodedFrame(&enqueueTimeUs);
    }
    else {
        m_Stats.countDecodedFrame(nullptr);
    }
}

void FFmpegVideoDecoder::attachHostHdrMetadata(AVFrame* frame, const HDR_METADATA& metadata)
{
    if (av_frame_get_side_data(frame, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA) == nullptr) {
        AVMasteringDisplayMetadata* mastering =
            av_mastering_display_metadata_create_side_data(frame);
        if (mastering != nullptr) {
            for (int i = 0; i < 3; i++) {
                mastering->display_primaries[i][0] =
                    av_make_q(metadata.displayPrimaries[i].x, 50000);
                mastering->display_primaries[i][1] =
                    av_make_q(metadata.displayPrimaries[i].y, 50000);
            }
            mastering->white_point[0] = av_make_q(metadata.whitePoint.x, 50000);
            mastering->white_point[1] = av_make_q(metadata.whitePoint.y, 50000);
            mastering->max_luminance = av_make_q(metadata.maxDisplayLuminance, 1);
            mastering->min_luminance = av_make_q(metadata.minDisplayLuminance, 10000);
            mastering->has_primaries = metadata.displayPrimaries[0].x != 0;
            mastering->has_luminance = metadata.maxDisplayLuminance != 0;
        }
    }

    if ((metadata.maxContentLightLevel != 0 || metadata.maxFrameAverageLightLevel != 0) &&
        av_frame_get_side_data(frame, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL) == nullptr) {
        AVContentLightMetadata* light = av_content_light_metadata_create_side_data(frame);
        if (light != nullptr) {
            light->MaxCLL = metadata.maxContentLightLevel;
            light->MaxFALL = metadata.maxFrameAverageLightLevel;
        }
    }
}

namespace {

// A decoder may hand over a colour field outside FFmpeg's own enumeration (the
// AV1 decoder copies what the stream's header says, up to 255): such a value
// means nothing to a renderer, and reading it as the enumeration is undefined,
// so it is read as a number and becomes "unspecified".
template <typename Enum>
void forgetUnknownValue(Enum& field, int count, Enum unspecified)
{
    static_assert(sizeof(Enum) == sizeof(int), "FFmpeg's colour enumerations are ints");
    int value = 0;
    std::memcpy(&value, &field, sizeof(value));
    if (value < 0 || value >= count) {
        field = unspecified;
    }
}

}  // namespace

void FFmpegVideoDecoder::applyColorDefaults(AVFrame* frame, int decoderColorspace,
                                            int decoderColorRange, bool hostHdrMode)
{
    forgetUnknownValue(frame->colorspace, AVCOL_SPC_NB, AVCOL_SPC_UNSPECIFIED);
    forgetUnknownValue(frame->color_primaries, AVCOL_PRI_NB, AVCOL_PRI_UNSPECIFIED);
    forgetUnknownValue(frame->color_trc, AVCOL_TRC_NB, AVCOL_TRC_UNSPECIFIED);
    forgetUnknownValue(frame->color_range, AVCOL_RANGE_NB, AVCOL_RANGE_UNSPECIFIED);

    if (frame->color_range == AVCOL_RANGE_UNSPECIFIED) {
        if (decoderColorRange == COLOR_RANGE_LIMITED) {
            frame->color_range = AVCOL_RANGE_MPEG;
        }
        else if (decoderColorRange == COLOR_RANGE_FULL) {
            frame->color_range = AVCOL_RANGE_JPEG;
        }
    }

    if (frame->colorspace == AVCOL_SPC_UNSPECIFIED) {
        switch (decoderColorspace) {
        case COLORSPACE_REC_601: frame->colorspace = AVCOL_SPC_SMPTE170M; break;
        case COLORSPACE_REC_709: frame->colorspace = AVCOL_SPC_BT709; break;
        case COLORSPACE_REC_2020: frame->colorspace = AVCOL_SPC_BT2020_NCL; break;
        default: break;
        }
        if (hostHdrMode) {
            frame->colorspace = AVCOL_SPC_BT2020_NCL;
        }
    }

    if (frame->color_primaries == AVCOL_PRI_UNSPECIFIED) {
        switch (frame->colorspace) {
        case AVCOL_SPC_BT709: frame->color_primaries = AVCOL_PRI_BT709; break;
        case AVCOL_SPC_SMPTE170M: frame->color_primaries = AVCOL_PRI_SMPTE170M; break;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL: frame->color_primaries = AVCOL_PRI_BT2020; break;
        default: break;
        }
    }

    if (frame->color_trc == AVCOL_TRC_UNSPECIFIED) {
        switch (frame->colorspace) {
        case AVCOL_SPC_BT709: frame->color_trc = AVCOL_TRC_BT709; break;
        case AVCOL_SPC_SMPTE170M: frame->color_trc = AVCOL_TRC_SMPTE170M; break;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL: frame->color_trc = AVCOL_TRC_BT2020_10; break;
        default: break;
        }
        if (hostHdrMode) {
            frame->color_trc = AVCOL_TRC_SMPTE2084;
        }
    }
}

int FFmpegVideoDecoder::submitDecodeUnit(PDECODE_UNIT du)
{
    // Decoding always starts at a key frame; the core asks the host for one.
    if (m_FramesIn == 0 && du->frameType != FRAME_TYPE_IDR) {
        return DECODE_STATUS_NEED_IDR;
    }

    m_Stats.countUnit(*du);

    const bool idr = du->frameType == FRAME_TYPE_IDR;
    // Sized from the buffers themselves: every SPS buffer of the unit may grow
    // by the rewrite, whatever kind of frame it arrives with.
    qsizetype room = kPacketPadding;
    for (PDECODE_BUFFER buffer = du->bufferList; buffer != nullptr; buffer = buffer->next) {
        room += std::max(buffer->length, 0);
        if (buffer->bufferType == BUFFER_TYPE_SPS && m_NeedsSpsFixup) {
            room += kSpsGrowth;
        }
    }
    if (m_DecodeBuffer.size() < room) {
        m_DecodeBuffer.resize(room);
    }

    int position = 0;
    for (PDECODE_BUFFER buffer = du->bufferList; buffer != nullptr; buffer = buffer->next) {
        // An empty buffer may carry no data pointer at all.
        if (buffer->length <= 0) {
            continue;
        }
        if (buffer->bufferType == BUFFER_TYPE_SPS && m_NeedsSpsFixup) {
            position = appendSps(*buffer, position);
        }
        else {
            memcpy(m_DecodeBuffer.data() + position, buffer->data, size_t(buffer->length));
            position += buffer->length;
        }
    }
    // The buffer is reused: without this the padding would hold the tail of
    // an earlier, longer unit, and FFmpeg requires it to be zero.
    memset(m_DecodeBuffer.data() + position, 0, kPacketPadding);

    m_Pkt->data = reinterpret_cast<uint8_t*>(m_DecodeBuffer.data());
    m_Pkt->size = position;
    m_Pkt->flags = idr ? AV_PKT_FLAG_KEY : 0;

    m_Stats.countReassembly(*du);

    if (m_Observer.packetAssembled) {
        m_Observer.packetAssembled(*du, m_Pkt);
    }

    const int result = avcodec_send_packet(m_VideoDecoderCtx, m_Pkt);
    if (result < 0) {
        char text[512];
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "avcodec_send_packet() failed: %s (frame %d)",
                    errorText(result, text, sizeof(text)), du->frameNumber);
        countFailure();
        return DECODE_STATUS_NEED_IDR;
    }

    DECODE_UNIT info = *du;
    info.bufferList = nullptr;  // freed by the core once the unit is completed
    m_FrameInfoQueue.push_back(info);
    m_FramesIn++;
    return DECODE_STATUS_OK;
}

int FFmpegVideoDecoder::appendSps(const DECODE_BUFFER& buffer, int position)
{
    uint8_t* out = reinterpret_cast<uint8_t*>(m_DecodeBuffer.data());
    auto copyUnchanged = [&]() {
        memcpy(out + position, buffer.data, size_t(buffer.length));
        return position + buffer.length;
    };

    size_t nalStart = 0;
    size_t nalEnd = 0;
    const size_t length = size_t(buffer.length);
    if (findNalUnit(buffer.data, length, &nalStart, &nalEnd) == 0 || nalStart == 0) {
        return copyUnchanged();
    }

    if (m_RbspBuffer.size() < length) {
        m_RbspBuffer.resize(length);
    }
    const int rbspLength = nalToRbsp(buffer.data + nalStart, nalEnd - nalStart, m_RbspBuffer.data(),
                                     m_RbspBuffer.size());
    if (rbspLength < 0) {
        return copyUnchanged();
    }

    H264NalHeader nal = {};
    H264SeqParameterSet sps = {};
    const size_t consumed = readNalUnit(m_RbspBuffer.data(), size_t(rbspLength), &nal, &sps);
    if (consumed > size_t(rbspLength)) {
        return copyUnchanged();
    }
    if (sps.num_ref_frames == 1 && sps.vui.max_dec_frame_buffering == 1) {
        return copyUnchanged();
    }

    applyLowLatencyRewrite(sps);

    // The writer lays a 0x00 over the last start-code byte; the start code is
    // copied in afterwards. Its room is the NAL unit's own plus kSpsGrowth, so
    // with the tail after it the buffer grows by kSpsGrowth at most.
    const int startCodeLength = int(nalStart);
    const H264Stream stream = {&nal, &sps};
    const int written = H264Bitstream::writeNalUnit(stream, out + position + startCodeLength - 1,
                                                    int(nalEnd - nalStart) + 1 + kSpsGrowth);
    if (written < 0) {
        return copyUnchanged();
    }
    memcpy(out + position, buffer.data, size_t(startCodeLength));
    position += startCodeLength + written - 1;

    // Whatever followed the unit in this buffer stays.
    const size_t tail = length - nalEnd;
    memcpy(out + position, buffer.data + nalEnd, tail);
    return position + int(tail);
}

StreamDescription FFmpegVideoDecoder::describeStream()
{
    StreamDescription stream;
    stream.hasCodecContext = m_VideoDecoderCtx != nullptr;
    stream.width = m_VideoWidth;
    stream.height = m_VideoHeight;
    stream.videoFormat = m_VideoFormat;
    stream.videoEnhancementEnabled = videoEnhancementState().enabled;
    stream.hdrLabel = getHdrLabel(m_FrontendRenderer);
    return stream;
}
