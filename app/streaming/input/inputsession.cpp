#include "streaming/input/inputsession.h"

namespace {

// Main thread only, like the handler itself.
IInputSession* s_ActiveSession = nullptr;

}  // namespace

IInputSession* IInputSession::activeSession()
{
    return s_ActiveSession;
}

void IInputSession::setActiveSession(IInputSession* session)
{
    s_ActiveSession = session;
}
