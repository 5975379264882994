#pragma once

#include "streaming/presence/richpresence.h"
#include "sysprops/decoderprobe.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QThread>

struct SDL_Window;
class SystemProperties;

// Runs the decoder probe away from the GUI thread; its only way back is one
// queued call of the owner's updateDecoderProperties.
class SystemPropertyQueryThread : public QThread
{
    Q_OBJECT

public:
    explicit SystemPropertyQueryThread(SystemProperties* owner);

protected:
    void run() override;

private:
    SystemProperties* m_Owner;
};

// What the platform, the build, the displays and the decoders of this
// machine offer, read by the interface as a QML singleton.
class SystemProperties : public QObject
{
    Q_OBJECT

    friend class SystemPropertyQueryThread;

public:
    // The default probe makes real test-only decoders on the test window;
    // tests hand in their own factory.
    explicit SystemProperties(DecoderProbe::Factory decoderFactory = {});
    ~SystemProperties() override;

    Q_PROPERTY(bool isRunningWayland MEMBER isRunningWayland CONSTANT)
    Q_PROPERTY(bool isRunningXWayland MEMBER isRunningXWayland CONSTANT)
    Q_PROPERTY(bool isWow64 MEMBER isWow64 CONSTANT)
    Q_PROPERTY(bool isDarwin MEMBER isDarwin CONSTANT)
    Q_PROPERTY(bool isLinux MEMBER isLinux CONSTANT)
    Q_PROPERTY(QString friendlyNativeArchName MEMBER friendlyNativeArchName CONSTANT)
    Q_PROPERTY(bool hasDesktopEnvironment MEMBER hasDesktopEnvironment CONSTANT)
    Q_PROPERTY(bool hasBrowser MEMBER hasBrowser CONSTANT)
    Q_PROPERTY(bool hasDiscordIntegration MEMBER hasDiscordIntegration CONSTANT)
    Q_PROPERTY(bool hasPhysicalDualSenseHaptics MEMBER hasPhysicalDualSenseHaptics CONSTANT)
    Q_PROPERTY(bool usesMaterial3Theme MEMBER usesMaterial3Theme CONSTANT)
    Q_PROPERTY(bool usesFluentTheme MEMBER usesFluentTheme CONSTANT)
    Q_PROPERTY(QString versionString MEMBER versionString CONSTANT)
    Q_PROPERTY(bool usbForwardingAvailable MEMBER usbForwardingAvailable CONSTANT)
    // Whether this build can share USB devices; where it cannot, every place
    // that would offer it says so instead.
    Q_PROPERTY(bool usbForwardingSupported MEMBER usbForwardingSupported CONSTANT)
    Q_PROPERTY(bool hasHardwareAcceleration MEMBER hasHardwareAcceleration NOTIFY
                   hasHardwareAccelerationChanged)
    Q_PROPERTY(bool rendererAlwaysFullScreen MEMBER rendererAlwaysFullScreen NOTIFY
                   rendererAlwaysFullScreenChanged)
    Q_PROPERTY(QString unmappedGamepads MEMBER unmappedGamepads NOTIFY unmappedGamepadsChanged)
    Q_PROPERTY(QSize maximumResolution MEMBER maximumResolution NOTIFY maximumResolutionChanged)
    Q_PROPERTY(bool supportsHdr MEMBER supportsHdr NOTIFY supportsHdrChanged)

    Q_INVOKABLE QRect getNativeResolution(int displayIndex);
    Q_INVOKABLE QRect getSafeAreaResolution(int displayIndex);
    Q_INVOKABLE int getRefreshRate(int displayIndex);
    Q_INVOKABLE bool isVideoEnhancementCapable();
    Q_INVOKABLE bool isVideoEnhancementExperimental();
    Q_INVOKABLE void startAsyncLoad();
    Q_INVOKABLE void waitForAsyncLoad();
    Q_INVOKABLE void refreshDisplays();

    // The unmapped-gamepad text; a hook so that tests can set up controllers
    // first. Reads the attached controllers through the input handler.
    static QString queryUnmappedGamepads();

signals:
    void unmappedGamepadsChanged();
    void hasHardwareAccelerationChanged();
    void rendererAlwaysFullScreenChanged();
    void maximumResolutionChanged();
    void supportsHdrChanged();

private slots:
    void updateDecoderProperties(bool hasHardwareAcceleration, bool rendererAlwaysFullScreen,
                                 QSize maximumResolution, bool supportsHdr);

private:
    bool makeTestDecoder(int decoderSelection, int videoFormat,
                         std::unique_ptr<IVideoDecoder>& decoder);

    SystemPropertyQueryThread* m_QueryThread = nullptr;
    SDL_Window* m_TestWindow = nullptr;
    DecoderProbe::Factory m_DecoderFactory;

    bool isRunningWayland = false;
    bool isRunningXWayland = false;
    bool isWow64 = false;
    QString friendlyNativeArchName;
    bool hasDesktopEnvironment = true;
    bool hasBrowser = true;
    // What this build offers; the library itself is looked for per stream.
    bool hasDiscordIntegration = RichPresence::kBuiltIn;
    bool hasPhysicalDualSenseHaptics = false;
    QString versionString;
    bool usesMaterial3Theme = false;
    bool usesFluentTheme = false;
    bool isDarwin = false;
    bool isLinux = false;
    bool usbForwardingAvailable = true;
    bool usbForwardingSupported = false;
    bool hasHardwareAcceleration = true;
    bool rendererAlwaysFullScreen = false;
    QSize maximumResolution{0, 0};
    bool supportsHdr = true;
    QString unmappedGamepads;
    QList<QRect> m_MonitorNativeResolutions;
    QList<QRect> m_MonitorSafeAreaResolutions;
    QList<int> m_MonitorRefreshRates;
};
