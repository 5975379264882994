#include "settings/settingsstore.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QStringList>

namespace SettingsStore {

namespace {

QMutex g_keptLock;
QSet<QString> g_keptFiles;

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
    QString candidate = QStringLiteral("%1.%2.unreadable").arg(path, stamp);
    for (int n = 2; QFileInfo::exists(candidate); n++) {
        candidate = QStringLiteral("%1.%2-%3.unreadable").arg(path, stamp).arg(n);
    }
    return candidate;
}

}  // namespace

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
    if (!parsedCleanly(settings)) {
        keepStoreCopy(settings, QStringLiteral("could not be parsed"));
    }
}

void keepStoreCopy(QSettings& settings, const QString& reason)
{
    const QString path = settings.fileName();
    if (!QFileInfo(path).isFile()) {
        return;
    }
    QMutexLocker locker(&g_keptLock);
    if (g_keptFiles.contains(path)) {
        return;
    }
    g_keptFiles.insert(path);
    const QString copy = datedCopyPath(path);
    if (!QFile::copy(path, copy)) {
        qWarning().noquote() << "Settings store" << path << reason << "and could not be kept as"
                             << copy << "before it is written over";
        return;
    }
    // The store may hold the client's private key.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    qWarning().noquote() << "Settings store" << path << reason << "; kept it as" << copy
                         << "before writing over it";
}

bool commit(QSettings& settings, const char* what)
{
    settings.sync();
    // A format error here only says the file was not clean before the write.
    if (settings.status() == QSettings::AccessError) {
        qWarning().noquote() << "Failed to save" << what << "to" << settings.fileName();
        return false;
    }
    return true;
}

int beginReadArray(QSettings& settings, const QString& array)
{
    settings.beginGroup(array);
    const QStringList entries = settings.childGroups();
    settings.endGroup();
    const int declared = settings.beginReadArray(array);
    int highestPresent = 0;
    for (const QString& entry : entries) {
        bool isIndex = false;
        const int index = entry.toInt(&isIndex);
        if (isIndex && index <= declared && index > highestPresent) {
            highestPresent = index;
        }
    }
    return highestPresent;
}

}  // namespace SettingsStore
