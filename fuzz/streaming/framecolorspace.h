/* The colour space libplacebo reads from a decoded frame. */
#pragma once

#include <libplacebo/colorspace.h>

#ifdef __cplusplus
extern "C" {
#endif

struct AVFrame;

void frameColorSpace(const struct AVFrame* frame, struct pl_color_space* out);

#ifdef __cplusplus
}
#endif
