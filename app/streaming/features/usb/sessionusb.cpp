/*
 * Drives the overlay menu's USB page. Device rows come from the backend's listing. Choosing a
 * supported device starts a preflight on its own thread, which checks the local service and asks
 * the host for its USB capability. The outcome returns through the result queue and either starts
 * a tunnel or reports why not. publishUsbDevicesToOverlay copies the state, status text and rows
 * into the panel after each change. stopUsbForwarding returns everything to rest and bumps the
 * generation so that stale preflight outcomes are dropped.
 */
#include "streaming/features/usb/sessionusb.h"

#include "bridging/usbforwarding/usbforwardingbackend.h"
#include "bridging/usbforwarding/usbforwardingenvironment.h"
#include "bridging/usbforwarding/usblocaltools.h"
#include "hostcomm/identity.h"
#include "hostcomm/nvcomputer.h"
#include "hostcomm/nvhttp.h"
#include "overlay/overlaymenupanel.h"
#include "settings/streamingpreferences.h"
#include "streaming/features/base/sessionresults.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QThread>
#include <QVariantMap>

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace {

// Toast lengths: short for refusing a choice, tunnel for the tunnel's errors, connection and end,
// and preflight for the longer reasons a check failed.
constexpr int kShortToastMs = 3000;
constexpr int kTunnelToastMs = 4000;
constexpr int kPreflightToastMs = 5000;

// Declared so that the catalogue tools find this file's texts under the
// context they are looked up in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Session)
};

}  // namespace

// What the preflight found, handed from its thread to the main thread.
struct SessionUsbForwarding::PreflightResult
{
    std::optional<UsbCapability> capability;  // the host answered
    bool hostNeedsUpdate = false;             // the host lacks the endpoint
    QString localError;                       // the local service or driver problem
};

SessionUsbForwarding::SessionUsbForwarding(Context context) : m_Context(std::move(context)) {}

SessionUsbForwarding::~SessionUsbForwarding()
{
    // A preflight still running finds a generation that no longer counts.
    ++m_UsbGeneration;
    // Only the tunnel is stopped here, not the full stopUsbForwarding, so no rows are rebuilt and
    // nothing is published while the object goes away.
    destroyTunnel();
}

bool SessionUsbForwarding::enabled() const
{
    // Both the platform and the user's preference must allow forwarding; a null preferences
    // pointer counts as off.
    return UsbForwarding::platformSupported() && m_Context.preferences != nullptr &&
           m_Context.preferences->usbForwardingEnabled;
}

void SessionUsbForwarding::scanForMenu()
{
    // A scan never disturbs forwarding that is connecting, connected or releasing; those states
    // keep their status text.
    if (!enabled() || m_UsbState == UMS_CONNECTING || m_UsbState == UMS_CONNECTED ||
        m_UsbState == UMS_RELEASING) {
        return;
    }
    m_UsbState = UMS_SCANNING;
    m_UsbStatusText = Text::tr("Scanning");
    publishUsbDevicesToOverlay();
    // Without a backend the page is left showing Scanning, since no listing will come to replace
    // it.
    if (m_Context.backend == nullptr) {
        return;
    }
    if (!m_DevicesConnected) {
        m_DevicesConnected = true;
        // The signal is connected once per object. It is queued, so the rows are rebuilt from the
        // event loop rather than inside the backend's emission.
        connect(m_Context.backend, &UsbForwardingBackend::devicesChanged, this,
                &SessionUsbForwarding::refreshUsbDeviceList, Qt::QueuedConnection);
    }
    m_Context.backend->refresh();
}

