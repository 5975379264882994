// The quit action: finds the host named on the command line and asks it to
// quit its running app. Success ends the event loop with 0; every failure is
// reported through `failed` for the page to show.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class ComputerManager;
class NvComputer;

namespace CliQuitStream {

class LauncherPrivate;

class Launcher : public QObject
{
    Q_OBJECT

public:
    // The host has this long to be found online.
    static constexpr int kSeekTimeoutMs = 10000;

    explicit Launcher(QString computerName, QObject* parent = nullptr);
    ~Launcher() override;

    // Must be called before execute; the default is kSeekTimeoutMs.
    void setSeekTimeoutMs(int timeoutMs);

    Q_INVOKABLE void execute(ComputerManager* manager);
    Q_INVOKABLE bool isExecuted() const;
    // The process's exit code once the page has ended the run: a code of
    // CliExitCode after a failure the page showed, Success otherwise.
    int exitCode() const;

signals:
    void searchingComputer();
    void quittingApp();
    void failed(QString text);

public slots:
    void onComputerFound(NvComputer* computer);
    void onComputerSeekTimeout();
    // Null or empty on success, else the host manager's failure text.
    void onQuitAppCompleted(QVariant error);

private:
    std::unique_ptr<LauncherPrivate> d;
};

}  // namespace CliQuitStream
