/*
 * Presents decoded frames through an SDL_Renderer created on the stream window; a test-only
 * instance creates none. For each frame, renderFrame first downloads hardware frames to system
 * memory in a format chosen once and then cached. A format change destroys the video texture, and
 * createVideoTexture then picks either SDL's own YUV conversion or a libswscale conversion into an
 * RGB texture. uploadFrame fills the texture, the picture is letterboxed into the output, and the
 * overlays are drawn over the whole output. The texture and the scaler context live until the next
 * format change or the destructor; the overlay textures until the next surface or the destructor.
 */
#include "streaming/video/ffmpeg-renderers/sdlvid.h"

#include "streaming/video/streamsession.h"

#include <zrcore.h>

#include <SDL_syswm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/hwcontext.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// These are the formats SDL can take as YUV textures directly; every other format goes through the
// CPU conversion in createVideoTexture.
bool isDirectYuvFormat(int format)
{
    return format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P ||
           format == AV_PIX_FMT_NV12 || format == AV_PIX_FMT_NV21;
}

// Example: YUVJ420P, the full-range tag for the same planar layout, shares YV12 with YUV420P. Any
// format not listed maps to XRGB8888, the texture the CPU conversion writes into.
Uint32 textureFormatFor(int format)
{
    switch (format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P: return SDL_PIXELFORMAT_YV12;
    case AV_PIX_FMT_NV12: return SDL_PIXELFORMAT_NV12;
    case AV_PIX_FMT_NV21: return SDL_PIXELFORMAT_NV21;
    default: return SDL_PIXELFORMAT_XRGB8888;
    }
}

// Whether the renderer keeps textures of `format` as they are; SDL converts
// the others through a copy of its own.
bool rendererTakesFormat(SDL_Renderer* renderer, Uint32 format)
{
    SDL_RendererInfo info;
    // A failed query counts as not taken, which only means the texture is made a streaming one.
    if (SDL_GetRendererInfo(renderer, &info) != 0) {
        return false;
    }
    for (Uint32 i = 0; i < info.num_texture_formats; i++) {
        if (info.texture_formats[i] == format) {
            return true;
        }
    }
    return false;
}

// Passed to av_buffer_create so that unreferencing the wrapper leaves the memory alone.
void freeNothing(void*, uint8_t*)
{
    // The buffer wraps locked texture memory that SDL owns.
}

}  // namespace

// `owner` is this object, so the download-format choice asks this renderer's virtual
// isPixelFormatSupported.
SdlRenderer::SdlRenderer() : IFFmpegRenderer(RendererType::SDL), m_RgbFrame(av_frame_alloc())
{
    m_HwFrameDownload.owner = this;
}

SdlRenderer::~SdlRenderer()
{
    // Overlay and video textures belong to m_SdlRenderer, so they are destroyed before it.
    for (SDL_Texture* texture : m_OverlayTextures) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
    av_frame_free(&m_RgbFrame);
    sws_freeContext(m_SwsContext);
    if (m_Texture != nullptr) {
        SDL_DestroyTexture(m_Texture);
    }
    if (m_SdlRenderer != nullptr) {
        SDL_DestroyRenderer(m_SdlRenderer);
    }
}

bool SdlRenderer::prepareDecoderContext(AVCodecContext*, AVDictionary**)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Using SDL renderer");
    return true;
}

bool SdlRenderer::isRenderThreadSupported()
{
    SDL_RendererInfo info{};
    // With no renderer (a test-only instance) or a failed query, the name is empty and the answer
    // is false.
    if (SDL_GetRendererInfo(m_SdlRenderer, &info) != 0 || info.name == nullptr) {
        info.name = "";
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "SDL renderer backend: %s", info.name);

    // Only these backends may present from a thread other than the one that
    // made the window.
    if (std::strcmp(info.name, "direct3d11") == 0 || std::strcmp(info.name, "direct3d12") == 0 ||
        std::strcmp(info.name, "metal") == 0) {
        return true;
    }
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                "SDL renderer backend requires main thread rendering");
    return false;
}

