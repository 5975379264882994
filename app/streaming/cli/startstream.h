// The stream action: finds the host and the app named on the command line,
// asks before another running app is quit, and hands a new session to the
// page that streams it. Every failure is reported through `failed`.
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class ComputerManager;
class NvComputer;
class Session;
class StreamingPreferences;

namespace CliStartStream {

class LauncherPrivate;

class Launcher : public QObject
{
    Q_OBJECT

public:
    // The host has this long to be found online ...
    static constexpr int kSeekTimeoutMs = 30000;
    // ... and then its app list this long to show the app.
    static constexpr int kAppSearchTimeoutMs = 10000;

    // preferences are the ones the stream options were written into.
    Launcher(QString computerName, QString appName, StreamingPreferences* preferences,
             QObject* parent = nullptr);
    ~Launcher() override;

    // Must be called before execute; the defaults are the constants above.
    void setSeekTimeoutMs(int timeoutMs);
    void setAppSearchTimeoutMs(int timeoutMs);
    // The session's reconnect runs on a clock this many times faster than
    // real time (1: real time).
    void setReconnectClockRate(int rate);

    Q_INVOKABLE void execute(ComputerManager* manager);
    // Asks the host to quit the app that keeps the wanted one from starting.
    Q_INVOKABLE void quitRunningApp();
    Q_INVOKABLE bool isExecuted() const;
    // The process's exit code once the page has ended the run: a code of
    // CliExitCode after a failure the page showed, Success otherwise.
    int exitCode() const;

signals:
    void searchingComputer();
    void searchingApp();
    // The receiver takes the session over; it has no parent.
    void sessionCreated(QString appName, Session* session);
    void failed(QString text);
    void appQuitRequired(QString appName);

public slots:
    void onComputerFound(NvComputer* computer);
    void onComputerUpdated(NvComputer* computer);
    // The host search's and the app search's time-outs alike.
    void onTimeout();
    // Null or empty on success, else the host manager's failure text.
    void onQuitAppCompleted(QVariant error);

private:
    std::unique_ptr<LauncherPrivate> d;
};

}  // namespace CliStartStream
