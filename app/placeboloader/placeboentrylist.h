// Every libplacebo function and data object the program uses. The functions
// of placeboentries.cpp pass calls through the addresses resolved from this
// list; the data objects are read through PLACEBO_DATA() (placeboloader.h).
// A name that is a macro of libplacebo's (pl_log_create) stands for what it
// expands to, as in the headers. libav.h's inline helpers count: what they
// call is listed even where the client's use leaves a branch dead (the Dolby
// Vision one, compiled in by the sanitizer builds).
#pragma once

// For the macro names among the entries: every file sees them expanded alike.
#include <libplacebo/log.h>

#define PLACEBO_FUNCTION_LIST(X)                                                                   \
    X(pl_bit_encoding_equal)                                                                       \
    X(pl_color_primaries_is_wide_gamut)                                                            \
    X(pl_color_space_equal)                                                                        \
    X(pl_color_system_guess_ycbcr)                                                                 \
    X(pl_color_transfer_nominal_peak)                                                              \
    X(pl_find_fourcc)                                                                              \
    X(pl_find_named_fmt)                                                                           \
    X(pl_fmt_has_modifier)                                                                         \
    X(pl_frame_from_swapchain)                                                                     \
    X(pl_frame_set_chroma_location)                                                                \
    X(pl_gpu_is_failed)                                                                            \
    X(pl_hdr_rescale)                                                                              \
    X(pl_icc_profile_compute_signature)                                                            \
    X(pl_log_create)                                                                               \
    X(pl_log_destroy)                                                                              \
    X(pl_plane_data_align)                                                                         \
    X(pl_plane_data_from_mask)                                                                     \
    X(pl_render_image)                                                                             \
    X(pl_renderer_create)                                                                          \
    X(pl_renderer_destroy)                                                                         \
    X(pl_swapchain_colorspace_hint)                                                                \
    X(pl_swapchain_destroy)                                                                        \
    X(pl_swapchain_resize)                                                                         \
    X(pl_swapchain_start_frame)                                                                    \
    X(pl_swapchain_submit_frame)                                                                   \
    X(pl_swapchain_swap_buffers)                                                                   \
    X(pl_tex_create)                                                                               \
    X(pl_tex_destroy)                                                                              \
    X(pl_tex_recreate)                                                                             \
    X(pl_tex_upload)                                                                               \
    X(pl_upload_plane)                                                                             \
    X(pl_vk_inst_create)                                                                           \
    X(pl_vk_inst_destroy)                                                                          \
    X(pl_vulkan_create)                                                                            \
    X(pl_vulkan_create_swapchain)                                                                  \
    X(pl_vulkan_destroy)                                                                           \
    X(pl_vulkan_get)                                                                               \
    X(pl_vulkan_hold_raw)                                                                          \
    X(pl_vulkan_release)                                                                           \
    X(pl_vulkan_wrap)

#define PLACEBO_DATA_LIST(X)                                                                       \
    X(pl_color_map_default_params)                                                                 \
    X(pl_color_repr_rgb)                                                                           \
    X(pl_color_space_srgb)                                                                         \
    X(pl_log_default_params)                                                                       \
    X(pl_peak_detect_default_params)                                                               \
    X(pl_render_fast_params)                                                                       \
    X(pl_vk_inst_default_params)                                                                   \
    X(pl_vulkan_default_params)

namespace PlaceboLoader {

enum class Symbol {
#define PLACEBO_SYMBOL_ENUM(name) name,
    PLACEBO_FUNCTION_LIST(PLACEBO_SYMBOL_ENUM) PLACEBO_DATA_LIST(PLACEBO_SYMBOL_ENUM)
#undef PLACEBO_SYMBOL_ENUM
};

// The address of `symbol` in libplacebo, loading it on the first call.
void* symbolAddress(Symbol symbol);

}  // namespace PlaceboLoader
