/*
 * Opens a set of libraries once and keeps each symbol's address for the inline address() entry.
 * ensureLoaded() and tryLoad() share one recursive mutex, and load() does the opening and
 * resolving. m_Loaded is published last, so that later callers skip the lock.
 */
#include "libraryloader/lazylibraries.h"

#include "libraryloader/sharedlibrary.h"

#include <cstdio>
#include <cstdlib>

namespace LibraryLoader {

LazyLibraries::LazyLibraries(const char* what, std::vector<std::string> files,
                             std::vector<Symbol> symbols)
    : m_What(what), m_Files(std::move(files)), m_Symbols(std::move(symbols)),
      m_Addresses(m_Symbols.size(), nullptr)
{
}

void LazyLibraries::setHooks(const Hooks& hooks)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    m_Hooks = hooks;
}

void LazyLibraries::ensureLoaded()
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    std::string failure;
    if (tryLoad(failure)) {
        return;
    }
    if (m_Hooks.failed != nullptr) {
        m_Hooks.failed(failure.c_str());
    }
    else {
        std::fprintf(stderr, "%s could not be loaded: %s\n", m_What, failure.c_str());
    }
    // _Exit runs no exit handlers and flushes no streams, hence the flush first.
    std::fflush(stderr);
    std::_Exit(127);
}

bool LazyLibraries::tryLoad(std::string& failure)
{
    std::lock_guard<std::recursive_mutex> lock(m_Mutex);
    if (m_Resolved) {
        return true;
    }
    failure = load();
    // Nothing is remembered on failure, so a later call tries the whole load again.
    if (!failure.empty()) {
        return false;
    }
    // Set before the hook, so that calls the hook makes on this thread find the libraries resolved
    // while other threads still wait on the mutex.
    m_Resolved = true;
    if (m_Hooks.loaded != nullptr) {
        m_Hooks.loaded();
    }
    // The release store pairs with isLoaded()'s acquire load, making the filled addresses visible
    // to threads that skip the lock.
    m_Loaded.store(true, std::memory_order_release);
    return true;
}

std::string LazyLibraries::load()
{
    std::vector<void*> libraries(m_Files.size(), nullptr);
    for (size_t i = 0; i < m_Files.size(); i++) {
        std::string error;
        libraries[i] = openLibrary(m_Files[i], error);
        if (libraries[i] == nullptr) {
            return error;
        }
    }
    for (size_t i = 0; i < m_Symbols.size(); i++) {
        m_Addresses[i] = findSymbol(libraries[m_Symbols[i].library], m_Symbols[i].name);
        if (m_Addresses[i] == nullptr) {
            return m_Files[m_Symbols[i].library] + " has no symbol " + m_Symbols[i].name;
        }
    }
    return std::string();
}

}  // namespace LibraryLoader
