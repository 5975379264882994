// Video enhancement's Direct3D 11 calls: the vendor switches on a video
// processor, the processor's colour spaces and the once-per-process GPU
// detection. Windows only; the decisions live in videoenhancement.h.
#pragma once

#include "streaming/video/ffmpeg-renderers/videoenhancement.h"

#include <d3d11_4.h>
#include <dxgi1_6.h>
#include <wrl/client.h>

namespace VideoEnhancement {

// A video device, context, enumerator and processor on one device.
struct VideoProcessorSet
{
    Microsoft::WRL::ComPtr<ID3D11VideoDevice> device;
    Microsoft::WRL::ComPtr<ID3D11VideoContext2> context;
    Microsoft::WRL::ComPtr<ID3D11VideoProcessorEnumerator> enumerator;
    Microsoft::WRL::ComPtr<ID3D11VideoProcessor> processor;
    D3D11_VIDEO_PROCESSOR_CAPS caps = {};

    void reset();
};

struct ProcessorSize
{
    UINT videoWidth, videoHeight;
    UINT displayWidth, displayHeight;
    UINT frameRate;
};

bool createVideoProcessor(ID3D11Device* device, ID3D11DeviceContext* context,
                          const ProcessorSize& size, VideoProcessorSet& set);

// The processor's views: it reads the enhancement input texture and writes
// the video texture. Made on the device, so no context lock is needed.
struct ProcessorViews
{
    Microsoft::WRL::ComPtr<ID3D11VideoProcessorInputView> input;
    Microsoft::WRL::ComPtr<ID3D11VideoProcessorOutputView> output;
};
bool createProcessorViews(const VideoProcessorSet& set, ID3D11Texture2D* inputTexture,
                          ID3D11Texture2D* outputTexture, ProcessorViews& views);

struct ProcessorSetup
{
    UINT displayWidth, displayHeight;
    bool tenBitVideo;
    bool rgbOutput;
    int vendorId;
};
// Sets stream 0 and the output on the video context (rectangles, rate,
// background, colour spaces, filters); the caller holds the context lock.
void configureProcessor(const VideoProcessorSet& set, const ProcessorSetup& setup);

// Stream 0 of the blit: the input view alone, no reference frames.
D3D11_VIDEO_PROCESSOR_STREAM processorStream(ID3D11VideoProcessorInputView* input,
                                             UINT outputIndex);

bool enableIntelVideoSuperResolution(const VideoProcessorSet& set, bool enable, bool log);
bool enableNvidiaVideoSuperResolution(const VideoProcessorSet& set, bool enable, bool log);
bool enableNvidiaHdr(const VideoProcessorSet& set, bool enable, bool log);
// The AMF scaler is not part of this client: always false, logged once.
bool enableAmdVideoSuperResolution(bool log);

// Sets the processor's stream 0 and output colour spaces and flips the vendor
// switches a colour change asks for.
void applyColorChange(const VideoProcessorSet& set, const ColorChange& change);

// Chooses the enhancement adapter once per process and records it in state.
void detectAdapter(IDXGIFactory1* factory, const ProcessorSize& size, int displayAdapterIndex,
                   VideoEnhancementState& state);

}  // namespace VideoEnhancement
