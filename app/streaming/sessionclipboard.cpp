// The session's side of the clipboard helper: the loop pumps the client,
// waits less while its helper runs, and configures it again when the host
// may have changed (the loop's start, a reconnect).
#include "bridging/clipboardhelper/clipboardhelperclient.h"
#include "streaming/session.h"

namespace {

ClipboardHelperClient* clipboardClient(QObject* client)
{
    return qobject_cast<ClipboardHelperClient*>(client);
}

}  // namespace

void Session::pumpClipboardClient()
{
    if (ClipboardHelperClient* client = clipboardClient(m_ClipboardClient)) {
        client->pump();
    }
}

bool Session::clipboardHelperRunning()
{
    ClipboardHelperClient* client = clipboardClient(m_ClipboardClient);
    return client != nullptr && client->isHelperRunning();
}

void Session::resendClipboardConfiguration()
{
    if (ClipboardHelperClient* client = clipboardClient(m_ClipboardClient)) {
        client->sendConfigure();
    }
}
