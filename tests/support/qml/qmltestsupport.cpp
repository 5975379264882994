#include "qmltestsupport.h"

#include "backgrounds/imageutils.h"
#include "fixturehost.h"
#include "helddecoderprobe.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmttest.h"
#include "logcapture.h"
#include "settings/settingsstore.h"
#include "testfiles.h"
#include "testhostprocess.h"
#include "xwindows.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QReadLocker>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QWriteLocker>

// Hands the engine another file for some QML documents.
class QmlFileRedirect : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& url, DataType type) override
    {
        return type == QmlFile ? m_Targets.value(url, url) : url;
    }

    QHash<QUrl, QUrl> m_Targets;
    QPointer<QQmlEngine> m_Engine;
};

QmlTestSupport::QmlTestSupport()
{
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QmlTestSupport::~QmlTestSupport()
{
    stopStreamEnder();
    detachVirtualGamepads();
    if (m_Redirect && m_Redirect->m_Engine) {
        m_Redirect->m_Engine->removeUrlInterceptor(m_Redirect.get());
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void QmlTestSupport::installUrlRecorder()
{
    for (const char* scheme : {"http", "https", "mailto", "file"}) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "recordUrl");
    }
}

QString QmlTestSupport::screenshotPath(const QString& area, const QString& name) const
{
    const QString folder = QStringLiteral(CORVANTIS_SCREENSHOT_DIR "/") + area;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString QmlTestSupport::fontconfigFamily(const QString& fontFile) const
{
    QProcess query;
    query.start(QStringLiteral("fc-query"), {QStringLiteral("--format=%{family}"),
                                             QStringLiteral(CORVANTIS_SOURCE_DIR "/app/res/fonts/") + fontFile});
    if (!query.waitForFinished(10000) || query.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool QmlTestSupport::grabWindow(QObject* window, const QString& path) const
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    return quickWindow != nullptr && quickWindow->grabWindow().save(path);
}

bool QmlTestSupport::grabWindowArea(QObject* window, const QRectF& area, const QString& path) const
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (quickWindow == nullptr) {
        return false;
    }
    const QImage image = quickWindow->grabWindow();
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(QPointF(area.topLeft() * ratio).toPoint(), QPointF(area.bottomRight() * ratio).toPoint());
    return image.copy(pixels.intersected(image.rect())).save(path);
}

QString QmlTestSupport::applicationDisplayName() const
{
    return QGuiApplication::applicationDisplayName();
}

QString QmlTestSupport::environmentValue(const QString& name) const
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

void QmlTestSupport::setEnvironmentValue(const QString& name, const QString& value) const
{
    const QByteArray key = name.toLocal8Bit();
    if (value.isEmpty()) {
        qunsetenv(key.constData());
    }
    else {
        qputenv(key.constData(), value.toLocal8Bit());
    }
}

bool QmlTestSupport::writeTextFile(const QString& path, const QString& text) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

bool QmlTestSupport::attachVirtualGamepad(int vendorId, int productId)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.vendor_id = static_cast<Uint16>(vendorId);
    desc.product_id = static_cast<Uint16>(productId);
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Corvantis test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        return false;
    }
    m_AttachedIndices.append(index);
    if (m_FirstPad == nullptr) {
        m_FirstPad = SDL_JoystickOpen(index);
    }
    return true;
}

bool QmlTestSupport::attachUnmappedJoystick(const QString& name)
{
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 6;
    desc.nbuttons = 12;
    desc.nhats = 1;
    m_JoystickName = name.toUtf8();
    desc.name = m_JoystickName.constData();
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) {
        return false;
    }
    m_AttachedIndices.append(index);
    return true;
}

void QmlTestSupport::detachVirtualGamepads()
{
    if (m_FirstPad != nullptr) {
        SDL_JoystickClose(m_FirstPad);
        m_FirstPad = nullptr;
    }
    // Detach from the highest index: indices of later devices shift down.
    while (!m_AttachedIndices.isEmpty()) {
        SDL_JoystickDetachVirtual(m_AttachedIndices.takeLast());
    }
}

