#include "bridging/usbforwarding/usbtunnelprotocol.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace UsbForwarding {

QByteArray tunnelRequestLine(const QByteArray& busId, const QByteArray& token)
{
    // QJsonObject keeps its keys sorted, which is the order the host reads:
    // busid, op, token.
    QJsonObject request;
    request.insert(QStringLiteral("busid"), QString::fromUtf8(busId));
    request.insert(QStringLiteral("op"), QStringLiteral("forward"));
    request.insert(QStringLiteral("token"), QString::fromUtf8(token));
    return QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n';
}

TunnelReply readTunnelReply(const QByteArray& received)
{
    TunnelReply reply;
    const qsizetype lineEnd = received.indexOf('\n');
    if (lineEnd < 0) {
        reply.outcome =
            received.size() > kMaxTunnelReplyLine ? TunnelReply::Invalid : TunnelReply::Incomplete;
        return reply;
    }
    if (lineEnd > kMaxTunnelReplyLine) {
        reply.outcome = TunnelReply::Invalid;
        return reply;
    }
    // A line that is not a JSON object reads as an empty one: a refusal.
    const QJsonObject answer = QJsonDocument::fromJson(received.left(lineEnd)).object();
    reply.rest = received.mid(lineEnd + 1);
    if (answer.value(QLatin1String("op")).toString() == QLatin1String("ready")) {
        reply.outcome = TunnelReply::Ready;
    }
    else {
        reply.outcome = TunnelReply::Refused;
        reply.reason = answer.value(QLatin1String("reason")).toString();
    }
    return reply;
}

}  // namespace UsbForwarding
