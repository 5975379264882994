// A transport without network for browser and resolver tests: what the
// engine sends is kept as fields, and messages are handed in by the test.
#pragma once

#include "messagefields.h"

#include <qmdnsengine/abstractserver.h>
#include <qmdnsengine/message.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

class FakeServer : public QMdnsEngine::AbstractServer
{
public:
    void sendMessage(const QMdnsEngine::Message& message) override { unicast.append(describeMessage(message)); }
    void sendMessageToAllInterfaces(const QMdnsEngine::Message& message) override
    {
        sent.append(describeMessage(message));
    }

    void deliver(const QList<QMdnsEngine::Record>& records, bool response = true)
    {
        QMdnsEngine::Message message;
        message.setResponse(response);
        for (const QMdnsEngine::Record& record : records) {
            message.addRecord(record);
        }
        emit messageReceived(message);
    }

    QList<QJsonObject> sent;
    QList<QJsonObject> unicast;
};

// "name/type" of each question of a sent message, in order.
inline QStringList questionsOf(const QJsonObject& message)
{
    QStringList result;
    for (const QJsonValue& value : message["questions"].toArray()) {
        const QJsonObject question = value.toObject();
        result.append(question["name"].toString() + "/" + QString::number(question["type"].toInt()));
    }
    return result;
}
