// Y410 (10-bit 4:4:4), read through an R10G10B10A2 view: Cb, Y, Cr in r, g, b.
#include "d3d11_yuv_common.hlsli"

Texture2D<min16float4> videoTex : register(t0);
SamplerState theSampler : register(s0);

float4 main(PixelInput input) : SV_TARGET
{
    return yuvToRgb(videoTex.Sample(theSampler, input.texCoord).grb);
}
