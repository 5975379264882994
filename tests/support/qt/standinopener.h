// A stand-in for the desktop's opener (xdg-open) first on PATH while it
// lives: it opens nothing and records the arguments of each call, one line
// per argument, so a test sees what the client asked the desktop to open
// without a real file manager starting.
#pragma once

#include "scopedenvironment.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

class StandInOpener
{
public:
    StandInOpener()
    {
        const QString opener = m_Bin.filePath(QStringLiteral("xdg-open"));
        // Each call's arguments land in the record in one rename, so a reader
        // never sees half a call.
        writeFile(opener, QStringLiteral("#!/bin/sh\n"
                                         "{ cat '%1' 2>/dev/null; printf '%s\\n' \"$@\"; } > '%1.part' && "
                                         "mv '%1.part' '%1'\n")
                              .arg(recordPath())
                              .toUtf8());
        QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_Path = std::make_unique<ScopedEnvironment>("PATH", m_Bin.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    }

    // From now on the opener cannot be started, as when the desktop has none.
    void refuse()
    {
        QFile::setPermissions(m_Bin.filePath(QStringLiteral("xdg-open")), QFile::ReadOwner | QFile::WriteOwner);
    }

    // The arguments of every call so far, in order.
    QStringList calls() const
    {
        QFile record(recordPath());
        if (!record.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString recordPath() const { return m_Bin.filePath(QStringLiteral("opened.txt")); }

    QTemporaryDir m_Bin;
    std::unique_ptr<ScopedEnvironment> m_Path;
};
