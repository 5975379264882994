// NV12 and P010: luma and chroma planes through two views.
#include "d3d11_yuv_common.hlsli"

Texture2D<min16float> luminancePlane : register(t0);
Texture2D<min16float2> chrominancePlane : register(t1);
SamplerState theSampler : register(s0);

float4 main(PixelInput input) : SV_TARGET
{
    float y = luminancePlane.Sample(theSampler, input.texCoord);
    float2 cbcr = chrominancePlane.Sample(theSampler, min(input.texCoord + chromaOffset, chromaTexMax));
    return yuvToRgb(float3(y, cbcr));
}
