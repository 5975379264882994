#include "logging/redaction.h"

#include <QRegularExpression>

QString redactSecrets(const QString& text)
{
    // Every secret is a parameter's value: text without "=" has none, and
    // most log lines are such text.
    if (!text.contains(QLatin1Char('='))) {
        return text;
    }
    // A value ends where the parameter does, or at a space or a quote when
    // the URL stands inside a longer text.
    static const QRegularExpression secretValue(QStringLiteral(
        "([?&](?:salt|clientchallenge|serverchallengeresp|clientpairingsecret|rikey|rikeyid)=)"
        "[^&#\\s\"']*"));
    QString result = text;
    result.replace(secretValue, QStringLiteral("\\1REDACTED"));
    return result;
}
