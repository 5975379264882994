/* libplacebo's FFmpeg frame mapping for the Vulkan renderer. Its helpers are
 * C-only inline code, so they are compiled here, in C, behind two plain
 * functions. */
#pragma once

#include <libplacebo/gpu.h>
#include <libplacebo/renderer.h>

#ifdef __cplusplus
extern "C" {
#endif

struct AVFrame;

/* Maps a software or Vulkan frame into `out`; `tex` is the renderer's array
 * of four plane textures, reused across frames. No Dolby Vision mapping. */
bool plvkMapFrame(pl_gpu gpu, struct pl_frame* out, pl_tex tex[4], const struct AVFrame* frame);

/* Releases what plvkMapFrame() took (the frame reference, a Vulkan image hold). */
void plvkUnmapFrame(pl_gpu gpu, struct pl_frame* frame);

#ifdef __cplusplus
}
#endif
