/* libplacebo's reading of a frame's colour space, as the Vulkan renderer's
 * mapping does it; its FFmpeg helpers are C-only inline code. */
#include "framecolorspace.h"

#include <libplacebo/utils/libav.h>

void frameColorSpace(const struct AVFrame* frame, struct pl_color_space* out)
{
    pl_color_space_from_avframe(out, frame);
}
