/*
 * Keeps the main window's placement in a device-local INI store and puts it back at start-up. The
 * constructor moves old keys out of the main QSettings once, then setWindow watches the window's
 * position, size, screen and visibility. Geometry changes restart a single-shot timer whose
 * timeout calls saveGeometry, which stores the outer rectangle relative to its monitor together
 * with the monitor and screen names. The maximised flag is written at once by saveState. restore
 * reads these back, picks a target monitor through a chain of lookups, clamps the rectangle to the
 * work area and moves the native window, while m_Restoring keeps the resulting signals from
 * saving.
 */
#include "desktop/windowplacement.h"

#include "desktop/nativemonitor.h"
#include "desktop/nativemonitorsystem.h"
#include "paths/apppaths.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>

namespace {

// Version 1 marks the migration as done; a file without it reads as 0 and migrates again.
const char kVersionKey[] = "meta/version";
const char kLegacyGeometryKey[] = "mainwindow/geometry";
const char kOuterGeometryKey[] = "mainwindow/windowsOuterGeometry";
const char kMonitorKey[] = "mainwindow/windowsScreen";
const char kScreenKey[] = "mainwindow/screen";
const char kMaximizedKey[] = "mainwindow/maximized";

// The keys moved out of the main settings store, in order.
const char* const kPlacementKeys[] = {kLegacyGeometryKey, kOuterGeometryKey, kMonitorKey,
                                      kScreenKey, kMaximizedKey};

// A drag emits many x, y, width and height signals; restarting the timer on each one turns them
// into one write, made 300 ms after the last change.
constexpr int kSaveDelayMs = 300;
// The system's codes for a missing window handle and a bad argument.
constexpr unsigned long kInvalidWindowHandleError = 1400;
// Used when restore cannot call moveWindow, and reported through the same warning as a failed
// move.
constexpr unsigned long kInvalidParameterError = 87;

// For example QRect(10, 20, 800, 600) becomes "[10,20 800x600]".
QString rectToString(const QRect& rect)
{
    return QStringLiteral("[%1,%2 %3x%4]")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// Shortest round-trip form, so 1.25 logs as "1.25" rather than with padded digits.
QString scaleToString(double scale)
{
    return QString::number(scale, 'g', QLocale::FloatingPointShortest);
}

// sync writes pending changes first, so status reflects the write itself; callers treat any status
// other than NoError as failure.
bool syncSucceeded(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

// A missing or unconvertible value gives an invalid QRect, which callers reject through isValid.
QRect readRect(const QSettings& settings, const char* key)
{
    const QVariant value = settings.value(QLatin1String(key));
    return value.canConvert<QRect>() ? value.toRect() : QRect();
}

}  // namespace

WindowPlacement::WindowPlacement()
    : m_Store(std::make_unique<QSettings>(
          deviceLocalSettingsFilePath(QStringLiteral("window-placement.ini"),
                                      "CORVANTIS_WINDOW_PLACEMENT_DIR"),
          QSettings::IniFormat))
{
    // Because a failed migration never writes the version, the next start runs it again.
    if (m_Store->value(QLatin1String(kVersionKey), 0).toInt() < 1) {
        migrateFromMainSettings();
    }

    m_SaveTimer.setInterval(kSaveDelayMs);
    m_SaveTimer.setSingleShot(true);
    connect(&m_SaveTimer, &QTimer::timeout, this, &WindowPlacement::saveGeometry);
    // Only a QGuiApplication has screenRemoved, so under another application type the connection
    // is skipped.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::screenRemoved, this, &WindowPlacement::scheduleSave);
    }
}

WindowPlacement::~WindowPlacement() = default;

void WindowPlacement::migrateFromMainSettings()
{
    QSettings mainStore;
    bool found = false;
    // found is set by any one key present in the main store, even when its copy is skipped below.
    for (const char* key : kPlacementKeys) {
        const QString name = QLatin1String(key);
        if (mainStore.contains(name)) {
            found = true;
            // A value already in the placement file is newer than the old one.
            if (!m_Store->contains(name)) {
                m_Store->setValue(name, mainStore.value(name));
            }
        }
    }
    // The old keys are removed from the main store only after the placement file has been written,
    // so a failed write never loses them.
    if (!syncSucceeded(*m_Store)) {
        // Left unfinished on purpose: the next start tries again.
        qWarning().noquote() << "Failed to migrate device-local window placement state";
        return;
    }
    // With no old keys found nothing is removed and only the version is written.
    if (found) {
        for (const char* key : kPlacementKeys) {
            mainStore.remove(QLatin1String(key));
        }
        if (!syncSucceeded(mainStore)) {
            qWarning().noquote()
                << "Failed to remove migrated window placement state from main settings";
            // Leaving before the version is written repeats the migration next time; keys already
            // copied are then skipped.
            return;
        }
        qInfo().noquote() << "Migrated window placement state to device-local storage";
    }
    m_Store->setValue(QLatin1String(kVersionKey), 1);
    if (!syncSucceeded(*m_Store)) {
        qWarning().noquote() << "Failed to finalize the device-local window placement migration";
    }
}

QString WindowPlacement::fileName() const
{
    return m_Store->fileName();
}

QWindow* WindowPlacement::window() const
{
    return m_Window;
}

void WindowPlacement::setWindow(QWindow* window)
{
    if (m_Window == window) {
        return;
    }
    // A pending save belongs to the old window, so it is dropped before switching.
    m_SaveTimer.stop();
    // Only the connections to the previous window are cut; the timer and screenRemoved connections
    // made in the constructor stay.
    for (const QMetaObject::Connection& connection : std::as_const(m_WindowConnections)) {
        disconnect(connection);
    }
    m_WindowConnections.clear();
    m_Window = window;
    if (window != nullptr) {
        m_WindowConnections
            << connect(window, &QWindow::xChanged, this, &WindowPlacement::scheduleSave)
            << connect(window, &QWindow::yChanged, this, &WindowPlacement::scheduleSave)
            << connect(window, &QWindow::widthChanged, this, &WindowPlacement::scheduleSave)
            << connect(window, &QWindow::heightChanged, this, &WindowPlacement::scheduleSave)
            << connect(window, &QWindow::screenChanged, this, &WindowPlacement::scheduleSave)
            << connect(window, &QWindow::visibilityChanged, this,
                       &WindowPlacement::onVisibilityChanged);
    }
    emit windowChanged();
}

bool WindowPlacement::isEnabled() const
{
    return m_Enabled;
}

void WindowPlacement::setEnabled(bool enabled)
{
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    // scheduleSave only starts the timer for a windowed window, while saveState records the
    // maximised flag straight away.
    if (enabled) {
        scheduleSave();
        if (m_Window != nullptr) {
            saveState(m_Window->visibility());
        }
    }
    else {
        m_SaveTimer.stop();
    }
    emit enabledChanged();
}

void WindowPlacement::onVisibilityChanged(QWindow::Visibility visibility)
{
    // Any state other than Windowed stops the timer, so a queued save cannot record the rectangle
    // of a maximised or minimised window.
    if (visibility == QWindow::Windowed) {
        scheduleSave();
    }
    else {
        m_SaveTimer.stop();
    }
    saveState(visibility);
}

void WindowPlacement::scheduleSave()
{
    // Restore moves and non-windowed states never start the timer.
    if (m_Enabled && !m_Restoring && m_Window != nullptr &&
        m_Window->visibility() == QWindow::Windowed) {
        m_SaveTimer.start();
    }
}

void WindowPlacement::saveState(QWindow::Visibility visibility)
{
    if (!m_Enabled || m_Restoring || m_Window == nullptr) {
        return;
    }
    bool maximized;
    if (visibility == QWindow::Windowed) {
        maximized = false;
    }
    else if (visibility == QWindow::Maximized) {
        maximized = true;
    }
    else {
        // Minimised, full screen and hidden leave the stored flag as it is, so minimising a
        // maximised window still restores it maximised.
        return;
    }
    const QString key = QLatin1String(kMaximizedKey);
    // An unchanged value skips both the write and the sync, so repeated visibility signals do not
    // rewrite the file.
    if (m_Store->contains(key) && m_Store->value(key).toBool() == maximized) {
        return;
    }
    m_Store->setValue(key, maximized);
    if (!syncSucceeded(*m_Store)) {
        qWarning().noquote() << "Failed to save device-local window state";
        return;
    }
    qInfo().noquote() << QStringLiteral("Window placement state save maximized=%1 visibility=%2")
                             .arg(maximized ? 1 : 0)
                             .arg(maximized ? QStringLiteral("maximized")
                                            : QStringLiteral("windowed"));
}

void WindowPlacement::saveGeometry()
{
    QWindow* window = m_Window;
    // Only a normal windowed rectangle with a live native window is ever stored.
    if (!m_Enabled || m_Restoring || window == nullptr ||
        window->visibility() != QWindow::Windowed || !window->geometry().isValid() ||
        !NativeMonitorSystem::hasNativeWindow(window) ||
        NativeMonitorSystem::isWindowMinimizedOrMaximized(window)) {
        return;
    }
    const QRect native = nativeOuterWindowRect(window);
    if (!native.isValid()) {
        return;
    }
    NativeMonitorInfo monitor;
    if (!queryNativeMonitorInfo(NativeMonitorSystem::monitorNearestWindow(window), monitor)) {
        return;
    }
    // Screen lookup goes from the monitor's matching screen to the window's screen, then to the
    // screen under the window's centre.
    QScreen* screen = screenForNativeMonitor(monitor);
    if (screen == nullptr) {
        screen = window->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::screenAt(window->geometry().center());
    }
    // The stored rectangle is relative to the monitor's rectangle and scaled by its factor, so
    // restore can map it onto that monitor wherever it now sits.
    const double scale = nativeMonitorScale(monitor, screen);
    const QRect relative =
        toQRect(nativeToRelativeRect(toPlainRect(native), toPlainRect(monitor.monitorRect), scale));

    m_Store->setValue(QLatin1String(kOuterGeometryKey), relative);
    m_Store->setValue(QLatin1String(kMonitorKey), monitor.deviceName);
    // Without any screen the monitor's device name stands in as the screen name.
    m_Store->setValue(QLatin1String(kScreenKey),
                      screen != nullptr ? screen->name() : monitor.deviceName);
    // Once the monitor-relative geometry exists, the legacy absolute rectangle is dropped so
    // restore never prefers it.
    m_Store->remove(QLatin1String(kLegacyGeometryKey));
    qInfo().noquote()
        << QStringLiteral("Window placement save screen=%1 native=%2 relativeLogical=%3 scale=%4")
               .arg(monitor.deviceName, rectToString(native), rectToString(relative),
                    scaleToString(scale));
    if (!syncSucceeded(*m_Store)) {
        qWarning().noquote() << "Failed to save device-local window geometry";
    }
}

// Order: the stored screen name when geometry was saved; for legacy geometry the screen under its
// centre; otherwise the window's current screen; last the primary screen.
QScreen* WindowPlacement::fallbackScreen(bool useRelative, bool useLegacy,
                                         const QRect& legacy) const
{
    QScreen* screen = nullptr;
    if (useRelative || useLegacy) {
        screen = screenByName(m_Store->value(QLatin1String(kScreenKey)).toString());
    }
    if (screen == nullptr && useLegacy) {
        screen = QGuiApplication::screenAt(legacy.center());
    }
    if (screen == nullptr && !useLegacy) {
        // m_Window is dereferenced here without a check; restore only calls this after testing it.
        screen = m_Window->screen();
    }
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen;
}

bool WindowPlacement::restore(bool defaultMaximized)
{
    const QString maximizedKey = QLatin1String(kMaximizedKey);
    // When disabled, saved state is ignored: a stored maximised flag with defaultMaximized false
    // still yields false.
    const bool hasSavedState = m_Enabled && m_Store->contains(maximizedKey);
    const bool savedMaximized = hasSavedState && m_Store->value(maximizedKey).toBool();
    const bool result = hasSavedState ? savedMaximized : defaultMaximized;
    qInfo().noquote()
        << QStringLiteral(
               "Window placement state restore saved=%1 fallbackMaximized=%2 selectedMaximized=%3")
               .arg(!hasSavedState   ? QStringLiteral("none")
                    : savedMaximized ? QStringLiteral("maximized")
                                     : QStringLiteral("windowed"))
               .arg(defaultMaximized ? 1 : 0)
               .arg(result ? 1 : 0);

    QWindow* window = m_Window;
    if (window == nullptr) {
        return result;
    }
    const QRect legacy = readRect(*m_Store, kLegacyGeometryKey);
    const QRect relative = readRect(*m_Store, kOuterGeometryKey);
    // The relative format wins; the legacy rectangle is used only when no valid relative one
    // exists.
    const bool useRelative = m_Enabled && relative.isValid();
    const bool useLegacy = m_Enabled && !useRelative && legacy.isValid();
    QScreen* fallback = fallbackScreen(useRelative, useLegacy, legacy);
    if (fallback == nullptr) {
        return result;
    }

    // Set around the moves below so the position and size signals they cause neither schedule nor
    // write saves.
    m_Restoring = true;

    // The first lookup that answers names the target monitor.
    NativeMonitorInfo target;
    const bool hasTarget =
        findNativeMonitorByDeviceName(m_Store->value(QLatin1String(kMonitorKey)).toString(),
                                      target) ||
        queryNativeMonitorInfo(NativeMonitorSystem::monitorOfScreen(fallback), target) ||
        findNativeMonitorByDeviceName(fallback->name(), target) ||
        queryNativeMonitorInfo(
            NativeMonitorSystem::monitorNearestPoint(fallback->geometry().center()), target) ||
        (NativeMonitorSystem::hasNativeWindow(window) &&
         queryNativeMonitorInfo(NativeMonitorSystem::monitorNearestWindow(window), target));
    QScreen* targetScreen = hasTarget ? screenForNativeMonitor(target) : nullptr;
    if (targetScreen == nullptr) {
        targetScreen = fallback;
    }
    const QRect current = nativeOuterWindowRect(window);

    // The native path needs both a monitor and a valid current window rectangle; otherwise Qt
    // geometry is used.
    if (hasTarget && target.isValid() && current.isValid()) {
        const double scale = nativeMonitorScale(target, targetScreen);
        QRect saved;
        if (useRelative) {
            saved = relative;
        }
        else if (useLegacy) {
            // Legacy rectangles are absolute; with the screen at (1920, 0), a saved (1930, 50)
            // becomes (10, 50) relative to it.
            saved = legacy.translated(-targetScreen->geometry().topLeft());
        }
        const bool hasSaved = useRelative || useLegacy;
        const QRect requested =
            hasSaved ? toQRect(mapRelativeRect(toPlainRect(saved), toPlainRect(target.monitorRect),
                                               scale))
                     : current;
        const QRect constrained =
            toQRect(clampRectToArea(toPlainRect(requested), toPlainRect(target.workRect)));

        unsigned long error = 0;
        if (!NativeMonitorSystem::hasNativeWindow(window)) {
            error = kInvalidWindowHandleError;
        }
        else if (!constrained.isValid()) {
            error = kInvalidParameterError;
        }
        else {
            error = NativeMonitorSystem::moveWindow(window, constrained);
        }
        if (error != 0) {
            qWarning().noquote() << "Failed to restore native window geometry:" << error;
        }
        const QRect actual = nativeOuterWindowRect(window);
        qInfo().noquote() << QStringLiteral(
                                 "Window placement restore screen=%1 saved=%2 requestedNative=%3 "
                                 "constrainedNative=%4 actualNative=%5 scale=%6")
                                 .arg(target.deviceName,
                                      hasSaved ? rectToString(saved) : QStringLiteral("default"),
                                      rectToString(requested), rectToString(constrained),
                                      rectToString(actual), scaleToString(scale));
    }
    else {
        const QRect available = targetScreen->availableGeometry();
        if (useLegacy) {
            window->setScreen(targetScreen);
            window->setGeometry(
                toQRect(clampRectToArea(toPlainRect(legacy), toPlainRect(available))));
        }
        else {
            // For example width 1600 on a 1280-wide area becomes 1280, width 800 stays 800, and a
            // zero-sized area keeps max(1, width).
            const auto fitted = [](int length, int areaLength) {
                return areaLength > 0 && areaLength < length ? areaLength : std::max(1, length);
            };
            window->resize(fitted(window->width(), available.width()),
                           fitted(window->height(), available.height()));
        }
    }

    // Cleared on every path that reached the moves, including a failed move.
    m_Restoring = false;
    return result;
}

// The timer is stopped first so a queued save cannot run after the window has closed.
void WindowPlacement::flush()
{
    m_SaveTimer.stop();
    if (m_Window != nullptr) {
        saveState(m_Window->visibility());
    }
    saveGeometry();
}