void QmlTestSupport::setGamepadButton(int button, bool down)
{
    if (m_FirstPad != nullptr) {
        SDL_JoystickSetVirtualButton(m_FirstPad, button, down ? 1 : 0);
    }
}

bool QmlTestSupport::gamepadButtonTakenIn(int button, bool down) const
{
    return m_FirstPad != nullptr && (SDL_JoystickGetButton(m_FirstPad, button) != 0) == down;
}

void QmlTestSupport::sendKey(int key) const
{
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr) {
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

void QmlTestSupport::startLogCapture()
{
    m_Log.reset();
    m_Log = std::make_unique<LogCapture>();
}

void QmlTestSupport::stopLogCapture()
{
    m_Log.reset();
}

QStringList QmlTestSupport::capturedLog() const
{
    return m_Log ? m_Log->lines() : QStringList();
}

QObject* QmlTestSupport::findObject(QObject* root, const QString& name) const
{
    return root != nullptr ? root->findChild<QObject*>(name) : nullptr;
}

QList<QObject*> QmlTestSupport::findObjects(QObject* root, const QString& name) const
{
    return root != nullptr ? root->findChildren<QObject*>(name) : QList<QObject*>();
}

int QmlTestSupport::pollingReferences(QObject* manager) const
{
    auto* computerManager = qobject_cast<ComputerManager*>(manager);
    return computerManager != nullptr ? computerManager->pollingReferences() : -1;
}

QVariantMap QmlTestSupport::hostManagerServices(QObject* manager) const
{
    auto* computerManager = qobject_cast<ComputerManager*>(manager);
    if (computerManager == nullptr) {
        return {};
    }
    const HostManagerEnvironment& environment = computerManager->environment();
    return {
        {QStringLiteral("compatibilityDownload"), !environment.compatibilityUrl.isEmpty()},
        {QStringLiteral("outsidePortTests"), static_cast<bool>(environment.testOutboundHostPorts)},
        {QStringLiteral("stun"), static_cast<bool>(environment.queryWanAddress)},
        {QStringLiteral("wakeOnLan"), static_cast<bool>(environment.wakeHost)},
        {QStringLiteral("discovery"), static_cast<bool>(environment.createDiscovery)},
    };
}

QStringList QmlTestSupport::knownHostUuids(QObject* manager) const
{
    auto* computerManager = qobject_cast<ComputerManager*>(manager);
    QStringList uuids;
    if (computerManager == nullptr) {
        return uuids;
    }
    for (NvComputer* computer : computerManager->computerList()) {
        QReadLocker locker(&computer->lock);
        uuids << computer->uuid;
    }
    return uuids;
}

bool QmlTestSupport::setHostApps(QObject* manager, int hostIndex, const QList<int>& appIds)
{
    auto* computerManager = qobject_cast<ComputerManager*>(manager);
    if (computerManager == nullptr || hostIndex < 0 || hostIndex >= computerManager->computerList().size()) {
        return false;
    }
    NvComputer* computer = computerManager->computerList().at(hostIndex);
    {
        QWriteLocker locker(&computer->lock);
        for (const NvApp& app : std::as_const(computer->appList)) {
            m_SeenApps.insert(app.id, app);
        }
        QList<NvApp> apps;
        for (int id : appIds) {
            if (m_SeenApps.contains(id)) {
                apps << m_SeenApps.value(id);
            }
        }
        computer->appList = apps;
    }
    computerManager->handleComputerStateChanged(computer);
    return true;
}

QString QmlTestSupport::startTestHost()
{
    m_TestHost.reset();
    if (!testHostAvailable()) {
        return {};
    }
    m_TestHost = std::make_unique<TestHostProcess>();
    return m_TestHost->started() ? m_TestHost->addressText() : QString();
}

QString QmlTestSupport::testHostUuid() const
{
    return m_TestHost ? m_TestHost->uuid() : QString();
}

int QmlTestSupport::startPairedTestHost(const QString& name, const QVariantMap& scenario, bool streaming)
{
    TestHostOptions options;
    options.name = name;
    options.pairedWithUs = true;
    options.control = true;
    options.streaming = streaming;
    options.scenario = QJsonObject::fromVariantMap(scenario);
    m_TestHost = std::make_unique<TestHostProcess>(options);
    if (!m_TestHost->started()) {
        m_TestHost.reset();
        return 0;
    }
    storeHosts({storedRecordOf(*m_TestHost, name)});
    return m_TestHost->httpPort();
}

void QmlTestSupport::stopTestHost()
{
    m_TestHost.reset();
}

int QmlTestSupport::startTestHostWith(const QVariantMap& options)
{
    TestHostOptions hostOptions;
    hostOptions.name = options.value(QStringLiteral("name")).toString();
    hostOptions.address = options.value(QStringLiteral("address")).toString();
    hostOptions.uuid = options.value(QStringLiteral("uuid")).toString();
    hostOptions.pairedWithUs = options.value(QStringLiteral("paired")).toBool();
    hostOptions.control = options.value(QStringLiteral("control")).toBool();
    hostOptions.scenario = QJsonObject::fromVariantMap(options.value(QStringLiteral("scenario")).toMap());
    for (const QVariant& fault : options.value(QStringLiteral("faults")).toList())
        hostOptions.faults << QString::fromUtf8(QJsonDocument::fromVariant(fault).toJson(QJsonDocument::Compact));
    auto host = std::make_unique<TestHostProcess>(hostOptions);
    if (!host->started())
        return 0;
    if (hostOptions.pairedWithUs) {
        // As the pairing tool leaves it: the host in the client's list with
        // the certificate it showed, which the client needs to reach it over
        // HTTPS and so to see the pairing.
        NvComputer record = storedRecordOf(*host, hostOptions.name);
        const QString localAddress = options.value(QStringLiteral("localAddress")).toString();
        if (!localAddress.isEmpty())
            record.localAddress = NvEndpoint(localAddress, host->httpPort());
        m_StoredHosts << record;
        storeHosts(m_StoredHosts);
    }
    const int port = host->httpPort();
    m_TestHosts.push_back(std::move(host));
    return port;
}

void QmlTestSupport::storeSetting(const QString& key, const QVariant& value) const
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

QString QmlTestSupport::settingsFilePath() const
{
    return QSettings().fileName();
}

void QmlTestSupport::showStoreNoticesIn(QObject* window) const
{
    SettingsStore::setUserNoticeSink(window != nullptr ? SettingsStore::windowNoticeSink(window)
                                                       : SettingsStore::UserNoticeSink());
}

void QmlTestSupport::stopTestHosts()
{
    m_TestHosts.clear();
}

void QmlTestSupport::redirectQmlFile(QObject* context, const QUrl& from, const QUrl& to)
{
    QQmlEngine* engine = qmlEngine(context);
    if (engine == nullptr) {
        qWarning() << "redirectQmlFile: no QML engine for" << context;
        return;
    }
    if (!m_Redirect) {
        m_Redirect = std::make_unique<QmlFileRedirect>();
    }
    if (m_Redirect->m_Engine != engine) {
        if (m_Redirect->m_Engine) {
            m_Redirect->m_Engine->removeUrlInterceptor(m_Redirect.get());
        }
        engine->addUrlInterceptor(m_Redirect.get());
        m_Redirect->m_Engine = engine;
    }
    m_Redirect->m_Targets.insert(from, to);
}

QUrl QmlTestSupport::sourceFileUrl(const QString& path) const
{
    return QUrl::fromLocalFile(QStringLiteral(CORVANTIS_SOURCE_DIR "/") + path);
}

QVariantList QmlTestSupport::testHostRequests(const QString& path)
{
    QVariantList queries;
    for (const QVariant& exchange : testHostExchanges(path)) {
        const QVariantMap event = exchange.toMap();
        if (event.value(QStringLiteral("event")).toString() == QLatin1String("request")) {
            queries << event.value(QStringLiteral("query"));
        }
    }
    return queries;
}

QVariantList QmlTestSupport::testHostExchanges(const QString& path)
{
    QVariantList exchanges;
    if (!m_TestHost) {
        return exchanges;
    }
    const QString wanted = QLatin1Char('/') + path;
    for (const QJsonObject& event : m_TestHost->events()) {
        const QString kind = event.value(QStringLiteral("event")).toString();
        if ((kind == QLatin1String("request") || kind == QLatin1String("response")) &&
            event.value(QStringLiteral("path")).toString() == wanted) {
            exchanges << event.toVariantMap();
        }
    }
    return exchanges;
}

int QmlTestSupport::countObjects(QObject* root, const QString& className) const
{
    if (root == nullptr) {
        return 0;
    }
    const QByteArray wanted = className.toLatin1();
    int count = 0;
    const auto matches = [&wanted](const QObject* object) {
        for (const QMetaObject* meta = object->metaObject(); meta != nullptr; meta = meta->superClass()) {
            const QByteArray name(meta->className());
            // QML documents are classes named "<Document>_QMLTYPE_<n>".
            if (name == wanted || name.startsWith(wanted + "_QMLTYPE_")) {
                return true;
            }
        }
        return false;
    };
    if (matches(root)) {
        count++;
    }
    for (QObject* child : root->findChildren<QObject*>()) {
        if (matches(child)) {
            count++;
        }
    }
    return count;
}

namespace {

// True when a grab shows more than a black window: a stream window that has
// drawn no frame yet, or one about to be replaced, is black throughout.
bool grabShowsPicture(const QString& path)
{
    const QImage image(path);
    if (image.isNull()) {
        return false;
    }
    int lit = 0;
    int samples = 0;
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8) {
            ++samples;
            if (qGray(image.pixel(x, y)) > 24) {
                ++lit;
            }
        }
    }
    return samples > 0 && lit * 20 > samples;
}

} // namespace

