// The session's rich presence: published when the stream window exists, kept
// over reconnects (the loop runs once per stream), its library's callbacks
// run from the loop, cleared when the loop ends.
#include "streaming/presence/richpresence.h"
#include "streaming/session.h"

#include "settings/streamingpreferences.h"

#include <QCoreApplication>
#include <QDateTime>

void Session::startPresence()
{
    if (!m_Preferences->richPresence) {
        return;
    }
    m_Loop.presenceActive = RichPresence::start(QCoreApplication::applicationDirPath(), m_App.name,
                                                QDateTime::currentSecsSinceEpoch());
}

void Session::runPresenceCallbacks()
{
    RichPresence::runCallbacks();
}
