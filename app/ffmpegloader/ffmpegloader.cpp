#include "ffmpegloader/ffmpegloader.h"

#include "ffmpegloader/ffmpegentrylist.h"
#include "ffmpegloader/ffmpeglibrary.h"

extern "C" {
#include <libavcodec/version.h>
#include <libavutil/version.h>
#include <libswscale/version.h>
}

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace FfmpegLoader {
namespace {

enum Library { Avutil, Swscale, Avcodec, LibraryCount };

struct LibraryName
{
    const char* base;
    int major;
};

// In load order: each library needs the ones before it.
constexpr std::array<LibraryName, LibraryCount> kLibraries = {{
    {"avutil", LIBAVUTIL_VERSION_MAJOR},
    {"swscale", LIBSWSCALE_VERSION_MAJOR},
    {"avcodec", LIBAVCODEC_VERSION_MAJOR},
}};

struct EntryName
{
    Library library;
    const char* name;
};

constexpr EntryName kEntries[] = {
#define FFMPEG_ENTRY_NAME(library, name) {library, #name},
    FFMPEG_ENTRY_LIST(FFMPEG_ENTRY_NAME)
#undef FFMPEG_ENTRY_NAME
};
constexpr size_t kEntryCount = sizeof(kEntries) / sizeof(kEntries[0]);

class State
{
public:
    void setHooks(const Hooks& hooks)
    {
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        m_Hooks = hooks;
    }

    bool isLoaded() const { return m_Loaded.load(std::memory_order_acquire); }

    void* address(Entry entry)
    {
        if (!m_Loaded.load(std::memory_order_acquire)) {
            ensureLoaded();
        }
        return m_Addresses[static_cast<size_t>(entry)];
    }

private:
    void ensureLoaded()
    {
        // Recursive: the loaded hook calls FFmpeg on this thread while the
        // other threads wait for it to finish.
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        if (m_Resolved) {
            return;
        }
        const std::string failure = load();
        if (!failure.empty()) {
            if (m_Hooks.failed != nullptr) {
                m_Hooks.failed(failure.c_str());
            }
            else {
                std::fprintf(stderr, "FFmpeg could not be loaded: %s\n", failure.c_str());
            }
            std::fflush(stderr);
            std::_Exit(127);
        }
        m_Resolved = true;
        if (m_Hooks.loaded != nullptr) {
            m_Hooks.loaded();
        }
        m_Loaded.store(true, std::memory_order_release);
    }

    // Opens the three libraries and resolves every entry; on failure, why.
    std::string load()
    {
        std::array<void*, LibraryCount> libraries{};
        for (size_t i = 0; i < kLibraries.size(); i++) {
            std::string error;
            libraries[i] = openLibrary(kLibraries[i].base, kLibraries[i].major, error);
            if (libraries[i] == nullptr) {
                return error;
            }
        }
        for (size_t i = 0; i < kEntryCount; i++) {
            m_Addresses[i] = findFunction(libraries[kEntries[i].library], kEntries[i].name);
            if (m_Addresses[i] == nullptr) {
                return std::string(kLibraries[kEntries[i].library].base) + " has no function " +
                       kEntries[i].name;
            }
        }
        return std::string();
    }

    std::recursive_mutex m_Mutex;
    Hooks m_Hooks;
    std::array<void*, kEntryCount> m_Addresses{};
    bool m_Resolved = false;
    std::atomic<bool> m_Loaded{false};
};

// Never destroyed: FFmpeg stays loaded, and calls may come from threads that
// outlive static destruction.
State& state()
{
    static State* const instance = new State();
    return *instance;
}

}  // namespace

void setHooks(const Hooks& hooks)
{
    state().setHooks(hooks);
}

bool isLoaded()
{
    return state().isLoaded();
}

void* entryAddress(Entry entry)
{
    return state().address(entry);
}

}  // namespace FfmpegLoader
