/*
 * Decodes the first frame of an in-memory picture through the Windows Imaging Component into
 * 32-bit BGRA. Each step either succeeds or returns false. COM is set up for the call by ComScope,
 * and every interface is released by Released as it leaves scope. Because com is declared first,
 * it is destroyed last, so all interfaces are released before CoUninitialize.
 */
#include "backgrounds/platformimagedecoder.h"

#include <windows.h>
#include <wincodec.h>

namespace {

// Releases a COM interface when it leaves scope.
template <typename T>
struct Released
{
    // Takes ownership of an interface obtained through put(); it never adds a reference.
    T* p = nullptr;
    ~Released()
    {
        if (p != nullptr) {
            p->Release();
        }
    }
    T** put() { return &p; }
    T* operator->() const { return p; }
};

struct ComScope
{
    bool initialised;
    // SUCCEEDED also covers an already initialised thread, which still needs its own
    // CoUninitialize. A failed call, such as a thread in another apartment mode, skips the
    // uninitialise.
    ComScope() : initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {}
    ~ComScope()
    {
        if (initialised) {
            CoUninitialize();
        }
    }
};

}  // namespace

bool decodeWithPlatformDecoder(const unsigned char* data, size_t size, PlatformDecodedImage& out)
{
    // The size must fit the DWORD that InitializeFromMemory takes.
    if (data == nullptr || size == 0 || size > 0xFFFFFFFFu) {
        return false;
    }
    ComScope com;
    Released<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory2, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(factory.put())))) {
        return false;
    }
    Released<IWICStream> stream;
    if (FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), DWORD(size)))) {
        return false;
    }
    Released<IWICBitmapDecoder> decoder;
    if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                                decoder.put()))) {
        return false;
    }
    Released<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&width, &height)) ||
        !platformFrameFits(width, height)) {
        return false;
    }
    Released<IWICFormatConverter> converter;
    if (FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.p, GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
        return false;
    }
    const UINT stride = 4 * width;
    const size_t bytes = size_t(stride) * height;
    out.pixels.assign(bytes, 0);
    // On failure the partly filled pixels are dropped; width, height and stride of out stay as
    // they were.
    if (FAILED(converter->CopyPixels(nullptr, stride, UINT(bytes), out.pixels.data()))) {
        out.pixels.clear();
        return false;
    }
    out.width = width;
    out.height = height;
    out.stride = stride;
    return true;
}
