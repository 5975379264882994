// Arbitrary bytes as the clipboard helper's standard output: split into lines
// the way the client splits them, each line parsed. No line the splitter
// hands over may exceed the limit or keep its ending, and a line that parses
// must write back to a line that parses to the same message.
#include "bridging/clipboardhelper/clipboardhelperprotocol.h"

#include <cstdint>
#include <cstdlib>

using P = ClipboardHelperProtocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray line;
    for (;;) {
        const P::LineResult result = P::takeLine(buffer, line);
        if (result != P::LineResult::Line) {
            break;
        }
        if (line.size() > P::kMaxLineBytes || line.endsWith('\r')) {
            abort();
        }
        P::Message message;
        QString error;
        if (!P::parseMessageLine(line, message, error)) {
            if (error.isEmpty()) {
                abort();
            }
            continue;
        }
        QJsonObject written = P::createMessage(message.type, message.sequence);
        if (!message.payload.isEmpty()) {
            written.insert(QStringLiteral("payload"), QString::fromLatin1(message.payload.toBase64()));
        }
        P::Message again;
        if (!P::parseMessageLine(P::serializeMessage(written), again, error) || again.type != message.type ||
            again.sequence != message.sequence || again.payload != message.payload) {
            abort();
        }
    }
    return 0;
}
