// The one masking of secrets in text made from a request the client sends
// (a URL, a query, a header block): whatever writes such text to a log, a
// dialog, standard error or a crash report passes it through here first.
#pragma once

#include <QString>

// The text with the value of every secret query parameter replaced by
// "REDACTED": pairing salts, challenges and secrets ("salt",
// "clientchallenge", "serverchallengeresp", "clientpairingsecret") and the
// launch keys ("rikey", "rikeyid"), each where it follows "?" or "&".
QString redactSecrets(const QString& text);
