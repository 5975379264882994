// The list action: finds the host named on the command line, fetches its
// apps and prints them (names, or CSV with more detail), then ends the event
// loop with the action's exit code. Runs without any page, on the main thread.
#pragma once

#include "cli/commandlineparser.h"

#include <QObject>
#include <QString>

#include <memory>

class ComputerManager;
class NvComputer;

namespace CliListApps {

class LauncherPrivate;

class Launcher : public QObject
{
    Q_OBJECT

public:
    // The host has this long to be found online.
    static constexpr int kSeekTimeoutMs = 30000;

    Launcher(QString computerName, ListCommandLineParser parser, QObject* parent = nullptr);
    ~Launcher() override;

    // Must be called before execute; the default is kSeekTimeoutMs.
    void setSeekTimeoutMs(int timeoutMs);

    Q_INVOKABLE void execute(ComputerManager* manager);
    Q_INVOKABLE bool isExecuted() const;

    // One CSV field: quoted, with every double quote inside written twice,
    // so that no text can end the field or start a new row early.
    static QString csvQuoted(const QString& text);

public slots:
    void onComputerFound(NvComputer* computer);
    void onComputerSeekTimeout();

private:
    std::unique_ptr<LauncherPrivate> d;
};

}  // namespace CliListApps
