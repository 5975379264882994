// Stand-ins for the usbipd tool, its service and the elevated launch: the
// tool is a shell script the test writes, the service answer and the
// elevated launches are the test's own. Installed for the test's lifetime.
#pragma once

#include "bridging/usbforwarding/usblocaltools.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <utility>

class FakeUsbTools
{
public:
    struct Launch {
        QString program;
        QString parameters;
    };

    FakeUsbTools()
    {
        UsbForwarding::LocalTools tools;
        tools.findTool = [this] { return toolPath; };
        tools.elevatedTool = m_Dir.filePath(QStringLiteral("installed-usbipd.exe"));
        tools.queryServices = [this] { return serviceAnswer; };
        tools.launchElevated = [this](const QString& program, const QString& parameters) {
            launches.append({program, parameters});
            return launchSucceeds;
        };
        tools.toolRunTimeoutMs = 8000;
        m_Tools = tools;
        UsbForwarding::setLocalToolsForTest(m_Tools);
        writeExecutable(tools.elevatedTool, "#!/bin/sh\nexit 0\n");
    }

    ~FakeUsbTools() { UsbForwarding::setLocalToolsForTest(UsbForwarding::LocalTools::product()); }

    FakeUsbTools(const FakeUsbTools&) = delete;
    FakeUsbTools& operator=(const FakeUsbTools&) = delete;

    // The tool becomes a script with this body; every run adds a line to
    // the run log first.
    void setTool(const QByteArray& body)
    {
        toolPath = m_Dir.filePath(QStringLiteral("usbipd"));
        const QByteArray script = "#!/bin/sh\necho \"$*\" >> '" + runLogPath().toUtf8() + "'\n" + body + "\n";
        writeExecutable(toolPath, script);
    }

    void setRunTimeout(int milliseconds)
    {
        m_Tools.toolRunTimeoutMs = milliseconds;
        UsbForwarding::setLocalToolsForTest(m_Tools);
    }

    void removeElevatedTool() { QFile::remove(m_Tools.elevatedTool); }
    QString elevatedTool() const { return m_Tools.elevatedTool; }

    // The arguments of every run of the tool so far, one per run.
    QStringList runs() const
    {
        QFile log(runLogPath());
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString directory() const { return m_Dir.path(); }

    static void writeExecutable(const QString& path, const QByteArray& contents)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }

    QString toolPath;
    UsbForwarding::ServiceQuery serviceAnswer = UsbForwarding::ServiceQuery::Ready;
    bool launchSucceeds = true;
    QList<Launch> launches;

private:
    QString runLogPath() const { return m_Dir.filePath(QStringLiteral("runs.log")); }

    QTemporaryDir m_Dir;
    UsbForwarding::LocalTools m_Tools;
};
