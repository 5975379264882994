// Whether USB forwarding can work on this machine: the usbipd tool found, its
// version, and whether its service and USB filter driver run. The settings
// page shows one line chosen from these; the session asks for the text of a
// service problem before it forwards a device.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

class UsbForwardingEnvironment : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString usbipdVersion READ usbipdVersion NOTIFY stateChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    enum State {
        Checking = 0,        // a check runs, or none has run yet
        NotInstalled = 1,    // no usbipd tool was found
        ServiceStopped = 2,  // the service does not run, or the version run failed
        Ready = 3,           // service and driver both run
        DriverStopped = 4,   // the service runs, the driver does not
        CheckFailed = 5,     // the Service Control Manager could not be asked
    };
    Q_ENUM(State)

    // The process-wide object the interface uses; tests create their own.
    UsbForwardingEnvironment();
    static UsbForwardingEnvironment* instance();

    // The message for the current service state, empty when service and
    // driver run. Any thread.
    static QString localServiceError();

    State state() const { return m_state; }
    QString usbipdVersion() const { return m_usbipdVersion; }
    bool checking() const { return m_checking; }

    // Starts a check unless one runs; the result arrives through the signals.
    Q_INVOKABLE void refresh();

signals:
    void stateChanged();
    void checkingChanged();

private:
    void onVersionFinished(QProcess* process, int exitCode);
    void onVersionError(QProcess* process, QProcess::ProcessError error);
    void finishCheck(State state);

    State m_state = Checking;
    QString m_usbipdVersion;
    bool m_checking = false;
};

namespace UsbForwarding {

// The service and driver state as the Service Control Manager reports it:
// ServiceStopped, Ready, DriverStopped or CheckFailed. Any thread.
UsbForwardingEnvironment::State queryServiceState();

}  // namespace UsbForwarding
