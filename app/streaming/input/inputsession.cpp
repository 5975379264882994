/*
 * Finds the input view of the running session, or null when none is running.
 */
#include "streaming/input/inputsession.h"

#include "streaming/seam/activesession.h"

IInputSession* IInputSession::activeSession()
{
    ActiveSession* session = ActiveSession::current();
    return session != nullptr ? session->inputView() : nullptr;
}
