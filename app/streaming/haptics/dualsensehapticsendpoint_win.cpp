// The DualSense's audio endpoint through Windows Core Audio: the active render
// endpoints are walked in the enumerator's order, the first one whose
// friendly name and mix format fit is opened in shared mode with a 50 ms
// buffer. The worker thread lives in the COM multithreaded apartment.
#include "streaming/haptics/dualsensehapticsendpoint.h"

#include <SDL.h>

// Defines the property keys here instead of needing a library for them.
#include <initguid.h>

#include <windows.h>

#include <audioclient.h>
#include <functiondiscoverykeys_devpkey.h>
#include <mmdeviceapi.h>
#include <mmreg.h>

#include <cstring>

namespace {

constexpr REFERENCE_TIME kBufferDuration = 500000;  // 50 ms in 100 ns units

template <typename T>
void releaseCom(T*& object)
{
    if (object != nullptr) {
        object->Release();
        object = nullptr;
    }
}

std::string utf8FromWide(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return std::string();
    }
    std::string result(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
    result.resize(size_t(size) - 1);
    return result;
}

HapticsWaveFormat waveFormatOf(const WAVEFORMATEX& format)
{
    HapticsWaveFormat result;
    result.formatTag = format.wFormatTag;
    result.channels = format.nChannels;
    result.samplesPerSec = format.nSamplesPerSec;
    result.bitsPerSample = format.wBitsPerSample;
    result.cbSize = format.cbSize;
    // The subformat is only there when the extra bytes cover it.
    if (format.wFormatTag == WAVE_FORMAT_EXTENSIBLE &&
        format.cbSize >= HapticsWaveFormat::kExtensibleExtraSize) {
        const auto& extensible = reinterpret_cast<const WAVEFORMATEXTENSIBLE&>(format);
        std::memcpy(result.subFormat, &extensible.SubFormat, sizeof(result.subFormat));
    }
    return result;
}

std::string friendlyNameOf(IMMDevice* device)
{
    IPropertyStore* properties = nullptr;
    if (FAILED(device->OpenPropertyStore(STGM_READ, &properties))) {
        return std::string();
    }
    std::string name;
    PROPVARIANT value;
    PropVariantInit(&value);
    if (SUCCEEDED(properties->GetValue(PKEY_Device_FriendlyName, &value)) &&
        value.vt == VT_LPWSTR && value.pwszVal != nullptr) {
        name = utf8FromWide(value.pwszVal);
    }
    PropVariantClear(&value);
    properties->Release();
    return name;
}

class CoreAudioEndpoint : public DualSenseHapticsEndpoint
{
public:
    CoreAudioEndpoint(IAudioClient* client, IAudioRenderClient* renderClient, uint32_t bufferFrames,
                      HapticsSampleFormat format)
        : m_Client(client), m_RenderClient(renderClient), m_BufferFrames(bufferFrames),
          m_Format(format)
    {
    }

    ~CoreAudioEndpoint() override
    {
        if (m_Running) {
            m_Client->Stop();
        }
        m_Client->Reset();
        releaseCom(m_RenderClient);
        releaseCom(m_Client);
    }

    uint32_t bufferFrames() const override { return m_BufferFrames; }
    HapticsSampleFormat sampleFormat() const override { return m_Format; }

    bool currentPadding(uint32_t& frames) override
    {
        UINT32 padding = 0;
        if (FAILED(m_Client->GetCurrentPadding(&padding))) {
            return false;
        }
        frames = padding;
        return true;
    }

    uint8_t* getBuffer(uint32_t frameCount) override
    {
        BYTE* data = nullptr;
        if (FAILED(m_RenderClient->GetBuffer(frameCount, &data))) {
            return nullptr;
        }
        return data;
    }

    bool releaseBuffer(uint32_t frameCount) override
    {
        return SUCCEEDED(m_RenderClient->ReleaseBuffer(frameCount, 0));
    }

    bool start() override
    {
        m_Running = SUCCEEDED(m_Client->Start());
        return m_Running;
    }

    void stop() override
    {
        m_Client->Stop();
        m_Running = false;
    }

    void reset() override { m_Client->Reset(); }

private:
    IAudioClient* m_Client;
    IAudioRenderClient* m_RenderClient;
    uint32_t m_BufferFrames;
    HapticsSampleFormat m_Format;
    bool m_Running = false;
};

// What the search found: the client of the first fitting endpoint (not yet
// initialised), its mix format and its name.
struct FoundEndpoint
{
    IAudioClient* client = nullptr;
    WAVEFORMATEX* mixFormat = nullptr;
    HapticsSampleFormat format;
    std::string name;

