// The libplacebo functions the client calls, each passing the call on to the
// library loaded on first use (placeboloader.h). Each definition has the
// header's own signature: a mismatch does not compile.
#include "placeboloader/placeboentrylist.h"

#include <libplacebo/colorspace.h>
#include <libplacebo/gpu.h>
#include <libplacebo/log.h>
#include <libplacebo/renderer.h>
#include <libplacebo/swapchain.h>
#include <libplacebo/tone_mapping.h>
#include <libplacebo/utils/upload.h>
#include <libplacebo/vulkan.h>

// Turns the address resolved for the same-named Symbol into a pointer of that function's header
// type and calls through it, so every argument and result keeps libplacebo's own types. The first
// call through any entry loads libplacebo; when the library or the symbol is missing, the failed
// hook set with setHooks runs and the program ends with exit code 127.
#define PLACEBO_CALL(name)                                                                         \
    (reinterpret_cast<decltype(&::name)>(PlaceboLoader::symbolAddress(PlaceboLoader::Symbol::name)))

extern "C" {

// Colour spaces

bool pl_bit_encoding_equal(const struct pl_bit_encoding* b1, const struct pl_bit_encoding* b2)
{
    // Every entry below has this one shape: no state of its own, just the lookup by Symbol and the
    // call, with the return value handed back unchanged.
    return PLACEBO_CALL(pl_bit_encoding_equal)(b1, b2);
}

bool pl_color_primaries_is_wide_gamut(enum pl_color_primaries prim)
{
    return PLACEBO_CALL(pl_color_primaries_is_wide_gamut)(prim);
}

bool pl_color_space_equal(const struct pl_color_space* c1, const struct pl_color_space* c2)
{
    return PLACEBO_CALL(pl_color_space_equal)(c1, c2);
}

enum pl_color_system pl_color_system_guess_ycbcr(int width, int height)
{
    return PLACEBO_CALL(pl_color_system_guess_ycbcr)(width, height);
}

float pl_color_transfer_nominal_peak(enum pl_color_transfer trc)
{
    return PLACEBO_CALL(pl_color_transfer_nominal_peak)(trc);
}

void pl_icc_profile_compute_signature(struct pl_icc_profile* profile)
{
    // Entries with a void result call through without return; the called pointer's type comes from
    // decltype of the header's declaration, so it cannot differ from it.
    PLACEBO_CALL(pl_icc_profile_compute_signature)(profile);
}

float pl_hdr_rescale(enum pl_hdr_scaling from, enum pl_hdr_scaling to, float x)
{
    return PLACEBO_CALL(pl_hdr_rescale)(from, to, x);
}

// GPU objects

pl_fmt pl_find_fourcc(pl_gpu gpu, uint32_t fourcc)
{
    return PLACEBO_CALL(pl_find_fourcc)(gpu, fourcc);
}

pl_fmt pl_find_named_fmt(pl_gpu gpu, const char* name)
{
    return PLACEBO_CALL(pl_find_named_fmt)(gpu, name);
}

bool pl_fmt_has_modifier(pl_fmt fmt, uint64_t modifier)
{
    return PLACEBO_CALL(pl_fmt_has_modifier)(fmt, modifier);
}

bool pl_gpu_is_failed(pl_gpu gpu)
{
    return PLACEBO_CALL(pl_gpu_is_failed)(gpu);
}

pl_tex pl_tex_create(pl_gpu gpu, const struct pl_tex_params* params)
{
    return PLACEBO_CALL(pl_tex_create)(gpu, params);
}

void pl_tex_destroy(pl_gpu gpu, pl_tex* tex)
{
    // The caller's handle pointer is passed on as it is, so whatever libplacebo writes through it
    // lands in the caller's own variable; the same holds for every destroy entry below.
    PLACEBO_CALL(pl_tex_destroy)(gpu, tex);
}

bool pl_tex_recreate(pl_gpu gpu, pl_tex* tex, const struct pl_tex_params* params)
{
    return PLACEBO_CALL(pl_tex_recreate)(gpu, tex, params);
}

bool pl_tex_upload(pl_gpu gpu, const struct pl_tex_transfer_params* params)
{
    return PLACEBO_CALL(pl_tex_upload)(gpu, params);
}

// Log

pl_log pl_log_create(int api_ver, const struct pl_log_params* params)
{
    // pl_log_create is a libplacebo macro: this definition, the Symbol enumerator and the name
    // looked up all use what it expands to, so the three match; api_ver is forwarded untouched.
    return PLACEBO_CALL(pl_log_create)(api_ver, params);
}

void pl_log_destroy(pl_log* log)
{
    PLACEBO_CALL(pl_log_destroy)(log);
}

// Plane uploads (libav.h's helpers)

bool pl_plane_data_align(struct pl_plane_data* data, struct pl_bit_encoding* out_bits)
{
    // This and the two entries after it serve libplacebo's libav.h inline helpers, which are
    // compiled into the client and call them as ordinary external functions.
    return PLACEBO_CALL(pl_plane_data_align)(data, out_bits);
}

void pl_plane_data_from_mask(struct pl_plane_data* data, uint64_t mask[4])
{
    // The mask array parameter is a pointer in both this signature and the header's, so the four
    // words travel by address and libplacebo reads the caller's own array.
    PLACEBO_CALL(pl_plane_data_from_mask)(data, mask);
}

bool pl_upload_plane(pl_gpu gpu, struct pl_plane* out_plane, pl_tex* tex,
                     const struct pl_plane_data* data)
{
    return PLACEBO_CALL(pl_upload_plane)(gpu, out_plane, tex, data);
}

// Renderer

void pl_frame_from_swapchain(struct pl_frame* out_frame, const struct pl_swapchain_frame* frame)
{
    PLACEBO_CALL(pl_frame_from_swapchain)(out_frame, frame);
}

void pl_frame_set_chroma_location(struct pl_frame* frame, enum pl_chroma_location chroma_loc)
{
    PLACEBO_CALL(pl_frame_set_chroma_location)(frame, chroma_loc);
}

bool pl_render_image(pl_renderer rr, const struct pl_frame* image, const struct pl_frame* target,
                     const struct pl_render_params* params)
{
    // Parameter presets such as pl_render_fast_params are data, not functions, so they have no
    // entry here and are read with PLACEBO_DATA() instead.
    return PLACEBO_CALL(pl_render_image)(rr, image, target, params);
}

pl_renderer pl_renderer_create(pl_log log, pl_gpu gpu)
{
    return PLACEBO_CALL(pl_renderer_create)(log, gpu);
}

void pl_renderer_destroy(pl_renderer* rr)
{
    PLACEBO_CALL(pl_renderer_destroy)(rr);
}

// Swapchain

void pl_swapchain_colorspace_hint(pl_swapchain sw, const struct pl_color_space* csp)
{
    PLACEBO_CALL(pl_swapchain_colorspace_hint)(sw, csp);
}

void pl_swapchain_destroy(pl_swapchain* sw)
{
    PLACEBO_CALL(pl_swapchain_destroy)(sw);
}

bool pl_swapchain_resize(pl_swapchain sw, int* width, int* height)
{
    // width and height are forwarded as pointers, so libplacebo's answer reaches the caller's
    // variables directly.
    return PLACEBO_CALL(pl_swapchain_resize)(sw, width, height);
}

bool pl_swapchain_start_frame(pl_swapchain sw, struct pl_swapchain_frame* out_frame)
{
    return PLACEBO_CALL(pl_swapchain_start_frame)(sw, out_frame);
}

bool pl_swapchain_submit_frame(pl_swapchain sw)
{
    return PLACEBO_CALL(pl_swapchain_submit_frame)(sw);
}

void pl_swapchain_swap_buffers(pl_swapchain sw)
{
    PLACEBO_CALL(pl_swapchain_swap_buffers)(sw);
}

// Vulkan

pl_vk_inst pl_vk_inst_create(pl_log log, const struct pl_vk_inst_params* params)
{
    return PLACEBO_CALL(pl_vk_inst_create)(log, params);
}

void pl_vk_inst_destroy(pl_vk_inst* inst)
{
    PLACEBO_CALL(pl_vk_inst_destroy)(inst);
}

pl_vulkan pl_vulkan_create(pl_log log, const struct pl_vulkan_params* params)
{
    return PLACEBO_CALL(pl_vulkan_create)(log, params);
}

pl_swapchain pl_vulkan_create_swapchain(pl_vulkan vk,
                                        const struct pl_vulkan_swapchain_params* params)
{
    return PLACEBO_CALL(pl_vulkan_create_swapchain)(vk, params);
}

void pl_vulkan_destroy(pl_vulkan* vk)
{
    PLACEBO_CALL(pl_vulkan_destroy)(vk);
}

pl_vulkan pl_vulkan_get(pl_gpu gpu)
{
    return PLACEBO_CALL(pl_vulkan_get)(gpu);
}

bool pl_vulkan_hold_raw(pl_gpu gpu, pl_tex tex, VkImageLayout* layout, pl_vulkan_sem sem_out)
{
    // layout is an out pointer passed straight through; the semaphore struct is copied by value
    // here and in the matching release below, as in the header.
    return PLACEBO_CALL(pl_vulkan_hold_raw)(gpu, tex, layout, sem_out);
}

void pl_vulkan_release(pl_gpu gpu, pl_tex tex, VkImageLayout layout, pl_vulkan_sem sem_in)
{
    PLACEBO_CALL(pl_vulkan_release)(gpu, tex, layout, sem_in);
}

pl_tex pl_vulkan_wrap(pl_gpu gpu, const struct pl_vulkan_wrap_params* params)
{
    return PLACEBO_CALL(pl_vulkan_wrap)(gpu, params);
}

}  // extern "C"
