/*
 * Owns the stream's clipboard client and forwards loop hooks and host frames to it. startHelper
 * makes a ClipboardHelperClient once; attachClient swaps a client in under m_ClientLock, and
 * releaseClient swaps in null. queueHostFrame takes the same lock, so a host frame never reaches a
 * client that is being destroyed. The main thread pumps the client without the lock, since it
 * alone replaces it.
 */
#include "streaming/features/clipboard/sessionclipboard.h"

#include "bridging/clipboardhelper/clipboardhelperclient.h"
#include "streaming/features/clipboard/clipboardhelperpath.h"

#include <QCoreApplication>

#include <utility>

namespace {

// While the helper runs, the loop wakes at least this often to pump it.
constexpr int kHelperRunningWaitMs = 100;

}  // namespace

SessionClipboard::SessionClipboard(Context context) : m_Context(context) {}

SessionClipboard::~SessionClipboard()
{
    releaseClient();
}

void SessionClipboard::startHelper()
{
    if (m_Client != nullptr) {
        return;
    }
    auto client = std::make_unique<ClipboardHelperClient>(m_Context.computer);
    ClipboardHelperClient* helper = client.get();
    // Attached before enable, so host frames that arrive while the helper starts are handed to the
    // client.
    attachClient(std::move(client));
    helper->enable(findClipboardHelper(QCoreApplication::applicationDirPath()));
}

void SessionClipboard::attachClient(std::unique_ptr<ClipboardClient> client)
{
    {
        std::lock_guard<std::mutex> guard(m_ClientLock);
        std::swap(m_Client, client);
    }
    // The one replaced ends outside the lock: it may wait for its helper.
    client.reset();
}

void SessionClipboard::releaseClient()
{
    attachClient(nullptr);
}

void SessionClipboard::queueHostFrame(const char* data, int length)
{
    // Held until the frame is queued, so the client is not released meanwhile.
    std::lock_guard<std::mutex> guard(m_ClientLock);
    if (m_Client != nullptr) {
        m_Client->queueHostFrame(data, length);
    }
}

void SessionClipboard::pump()
{
    if (m_Client != nullptr) {
        m_Client->pump();
    }
}

int SessionClipboard::maxWaitMs() const
{
    return m_Client != nullptr && m_Client->isHelperRunning() ? kHelperRunningWaitMs : -1;
}

void SessionClipboard::resendConfiguration()
{
    if (m_Client != nullptr && m_Client->isHelperRunning()) {
        m_Client->sendConfigure();
    }
}

void SessionClipboard::onLoopEnded()
{
    // A last pump handles what the helper has pending before the client is destroyed.
    if (m_Client != nullptr) {
        m_Client->pump();
        releaseClient();
    }
}