// Example: 8-bit 4:4:4 wants a depth of 8 and unsubsampled chroma (shift 0), which YUV444P meets.
// 10-bit 4:2:0 would want a depth of 10 and half-size chroma (shift 1) in both directions. Plain
// 8-bit 4:2:0 accepts only the four formats SDL takes directly.
bool SdlRenderer::isPixelFormatSupported(int videoFormat, enum AVPixelFormat pixelFormat)
{
    const bool tenBit = (videoFormat & VIDEO_FORMAT_MASK_10BIT) != 0;
    const bool yuv444 = (videoFormat & VIDEO_FORMAT_MASK_YUV444) != 0;
    if (tenBit || yuv444) {
        const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(pixelFormat);
        if (descriptor == nullptr) {
            return false;
        }
        const int expectedDepth = tenBit ? 10 : 8;
        const int expectedShift = yuv444 ? 0 : 1;
        return descriptor->comp[0].depth == expectedDepth &&
               descriptor->log2_chroma_w == expectedShift &&
               descriptor->log2_chroma_h == expectedShift;
    }
    return isDirectYuvFormat(pixelFormat);
}

// Example: flags 0x03 (size and display) give true. Any other bit set gives false, and the session
// then rebuilds the decoder.
bool SdlRenderer::notifyWindowChanged(WindowStateChangeInfo* info)
{
    // Every frame is fitted to the current output size, so size and display
    // changes need nothing; anything else needs a new renderer.
    return (info->stateChangeFlags & ~(WINDOW_STATE_CHANGE_SIZE | WINDOW_STATE_CHANGE_DISPLAY)) ==
           0;
}

bool SdlRenderer::initialize(PDECODER_PARAMETERS params)
{
    // These are stored before any early return, so a test-only instance still checks and downloads
    // frames against the stream's format.
    m_VideoFormat = params->videoFormat;
    m_HwFrameDownload.videoFormat = params->videoFormat;

    // 10-bit streams are refused before anything is created, for test instances too.
    if (params->videoFormat & VIDEO_FORMAT_MASK_10BIT) {
        return false;
    }
    // A test-only instance creates no SDL renderer, because testRenderFrame needs only format
    // checks and downloads.
    if (params->testOnly) {
        return true;
    }

    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(params->window, &info)) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_GetWindowWMInfo() failed: %s",
                     SDL_GetError());
        return false;
    }

    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (params->enableVsync) {
        switch (info.subsystem) {
        // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit. Masking with it
        // and comparing to SDL_WINDOW_FULLSCREEN is therefore true only for exclusive full screen,
        // never for desktop full screen.
        case SDL_SYSWM_WINDOWS:
            // Only exclusive full screen; V-sync in a window adds a frame of
            // latency through the compositor.
            if ((SDL_GetWindowFlags(params->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                SDL_WINDOW_FULLSCREEN) {
                flags |= SDL_RENDERER_PRESENTVSYNC;
            }
            break;
        case SDL_SYSWM_WAYLAND:
            // The compositor never tears; waiting here only adds latency.
            break;
        default: flags |= SDL_RENDERER_PRESENTVSYNC; break;
        }
    }

    // This must be set before SDL_CreateRenderer, which reads it while building a Direct3D device.
    // The override priority wins over a value taken from the environment.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DIRECT3D_THREADSAFE, "1", SDL_HINT_OVERRIDE);

    // Index -1 lets SDL take the first driver that meets `flags`.
    m_SdlRenderer = SDL_CreateRenderer(params->window, -1, flags);
    if (m_SdlRenderer == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateRenderer() failed: %s",
                     SDL_GetError());
    }

    // Creating a renderer can resize or re-show the window; those events must
    // not make the session build yet another renderer.
    if (IStreamSession* session = IStreamSession::activeSession()) {
        session->flushWindowEvents();
    }
    else {
        // Without a session, the queued window events are pumped and dropped here instead.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
    }

    // The failure is checked only after the events are flushed, since even a failed attempt may
    // have touched the window. It is reported as RendererUnavailable rather than Unspecified.
    if (m_SdlRenderer == nullptr) {
        m_InitFailureReason = RendererUnavailable;
        return false;
    }
    return true;
}

