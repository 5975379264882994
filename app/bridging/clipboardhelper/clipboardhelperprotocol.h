// The line protocol between the client and the clipboard helper program: one
// compact JSON object a line on the helper's standard input (client to
// helper) and standard output (helper to client). Both sides use these
// functions; the client's supervision of the helper is ClipboardHelperClient.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <cstdint>

class ClipboardHelperProtocol
{
public:
    // Longest line either side accepts, line feed not counted.
    static constexpr qsizetype kMaxLineBytes = 1048576;

    // Values are part of the contract with the helper.
    enum class MessageType {
        Unknown = 0,
        Configure = 1,   // client to helper: "host"
        HostFrame = 2,   // client to helper: "payload"
        LocalFrame = 3,  // helper to client: "payload"
        Ready = 4,       // helper to client, with the configure's sequence
        Error = 5,       // helper to client: "code", "text"
        Stop = 6,        // client to helper
        Ping = 7,        // client to helper
        Pong = 8,        // helper to client
    };

    // One parsed line. Every field is empty or zero unless its type sets it.
    struct Message
    {
        MessageType type = MessageType::Unknown;
        uint32_t sequence = 0;
        QString hostAddress;
        uint16_t httpsPort = 0;
        QByteArray serverCertPem;
        QByteArray clientCertPem;
        QByteArray clientKeyPem;
        QByteArray payload;
        QString errorCode;
        QString errorText;
    };

    // The wire name's type, matched exactly; Unknown for anything else.
    static MessageType messageTypeFromName(const QString& name);
    // {"type", "sequence"}; "unknown" for a type outside Configure..Pong.
    static QJsonObject createMessage(MessageType type, uint32_t sequence);
    // Adds "version": 1; compact UTF-8 JSON without the line feed.
    static QByteArray serializeMessage(QJsonObject message);
    // The member's Base64 decoded; false (and out empty) when it is missing,
    // not a string, empty or decodes to nothing. Characters outside the
    // alphabet are skipped.
    static bool readBase64Field(const QJsonObject& object, const QString& key, QByteArray& out);
    // Validates and decodes one line (without its line ending). Never throws
    // and never logs: false with the reason in error.
    static bool parseMessageLine(const QByteArray& line, Message& out, QString& error);

    enum class LineResult {
        None,     // no complete line yet; the rest stays buffered
        Line,     // line holds the next line, its ending removed
        TooLong,  // no line feed within the limit; the buffer is left as is
    };
    // Takes the first line off buffer: the bytes before the first line feed,
    // with every trailing carriage return stripped. With limit >= 0 a line
    // that has grown beyond limit bytes is refused before its line feed came.
    static LineResult takeLine(QByteArray& buffer, QByteArray& line,
                               qsizetype limit = kMaxLineBytes);
};

// The client's message numbers: 1, 2, ... and after 4294967295 the counter
// wraps to 1, never 0.
class ClipboardSequenceCounter
{
public:
    explicit ClipboardSequenceCounter(uint32_t first = 1) : m_Next(first == 0 ? 1 : first) {}
    uint32_t take()
    {
        const uint32_t value = m_Next++;
        if (m_Next == 0) {
            m_Next = 1;
        }
        return value;
    }

private:
    uint32_t m_Next;
};
