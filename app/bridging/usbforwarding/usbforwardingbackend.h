// The local USB devices as usbipd-win sees them, and the elevated sharing
// ("bind") and unsharing ("unbind") of one. The settings' binding dialog
// shows the list; during a stream the session builds its menu rows from it.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QVariantList>

class UsbForwardingBackend : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    // The process-wide object the interface and the session use; tests
    // create their own.
    UsbForwardingBackend();
    static UsbForwardingBackend* instance();

    QVariantList devices() const { return m_devices; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }

    // Lists the devices unless a listing runs; the result arrives through
    // the change signals.
    Q_INVOKABLE void refresh();
    // Elevated runs of the installed tool; each call that passes its
    // argument check reports once through operationFinished.
    Q_INVOKABLE void bind(const QString& busId);
    Q_INVOKABLE void unbind(const QString& busId, const QString& persistedGuid);

signals:
    void devicesChanged();
    void busyChanged();
    void errorChanged();
    void operationFinished(bool success, const QString& message);

private:
    void parseStateOutput(QProcess* process, int exitCode);
    void onStateProcessError(QProcess* process, QProcess::ProcessError error);
    void endListing(QProcess* process);
    void setDevices(const QVariantList& devices);
    void setError(const QString& error);
    void runElevated(const QString& parameters, const QString& successMessage);

    QVariantList m_devices;
    bool m_busy = false;
    QString m_error;
};