void QmlTestSupport::endStreamOnceShown(QObject* qtWindow, const QString& streamWindowTitle, const QString& grabPath)
{
    stopStreamEnder();
    m_StreamEndTyped = false;
    m_StreamPictureShown = false;
    auto* window = qobject_cast<QWindow*>(qtWindow);
    const QString windowTitle = window != nullptr ? window->title() : QString();
    // The stream's loop holds the main thread and runs none of its timers,
    // so the watch runs on a thread of its own and reads the X server only.
    // The first stream window may be replaced at once (a renderer that needs
    // other window flags makes SDL create a new X window under the same
    // title): keys typed while the focus moves are lost, so they are typed
    // again until the stream window is gone.
    m_StreamEnder.reset(QThread::create([this, windowTitle, streamWindowTitle, grabPath] {
        constexpr qint64 kPictureWaitMs = 30000;
        constexpr qint64 kRetypeAfterMs = 5000;
        QElapsedTimer sinceShown;
        QElapsedTimer sinceTyped;
        while (!m_StreamEnderStop.tryAcquire(1, 100)) {
            const QString windowId = XWindows::viewableWindowTitled(streamWindowTitle);
            const bool qtWindowShown = !windowTitle.isEmpty() && !XWindows::viewableWindowTitled(windowTitle).isEmpty();
            if (windowId.isEmpty() && m_StreamEndTyped && (windowTitle.isEmpty() || qtWindowShown)) {
                return; // the stream ended and gave the screen back
            }
            if (windowId.isEmpty() || qtWindowShown) {
                continue;
            }
            if (!sinceShown.isValid()) {
                sinceShown.start();
            }
            if (!m_StreamPictureShown) {
                XWindows::grab(windowId, grabPath);
                m_StreamPictureShown = grabShowsPicture(grabPath);
                if (!m_StreamPictureShown && !sinceShown.hasExpired(kPictureWaitMs)) {
                    continue;
                }
            }
            if (sinceTyped.isValid() && !sinceTyped.hasExpired(kRetypeAfterMs)) {
                continue;
            }
            if (!XWindows::focus(windowId)) {
                continue;
            }
            runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+alt+shift+q")});
            sinceTyped.start();
            m_StreamEndTyped = true;
        }
    }));
    m_StreamEnder->start();
}

