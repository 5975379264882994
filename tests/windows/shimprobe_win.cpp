// Compiled by the Windows check only: proves that code using Qt, SDL (with
// the Windows window-manager info), FFmpeg and OpenSSL compiles against the
// real Windows headers through the shim.
#include <QString>
#include <SDL.h>
#include <SDL_syswm.h>
extern "C" {
#include <libavcodec/avcodec.h>
}
#include <windows.h>
#include <openssl/evp.h>

HWND corvantisShimProbeWindow(const SDL_SysWMinfo& info)
{
    static_assert(sizeof(QString) > 0);
    (void)&avcodec_find_decoder;
    (void)&EVP_sha256;
    return info.info.win.window;
}