void SessionUsbForwarding::refreshUsbDeviceList()
{
    // The rows are cleared first, so a disabled feature or a missing backend publishes an empty
    // list.
    m_UsbDevices.clear();
    if (enabled() && m_Context.backend != nullptr) {
        const QVariantList devices = m_Context.backend->devices();
        for (const QVariant& entry : devices) {
            const QVariantMap device = entry.toMap();
            const QString busId = device.value(QStringLiteral("busId")).toString();
            // Only devices that are bound, connected and carry a bus id become rows. Unsupported
            // ones are still listed, but onUsbDeviceChosen refuses them.
            if (!device.value(QStringLiteral("isBound")).toBool() ||
                !device.value(QStringLiteral("isConnected")).toBool() || busId.isEmpty()) {
                continue;
            }
            UsbDeviceRow row;
            row.busId = busId;
            row.description = device.value(QStringLiteral("description")).toString();
            if (row.description.isEmpty()) {
                row.description = Text::tr("USB device");
            }
            row.vidPid = device.value(QStringLiteral("vidPid")).toString().toUpper();
            row.supported = device.value(QStringLiteral("isSupported")).toBool();
            m_UsbDevices.append(row);
        }
    }
    // While forwarding is under way, its state and text stay. Otherwise the resting state is
    // recomputed from the new rows; for example, three rows give "3 available".
    if (m_UsbState != UMS_CONNECTING && m_UsbState != UMS_CONNECTED &&
        m_UsbState != UMS_RELEASING) {
        setResting();
    }
    publishUsbDevicesToOverlay();
}

void SessionUsbForwarding::setResting()
{
    // The platform check comes first so that its own text wins over the generic Unavailable.
    if (!UsbForwarding::platformSupported()) {
        m_UsbState = UMS_UNAVAILABLE;
        m_UsbStatusText = UsbForwarding::platformUnsupportedText();
        return;
    }
    if (!enabled()) {
        m_UsbState = UMS_UNAVAILABLE;
        m_UsbStatusText = Text::tr("Unavailable");
        return;
    }
    m_UsbState = UMS_IDLE;
    m_UsbStatusText = m_UsbDevices.isEmpty() ? Text::tr("No shared devices")
                                             : Text::tr("%1 available").arg(m_UsbDevices.size());
}

void SessionUsbForwarding::publishUsbDevicesToOverlay()
{
    // Logs only when the state or text differs from what was last logged, so repeated publishes of
    // the same state stay quiet.
    if (m_UsbState != m_LoggedState || m_UsbStatusText != m_LoggedStatusText) {
        m_LoggedState = m_UsbState;
        m_LoggedStatusText = m_UsbStatusText;
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "USB forwarding status %d: %s", int(m_UsbState),
                    m_UsbStatusText.toUtf8().constData());
    }
    // The callback may be unset or return null when no menu exists; the state is still kept and
    // logged.
    OverlayMenuPanel* panel = m_Context.panel ? m_Context.panel() : nullptr;
    if (panel == nullptr) {
        return;
    }
    bool anySupported = false;
    for (const UsbDeviceRow& row : m_UsbDevices) {
        anySupported = anySupported || row.supported;
    }
    panel->usbDevices = m_UsbDevices;
    panel->usbAvailable = enabled();
    panel->usbState = m_UsbState;
    panel->activeUsbBusId = m_UsbForwardedBusId;
    // The activate action is offered only at rest, with nothing forwarded and at least one
    // supported row.
    panel->usbReadyToActivate =
        enabled() && m_UsbState == UMS_IDLE && m_UsbForwardedBusId.isEmpty() && anySupported;
    panel->usbStatusText = m_UsbStatusText;
    panel->rebuildPages();
    // A shown USB page grows or shrinks with its rows.
    if (panel->isVisible()) {
        panel->updatePlacement();
    }
    // On release the "Releasing" state must be on screen before the
    // blocking stop of the tunnel begins.
    panel->repaintNow();
}

void SessionUsbForwarding::showToast(const QString& message, int durationMs)
{
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "USB forwarding toast for %d ms: %s", durationMs,
                message.toUtf8().constData());
    m_Context.toast(message, durationMs);
}

