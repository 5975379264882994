// Lets the toolbar serve as the main window's title bar on Windows while the
// window keeps the system's states and commands: the system frame goes, the
// chrome answers hit tests, fits a maximised window to the work area and runs
// the caption buttons as the system's own commands. Elsewhere the window
// manager keeps its frame; the same object then drives the QWindow directly
// and installs nothing. GUI thread only.
#pragma once

#include "desktop/windowchromesystem.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QWindow>

class WindowsWindowChrome : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(QQuickItem* titleBar READ titleBar WRITE setTitleBar NOTIFY titleBarChanged)
    Q_PROPERTY(bool maximized READ isMaximized NOTIFY maximizedChanged)

public:
    WindowsWindowChrome();
    // Tests hand in a recording driver in place of the system's.
    explicit WindowsWindowChrome(const WindowChromeDriver& driver);
    ~WindowsWindowChrome() override;

    QWindow* window() const;
    void setWindow(QWindow* window);
    QQuickItem* titleBar() const;
    void setTitleBar(QQuickItem* titleBar);
    // Live: a native handle is known and the system reports the window maximised.
    bool isMaximized() const;

    Q_INVOKABLE void activate();
    Q_INVOKABLE void minimize();
    Q_INVOKABLE void toggleMaximized();
    Q_INVOKABLE void close();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void windowChanged();
    void titleBarChanged();
    void maximizedChanged();

private:
    void runCaptionAction(WindowChrome::CaptionAction action);
    void postSystemCommand(unsigned command, const char* actionName);
    void logWindowAction(const char* actionName, const char* phase);
    void scheduleMaximizedUpdate();
    void updateMaximized();

    const WindowChromeDriver& m_Driver;
    QPointer<QWindow> m_Window;
    QPointer<QQuickItem> m_TitleBar;
    std::uintptr_t m_NativeHandle = 0;
    bool m_FilterInstalled = false;
    bool m_LastMaximized = false;
    bool m_UpdatePending = false;
};
