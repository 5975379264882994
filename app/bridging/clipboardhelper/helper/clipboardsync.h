// The helper program's work: answers the client's lines and keeps the
// desktop clipboard and the host's in step as plain UTF-8 text. Frames from
// the host go onto the clipboard; a change made on this desktop goes to the
// client as a local frame. Runs on the main thread.
#pragma once

#include "bridging/clipboardhelper/clipboardhelperprotocol.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QClipboard;

class ClipboardSync : public QObject
{
    Q_OBJECT

public:
    explicit ClipboardSync(QClipboard* clipboard);
    ~ClipboardSync() override;

    // One line from the client, its line ending removed.
    void handleLine(const QByteArray& line);
    // The client's input refused a line before its end.
    void reportOversizedLine();

private:
    void onClipboardChanged();
    void send(ClipboardHelperProtocol::MessageType type, uint32_t sequence,
              const QByteArray& payload = QByteArray());
    void sendError(const QString& code, const QString& text);
    void forgetKeyMaterial();

    QClipboard* m_Clipboard;
    ClipboardSequenceCounter m_Sequence;
    bool m_Configured = false;
    // Kept for the length of this run only, in memory, never written out.
    QString m_HostAddress;
    uint16_t m_HttpsPort = 0;
    QByteArray m_ServerCertPem;
    QByteArray m_ClientCertPem;
    QByteArray m_ClientKeyPem;
    // The last text the host put on the clipboard: its own change notice is
    // not sent back.
    QString m_TextFromHost;
};
