// Collects SDL's log output (every category and priority) while it lives,
// from any thread.
#pragma once

#include <QString>
#include <QStringList>

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <vector>

// m_Lines, m_Priorities and m_Times run in parallel: each message appends to all three under one
// lock, so index i describes one message in each. The category SDL passes is not kept.
class SdlLogCapture
{
public:
    SdlLogCapture()
    {
        SDL_LogGetOutputFunction(&m_PreviousFunction, &m_PreviousUserData);
        // This object is the user data SDL hands back to handle. The previous function is only
        // restored by the destructor and is never called meanwhile, so SDL's own output stops
        // while a capture lives.
        SDL_LogSetOutputFunction(&SdlLogCapture::handle, this);
    }
    ~SdlLogCapture() { SDL_LogSetOutputFunction(m_PreviousFunction, m_PreviousUserData); }

    QStringList lines() const
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        return m_Lines;
    }
    bool contains(const QString& text) const { return count(text) > 0; }
    int count(const QString& text) const
    {
        // Locks directly instead of going through lines(), so no copy is made.
        std::lock_guard<std::mutex> guard(m_Lock);
        int n = 0;
        for (const QString& line : m_Lines) {
            n += line.contains(text) ? 1 : 0;
        }
        return n;
    }
    // Lines holding text that were logged at that priority.
    int count(const QString& text, SDL_LogPriority priority) const
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        int n = 0;
        for (qsizetype i = 0; i < m_Lines.size(); i++) {
            // The shared index pairs each line with the priority it was logged at.
            n += m_Lines[i].contains(text) && m_Priorities[i] == priority ? 1 : 0;
        }
        return n;
    }
    // When the first line holding text was logged.
    std::optional<std::chrono::steady_clock::time_point> firstTimeOf(const QString& text) const
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        for (qsizetype i = 0; i < m_Lines.size(); i++) {
            if (m_Lines[i].contains(text)) {
                // The time is the steady-clock moment handle stored the line; the earliest match
                // wins, and no match gives nullopt.
                return m_Times[size_t(i)];
            }
        }
        return std::nullopt;
    }
    // All three containers are emptied under the one lock, so they stay aligned.
    void clear()
    {
        std::lock_guard<std::mutex> guard(m_Lock);
        m_Lines.clear();
        m_Priorities.clear();
        m_Times.clear();
    }

private:
    static void handle(void* userData, int, SDL_LogPriority priority, const char* message)
    {
        auto* self = static_cast<SdlLogCapture*>(userData);
        // Converted before locking, which keeps the time the lock is held short.
        const QString line = QString::fromUtf8(message);
        std::lock_guard<std::mutex> guard(self->m_Lock);
        self->m_Lines << line;
        self->m_Priorities << priority;
        self->m_Times.push_back(std::chrono::steady_clock::now());
    }

    SDL_LogOutputFunction m_PreviousFunction = nullptr;
    void* m_PreviousUserData = nullptr;
    // Mutable so the const readers can lock it.
    mutable std::mutex m_Lock;
    QStringList m_Lines;
    QList<SDL_LogPriority> m_Priorities;
    std::vector<std::chrono::steady_clock::time_point> m_Times;
};