void SdlRenderer::prepareToRender()
{
    // Black until the first frame arrives.
    SDL_SetRenderDrawColor(m_SdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(m_SdlRenderer);
    SDL_RenderPresent(m_SdlRenderer);
}

bool SdlRenderer::testRenderFrame(AVFrame* frame)
{
    // A hardware frame passes when a download works, and the downloaded copy is freed at once.
    // This first download also fixes the cached format used for every later frame.
    if (frame->hw_frames_ctx != nullptr) {
        AVFrame* downloaded = downloadHwFrame(frame);
        if (downloaded == nullptr) {
            return false;
        }
        av_frame_free(&downloaded);
        return true;
    }
    // A software frame must already be an accepted format for the stream's format bits.
    if (!isPixelFormatSupported(m_VideoFormat, static_cast<enum AVPixelFormat>(frame->format))) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Swframe pixel format unsupported: %d",
                    frame->format);
        return false;
    }
    return true;
}

// Tries three sources in turn and caches the first format this renderer accepts. First comes a
// read-only map of the frame, which avoids a copy; then the transfer formats the device reports;
// then the frames context's sw_format. Returns false only when none of them is accepted.
bool SdlRenderer::chooseDownloadFormat(const AVFrame* hardwareFrame)
{
    IFFmpegRenderer* owner = m_HwFrameDownload.owner;
    const int videoFormat = m_HwFrameDownload.videoFormat;
    bool chosen = false;

    AVFrame* probe = av_frame_alloc();
    if (probe != nullptr) {
        // The probe mapping is released by av_frame_free below; only its format is kept.
        const int err = av_hwframe_map(probe, hardwareFrame, AV_HWFRAME_MAP_READ);
        if (err == 0) {
            if (owner->isPixelFormatSupported(videoFormat,
                                              static_cast<enum AVPixelFormat>(probe->format))) {
                m_HwFrameDownload.format = probe->format;
                m_HwFrameDownload.mapping = true;
                chosen = true;
            }
            else {
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                            "Skipping unsupported hwframe mapping format: %d", probe->format);
            }
        }
        else {
            SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_map() is unsupported (error: %d)",
                        err);
        }
    }

    if (!chosen) {
        enum AVPixelFormat* formats = nullptr;
        const int err = av_hwframe_transfer_get_formats(
            hardwareFrame->hw_frames_ctx, AV_HWFRAME_TRANSFER_DIRECTION_FROM, &formats, 0);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "av_hwframe_transfer_get_formats() failed: %d", err);
        }
        else {
            // FFmpeg allocates the list and ends it with AV_PIX_FMT_NONE, hence the loop bound and
            // av_freep.
            for (int i = 0; formats[i] != AV_PIX_FMT_NONE; i++) {
                if (owner->isPixelFormatSupported(videoFormat, formats[i])) {
                    m_HwFrameDownload.format = formats[i];
                    m_HwFrameDownload.mapping = false;
                    chosen = true;
                    break;
                }
                SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION,
                            "Skipping unsupported hwframe transfer format %d", formats[i]);
            }
            av_freep(&formats);
        }
    }

    av_frame_free(&probe);

    // This last resort is also reached when the probe frame could not be allocated.
    if (!chosen) {
        const auto* framesContext =
            reinterpret_cast<const AVHWFramesContext*>(hardwareFrame->hw_frames_ctx->data);
        if (owner->isPixelFormatSupported(videoFormat, framesContext->sw_format)) {
            m_HwFrameDownload.format = framesContext->sw_format;
            m_HwFrameDownload.mapping = false;
            chosen = true;
        }
        else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "Unable to find compatible hwframe transfer format (sw_format = %d)",
                         framesContext->sw_format);
            return false;
        }
    }

    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Selected hwframe->swframe format: %d (mapping: %s)",
                m_HwFrameDownload.format, m_HwFrameDownload.mapping ? "yes" : "no");
    return true;
}

// Returns a new frame that the caller frees with av_frame_free, or null. The format is chosen on
// the first call and reused for every later frame of this object.
AVFrame* SdlRenderer::downloadHwFrame(const AVFrame* hardwareFrame)
{
    if (hardwareFrame->hw_frames_ctx == nullptr) {
        return nullptr;  // nothing to download from
    }
    if (m_HwFrameDownload.format == AV_PIX_FMT_NONE && !chooseDownloadFormat(hardwareFrame)) {
        return nullptr;
    }

    AVFrame* output = av_frame_alloc();
    if (output == nullptr) {
        return nullptr;
    }
    // Setting the format before the call makes the map or transfer produce that format rather than
    // a default one.
    output->format = m_HwFrameDownload.format;

    // Mapping gives read access to the hardware frame's memory, while a transfer copies it into
    // buffers allocated for `output`.
    if (m_HwFrameDownload.mapping) {
        const int err = av_hwframe_map(output, hardwareFrame, AV_HWFRAME_MAP_READ);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_map() failed: %d", err);
            av_frame_free(&output);
            return nullptr;
        }
    }
    else {
        const int err = av_hwframe_transfer_data(output, hardwareFrame, 0);
        if (err < 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_hwframe_transfer_data() failed: %d",
                         err);
            av_frame_free(&output);
            return nullptr;
        }
        // The colour properties decide the conversion; carry them over.
        av_frame_copy_props(output, hardwareFrame);
    }
    return output;
}

