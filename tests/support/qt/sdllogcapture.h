// Collects SDL's log output (every category and priority) while it lives,
// from any thread.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

#include <SDL.h>

class SdlLogCapture
{
public:
    SdlLogCapture()
    {
        SDL_LogGetOutputFunction(&m_PreviousFunction, &m_PreviousUserData);
        SDL_LogSetOutputFunction(&SdlLogCapture::handle, this);
    }
    ~SdlLogCapture() { SDL_LogSetOutputFunction(m_PreviousFunction, m_PreviousUserData); }

    QStringList lines() const
    {
        QMutexLocker locker(&m_Lock);
        return m_Lines;
    }
    bool contains(const QString& text) const { return count(text) > 0; }
    int count(const QString& text) const
    {
        QMutexLocker locker(&m_Lock);
        int n = 0;
        for (const QString& line : m_Lines) {
            n += line.contains(text) ? 1 : 0;
        }
        return n;
    }
    void clear()
    {
        QMutexLocker locker(&m_Lock);
        m_Lines.clear();
    }

private:
    static void handle(void* userData, int, SDL_LogPriority, const char* message)
    {
        auto* capture = static_cast<SdlLogCapture*>(userData);
        QMutexLocker locker(&capture->m_Lock);
        capture->m_Lines << QString::fromUtf8(message);
    }

    SDL_LogOutputFunction m_PreviousFunction = nullptr;
    void* m_PreviousUserData = nullptr;
    mutable QMutex m_Lock;
    QStringList m_Lines;
};
