#include "streaming/audio/alsadiagnostics.h"

#include <dlfcn.h>

namespace {

// The signature of alsa-lib's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void dropAlsaDiagnostic(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsaDiagnostics()
{
    // Only a library already loaded: loading one here would outlive SDL's.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (alsa == nullptr) {
        return;
    }
    const auto setHandler =
        reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) {
        setHandler(&dropAlsaDiagnostic);
    }
    dlclose(alsa);
}
