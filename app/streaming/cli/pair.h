// The pair action: finds the host named on the command line and pairs this
// client with it by PIN, the one given on the command line or a random one
// that the user types on the host. The page shows the progress and outcome.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class ComputerManager;
class NvComputer;

namespace CliPair {

class LauncherPrivate;

class Launcher : public QObject
{
    Q_OBJECT

public:
    // The host has this long to be found online; the pairing itself has no limit.
    static constexpr int kSeekTimeoutMs = 10000;

    // An empty pin makes the launcher draw one when it is executed.
    Launcher(QString computerName, QString pin, QObject* parent = nullptr);
    ~Launcher() override;

    // Must be called before execute; the default is kSeekTimeoutMs.
    void setSeekTimeoutMs(int timeoutMs);

    Q_INVOKABLE void execute(ComputerManager* manager);
    Q_INVOKABLE bool isExecuted() const;
    // The process's exit code once the page has ended the run: a code of
    // CliExitCode after a failure the page showed, Success otherwise.
    int exitCode() const;

    // The four-digit PIN for a 32-bit random value: scaled to 0..9999
    // without the bias of a remainder, leading zeros kept.
    static QString pinFromRandom(quint32 random);

signals:
    void searchingComputer();
    void pairing(QString pcName, QString pin);
    void failed(QString text);
    void success();

public slots:
    void onComputerFound(NvComputer* computer);
    void onPairingCompleted(NvComputer* computer, QString error);
    void onTimeout();

private:
    std::unique_ptr<LauncherPrivate> d;
};

}  // namespace CliPair
