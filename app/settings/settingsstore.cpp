#include "settings/settingsstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <limits>

namespace SettingsStore {

namespace {

// One copy at a time, so that two threads never both copy the same content.
QMutex g_keptLock;
// What this process last wrote to each store: a store object keeps the
// format error of its first read after it has written the file anew.
QHash<QString, QByteArray> g_writtenContent;

QMutex g_noticeLock;
UserNoticeSink g_noticeSink;
QStringList g_heldNotices;

const char kCopySuffix[] = ".unreadable";

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray contentHash(const QString& path)
{
    return QCryptographicHash::hash(fileContent(path), QCryptographicHash::Sha256);
}

// Whether the file holds what this process itself last wrote there.
bool writtenHere(const QString& path)
{
    const QByteArray current = contentHash(path);
    QMutexLocker locker(&g_keptLock);
    return g_writtenContent.value(path) == current;
}

// A copy kept earlier (by this run or another) of exactly this content.
QString earlierCopyOf(const QString& path, const QByteArray& content)
{
    const QFileInfo info(path);
    const QDir folder = info.dir();
    const QStringList copies =
        folder.entryList({info.fileName() + QStringLiteral(".*") + QLatin1String(kCopySuffix)},
                         QDir::Files, QDir::Name);
    for (const QString& copy : copies) {
        const QString copyPath = folder.filePath(copy);
        if (QFileInfo(copyPath).size() == content.size() && fileContent(copyPath) == content) {
            return copyPath;
        }
    }
    return QString();
}

// Qt reads past NUL bytes without a format error but drops the rest of
// their line, so a file holding one did not survive the read intact.
bool fileHoldsNul(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    while (!file.atEnd()) {
        if (file.read(64 * 1024).contains('\0')) {
            return true;
        }
    }
    return false;
}

QString datedCopyPath(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = QStringLiteral("%1.%2%3").arg(path, stamp, QLatin1String(kCopySuffix));
    for (int n = 2; QFileInfo::exists(candidate); n++) {
        candidate =
            QStringLiteral("%1.%2-%3%4").arg(path, stamp).arg(n).arg(QLatin1String(kCopySuffix));
    }
    return candidate;
}

}  // namespace

void setUserNoticeSink(UserNoticeSink sink)
{
    QStringList held;
    {
        QMutexLocker locker(&g_noticeLock);
        g_noticeSink = std::move(sink);
        if (!g_noticeSink) {
            return;
        }
        held.swap(g_heldNotices);
    }
    // Outside the lock: a sink may itself run into a damaged store.
    for (const QString& text : std::as_const(held)) {
        tellUser(text);
    }
}

void tellUser(const QString& text)
{
    UserNoticeSink sink;
    {
        QMutexLocker locker(&g_noticeLock);
        if (!g_noticeSink) {
            g_heldNotices << text;
            return;
        }
        sink = g_noticeSink;
    }
    sink(text);
}

UserNoticeSink windowNoticeSink(QObject* window)
{
    QPointer<QObject> guarded(window);
    return [guarded](const QString& text) {
        QMetaObject::invokeMethod(
            guarded,
            [guarded, text] {
                if (guarded != nullptr) {
                    QMetaObject::invokeMethod(guarded, "showStoreNotice",
                                              Q_ARG(QVariant, QVariant(text)));
                }
            },
            Qt::QueuedConnection);
    };
}

bool parsedCleanly(QSettings& settings)
{
    // The first look-up makes the store read its file.
    settings.contains(QStringLiteral("size"));
    if (settings.status() == QSettings::FormatError) {
        return false;
    }
    return !fileHoldsNul(settings.fileName());
}

void keepUnreadableStore(QSettings& settings)
{
    if (!parsedCleanly(settings) && !writtenHere(settings.fileName())) {
        StoreDamage damage;
        damage.add(QT_TRANSLATE_NOOP("SettingsStore", "could not be parsed"));
        keepStoreCopy(settings, damage);
    }
}

void StoreDamage::add(const char* reason, const QString& argument)
{
    QString logged = QString::fromLatin1(reason);
    QString shown = tr(reason);
    if (!argument.isNull()) {
        logged = logged.arg(argument);
        shown = shown.arg(argument);
    }
    m_Logged << logged;
    m_Shown << shown;
}

void keepStoreCopy(QSettings& settings, const StoreDamage& damage)
{
    const QString reason = damage.logged();
    const QString path = settings.fileName();
    if (!QFileInfo(path).isFile()) {
        return;
    }
    QMutexLocker locker(&g_keptLock);
    const QByteArray content = fileContent(path);
    const QString earlier = earlierCopyOf(path, content);
    if (!earlier.isEmpty()) {
        // The user was told about this damage when the copy was made.
        qWarning().noquote() << "Settings store" << path << reason << "; it was kept as" << earlier
                             << "before";
        return;
    }
    const QString copy = datedCopyPath(path);
    if (!QFile::copy(path, copy)) {
        qWarning().noquote() << "Settings store" << path << reason << "and could not be kept as"
                             << copy << "before it is written over";
        tellUser(QCoreApplication::translate(
                     "SettingsStore",
                     "The settings file %1 %2, and no copy of it could be kept before it is "
                     "written over.")
                     .arg(path, damage.shown()));
        return;
    }
    // The store may hold the client's private key.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qWarning().noquote() << "Settings store" << path << reason << "; kept it as" << copy
                         << "before writing over it";
    tellUser(QCoreApplication::translate("SettingsStore",
                                         "The settings file %1 %2. A copy of it as it was is "
                                         "kept as %3.")
                 .arg(path, damage.shown(), copy));
}

bool commit(QSettings& settings, const char* what)
{
    settings.sync();
    // A format error here only says the file was not clean before the write.
    if (settings.status() == QSettings::AccessError) {
        qWarning().noquote() << "Failed to save" << what << "to" << settings.fileName();
        return false;
    }
    QMutexLocker locker(&g_keptLock);
    g_writtenContent.insert(settings.fileName(), contentHash(settings.fileName()));
    return true;
}

namespace {

int highestEntry(QSettings& settings, const QString& array, int limit)
{
    settings.beginGroup(array);
    const QStringList entries = settings.childGroups();
    settings.endGroup();
    int highestPresent = 0;
    for (const QString& entry : entries) {
        bool isIndex = false;
        const int index = entry.toInt(&isIndex);
        if (isIndex && index <= limit && index > highestPresent) {
            highestPresent = index;
        }
    }
    return highestPresent;
}

}  // namespace

int beginReadArray(QSettings& settings, const QString& array)
{
    // Read before the array is entered: its entries are groups of the array.
    const int declared = settings.value(array + QStringLiteral("/size")).toInt();
    const int present = highestEntry(settings, array, declared);
    settings.beginReadArray(array);
    return present;
}

int entriesPresent(QSettings& settings, const QString& array)
{
    return highestEntry(settings, array, std::numeric_limits<int>::max());
}

}  // namespace SettingsStore
