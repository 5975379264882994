/*
 * Publishes rich presence through RichPresence only when the preferences ask for it, and records
 * in m_Active whether it started. Callbacks run only while it is active, and the same flag goes to
 * the shutdown when the loop ends.
 */
#include "streaming/features/presence/sessionpresence.h"

#include "settings/streamingpreferences.h"
#include "streaming/presence/richpresence.h"

#include <QCoreApplication>
#include <QDateTime>

SessionPresence::SessionPresence(Context context) : m_Context(std::move(context)) {}

void SessionPresence::onLoopStarting()
{
    if (!m_Context.preferences->richPresence) {
        return;
    }
    m_Active = RichPresence::start(QCoreApplication::applicationDirPath(), m_Context.appName,
                                   QDateTime::currentSecsSinceEpoch());
}

void SessionPresence::runCallbacks()
{
    if (m_Active) {
        RichPresence::runCallbacks();
    }
}

void SessionPresence::onLoopEnded()
{
    RichPresence::shutdownDiscordPresence(m_Active);
}
