// Every FFmpeg function the program calls, with its library. The entries in
// ffmpegentries.cpp pass calls through the addresses resolved from this list.
#pragma once

// Each X(library, name) row is expanded by whichever macro is passed as X. Here it builds Entry.
// ffmpegloader.cpp builds kSymbols from the same rows, a {library, "name"} table, so the nth
// enumerator and the nth symbol describe the same function. The library column names Avutil,
// Swscale or Avcodec, the enumerators of ffmpegloader.cpp's Library in the order the files load. A
// new function needs one row here and one definition in ffmpegentries.cpp. Row order is free
// because both expansions follow it. The last row carries no trailing backslash.
#define FFMPEG_ENTRY_LIST(X)                                                                       \
    X(Avutil, av_buffer_create)                                                                    \
    X(Avutil, av_buffer_get_opaque)                                                                \
    X(Avutil, av_buffer_ref)                                                                       \
    X(Avutil, av_buffer_unref)                                                                     \
    X(Avutil, av_content_light_metadata_create_side_data)                                          \
    X(Avutil, av_dict_free)                                                                        \
    X(Avutil, av_dict_parse_string)                                                                \
    X(Avutil, av_dict_set_int)                                                                     \
    X(Avutil, av_display_rotation_get)                                                             \
    X(Avutil, av_frame_alloc)                                                                      \
    X(Avutil, av_frame_apply_cropping)                                                             \
    X(Avutil, av_frame_clone)                                                                      \
    X(Avutil, av_frame_copy_props)                                                                 \
    X(Avutil, av_frame_free)                                                                       \
    X(Avutil, av_frame_get_side_data)                                                              \
    X(Avutil, av_freep)                                                                            \
    X(Avutil, av_get_pix_fmt_name)                                                                 \
    X(Avutil, av_hwdevice_ctx_create)                                                              \
    X(Avutil, av_hwframe_map)                                                                      \
    X(Avutil, av_hwframe_transfer_data)                                                            \
    X(Avutil, av_hwframe_transfer_get_formats)                                                     \
    X(Avutil, av_log_default_callback)                                                             \
    X(Avutil, av_log_format_line)                                                                  \
    X(Avutil, av_log_get_level)                                                                    \
    X(Avutil, av_log_set_callback)                                                                 \
    X(Avutil, av_log_set_level)                                                                    \
    X(Avutil, av_mastering_display_metadata_create_side_data)                                      \
    X(Avutil, av_opt_set_dict)                                                                     \
    X(Avutil, av_pix_fmt_count_planes)                                                             \
    X(Avutil, av_pix_fmt_desc_get)                                                                 \
    X(Avutil, av_strerror)                                                                         \
    X(Avutil, av_vkfmt_from_pixfmt)                                                                \
    X(Swscale, sws_alloc_context)                                                                  \
    X(Swscale, sws_freeContext)                                                                    \
    X(Swscale, sws_getCoefficients)                                                                \
    X(Swscale, sws_init_context)                                                                   \
    X(Swscale, sws_scale_frame)                                                                    \
    X(Swscale, sws_setColorspaceDetails)                                                           \
    X(Avcodec, av_codec_is_decoder)                                                                \
    X(Avcodec, av_codec_iterate)                                                                   \
    X(Avcodec, av_packet_alloc)                                                                    \
    X(Avcodec, av_packet_free)                                                                     \
    X(Avcodec, avcodec_alloc_context3)                                                             \
    X(Avcodec, avcodec_find_decoder_by_name)                                                       \
    X(Avcodec, avcodec_flush_buffers)                                                              \
    X(Avcodec, avcodec_free_context)                                                               \
    X(Avcodec, avcodec_get_hw_config)                                                              \
    X(Avcodec, avcodec_open2)                                                                      \
    X(Avcodec, avcodec_receive_frame)                                                              \
    X(Avcodec, avcodec_send_packet)

namespace FfmpegLoader {

// Enumerators run from 0 upwards in row order with no gaps. That is what lets entryAddress cast
// one to size_t and use it as an index into the symbol table. Giving any enumerator an explicit
// value would break the correspondence.
enum class Entry {
// The macro drops the library column and emits each name followed by a comma. A comma after the
// last enumerator is valid C++.
#define FFMPEG_ENTRY_ENUM(library, name) name,
    // Enumerator names equal the function names, so FFMPEG_CALL can form both Entry::name and
    // ::name from one token. Because the enum is scoped, its enumerators do not collide with the
    // global functions of the same names.
    FFMPEG_ENTRY_LIST(FFMPEG_ENTRY_ENUM)
#undef FFMPEG_ENTRY_ENUM
};

// The address of `entry` in its library, loading FFmpeg on the first call.
void* entryAddress(Entry entry);

}  // namespace FfmpegLoader