void QmlTestSupport::stopStreamEnder()
{
    if (m_StreamEnder) {
        m_StreamEnderStop.release();
        m_StreamEnder->wait();
        m_StreamEnder.reset();
    }
    m_StreamEnderStop.tryAcquire(m_StreamEnderStop.available());
}

void QmlTestSupport::invokeLater(QObject* target, const QString& method, int ms) const
{
    QTimer::singleShot(ms, target, [target = QPointer<QObject>(target), name = method.toLatin1()] {
        if (target) {
            QMetaObject::invokeMethod(target, name.constData());
        }
    });
}

void QmlTestSupport::catchQuit(QObject* object, bool catching)
{
    m_QuitRequests = 0;
    m_CatchingQuit = catching;
    QQmlEngine* engine = qmlEngine(object);
    if (m_QuitCatcher || engine == nullptr) {
        return;
    }
    // The runner's own receivers would end the run at the first Qt.quit();
    // this one stands in for them and ends it only when not catching.
    QObject::disconnect(engine, &QQmlEngine::quit, nullptr, nullptr);
    m_QuitCatcher = connect(engine, &QQmlEngine::quit, this, [this] {
        if (m_CatchingQuit) {
            ++m_QuitRequests;
        }
        else {
            QCoreApplication::exit(0);
        }
    });
}

