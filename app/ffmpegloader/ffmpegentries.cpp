// The FFmpeg functions the program calls, each passing the call on to the
// library loaded on first use (ffmpegloader.h). Each definition has the
// header's own signature: a mismatch does not compile.
#include "ffmpegloader/ffmpegentrylist.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/dict.h>
#include <libavutil/display.h>
#include <libavutil/frame.h>
#include <libavutil/hwcontext.h>
#include <libavutil/hwcontext_vulkan.h>
#include <libavutil/log.h>
#include <libavutil/mastering_display_metadata.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

// FFMPEG_CALL(name) asks entryAddress for the Entry spelled like the function, and casts the
// result to the pointer type of ::name, the global declaration from FFmpeg's headers that this
// file also defines. Every call through it therefore takes the header's parameter and return
// types. The pointer is called without a null check.
#define FFMPEG_CALL(name)                                                                          \
    (reinterpret_cast<decltype(&::name)>(FfmpegLoader::entryAddress(FfmpegLoader::Entry::name)))

extern "C" {

// libavutil

AVBufferRef* av_buffer_create(uint8_t* data, size_t size, void (*free)(void* opaque, uint8_t* data),
                              void* opaque, int flags)
{
    // The free callback and opaque are handed on unchanged. The loaded libavutil calls the
    // callback itself when the last reference goes, so that call does not pass through these
    // entries.
    return FFMPEG_CALL(av_buffer_create)(data, size, free, opaque, flags);
}

void* av_buffer_get_opaque(const AVBufferRef* buf)
{
    return FFMPEG_CALL(av_buffer_get_opaque)(buf);
}

AVBufferRef* av_buffer_ref(const AVBufferRef* buf)
{
    return FFMPEG_CALL(av_buffer_ref)(buf);
}

void av_buffer_unref(AVBufferRef** buf)
{
    // The caller's pointer is passed by address so that the library can reset it to null after
    // dropping the reference.
    FFMPEG_CALL(av_buffer_unref)(buf);
}

AVContentLightMetadata* av_content_light_metadata_create_side_data(AVFrame* frame)
{
    return FFMPEG_CALL(av_content_light_metadata_create_side_data)(frame);
}

void av_dict_free(AVDictionary** m)
{
    // As with av_buffer_unref, the library frees the dictionary and nulls the caller's pointer
    // through the address it is given.
    FFMPEG_CALL(av_dict_free)(m);
}

int av_dict_parse_string(AVDictionary** pm, const char* str, const char* key_val_sep,
                         const char* pairs_sep, int flags)
{
    return FFMPEG_CALL(av_dict_parse_string)(pm, str, key_val_sep, pairs_sep, flags);
}

int av_dict_set_int(AVDictionary** pm, const char* key, int64_t value, int flags)
{
    return FFMPEG_CALL(av_dict_set_int)(pm, key, value, flags);
}

// The array parameter decays to const int32_t*, which is also the parameter type decltype sees, so
// the two signatures agree.
double av_display_rotation_get(const int32_t matrix[9])
{
    return FFMPEG_CALL(av_display_rotation_get)(matrix);
}

AVFrame* av_frame_alloc(void)
{
    return FFMPEG_CALL(av_frame_alloc)();
}

int av_frame_apply_cropping(AVFrame* frame, int flags)
{
    return FFMPEG_CALL(av_frame_apply_cropping)(frame, flags);
}

AVFrame* av_frame_clone(const AVFrame* src)
{
    return FFMPEG_CALL(av_frame_clone)(src);
}

int av_frame_copy_props(AVFrame* dst, const AVFrame* src)
{
    return FFMPEG_CALL(av_frame_copy_props)(dst, src);
}

void av_frame_free(AVFrame** frame)
{
    FFMPEG_CALL(av_frame_free)(frame);
}

AVFrameSideData* av_frame_get_side_data(const AVFrame* frame, enum AVFrameSideDataType type)
{
    return FFMPEG_CALL(av_frame_get_side_data)(frame, type);
}

// av_freep takes the address of the caller's pointer typed as void*, and it is passed on as it
// came.
void av_freep(void* ptr)
{
    FFMPEG_CALL(av_freep)(ptr);
}

const char* av_get_pix_fmt_name(enum AVPixelFormat pix_fmt)
{
    return FFMPEG_CALL(av_get_pix_fmt_name)(pix_fmt);
}

int av_hwdevice_ctx_create(AVBufferRef** device_ctx, enum AVHWDeviceType type, const char* device,
                           AVDictionary* opts, int flags)
{
    return FFMPEG_CALL(av_hwdevice_ctx_create)(device_ctx, type, device, opts, flags);
}

int av_hwframe_map(AVFrame* dst, const AVFrame* src, int flags)
{
    return FFMPEG_CALL(av_hwframe_map)(dst, src, flags);
}

int av_hwframe_transfer_data(AVFrame* dst, const AVFrame* src, int flags)
{
    return FFMPEG_CALL(av_hwframe_transfer_data)(dst, src, flags);
}

int av_hwframe_transfer_get_formats(AVBufferRef* hwframe_ctx, enum AVHWFrameTransferDirection dir,
                                    enum AVPixelFormat** formats, int flags)
{
    return FFMPEG_CALL(av_hwframe_transfer_get_formats)(hwframe_ctx, dir, formats, flags);
}

// The va_list is forwarded as received, without va_copy; nothing here reads it afterwards.
void av_log_default_callback(void* avcl, int level, const char* fmt, va_list vl)
{
    FFMPEG_CALL(av_log_default_callback)(avcl, level, fmt, vl);
}

void av_log_format_line(void* ptr, int level, const char* fmt, va_list vl, char* line,
                        int line_size, int* print_prefix)
{
    FFMPEG_CALL(av_log_format_line)(ptr, level, fmt, vl, line, line_size, print_prefix);
}

int av_log_get_level(void)
{
    return FFMPEG_CALL(av_log_get_level)();
}

// The callback is stored inside the loaded libavutil, so FFmpeg's own log calls reach it directly,
// not through these entries. Setting it is itself an FFmpeg call, so it loads the libraries.
void av_log_set_callback(void (*callback)(void*, int, const char*, va_list))
{
    FFMPEG_CALL(av_log_set_callback)(callback);
}

void av_log_set_level(int level)
{
    FFMPEG_CALL(av_log_set_level)(level);
}

AVMasteringDisplayMetadata* av_mastering_display_metadata_create_side_data(AVFrame* frame)
{
    return FFMPEG_CALL(av_mastering_display_metadata_create_side_data)(frame);
}

int av_opt_set_dict(void* obj, struct AVDictionary** options)
{
    return FFMPEG_CALL(av_opt_set_dict)(obj, options);
}

int av_pix_fmt_count_planes(enum AVPixelFormat pix_fmt)
{
    return FFMPEG_CALL(av_pix_fmt_count_planes)(pix_fmt);
}

const AVPixFmtDescriptor* av_pix_fmt_desc_get(enum AVPixelFormat pix_fmt)
{
    return FFMPEG_CALL(av_pix_fmt_desc_get)(pix_fmt);
}

int av_strerror(int errnum, char* errbuf, size_t errbuf_size)
{
    return FFMPEG_CALL(av_strerror)(errnum, errbuf, errbuf_size);
}

const VkFormat* av_vkfmt_from_pixfmt(enum AVPixelFormat p)
{
    return FFMPEG_CALL(av_vkfmt_from_pixfmt)(p);
}

// libswscale

struct SwsContext* sws_alloc_context(void)
{
    // The sws_ functions resolve in libswscale, because the entry list marks their rows Swscale.
    return FFMPEG_CALL(sws_alloc_context)();
}

void sws_freeContext(struct SwsContext* swsContext)
{
    FFMPEG_CALL(sws_freeContext)(swsContext);
}

const int* sws_getCoefficients(int colorspace)
{
    return FFMPEG_CALL(sws_getCoefficients)(colorspace);
}

int sws_init_context(struct SwsContext* sws_context, SwsFilter* srcFilter, SwsFilter* dstFilter)
{
    return FFMPEG_CALL(sws_init_context)(sws_context, srcFilter, dstFilter);
}

int sws_scale_frame(struct SwsContext* c, AVFrame* dst, const AVFrame* src)
{
    return FFMPEG_CALL(sws_scale_frame)(c, dst, src);
}

int sws_setColorspaceDetails(struct SwsContext* c, const int inv_table[4], int srcRange,
                             const int table[4], int dstRange, int brightness, int contrast,
                             int saturation)
{
    return FFMPEG_CALL(sws_setColorspaceDetails)(c, inv_table, srcRange, table, dstRange,
                                                 brightness, contrast, saturation);
}

// libavcodec

int av_codec_is_decoder(const AVCodec* codec)
{
    // The libavcodec entries resolve in the third library of the load order, after libavutil and
    // libswscale.
    return FFMPEG_CALL(av_codec_is_decoder)(codec);
}

const AVCodec* av_codec_iterate(void** opaque)
{
    // The iteration state lives in the caller's void*. Each call passes its address on, so
    // successive calls through this entry keep walking the same codec list.
    return FFMPEG_CALL(av_codec_iterate)(opaque);
}

AVPacket* av_packet_alloc(void)
{
    return FFMPEG_CALL(av_packet_alloc)();
}

void av_packet_free(AVPacket** pkt)
{
    FFMPEG_CALL(av_packet_free)(pkt);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec)
{
    return FFMPEG_CALL(avcodec_alloc_context3)(codec);
}

const AVCodec* avcodec_find_decoder_by_name(const char* name)
{
    return FFMPEG_CALL(avcodec_find_decoder_by_name)(name);
}

void avcodec_flush_buffers(AVCodecContext* avctx)
{
    FFMPEG_CALL(avcodec_flush_buffers)(avctx);
}

void avcodec_free_context(AVCodecContext** avctx)
{
    FFMPEG_CALL(avcodec_free_context)(avctx);
}

const AVCodecHWConfig* avcodec_get_hw_config(const AVCodec* codec, int index)
{
    return FFMPEG_CALL(avcodec_get_hw_config)(codec, index);
}

int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options)
{
    // The options dictionary goes on by address, so the library can replace the caller's
    // dictionary with the entries it did not use.
    return FFMPEG_CALL(avcodec_open2)(avctx, codec, options);
}

int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame)
{
    return FFMPEG_CALL(avcodec_receive_frame)(avctx, frame);
}

// Packets go in through avcodec_send_packet and frames come out through avcodec_receive_frame.
// Both are plain pass-throughs, so the decoder's send and receive rules are FFmpeg's own.
int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt)
{
    return FFMPEG_CALL(avcodec_send_packet)(avctx, avpkt);
}

}  // extern "C"