void SessionUsbForwarding::onUsbDeviceChosen(const QString& busId)
{
    if (!enabled() || busId.isEmpty()) {
        return;
    }
    // One forwarding at a time: a tunnel and a running preflight both count as busy.
    if (m_UsbTunnel != nullptr || m_UsbPreflightRunning) {
        showToast(Text::tr("Another USB device is already being forwarded."), kShortToastMs);
        return;
    }
    // The bus id is looked up in the current rows, so a device that vanished since the page was
    // built is refused like an unsupported one.
    const auto row = std::find_if(m_UsbDevices.cbegin(), m_UsbDevices.cend(),
                                  [&busId](const UsbDeviceRow& r) { return r.busId == busId; });
    if (row == m_UsbDevices.cend() || !row->supported) {
        showToast(Text::tr("This USB device cannot be forwarded."), kShortToastMs);
        return;
    }
    // startRemoteUsb needs both the client identity and the host record to build the TLS settings.
    if (ClientIdentityStore::instance() == nullptr || m_Context.computer == nullptr) {
        showToast(Text::tr("USB forwarding is unavailable for this host."), kShortToastMs);
        return;
    }
    startRemoteUsb(busId);
}

void SessionUsbForwarding::startRemoteUsb(const QString& busId)
{
    UsbForwarding::TunnelConfig config;
    config.busId = busId.toUtf8();
    config.localHost = QStringLiteral("127.0.0.1");
    // The local end is fixed at loopback port 3240; the host's port and token are filled in only
    // after the preflight succeeds.
    config.localPort = 3240;

    const HostEndpoint host = HostEndpoint::of(m_Context.computer);
    config.host = host.address.host;
    config.pinnedCertificate = host.serverCert;
    config.clientSsl = ClientIdentityStore::instance()->sslConfiguration();

    // The bus id and the connecting state are set before the thread starts, so the page and
    // onUsbDeviceChosen see forwarding as under way at once.
    m_UsbForwardedBusId = busId;
    m_UsbState = UMS_CONNECTING;
    m_UsbStatusText = Text::tr("Checking host USB forwarding support");
    m_UsbPreflightRunning = true;
    // Each start takes a new generation. Any stop or later start bumps it again, so this
    // preflight's outcome counts only while it is the latest.
    const quint64 generation = ++m_UsbGeneration;
    publishUsbDevicesToOverlay();

    // The queue outlives this object when a preflight outlasts the stream;
    // it is closed by then and drops the outcome.
    QThread* preflight =
        QThread::create([this, results = m_Context.results, host, generation, config] {
            // runUsbPreflight is static and works on copies, so the thread touches no member. this
            // is only carried into the posted call, which runs on the main thread.
            const PreflightResult result = runUsbPreflight(host);
            results->post([this, result, generation, config] {
                onUsbPreflightFinished(result, generation, config);
            });
        });
    preflight->setObjectName(QStringLiteral("USB Preflight"));
    // The thread object deletes itself once its function has returned.
    connect(preflight, &QThread::finished, preflight, &QObject::deleteLater);
    preflight->start(QThread::InheritPriority);
}

SessionUsbForwarding::PreflightResult SessionUsbForwarding::runUsbPreflight(
    const HostEndpoint& host)
{
    PreflightResult result;
    result.localError = UsbForwardingEnvironment::localServiceError();
    // A local service problem ends the preflight before any request reaches the host.
    if (!result.localError.isEmpty()) {
        return result;
    }
    try {
        NvHTTP http(host.address, host.httpsPort, host.serverCert, true, nullptr, host.uuid);
        result.capability = http.fetchUsbCapability();
    }
    catch (const QtNetworkReplyException& e) {
        // A not-found reply means the host lacks the capability endpoint and is reported as
        // needing an update. Other failures leave the capability empty.
        result.hostNeedsUpdate = e.errorCode() == QNetworkReply::ContentNotFoundError;
    }
    catch (const std::exception&) {
        // Any other failure leaves the capability unknown.
    }
    return result;
}

