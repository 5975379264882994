// An RGBA texture drawn unchanged: the text overlays, and video that the
// video processor already turned into RGB.
Texture2D theTexture : register(t0);
SamplerState theSampler : register(s0);

struct PixelInput
{
    float4 position : SV_POSITION;
    float2 texCoord : TEXCOORD0;
};

float4 main(PixelInput input) : SV_TARGET
{
    return theTexture.Sample(theSampler, input.texCoord);
}
