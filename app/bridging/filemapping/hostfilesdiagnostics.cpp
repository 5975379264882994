/*
 * Appends one timestamped line per event to a text log in the host-files root, and sends the same
 * fields to the program's log. Each call creates the root folder first, so a caller needs no setup
 * and may call from any point in a run.
 */
#include "bridging/filemapping/hostfilesdiagnostics.h"

#include "bridging/filemapping/mirrorsnapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

namespace FileMappingUx {

namespace {

QString oneLine(QString text)
{
    // Carriage returns and line feeds both become spaces, so a host name or detail that spans
    // several lines still adds a single log line.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

}  // namespace

QString diagnosticsLogPath()
{
    return QDir(FileMapping::hostFilesRootPath())
        .filePath(QStringLiteral("Corvantis File Mapping Diagnostics.log"));
}

QString appendDiagnostic(const QString& event, const QString& detail, const QString& hostId,
                         const QString& sessionId)
{
    QDir().mkpath(FileMapping::hostFilesRootPath());
    const QString path = diagnosticsLogPath();
    const QString line =
        QStringLiteral("%1 event=%2 host=%3 session=%4 detail=%5\n")
            .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), oneLine(event),
                 oneLine(hostId), oneLine(sessionId), oneLine(detail));
    QFile file(path);
    // When opening fails, the line is lost from the file but still reaches the program's log
    // below, and the path is returned as usual.
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        file.write(line.toUtf8());
    }
    qInfo("File mapping diagnostic: event=%s host=%s session=%s detail=%s path=%s",
          qUtf8Printable(event), qUtf8Printable(hostId), qUtf8Printable(sessionId),
          qUtf8Printable(detail), qUtf8Printable(path));
    return path;
}

}  // namespace FileMappingUx
