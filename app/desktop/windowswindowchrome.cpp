/*
 * Gives a QML window a custom title bar with caption commands and a tracked maximised state.
 * activate takes the native handle, installs the process-wide native filter when the driver asks
 * for one and applies the frame; until then commands are dropped and isMaximized answers false.
 * Caption buttons pass through runCaptionAction, which picks a system command from the current
 * maximised state and posts it through the driver, then logs the window before and after. All
 * platform work goes through the WindowChromeDriver table, so the same class runs on the Win32
 * driver, the QWindow driver or one passed in. Signals, native messages and command follow-ups all
 * funnel into one queued updateMaximized.
 */
#include "desktop/windowswindowchrome.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QtDebug>

namespace {

// The second diagnostics line shows where the system's command left the window.
constexpr int CommandFollowUpMs = 100;

}  // namespace

WindowsWindowChrome::WindowsWindowChrome() : WindowsWindowChrome(systemWindowChromeDriver()) {}

WindowsWindowChrome::WindowsWindowChrome(const WindowChromeDriver& driver) : m_Driver(driver) {}

WindowsWindowChrome::~WindowsWindowChrome()
{
    // Removed only if activate installed it and the application still exists.
    if (m_FilterInstalled && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

QWindow* WindowsWindowChrome::window() const
{
    return m_Window;
}

void WindowsWindowChrome::setWindow(QWindow* window)
{
    if (window == m_Window) {
        return;
    }
    if (m_Window != nullptr) {
        disconnect(m_Window, nullptr, this, nullptr);
    }
    m_Window = window;
    // A new window needs activate again; until then commands are ignored and isMaximized answers
    // false.
    m_NativeHandle = 0;
    m_LastMaximized = false;
    m_UpdatePending = false;
    if (window != nullptr) {
        connect(window, &QWindow::visibilityChanged, this,
                &WindowsWindowChrome::scheduleMaximizedUpdate);
    }
    emit windowChanged();
}

QQuickItem* WindowsWindowChrome::titleBar() const
{
    return m_TitleBar;
}

void WindowsWindowChrome::setTitleBar(QQuickItem* titleBar)
{
    if (titleBar == m_TitleBar) {
        return;
    }
    m_TitleBar = titleBar;
    emit titleBarChanged();
}

bool WindowsWindowChrome::isMaximized() const
{
    return m_NativeHandle != 0 && m_Driver.isMaximized(m_NativeHandle, m_Window);
}

void WindowsWindowChrome::activate()
{
    if (m_Window == nullptr) {
        return;
    }
    // The handle is taken before the filter and the frame, since both depend on it.
    m_NativeHandle = m_Driver.takeHandle(m_Window);
    if (m_Driver.usesNativeFilter && !m_FilterInstalled &&
        QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_FilterInstalled = true;
    }
    if (m_NativeHandle != 0) {
        m_Driver.applyFrame(m_NativeHandle);
    }
    // Sets the baseline so the first update emits only on an actual change.
    m_LastMaximized = isMaximized();
}

void WindowsWindowChrome::minimize()
{
    runCaptionAction(WindowChrome::CaptionAction::Minimize);
}

void WindowsWindowChrome::toggleMaximized()
{
    runCaptionAction(WindowChrome::CaptionAction::ToggleMaximized);
}

void WindowsWindowChrome::close()
{
    runCaptionAction(WindowChrome::CaptionAction::Close);
}

void WindowsWindowChrome::runCaptionAction(WindowChrome::CaptionAction action)
{
    const WindowChrome::SystemCommand command =
        WindowChrome::systemCommandFor(action, isMaximized());
    postSystemCommand(command.command, command.actionName);
}

void WindowsWindowChrome::postSystemCommand(unsigned command, const char* actionName)
{
    if (m_NativeHandle == 0) {
        return;
    }
    logWindowAction(actionName, "button-before");
    const unsigned long error = m_Driver.postCommand(m_NativeHandle, m_Window, command);
    if (error != 0) {
        qWarning() << "Failed to post native window command" << QString::fromLatin1(actionName)
                   << error;
        return;
    }
    // actionName is captured as a pointer, so the string it points to must outlive the 100 ms
    // delay.
    QTimer::singleShot(CommandFollowUpMs, this, [this, actionName] {
        scheduleMaximizedUpdate();
        logWindowAction(actionName, "button-after");
    });
}

void WindowsWindowChrome::logWindowAction(const char* actionName, const char* phase)
{
    if (m_Window == nullptr || m_NativeHandle == 0) {
        return;
    }
    WindowChrome::WindowActionReport report;
    report.action = actionName;
    report.phase = phase;
    report.visibility = static_cast<int>(m_Window->visibility());
    const QRect geometry = m_Window->geometry();
    report.geometry = {double(geometry.x()), double(geometry.y()), double(geometry.width()),
                       double(geometry.height())};
    report.devicePixelRatio = m_Window->devicePixelRatio();
    if (QScreen* screen = m_Window->screen()) {
        report.screenName = screen->name().toStdString();
    }
    // The driver adds its native fields after the Qt ones are set.
    m_Driver.fillReport(m_NativeHandle, m_Window, report);
    qInfo().noquote() << QString::fromStdString(WindowChrome::formatWindowActionLine(report));
}

void WindowsWindowChrome::scheduleMaximizedUpdate()
{
    // Several triggers in one event-loop pass lead to a single updateMaximized call.
    if (m_UpdatePending) {
        return;
    }
    m_UpdatePending = true;
    QMetaObject::invokeMethod(this, &WindowsWindowChrome::updateMaximized, Qt::QueuedConnection);
}

void WindowsWindowChrome::updateMaximized()
{
    // Cleared before reading the state, so a trigger during the emit below queues a fresh check.
    m_UpdatePending = false;
    const bool maximized = isMaximized();
    if (maximized != m_LastMaximized) {
        m_LastMaximized = maximized;
        emit maximizedChanged();
    }
}

bool WindowsWindowChrome::nativeEventFilter(const QByteArray& eventType, void* message,
                                            qintptr* result)
{
    // Every native message of the process passes here: the cheap checks first.
    if (m_Driver.filterMessage == nullptr ||
        !WindowChrome::handlesMessage(eventType.constData(), m_Window != nullptr,
                                      m_TitleBar != nullptr, m_NativeHandle,
                                      m_Driver.messageTarget(message))) {
        return false;
    }
    // The callback lets the driver queue a maximised-state check without depending on this class.
    const WindowChromeFilterContext context{m_NativeHandle, m_Window, m_TitleBar,
                                            [this] { scheduleMaximizedUpdate(); }};
    return m_Driver.filterMessage(context, message, result);
}