// Called only when there is no texture: on the first frame and after each format change. Example:
// a limited-range Rec. 601 frame gets SDL's BT601 mode, a full-range one gets JPEG, and a limited
// Rec. 709 one gets BT709. Full-range Rec. 709, Rec. 2020, or a format SDL cannot take (such as
// YUV444P) goes to the CPU path.
bool SdlRenderer::createVideoTexture(const AVFrame* frame)
{
    m_NeedsCpuConversion = false;

    // SDL 2.26 converts Rec. 601 in either range and Rec. 709 in limited
    // range only; anything else is converted here, with the frame's own.
    const int colorspace = getFrameColorspace(frame);
    const bool fullRange = isFrameFullRange(frame);
    SDL_YUV_CONVERSION_MODE sdlMode = SDL_YUV_CONVERSION_AUTOMATIC;
    if (colorspace == COLORSPACE_REC_601) {
        sdlMode = fullRange ? SDL_YUV_CONVERSION_JPEG : SDL_YUV_CONVERSION_BT601;
    }
    else if (colorspace == COLORSPACE_REC_709 && !fullRange) {
        sdlMode = SDL_YUV_CONVERSION_BT709;
    }

    if (isDirectYuvFormat(frame->format) && sdlMode != SDL_YUV_CONVERSION_AUTOMATIC) {
        // The conversion mode is process-wide in SDL, not set per texture.
        SDL_SetYUVConversionMode(sdlMode);
    }
    else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "Performing color conversion on CPU due to lack of SDL support for format: %s",
                    av_get_pix_fmt_name(static_cast<enum AVPixelFormat>(frame->format)));
        m_NeedsCpuConversion = true;

        // The RGB frame only describes the target; its pixels are the locked texture memory that
        // uploadFrame attaches on each frame.
        m_RgbFrame->width = frame->width;
        m_RgbFrame->height = frame->height;
        m_RgbFrame->format = AV_PIX_FMT_BGR0;

        // The scaler from an earlier format is freed before a new one is built.
        sws_freeContext(m_SwsContext);
        m_SwsContext = sws_alloc_context();
        if (m_SwsContext == nullptr) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sws_alloc_context() failed");
            return false;
        }

        AVDictionary* options = nullptr;
        av_dict_set_int(&options, "srcw", frame->width, 0);
        av_dict_set_int(&options, "srch", frame->height, 0);
        av_dict_set_int(&options, "src_format", frame->format, 0);
        av_dict_set_int(&options, "src_range", isFrameFullRange(frame) ? 1 : 0, 0);
        av_dict_set_int(&options, "dstw", frame->width, 0);
        av_dict_set_int(&options, "dsth", frame->height, 0);
        av_dict_set_int(&options, "dst_format", AV_PIX_FMT_BGR0, 0);
        // A destination range of 1 asks for full-range RGB.
        av_dict_set_int(&options, "dst_range", 1, 0);
        // Example: an 8-core machine gives libswscale 4 threads, and a 2-core one gives it 2.
        av_dict_set_int(&options, "threads", std::min(SDL_GetCPUCount(), 4), 0);
        // Each pixel takes the chroma of its own sample, as SDL's YUV textures
        // drawn at their own size and libswscale's direct 4:2:0 path do; the
        // default bicubic interpolation of interleaved chroma (NV12) is coarse
        // and softens every colour edge.
        av_dict_set_int(&options, "sws_flags", SWS_POINT, 0);

        int err = av_opt_set_dict(m_SwsContext, &options);
        av_dict_free(&options);
        if (err < 0) {
            char error[AV_ERROR_MAX_STRING_SIZE];
            av_strerror(err, error, sizeof(error));
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "av_opt_set_dict() failed: %s", error);
            return false;
        }

        err = sws_init_context(m_SwsContext, nullptr, nullptr);
        if (err < 0) {
            char error[AV_ERROR_MAX_STRING_SIZE];
            av_strerror(err, error, sizeof(error));
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sws_init_context() failed: %s", error);
            return false;
        }

        // The options carry no matrix, and libswscale would take every frame
        // for Rec. 601; give it the frame's own.
        int matrix = SWS_CS_ITU601;
        switch (getFrameColorspace(frame)) {
        case COLORSPACE_REC_709: matrix = SWS_CS_ITU709; break;
        case COLORSPACE_REC_2020: matrix = SWS_CS_BT2020; break;
        default: break;
        }
        // After the source table come the source range, the default destination coefficients, a
        // full destination range, brightness 0, and contrast and saturation of 1 << 16, which is
        // 1.0 in 16.16 fixed point.
        sws_setColorspaceDetails(m_SwsContext, sws_getCoefficients(matrix),
                                 isFrameFullRange(frame) ? 1 : 0,
                                 sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
    }

    // XRGB8888 stores each pixel as one 32-bit word whose bytes, on a little-endian host, lie in
    // BGR0 order, matching the scaler's output.
    const Uint32 textureFormat =
        m_NeedsCpuConversion ? SDL_PIXELFORMAT_XRGB8888 : textureFormatFor(frame->format);
    // A streaming texture keeps a copy of its pixels in memory for locking
    // (3 MB at 1080p). Planar frames are uploaded from their own planes and
    // never lock, where the renderer takes their format as it is; converted
    // and hand-copied frames write into the lock.
    const bool uploadedFromPlanes =
        !m_NeedsCpuConversion &&
        (frame->format == AV_PIX_FMT_YUV420P || frame->format == AV_PIX_FMT_YUVJ420P) &&
        rendererTakesFormat(m_SdlRenderer, textureFormat);
    // Example: YUV420P on a renderer that lists YV12 natively gets a static texture. NV12, or YV12
    // where SDL would convert, gets a streaming one.
    m_Texture = SDL_CreateTexture(m_SdlRenderer, textureFormat,
                                  uploadedFromPlanes ? SDL_TEXTUREACCESS_STATIC
                                                     : SDL_TEXTUREACCESS_STREAMING,
                                  frame->width, frame->height);
    if (m_Texture == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_CreateTexture() failed: %s",
                     SDL_GetError());
        return false;
    }
    // No blending is used, because the video is opaque and drawn first.
    SDL_SetTextureBlendMode(m_Texture, SDL_BLENDMODE_NONE);
    // The mode SDL gave the texture follows the process-wide scale-quality
    // hint (the session's overlay manager asks for smooth scaling); kept for
    // frames drawn at another size than their own.
    SDL_GetTextureScaleMode(m_Texture, &m_ScaledTextureMode);
    return true;
}

