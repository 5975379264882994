// Where the Direct3D 11 and DXVA2 renderers do not exist, their makers hand
// out the stand-ins, so decoder selection tries the same candidates everywhere.

#include "streaming/video/ffmpeg-renderers/standinrenderers.h"

#include "streaming/video/ffmpeg-renderers/d3d11va.h"
#include "streaming/video/ffmpeg-renderers/dxva2renderer.h"

std::unique_ptr<IFFmpegRenderer> makeD3D11VARenderer(int)
{
    return makeD3D11VARendererStandIn();
}

std::unique_ptr<IFFmpegRenderer> makeDxva2Renderer()
{
    return makeDxva2RendererStandIn();
}
