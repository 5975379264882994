// Lines from hosts and libraries reach the log sink unchecked: whatever the
// text, the sink must not crash, must mask every launch key, and must stop at
// its size cap.
#include "logging/logformat.h"
#include "logging/logging.h"
#include "logging/redaction.h"

#include <QBuffer>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

namespace {

QBuffer& sinkBuffer()
{
    static QBuffer* buffer = [] {
        auto* b = new QBuffer();
        b->open(QIODevice::ReadWrite);
        setLogDevice(b);
        return b;
    }();
    return *buffer;
}

void check(bool condition)
{
    if (!condition) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QRegularExpression leakedKey(QStringLiteral("&rikey=(?!REDACTED(\\W|$))\\w"));
    static const QRegularExpression leakedKeyId(QStringLiteral("&rikeyid=(?!REDACTED)[\\d-]"));

    QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString redacted = redactSecrets(line);
    check(!leakedKey.match(redacted).hasMatch());
    check(!leakedKeyId.match(redacted).hasMatch());

    // The first byte picks where the running total stands, so the cap's edges
    // are reached without writing megabytes.
    QBuffer& buffer = sinkBuffer();
    buffer.buffer().clear();
    buffer.seek(0);
    quint64 before = size > 0 ? kLogSizeLimit - static_cast<quint64>(data[0]) * 4 : 0;
    setLoggedCharacters(before);
    // Written and flushed before it returns: no stream logging scope is alive.
    writeLogLine(line);
    QString written = QString::fromUtf8(buffer.data());
    if (before + static_cast<quint64>(redacted.length()) < kLogSizeLimit) {
        check(written == redacted);
    }
    else if (before < kLogSizeLimit) {
        check(written == kLogSizeLimitMessage);
    }
    else {
        check(written.isEmpty());
    }
    return 0;
}
