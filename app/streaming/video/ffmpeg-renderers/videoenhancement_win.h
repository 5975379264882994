// Video enhancement's Direct3D 11 calls: the vendor switches on a video
// processor, the processor's colour spaces and the once-per-process GPU
// detection. Windows only; the decisions live in videoenhancement.h.
#pragma once

#include "streaming/video/ffmpeg-renderers/videoenhancement.h"

#include <d3d11_1.h>
#include <dxgi1_6.h>
#include <wrl/client.h>

namespace VideoEnhancement {

// A video device, context, enumerator and processor on one device.
struct VideoProcessorSet
{
    Microsoft::WRL::ComPtr<ID3D11VideoDevice> device;
    Microsoft::WRL::ComPtr<ID3D11VideoContext1> context;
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
