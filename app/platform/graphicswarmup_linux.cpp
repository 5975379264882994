// The driver is reached through EGL, as the window reaches it, but on Mesa's
// surfaceless platform: no connection to the X server or compositor, whose
// client libraries the main thread is using at the same time.
#include "platform/graphicswarmup.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <set>
#include <string>

namespace Platform {
namespace {

int collectLoadedObject(dl_phdr_info* info, size_t, void* data)
{
    if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
        static_cast<std::set<std::string>*>(data)->insert(info->dlpi_name);
    }
    return 0;
}

std::set<std::string> loadedObjects()
{
    std::set<std::string> names;
    dl_iterate_phdr(collectLoadedObject, &names);
    return names;
}

}  // namespace

bool warmUpGraphicsDriver()
{
    const std::set<std::string> before = loadedObjects();
    // The dispatch library stays loaded for the process: the window links it.
    void* egl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (egl == nullptr) {
        return false;
    }
    const auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(dlsym(egl, "eglGetPlatformDisplay"));
    const auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(egl, "eglInitialize"));
    const auto terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(egl, "eglTerminate"));
    const auto releaseThread =
        reinterpret_cast<PFNEGLRELEASETHREADPROC>(dlsym(egl, "eglReleaseThread"));
    if (getPlatformDisplay == nullptr || initialize == nullptr || terminate == nullptr ||
        releaseThread == nullptr) {
        return false;
    }
    // A vendor without the surfaceless platform answers no display; its own
    // library is loaded by then all the same.
    const EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) {
        return false;
    }
    EGLint major = 0;
    EGLint minor = 0;
    const bool initialized = initialize(display, &major, &minor) == EGL_TRUE;
    // Terminating the display unloads its driver; one more reference to each
    // library it brought keeps them for the window.
    if (initialized) {
        for (const std::string& name : loadedObjects()) {
            if (before.count(name) == 0) {
                dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD);
            }
        }
        terminate(display);
    }
    releaseThread();
    return initialized;
}

}  // namespace Platform