// Fallback for NV12 and NV21 when SDL_UpdateNVTexture fails. It writes the luma plane into the
// locked texture, then the interleaved chroma plane directly after it.
bool SdlRenderer::copyNvFrameByHand(const AVFrame* frame)
{
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(m_Texture, nullptr, &pixels, &pitch) != 0) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_LockTexture() failed: %s", SDL_GetError());
        return false;
    }
    auto* destination = static_cast<uint8_t*>(pixels);
    const int height = frame->height;

    // A frame's lines may be wider than the texture's; never write past a row.
    if (frame->linesize[0] == pitch) {
        // A matching pitch means the plane is contiguous, so it can go in one copy.
        std::memcpy(destination, frame->data[0], static_cast<size_t>(pitch) * height);
    }
    else {
        // A bottom-up frame has a negative line size: its rows still start
        // at data + row * linesize, each |linesize| bytes long.
        const size_t rowBytes = static_cast<size_t>(std::min(std::abs(frame->linesize[0]), pitch));
        for (int row = 0; row < height; row++) {
            std::memcpy(destination + static_cast<size_t>(pitch) * row,
                        frame->data[0] + static_cast<ptrdiff_t>(frame->linesize[0]) * row,
                        rowBytes);
        }
    }

    // Example: at 1920x1080 with a pitch of 1920, chroma starts 2,073,600 bytes in and takes 540
    // rows. Each row holds U and V interleaved across the same byte width as a luma row.
    uint8_t* chroma = destination + static_cast<size_t>(pitch) * height;
    if (frame->linesize[1] == pitch) {
        std::memcpy(chroma, frame->data[1], static_cast<size_t>(pitch) * (height / 2));
    }
    else {
        const size_t rowBytes = static_cast<size_t>(std::min(std::abs(frame->linesize[1]), pitch));
        for (int row = 0; row < height / 2; row++) {
            std::memcpy(chroma + static_cast<size_t>(pitch) * row,
                        frame->data[1] + static_cast<ptrdiff_t>(frame->linesize[1]) * row,
                        rowBytes);
        }
    }

    SDL_UnlockTexture(m_Texture);
    return true;
}

