// Shared by the YCbCr pixel shaders: the conversion constants (laid out as
// the renderer fills them, 80 bytes) and the conversion to RGB.
cbuffer CSC_CONST_BUF : register(b0)
{
    row_major min16float3x3 cscMatrix;  // rows R, G, B; columns Y, Cb, Cr
    min16float3 offsets;
    min16float hlgMode;
    min16float2 chromaOffset;
    min16float2 chromaTexMax;
};

struct PixelInput
{
    float4 position : SV_POSITION;
    float2 texCoord : TEXCOORD0;
};

// ARIB STD-B67 inverse OETF: scene light, 1 at peak.
float3 hlgInverseOetf(float3 x)
{
    const float a = 0.17883277, b = 0.28466892, c = 0.55991073;
    return (x <= 0.5) ? (x * x / 3.0) : ((exp((x - c) / a) + b) / 12.0);
}

// SMPTE ST 2084 inverse EOTF of linear light, 1 = 10000 cd/m2.
float3 pqInverseEotf(float3 y)
{
    const float m1 = 2610.0 / 16384.0, m2 = 2523.0 / 4096.0 * 128.0;
    const float c1 = 3424.0 / 4096.0, c2 = 2413.0 / 4096.0 * 32.0, c3 = 2392.0 / 4096.0 * 32.0;
    float3 ym1 = pow(y, m1);
    return pow((c1 + c2 * ym1) / (1.0 + c3 * ym1), m2);
}

float4 yuvToRgb(float3 yuv)
{
    float3 rgb = mul(cscMatrix, yuv - offsets);
    if (hlgMode > 0.5) {
        // HLG peak white lands at 1000 cd/m2 on the PQ scale.
        rgb = pqInverseEotf(hlgInverseOetf(saturate(rgb)) * 0.1);
    }
    return float4(rgb, 1.0);
}
