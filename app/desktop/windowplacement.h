// Remembers where the main window stood (monitor-relative, in logical units,
// on which monitor, and whether maximised) in a small device-local INI file
// and puts it back there at the next start.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSettings>
#include <QTimer>
#include <QWindow>

#include <memory>

class QScreen;

class WindowPlacement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow* window READ window WRITE setWindow NOTIFY windowChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    // The placement file is "window-placement.ini" in the device-local
    // settings folder (CORVANTIS_WINDOW_PLACEMENT_DIR overrides it). Keys
    // that earlier versions kept in the main settings store are moved once.
    WindowPlacement();
    ~WindowPlacement() override;

    QWindow* window() const;
    void setWindow(QWindow* window);
    bool isEnabled() const;
    void setEnabled(bool enabled);

    // Applies saved (or merely fitted) geometry to the still hidden window
    // and answers whether to show it maximised.
    Q_INVOKABLE bool restore(bool defaultMaximized);
    // Saves state and geometry now (the window is closing).
    Q_INVOKABLE void flush();

    // The placement file's path, for diagnostics and tests.
    QString fileName() const;

signals:
    void windowChanged();
    void enabledChanged();

private:
    void migrateFromMainSettings();
    void scheduleSave();
    void onVisibilityChanged(QWindow::Visibility visibility);
    void saveState(QWindow::Visibility visibility);
    void saveGeometry();
    QScreen* fallbackScreen(bool useRelative, bool useLegacy, const QRect& legacy) const;

    std::unique_ptr<QSettings> m_Store;
    QPointer<QWindow> m_Window;
    QList<QMetaObject::Connection> m_WindowConnections;
    QTimer m_SaveTimer;
    bool m_Enabled = false;
    bool m_Restoring = false;
};
