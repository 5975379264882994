// Collects the Qt messages logged while it lives, for tests that check what
// the code reports.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MessageCollector
{
public:
    // Installs a handler that keeps only messages of the chosen type and passes none on; the
    // handler it replaced is saved for the destructor to restore.
    explicit MessageCollector(QtMsgType type) : m_Type(type)
    {
        s_Active = this;
        m_Previous = qInstallMessageHandler([](QtMsgType messageType, const QMessageLogContext&, const QString& m) {
            if (messageType == s_Active->m_Type) {
                s_Active->messages.append(m);
            }
        });
    }
    ~MessageCollector()
    {
        qInstallMessageHandler(m_Previous);
        s_Active = nullptr;
    }
    MessageCollector(const MessageCollector&) = delete;
    MessageCollector& operator=(const MessageCollector&) = delete;

    QStringList messages;

private:
    // This is static because the handler must convert to a plain function pointer and so cannot
    // capture this; only one collector can be live at a time.
    static inline MessageCollector* s_Active = nullptr;
    QtMsgType m_Type;
    QtMessageHandler m_Previous;
};
