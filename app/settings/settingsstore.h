// Guards around the one settings store that holds the preferences, the host
// list and the client identity: a store that did not parse is kept aside
// before anything is written over it, a write is checked after it lands, and
// array sizes are bounded by the entries actually present.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class QSettings;

namespace SettingsStore {

// Where the user is told about a damaged store: the program hands in a line
// printer for the command-line actions or the window's dialog. Texts told
// before a sink is set wait for it; null holds them again.
using UserNoticeSink = std::function<void(const QString& text)>;
void setUserNoticeSink(UserNoticeSink sink);
// Hands text to the sink (any thread), or keeps it until one is set.
void tellUser(const QString& text);
// The window's sink: each text goes to the window's QML function
// showStoreNotice(text), called on the window's thread while it exists.
UserNoticeSink windowNoticeSink(QObject* window);

// Whether the store was read without a format error. Forces the read, so it
// can be asked before the first value is looked up.
bool parsedCleanly(QSettings& settings);

// Before a write into `settings`: when the store did not parse, copies its
// file beside it (see keepStoreCopy).
void keepUnreadableStore(QSettings& settings);

// Why a store is kept aside: each reason in English for the log and in the
// interface's language for the user. A reason is a text marked where it is
// written with QT_TRANSLATE_NOOP("SettingsStore", ...), with at most one
// argument (%1).
class StoreDamage
{
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)

public:
    void add(const char* reason, const QString& argument = QString());
    bool isEmpty() const { return m_Logged.isEmpty(); }
    QString logged() const { return m_Logged.join(QStringLiteral("; ")); }
    QString shown() const { return m_Shown.join(QStringLiteral("; ")); }

private:
    QStringList m_Logged;
    QStringList m_Shown;
};

// Copies the store's file to a dated name beside it, logs why with both
// paths and tells the user where the copy is. Content that was kept before
// (by any run) is not copied again, and the user is not told again. For
// stores that hold a value that cannot be used and is about to be replaced.
void keepStoreCopy(QSettings& settings, const StoreDamage& damage);

// Writes pending changes and says whether they reached the file; a failure is
// logged naming `what` and the file.
bool commit(QSettings& settings, const char* what);

// beginReadArray() bounded by the entries that are present: a stored size far
// beyond them (a damaged or hostile file) would otherwise be walked in full.
int beginReadArray(QSettings& settings, const QString& array);

// The highest entry number of the array that holds any key, whatever its
// stored size says (a file cut before the size line has none).
int entriesPresent(QSettings& settings, const QString& array);

}  // namespace SettingsStore