    void release()
    {
        CoTaskMemFree(mixFormat);
        mixFormat = nullptr;
        releaseCom(client);
    }
};

// Walks the active render endpoints; visit gets each fitting one and returns
// true to end the walk (it then owns what it was given).
template <typename Visit>
void walkDualSenseEndpoints(Visit visit)
{
    IMMDeviceEnumerator* enumerator = nullptr;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                __uuidof(IMMDeviceEnumerator),
                                reinterpret_cast<void**>(&enumerator)))) {
        return;
    }
    IMMDeviceCollection* devices = nullptr;
    UINT count = 0;
    if (FAILED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, &devices)) ||
        FAILED(devices->GetCount(&count))) {
        count = 0;
    }
    for (UINT i = 0; i < count; i++) {
        IMMDevice* device = nullptr;
        if (FAILED(devices->Item(i, &device))) {
            continue;
        }
        FoundEndpoint found;
        found.name = friendlyNameOf(device);
        bool fits = isDualSenseEndpointName(found.name) &&
                    SUCCEEDED(device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr,
                                               reinterpret_cast<void**>(&found.client))) &&
                    SUCCEEDED(found.client->GetMixFormat(&found.mixFormat)) &&
                    isSupportedHapticsFormat(waveFormatOf(*found.mixFormat), found.format);
        device->Release();
        if (fits && visit(found)) {
            break;
        }
        found.release();
    }
    releaseCom(devices);
    enumerator->Release();
}

double milliseconds(REFERENCE_TIME value)
{
    return value / 10000.0;
}

class CoreAudio : public DualSenseHapticsAudio
{
public:
    bool enterThread() override
    {
        const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        if (FAILED(result)) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION,
                         "Unable to initialize COM for DualSense haptics: 0x%08lx",
                         static_cast<unsigned long>(result));
            return false;
        }
        return true;
    }

    void leaveThread() override { CoUninitialize(); }

    std::unique_ptr<DualSenseHapticsEndpoint> open() override
    {
        std::unique_ptr<DualSenseHapticsEndpoint> endpoint;
        walkDualSenseEndpoints([&endpoint](FoundEndpoint& found) {
            endpoint = initialize(found);
            return endpoint != nullptr;
        });
        return endpoint;
    }

    // The launch check asks from the main thread: COM is set up around the
    // search (an apartment already set up otherwise serves as well) and
    // undone when this call set it up.
    bool isPresent() override
    {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        bool present = false;
        walkDualSenseEndpoints([&present](FoundEndpoint& found) {
            present = true;
            found.release();
            return true;
        });
        if (SUCCEEDED(com)) {
            CoUninitialize();
        }
        return present;
    }

private:
    // Null (and everything released) when the endpoint cannot be opened, so
    // that the walk goes on to the next one.
    static std::unique_ptr<DualSenseHapticsEndpoint> initialize(FoundEndpoint& found)
    {
        const HRESULT initialized =
            found.client->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_NOPERSIST,
                                     kBufferDuration, 0, found.mixFormat, nullptr);
        CoTaskMemFree(found.mixFormat);
        found.mixFormat = nullptr;
        IAudioRenderClient* renderClient = nullptr;
        UINT32 bufferFrames = 0;
        if (FAILED(initialized) ||
            FAILED(found.client->GetService(__uuidof(IAudioRenderClient),
                                            reinterpret_cast<void**>(&renderClient))) ||
            FAILED(found.client->GetBufferSize(&bufferFrames))) {
            releaseCom(renderClient);
            return nullptr;
        }

        REFERENCE_TIME streamLatency = 0;
        REFERENCE_TIME defaultPeriod = 0;
        REFERENCE_TIME minimumPeriod = 0;
        const bool latencyValid = SUCCEEDED(found.client->GetStreamLatency(&streamLatency));
        const bool periodValid =
            SUCCEEDED(found.client->GetDevicePeriod(&defaultPeriod, &minimumPeriod));
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s",
                    hapticsEndpointReadyText(found.name, found.format, bufferFrames, latencyValid,
                                             milliseconds(streamLatency), periodValid,
                                             milliseconds(defaultPeriod))
                        .c_str());

        IAudioClient* client = found.client;
        found.client = nullptr;
        return std::make_unique<CoreAudioEndpoint>(client, renderClient, bufferFrames,
                                                   found.format);
    }
};

}  // namespace

std::unique_ptr<DualSenseHapticsAudio> createSystemHapticsAudio()
{
    return std::make_unique<CoreAudio>();
}
