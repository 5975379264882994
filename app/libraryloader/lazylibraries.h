// Shared libraries opened on first use instead of at start.
//
// A program that links a library pays for mapping and relocating it, and for
// every library it brings, before main() runs, whether or not this run needs
// it. A loader built on this (ffmpegloader/, placeboloader/) defines the
// library's functions itself, each passing the call on to the address found
// here: the first call opens the libraries and resolves every symbol of the
// list at once, so a missing one is found then, not in the middle of a
// stream.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

namespace LibraryLoader {

struct Hooks
{
    // Runs once, right after loading, before the call that loaded the
    // libraries goes on and before any other thread's call.
    void (*loaded)() = nullptr;
    // Runs when a library or one of its symbols is missing; the process then
    // ends with exit code 127, as it would have at start had the libraries
    // been linked.
    void (*failed)(const char* reason) = nullptr;
};

struct Symbol
{
    size_t library;  // index in the list of files
    const char* name;
};

class LazyLibraries
{
public:
    // `what` names the set in the failure line when no failed hook is set
    // ("FFmpeg could not be loaded: ..."). `files` in load order: each
    // library may need the ones before it.
    LazyLibraries(const char* what, std::vector<std::string> files, std::vector<Symbol> symbols);

    void setHooks(const Hooks& hooks);

    bool isLoaded() const { return m_Loaded.load(std::memory_order_acquire); }

    // The address of `symbol` (an index in the list), loading first if need be.
    void* address(size_t symbol)
    {
        if (!isLoaded()) {
            ensureLoaded();
        }
        return m_Addresses[symbol];
    }

    void ensureLoaded();

    // Loads if need be without ending the process: false, with the reason in
    // `failure`, when a library or symbol is missing. For a user that can do
    // without the libraries; any later call through an entry still ends the
    // process.
    bool tryLoad(std::string& failure);

private:
    // Opens the libraries and resolves every symbol; on failure, why.
    std::string load();

    const char* const m_What;
    const std::vector<std::string> m_Files;
    const std::vector<Symbol> m_Symbols;
    // Recursive: the loaded hook may call into the libraries on this thread
    // while the other threads wait for it to finish.
    std::recursive_mutex m_Mutex;
    Hooks m_Hooks;
    std::vector<void*> m_Addresses;
    bool m_Resolved = false;
    std::atomic<bool> m_Loaded{false};
};

}  // namespace LibraryLoader