void SessionUsbForwarding::onUsbPreflightFinished(const PreflightResult& result, quint64 generation,
                                                  UsbForwarding::TunnelConfig config)
{
    if (generation != m_UsbGeneration) {
        return;  // stopped or started again meanwhile
    }
    m_UsbPreflightRunning = false;
    // The user may have turned forwarding off while the check ran.
    if (!enabled()) {
        stopUsbForwarding();
        return;
    }
    // A tunnel is made only when the local check passed and the host reports the capability as
    // available. The host's port and token complete the config that was copied into the thread.
    if (result.localError.isEmpty() && result.capability && result.capability->available) {
        config.port = result.capability->port;
        config.token = result.capability->token;
        m_UsbStatusText = Text::tr("Connecting");
        publishUsbDevicesToOverlay();
        // Parented to this object; its signals drive the connected state and the stop.
        m_UsbTunnel = new UsbForwarding::Tunnel(config, this);
        connect(m_UsbTunnel, &UsbForwarding::Tunnel::forwarding, this,
                &SessionUsbForwarding::onUsbTunnelForwarding);
        connect(m_UsbTunnel, &UsbForwarding::Tunnel::finished, this,
                &SessionUsbForwarding::onUsbTunnelFinished);
        QString error;
        // A failed start shows its error and returns everything to rest, which also destroys the
        // tunnel just made.
        if (!m_UsbTunnel->start(&error)) {
            showToast(error, kTunnelToastMs);
            stopUsbForwarding();
        }
        return;
    }

    QString message;
    // Precedence: local error first, then a missing endpoint, then the host's reason ("disabled"
    // or any other), then an unknown outcome.
    if (!result.localError.isEmpty()) {
        message = result.localError;
    }
    else if (result.hostNeedsUpdate) {
        message = Text::tr("Update Duduveri to use automatic USB forwarding setup.");
    }
    else if (result.capability) {
        message =
            result.capability->reason == QLatin1String("disabled")
                ? Text::tr("Enable USB forwarding in Duduveri settings and restart the host.")
                : Text::tr("Host USB forwarding is unavailable. Check its driver and settings.");
    }
    else {
        message = Text::tr("Could not check host USB forwarding. Try again.");
    }
    // stopUsbForwarding resets the status text through refreshUsbDeviceList, so the failure
    // message is set afterwards and published again.
    stopUsbForwarding();
    m_UsbStatusText = message;
    publishUsbDevicesToOverlay();
    showToast(message, kPreflightToastMs);
}

void SessionUsbForwarding::onUsbTunnelForwarding()
{
    // Connected is reported only once the tunnel signals that it is forwarding.
    m_UsbState = UMS_CONNECTED;
    m_UsbStatusText = Text::tr("Connected");
    publishUsbDevicesToOverlay();
    showToast(Text::tr("USB tunnel connected. Check device availability on the host."),
              kTunnelToastMs);
}

void SessionUsbForwarding::onUsbTunnelFinished(const QString& message)
{
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "USB tunnel finished: %s",
                message.toUtf8().constData());
    // An empty message ends the forwarding silently, but it is still stopped.
    if (!message.isEmpty()) {
        showToast(message, kTunnelToastMs);
    }
    stopUsbForwarding();
}

void SessionUsbForwarding::onUsbReleaseRequested()
{
    // There is nothing to release unless a tunnel or a preflight exists.
    if (m_UsbTunnel == nullptr && !m_UsbPreflightRunning) {
        return;
    }
    m_UsbState = UMS_RELEASING;
    m_UsbStatusText = Text::tr("Releasing");
    // Releasing is published here because stopUsbForwarding then blocks in the tunnel's stop and
    // ends by publishing the resting state.
    publishUsbDevicesToOverlay();
    stopUsbForwarding();
}

void SessionUsbForwarding::stopUsbForwarding()
{
    // Bumping the generation first makes any preflight outcome still in the queue fail its check.
    ++m_UsbGeneration;
    m_UsbPreflightRunning = false;
    destroyTunnel();
    m_UsbForwardedBusId.clear();
    // The state is set to idle before refreshUsbDeviceList, so that call computes the resting
    // state and publishes it.
    m_UsbState = UMS_IDLE;
    refreshUsbDeviceList();
}

void SessionUsbForwarding::destroyTunnel()
{
    if (m_UsbTunnel == nullptr) {
        return;
    }
    // Signals are cut before the stop, so a finished signal sent while stopping does not reach
    // onUsbTunnelFinished and call stopUsbForwarding again.
    disconnect(m_UsbTunnel, nullptr, this, nullptr);
    // Blocks until the tunnel's thread has ended; no signal of it comes after.
    m_UsbTunnel->stop();
    // The object is deleted later from the event loop, while the pointer is cleared at once so
    // that needsPumping and tunnelExists turn false.
    m_UsbTunnel->deleteLater();
    m_UsbTunnel = nullptr;
}
