// Forwarding of one local USB device to the host during a stream, from the
// overlay menu's USB page: the rows, state and status text the page shows,
// the preflight that asks the local usbipd service and the host, the tunnel,
// its release and every toast. One per session, on the main thread; the
// preflight runs on a thread of its own and posts its outcome to the
// session's result queue, and a generation counter drops the outcomes of
// preflights that were stopped meanwhile. The tunnel's signals are Qt
// events, which the loop processes promptly while it exists.
#pragma once

#include "bridging/usbforwarding/usbtunnel.h"
#include "hostcomm/hostendpoint.h"
#include "overlay/usbmenustate.h"
#include "streaming/features/base/sessionfeature.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class NvComputer;
class OverlayMenuPanel;
class SessionResultQueue;
class StreamingPreferences;
class UsbForwardingBackend;

class SessionUsbForwarding : public QObject, public SessionFeature
{
    Q_OBJECT

public:
    // What the stream lends the feature. Nothing here is written by it but
    // the panel's USB fields.
    struct Context
    {
        StreamingPreferences* preferences = nullptr;
        NvComputer* computer = nullptr;  // the host record; null: none
        UsbForwardingBackend* backend = nullptr;
        // The menu panel while it exists, else null.
        std::function<OverlayMenuPanel*()> panel;
        std::function<void(const QString& text, int durationMs)> toast;
        // Where the preflight posts its outcome.
        std::shared_ptr<SessionResultQueue> results;
    };

    explicit SessionUsbForwarding(Context context);
    // A remaining tunnel is stopped directly; nothing is published.
    ~SessionUsbForwarding() override;

    // The menu opens: list the devices again unless forwarding is under way.
    void scanForMenu();
    // The panel's USB activate and release callbacks.
    void onUsbDeviceChosen(const QString& busId);
    void onUsbReleaseRequested();
    // Ends whatever forwarding exists and returns to the resting state.
    void stopUsbForwarding();
    // Rebuilds the rows from the backend's last listing.
    void refreshUsbDeviceList();
    // Copies the state into the panel and repaints it before returning.
    void publishUsbDevicesToOverlay();

    // SessionFeature: the menu's USB page is kept current while a preflight
    // runs, and the tunnel's signals are Qt events; an interrupted connection
    // and the loop's end stop whatever forwarding exists.
    const char* featureName() const override { return "USB forwarding"; }
    bool needsQtEvents() const override { return needsPumping(); }
    void onConnectionInterrupted() override { stopUsbForwarding(); }
    void onLoopEnded() override { stopUsbForwarding(); }
    void onStreamAborted() override { stopUsbForwarding(); }
    void releaseHeld() override { stopUsbForwarding(); }
    bool needsPumping() const { return m_UsbPreflightRunning || m_UsbTunnel != nullptr; }

    UsbMenuState state() const { return m_UsbState; }
    QString statusText() const { return m_UsbStatusText; }
    const QList<UsbDeviceRow>& devices() const { return m_UsbDevices; }
    QString forwardedBusId() const { return m_UsbForwardedBusId; }
    bool tunnelExists() const { return m_UsbTunnel != nullptr; }

private:
    struct PreflightResult;

    bool enabled() const;
    void setResting();
    // Logs the toast, then shows it.
    void showToast(const QString& message, int durationMs);
    void startRemoteUsb(const QString& busId);
    static PreflightResult runUsbPreflight(const HostEndpoint& host);
    void onUsbPreflightFinished(const PreflightResult& result, quint64 generation,
                                UsbForwarding::TunnelConfig config);
    void onUsbTunnelForwarding();
    void onUsbTunnelFinished(const QString& message);
    void destroyTunnel();

    Context m_Context;
    bool m_DevicesConnected = false;
    UsbForwarding::Tunnel* m_UsbTunnel = nullptr;  // child of this object
    quint64 m_UsbGeneration = 0;
    bool m_UsbPreflightRunning = false;
    QList<UsbDeviceRow> m_UsbDevices;
    UsbMenuState m_UsbState = UMS_UNAVAILABLE;
    QString m_UsbForwardedBusId;
    QString m_UsbStatusText;
    // What the log last said the USB page shows.
    UsbMenuState m_LoggedState = UMS_UNAVAILABLE;
    QString m_LoggedStatusText;
};