// Fills m_Texture from a software frame in the way createVideoTexture set up; false makes
// renderFrame skip the frame.
bool SdlRenderer::uploadFrame(const AVFrame* frame)
{
    if (m_NeedsCpuConversion) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(m_Texture, nullptr, &pixels, &pitch) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "SDL_LockTexture() failed: %s",
                         SDL_GetError());
            return false;
        }
        // sws_scale_frame allocates its own destination when buf[0] is empty. Wrapping the locked
        // memory in a non-owning buffer makes the scaler write straight into the texture instead.
        m_RgbFrame->buf[0] =
            av_buffer_create(static_cast<uint8_t*>(pixels),
                             static_cast<size_t>(pitch) * frame->height, freeNothing, nullptr, 0);
        m_RgbFrame->data[0] = static_cast<uint8_t*>(pixels);
        m_RgbFrame->linesize[0] = pitch;
        const int err = sws_scale_frame(m_SwsContext, m_RgbFrame, frame);
        // The wrapper is dropped before unlocking, so nothing refers to the texture memory once
        // the lock ends.
        av_buffer_unref(&m_RgbFrame->buf[0]);
        SDL_UnlockTexture(m_Texture);
        if (err < 0) {
            char error[AV_ERROR_MAX_STRING_SIZE];
            av_strerror(err, error, sizeof(error));
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "sws_scale_frame() failed: %s", error);
            return false;
        }
        return true;
    }

    switch (frame->format) {
    case AV_PIX_FMT_YUV420P:
    case AV_PIX_FMT_YUVJ420P:
        // The Y, U and V planes go in with their own line sizes; for a static texture this is the
        // only upload.
        SDL_UpdateYUVTexture(m_Texture, nullptr, frame->data[0], frame->linesize[0], frame->data[1],
                             frame->linesize[1], frame->data[2], frame->linesize[2]);
        return true;
    default:  // NV12, NV21
        // When SDL refuses the NV upload, the planes are copied into the locked texture by hand.
        if (SDL_UpdateNVTexture(m_Texture, nullptr, frame->data[0], frame->linesize[0],
                                frame->data[1], frame->linesize[1]) == 0) {
            return true;
        }
        return copyNvFrameByHand(frame);
    }
}

// Example: a 1920x1080 frame in a 1920x1200 output fits at full width, 1080 high, at {0, 60, 1920,
// 1080}. In a 2560x1080 output the fitted height of 1440 is too tall, so the frame is pillarboxed
// at {320, 0, 1920, 1080}.
SDL_Rect SdlRenderer::letterboxRect(int outputWidth, int outputHeight, int frameWidth,
                                    int frameHeight)
{
    // Single precision, as the other renderers compute it, so all agree to the pixel.
    const int fittedHeight = static_cast<int>(
        std::ceil(static_cast<float>(outputWidth) * static_cast<float>(frameHeight) /
                  static_cast<float>(frameWidth)));
    const int fittedWidth = static_cast<int>(
        std::ceil(static_cast<float>(outputHeight) * static_cast<float>(frameWidth) /
                  static_cast<float>(frameHeight)));

    // The fitted height exceeds the output only when the output is wider than the frame's aspect
    // ratio; then the full height is used and the sides are padded.
    if (fittedHeight > outputHeight) {
        return {(outputWidth - fittedWidth) / 2, 0, fittedWidth, outputHeight};
    }
    return {0, (outputHeight - fittedHeight) / 2, outputWidth, fittedHeight};
}

