/*
 * The helper's side of the protocol. handleLine parses each line from the client and applies it. A
 * configure stores the host endpoint and PEM material and answers ready with the configure's
 * sequence; a host frame puts its text on the system clipboard; a ping gets a pong.
 * onClipboardChanged sends new clipboard text as a local frame once the helper is configured,
 * skipping the text the host just set. Replies go as JSON lines on stdout, logs as prefixed lines
 * on stderr.
 */
#include "clipboardsync.h"

#include <QClipboard>
#include <QJsonObject>

#include <cstdio>

namespace {

using MessageType = ClipboardHelperProtocol::MessageType;

void logLine(const char* level, const QString& text)
{
    // Flushing after each line lets the client read it at once and log it under the level in its
    // prefix.
    std::fprintf(stderr, "ClipboardSync %s: %s\n", level, qPrintable(text));
    std::fflush(stderr);
}

void wipe(QByteArray& bytes)
{
    // Zeroes the bytes before clearing, so the PEM text is not left in the buffer.
    bytes.fill('\0');
    bytes.clear();
}

}  // namespace

ClipboardSync::ClipboardSync(QClipboard* clipboard) : m_Clipboard(clipboard)
{
    connect(m_Clipboard, &QClipboard::dataChanged, this, &ClipboardSync::onClipboardChanged);
}

ClipboardSync::~ClipboardSync()
{
    forgetKeyMaterial();
}

void ClipboardSync::handleLine(const QByteArray& line)
{
    ClipboardHelperProtocol::Message message;
    QString error;
    if (!ClipboardHelperProtocol::parseMessageLine(line, message, error)) {
        sendError(QStringLiteral("protocol"), error);
        return;
    }
    switch (message.type) {
    case MessageType::Configure:
        // A reconfigure first wipes the earlier key material, then takes the new one.
        forgetKeyMaterial();
        m_HostAddress = message.hostAddress;
        m_HttpsPort = message.httpsPort;
        m_ServerCertPem = message.serverCertPem;
        m_ClientCertPem = message.clientCertPem;
        m_ClientKeyPem = message.clientKeyPem;
        wipe(message.clientKeyPem);
        m_Configured = true;
        logLine("INFO",
                QStringLiteral("configured for %1 port %2").arg(m_HostAddress).arg(m_HttpsPort));
        // Answering with the configure's own sequence lets the client match the ready to its
        // latest configure.
        send(MessageType::Ready, message.sequence);
        break;
    case MessageType::HostFrame:
        // Kept so the dataChanged signal that this setText causes is recognized in
        // onClipboardChanged and not echoed back to the host.
        m_TextFromHost = QString::fromUtf8(message.payload);
        m_Clipboard->setText(m_TextFromHost, QClipboard::Clipboard);
        logLine(
            "INFO",
            QStringLiteral("host text of %1 bytes on the clipboard").arg(message.payload.size()));
        break;
    // The pong takes the helper's own counter, not the ping's number; the client only needs some
    // message to reset its timeout.
    case MessageType::Ping: send(MessageType::Pong, m_Sequence.take()); break;
    // The end of the input that follows ends the program.
    case MessageType::Stop: break;
    default:
        sendError(QStringLiteral("unexpected"), QStringLiteral("message type not for the helper"));
    }
}

void ClipboardSync::reportOversizedLine()
{
    sendError(QStringLiteral("protocol"), QStringLiteral("input line exceeded protocol limit"));
}

void ClipboardSync::onClipboardChanged()
{
    const QString text = m_Clipboard->text(QClipboard::Clipboard);
    // An unconfigured helper sends nothing, and empty or non-text clipboard content is skipped.
    if (!m_Configured || text.isEmpty() || text == m_TextFromHost) {
        return;
    }
    // Sent once: a copy of the same text again is a new change.
    m_TextFromHost.clear();
    send(MessageType::LocalFrame, m_Sequence.take(), text.toUtf8());
}

void ClipboardSync::send(MessageType type, uint32_t sequence, const QByteArray& payload)
{
    QJsonObject message = ClipboardHelperProtocol::createMessage(type, sequence);
    // Only frames carry a payload; ready and pong go without one.
    if (!payload.isEmpty()) {
        message.insert(QStringLiteral("payload"), QString::fromLatin1(payload.toBase64()));
    }
    const QByteArray line = ClipboardHelperProtocol::serializeMessage(message) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

void ClipboardSync::sendError(const QString& code, const QString& text)
{
    QJsonObject message =
        ClipboardHelperProtocol::createMessage(MessageType::Error, m_Sequence.take());
    message.insert(QStringLiteral("code"), code);
    message.insert(QStringLiteral("text"), text);
    const QByteArray line = ClipboardHelperProtocol::serializeMessage(message) + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fflush(stdout);
}

void ClipboardSync::forgetKeyMaterial()
{
    wipe(m_ServerCertPem);
    wipe(m_ClientCertPem);
    wipe(m_ClientKeyPem);
}
