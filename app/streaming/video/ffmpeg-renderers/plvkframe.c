/*
 * Wraps libplacebo's C-only inline libav helpers: mapping frames without Dolby Vision, and
 * releasing that mapping.
 */
#include "plvkframe.h"

#include <libplacebo/utils/libav.h>

bool plvkMapFrame(pl_gpu gpu, struct pl_frame* out, pl_tex tex[4], const struct AVFrame* frame)
{
    return pl_map_avframe_ex(gpu, out,
                             pl_avframe_params(.frame = frame, .tex = tex, .map_dovi = false));
}

void plvkUnmapFrame(pl_gpu gpu, struct pl_frame* frame)
{
    pl_unmap_avframe(gpu, frame);
}