// Called after renderFrame resets the viewport, so the viewport read below is the whole output.
// Statistics sit top-left and every other overlay sits bottom-left.
void SdlRenderer::drawOverlays()
{
    Overlay::OverlayManager* overlays = IStreamSession::activeOverlayManager();
    if (overlays == nullptr) {
        return;
    }

    for (int i = 0; i < Overlay::OverlayMax; i++) {
        const auto type = static_cast<Overlay::OverlayType>(i);
        if (!overlays->isOverlayEnabled(type)) {
            // Kept until the next picture replaces it.
            continue;
        }

        // A new surface replaces the old texture, and the surface itself is freed once it has been
        // copied into the texture.
        if (SDL_Surface* surface = overlays->takeOverlaySurface(type)) {
            if (m_OverlayTextures[i] != nullptr) {
                SDL_DestroyTexture(m_OverlayTextures[i]);
            }

            SDL_Rect viewport;
            SDL_RenderGetViewport(m_SdlRenderer, &viewport);
            if (type == Overlay::OverlayStats) {
                m_OverlayRects[i] = {0, 0, surface->w, surface->h};
            }
            else {
                m_OverlayRects[i] = {0, viewport.h - surface->h, surface->w, surface->h};
            }

            m_OverlayTextures[i] = SDL_CreateTextureFromSurface(m_SdlRenderer, surface);
            SDL_FreeSurface(surface);
            if (m_OverlayTextures[i] != nullptr) {
                // Nearest sampling keeps overlay text from being blurred if the texture is scaled.
                SDL_SetTextureScaleMode(m_OverlayTextures[i], SDL_ScaleModeNearest);
            }
        }

        // Without a new surface the last texture is drawn again, so an enabled overlay appears on
        // every frame.
        if (m_OverlayTextures[i] != nullptr) {
            SDL_RenderCopy(m_SdlRenderer, m_OverlayTextures[i], nullptr, &m_OverlayRects[i]);
        }
    }
}

// A hardware frame is drawn from a downloaded copy that this call owns and frees on every path.
// For a software frame `downloaded` stays null, and av_frame_free on it does nothing.
void SdlRenderer::renderFrame(AVFrame* frame)
{
    AVFrame* downloaded = nullptr;
    if (frame->hw_frames_ctx != nullptr) {
        downloaded = downloadHwFrame(frame);
        if (downloaded == nullptr) {
            return;
        }
        frame = downloaded;
    }

    // hasFrameFormatChanged runs on every frame, even without a texture, so its record stays
    // current. Any change in size or colour tags rebuilds the texture, because the conversion is
    // chosen when the texture is created.
    if (hasFrameFormatChanged(frame) && m_Texture != nullptr) {
        SDL_DestroyTexture(m_Texture);
        m_Texture = nullptr;
    }

    // A failed set-up or upload skips this frame only; the texture stays null
    // (or is rebuilt) so the next frame tries again.
    if ((m_Texture == nullptr && !createVideoTexture(frame)) || !uploadFrame(frame)) {
        av_frame_free(&downloaded);
        return;
    }

    SDL_RenderClear(m_SdlRenderer);

    int outputWidth = 0;
    int outputHeight = 0;
    // The output size is in pixels, which can be larger than the window's size on high-density
    // displays.
    SDL_GetRendererOutputSize(m_SdlRenderer, &outputWidth, &outputHeight);
    const SDL_Rect destination =
        letterboxRect(outputWidth, outputHeight, frame->width, frame->height);
    SDL_RenderSetViewport(m_SdlRenderer, &destination);
    // Drawn at its own size, every output pixel is one texel: filtering would
    // only blend each pixel's chroma with its neighbour's, softening every
    // colour edge that libswscale and the other renderers keep.
    const bool ownSize = destination.w == frame->width && destination.h == frame->height;
    // Example: a 1920x1080 frame in a 1920x1200 output is drawn at 1920x1080 and gets nearest
    // sampling. In a 2560x1440 output it is scaled and uses the texture's saved mode.
    SDL_SetTextureScaleMode(m_Texture, ownSize ? SDL_ScaleModeNearest : m_ScaledTextureMode);
    // With the viewport set to the letterbox rectangle, a null destination stretches the texture
    // over exactly that rectangle.
    SDL_RenderCopy(m_SdlRenderer, m_Texture, nullptr, nullptr);
    // The viewport is reset so the overlays are placed against the whole output, not just the
    // video area.
    SDL_RenderSetViewport(m_SdlRenderer, nullptr);

    drawOverlays();

    beforePresent();
    SDL_RenderPresent(m_SdlRenderer);

    av_frame_free(&downloaded);
}
