#include "streaming/session/connectionstartthread.h"

#include "streaming/session/session.h"

#include <SDL.h>

AsyncConnectionStartThread::AsyncConnectionStartThread(Session* session) : m_Session(session)
{
    setObjectName(QStringLiteral("Async Conn Start"));
}

void AsyncConnectionStartThread::run()
{
    m_Session->runConnectionStart();
    // SDL keeps per-thread state (its error text) for threads it did not
    // start until they free it themselves; the audio set-up runs SDL here.
    SDL_TLSCleanup();
}