void QmlTestSupport::holdDecoderProbe(int limitMs) const
{
    HeldDecoderProbe::hold(limitMs);
}

bool QmlTestSupport::decoderProbeWaiting() const
{
    return HeldDecoderProbe::waiting();
}

void QmlTestSupport::releaseDecoderProbe() const
{
    HeldDecoderProbe::release();
}

bool QmlTestSupport::asyncLoadRunning(QObject* systemProperties) const
{
    // The probe thread is the object's only thread child.
    const QThread* thread = systemProperties ? systemProperties->findChild<QThread*>() : nullptr;
    return thread && thread->isRunning();
}

namespace {

// A 1920 x 1080 JPEG that fades from the colour to black, so a grab shows
// which picture is drawn.
QByteArray photograph(const QColor& color)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1920, 1080);
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, color.darker(400));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

} // namespace

QString QmlTestSupport::startPictureService(const QVariantMap& options)
{
    m_PictureAnswer = options;
    const ServerIdentity identity = makeServerIdentity();
    trustInThisProcess(identity.cert);
    m_PictureService = std::make_unique<FixtureHost>(
        [this](const QByteArray&) {
            FixtureResponse response;
            if (m_PictureAnswer.value(QStringLiteral("hold")).toBool()) {
                response.reply = false;
                return response;
            }
            response.body = photograph(
                QColor(m_PictureAnswer.value(QStringLiteral("color"), QStringLiteral("#3a7bd5")).toString()));
            return response;
        },
        identity.cert, identity.key);
    if (m_PictureService->port() == 0) {
        m_PictureService.reset();
        return QString();
    }
    const QString root = QStringLiteral("https://127.0.0.1:%1").arg(m_PictureService->port());
    PipwDeployment deployment = PipwDeployment::product();
    deployment.photographyServiceUrl = root;
    ImageUtils::setDefaultDeployment(deployment);
    return root;
}

void QmlTestSupport::setPictureServiceAnswer(const QVariantMap& options)
{
    m_PictureAnswer = options;
}

QStringList QmlTestSupport::pictureServiceRequests() const
{
    QStringList targets;
    if (m_PictureService) {
        for (const FixtureRequest& request : m_PictureService->requests()) {
            targets << QString::fromUtf8(request.target);
        }
    }
    return targets;
}
