/*
 * Gives QML tests hooks into the running program: window grabs and synthetic input, settings and
 * preference checks, virtual SDL gamepads, test host processes, and loopback TLS fixture services
 * for pictures, releases and an image index. One QmlFileRedirect per support object is attached to
 * at most one engine at a time and both redirects and records QML documents. The stream ender is a
 * thread of its own that watches X windows and stops on a semaphore; stopStreamEnder joins it
 * before it is replaced or the object dies. Each service handler reads member fields that setter
 * methods change, so a test can alter answers without restarting a service.
 */
#include "qmltestsupport.h"

#include "backgrounds/imageutils.h"
#include "backgrounds/pipwreviewindex.h"
#include "fixturehost.h"
#include "helddecoderprobe.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmttest.h"
#include "logcapture.h"
#include "pseudotranslation.h"
#include "settings/settingsstore.h"
#include "settings/streamingpreferences.h"
#include "testfiles.h"
#include "testhostprocess.h"
#include "testpaths.h"
#include "updates/autoupdatechecker.h"
#include "xwindows.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMimeData>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QReadLocker>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QWriteLocker>

// Hands the engine another file for some QML documents, and notes the
// documents it loads while recording. The type loader asks once per document,
// also from its own thread.
class QmlFileRedirect : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl& url, DataType type) override
    {
        // Only QML documents are looked at; images and other resources pass unchanged.
        if (type != QmlFile) {
            return url;
        }
        QMutexLocker lock(&m_RecordLock);
        if (m_Recording) {
            m_Recorded.append(url.toString());
        }
        // A URL with no redirect maps to itself.
        return m_Targets.value(url, url);
    }

    // Requested URL to loaded URL, matched by exact URL equality.
    QHash<QUrl, QUrl> m_Targets;
    // A QPointer, so once the engine is deleted it reads null and the interceptor is not removed
    // from a dead engine.
    QPointer<QQmlEngine> m_Engine;
    // Guards m_Recording and m_Recorded, since intercept can run on the loader's thread while the
    // test reads the list.
    mutable QMutex m_RecordLock;
    bool m_Recording = false;
    QStringList m_Recorded;
};

// The preferences load only once in the program; a test that "restarts"
// them reloads the one object and announces every property, so that the
// bindings of the pages read the stored values as a new start would.
struct StreamingPreferencesTestAccess {
    static void reload(StreamingPreferences& prefs)
    {
        prefs.reload();
        const QMetaObject* meta = prefs.metaObject();
        QSet<int> announced;
        // Starting at propertyOffset skips the properties of the base classes, such as objectName,
        // and announces only those StreamingPreferences declares.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaMethod notify = meta->property(i).notifySignal();
            // Several properties can share one notify signal; the set fires each such signal once,
            // and only parameterless signals are invoked because no arguments are passed.
            if (notify.isValid() && notify.parameterCount() == 0 && !announced.contains(notify.methodIndex())) {
                announced.insert(notify.methodIndex());
                notify.invoke(&prefs, Qt::DirectConnection);
            }
        }
    }

    // Every value a store holds, by key.
    static QVariantMap stored(const StreamingPreferences& prefs, const QString& path)
    {
        // Removing the file first means the map holds just what store() wrote now, not keys left
        // by an earlier call on the same path.
        QFile::remove(path);
        QVariantMap values;
        {
            // The writer is scoped so it is destroyed, and its file closed, before the second
            // QSettings reads the file back.
            QSettings file(path, QSettings::IniFormat);
            prefs.store(file);
            file.sync();
        }
        const QSettings file(path, QSettings::IniFormat);
        for (const QString& key : file.allKeys()) {
            values.insert(key, file.value(key));
        }
        return values;
    }

    // A value of the property's type unlike `value`.
    static QVariant unlike(const QVariant& value)
    {
        // For example true gives false, 2.0 gives 3.5, "x" gives "x/other", and a list gains one
        // more entry "other".
        switch (value.typeId()) {
        case QMetaType::Bool: return !value.toBool();
        case QMetaType::Double: return value.toDouble() + 1.5;
        case QMetaType::QString: return value.toString() + QStringLiteral("/other");
        case QMetaType::QStringList: return value.toStringList() << QStringLiteral("other");
        default: break;
        }
        // int and the enums: 0 and 1 are values of every one of them.
        const int number = value.toInt();
        // For example 0, 2 or 7 give 1 and 1 gives 0, so the result always differs from the number
        // read.
        return number == 1 ? 0 : 1;
    }

    // For each writable property, the stored keys whose value changes when only that property is
    // changed; a property that reaches no key gets an empty list.
    static QVariantMap keysOfProperties(const QMetaObject* meta)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("preferences.ini"));
        QVariantMap keys;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.isWritable()) {
                continue;
            }
            // A fresh instance for each: some setters change other
            // properties too (a background choice completes its setup).
            StreamingPreferences scratch(nullptr);
            const QVariantMap base = stored(scratch, path);
            QVariant changed = unlike(property.read(&scratch));
            // unlike() yields an int for an enum; converting it gives the written value the
            // property's own type.
            if (property.isEnumType()) {
                changed.convert(property.metaType());
            }
            property.write(&scratch, changed);
            const QVariantMap after = stored(scratch, path);
            QStringList differing;
            // Only keys present after the change are compared with the base, so a key that appears
            // only in the base is not listed.
            for (auto it = after.cbegin(); it != after.cend(); ++it) {
                if (base.value(it.key()) != it.value()) {
                    differing << it.key();
                }
            }
            keys.insert(QString::fromLatin1(property.name()), differing);
        }
        return keys;
    }
};

// SDL's game-controller subsystem stays open for the object's life so that virtual pads can be
// attached.
QmlTestSupport::QmlTestSupport()
{
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

QmlTestSupport::~QmlTestSupport()
{
    // The watcher thread captures this, so it is joined first; pads are closed and detached before
    // the subsystem is quit.
    stopStreamEnder();
    detachVirtualGamepads();
    if (m_Redirect && m_Redirect->m_Engine) {
        m_Redirect->m_Engine->removeUrlInterceptor(m_Redirect.get());
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

namespace {
const char* const kRecordedSchemes[] = {"http", "https", "mailto", "file"};
}

// Links in these four schemes go to this object's recordUrl slot instead of the desktop, so a test
// can see what a page tried to open.
void QmlTestSupport::installUrlRecorder()
{
    for (const char* scheme : kRecordedSchemes) {
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "recordUrl");
    }
}

void QmlTestSupport::setUrlRecorderRefusing(bool refusing)
{
    // A no-op when the state already matches; refusing unsets the handlers for all four schemes,
    // accepting installs them again.
    if (refusing == m_UrlRecorderRefusing) {
        return;
    }
    m_UrlRecorderRefusing = refusing;
    if (!refusing) {
        installUrlRecorder();
        return;
    }
    for (const char* scheme : kRecordedSchemes) {
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
}

QString QmlTestSupport::screenshotPath(const QString& area, const QString& name) const
{
    // For example area "home" and name "grid" give screenshots/home/grid.png under the build path;
    // the folder is made first because saving does not create it.
    const QString folder = QString::fromStdString(corvantisTestBuildPath("screenshots/")) + area;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name + QStringLiteral(".png");
}

QString QmlTestSupport::fontconfigFamily(const QString& fontFile) const
{
    QProcess query;
    query.start(QStringLiteral("fc-query"),
                {QStringLiteral("--format=%{family}"),
                 QString::fromStdString(corvantisTestSourcePath("app/res/fonts/")) + fontFile});
    // A missing fc-query, a run longer than 10 s or a non-zero exit all give an empty string.
    if (!query.waitForFinished(10000) || query.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
}

bool QmlTestSupport::drawFrame(QQuickItem* item) const
{
    // A frame comes within one or two event loop turns; the bound is only
    // reached on a window that is not on screen.
    constexpr int kFrameLimitMs = 5000;
    QQuickWindow* window = item != nullptr ? item->window() : nullptr;
    if (window == nullptr || !window->isExposed()) {
        return false;
    }
    // A threaded render loop swaps on its own thread.
    auto swapped = std::make_shared<std::atomic_bool>(false);
    const QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [swapped] { swapped->store(true); }, Qt::DirectConnection);
    // update() asks for a new frame; an idle window might otherwise swap nothing and the wait
    // would run to its limit.
    window->update();
    const bool drawn = QTest::qWaitFor([&swapped] { return swapped->load(); }, kFrameLimitMs);
    QObject::disconnect(connection);
    return drawn;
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
    // The area is in logical pixels and the grab in device pixels: with ratio 2, the area (10, 10,
    // 100×50) becomes the rectangle from (20, 20) to (220, 120); the intersection clips anything
    // outside the image.
    const QRect pixels(QPointF(area.topLeft() * ratio).toPoint(), QPointF(area.bottomRight() * ratio).toPoint());
    return image.copy(pixels.intersected(image.rect())).save(path);
}

bool QmlTestSupport::grabScreen(const QString& path) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // Window id 0 grabs the whole primary screen, other programs' windows included.
    return screen != nullptr && screen->grabWindow(0).save(path);
}

QStringList QmlTestSupport::exposedWindowTitles() const
{
    QStringList titles;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isExposed()) {
            titles.append(window->title());
        }
    }
    return titles;
}

QVariantList QmlTestSupport::exposedPopupRects() const
{
    QVariantList rects;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->type() == Qt::Popup && window->isExposed()) {
            rects.append(QRectF(window->geometry()));
        }
    }
    return rects;
}

QColor QmlTestSupport::screenPixel(int x, int y) const
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    // A 1×1 grab at (x, y); an empty grab gives an invalid QColor.
    const QImage image = screen->grabWindow(0, x, y, 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

bool QmlTestSupport::clickOnDisplay(int x, int y) const
{
    // xdotool acts on the X display, so the click lands on whatever window is at that point.
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(x), QString::number(y),
                                               QStringLiteral("click"), QStringLiteral("1")})
               .exitCode == 0;
}

bool QmlTestSupport::typeOnDisplay(const QString& text, const QStringList& keys) const
{
    // The text is typed first with 20 ms between keys, then each key name is pressed in order; the
    // first failing step stops the rest and gives false.
    if (!text.isEmpty() && runTool(QStringLiteral("xdotool"),
                                   {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
                                   .exitCode != 0) {
        return false;
    }
    for (const QString& key : keys) {
        if (runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key}).exitCode != 0) {
            return false;
        }
    }
    return true;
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
    // An empty value unsets the variable rather than setting it empty.
    if (value.isEmpty()) {
        qunsetenv(key.constData());
    }
    else {
        qputenv(key.constData(), value.toLocal8Bit());
    }
}

namespace {

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    // Parent folders are made as needed and an existing file is truncated; writing zero bytes
    // still counts as success.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) >= 0;
}

} // namespace

bool QmlTestSupport::writeTextFile(const QString& path, const QString& text) const
{
    return writeBytes(path, text.toUtf8());
}

bool QmlTestSupport::attachVirtualGamepad(int vendorId, int productId)
{
    SDL_VirtualJoystickDesc desc;
    // Unset fields stay zero; the pad declares the game-controller type with every standard axis
    // and button.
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
    // Every attached index is kept for detaching, but only the first pad is opened, and the button
    // methods act on that one alone.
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
    // The unknown type, with no vendor or product id, sets this device apart from
    // attachVirtualGamepad's pads; it is never opened here.
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 6;
    desc.nbuttons = 12;
    desc.nhats = 1;
    // desc.name points into m_JoystickName, so the bytes stay valid after this call returns; a
    // second call replaces them.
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
    // The open pad is closed before any device is detached.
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
        // Without an attached pad this does nothing.
        SDL_JoystickSetVirtualButton(m_FirstPad, button, down ? 1 : 0);
    }
}

bool QmlTestSupport::gamepadButtonTakenIn(int button, bool down) const
{
    // True when SDL's current button state for the first pad equals down; always false without a
    // pad.
    return m_FirstPad != nullptr && (SDL_JoystickGetButton(m_FirstPad, button) != 0) == down;
}

void QmlTestSupport::sendKey(int key) const
{
    // Press and release go synchronously to the focus window with no modifiers; nothing is sent
    // when no window has focus.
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
    // The old capture is destroyed before the new one is made, so two captures never exist at
    // once.
    m_Log.reset();
    m_Log = std::make_unique<LogCapture>();
}

void QmlTestSupport::stopLogCapture()
{
    m_Log.reset();
}

QStringList QmlTestSupport::capturedLog() const
{
    // An empty list when no capture is running.
    return m_Log ? m_Log->lines() : QStringList();
}

QObject* QmlTestSupport::findObject(QObject* root, const QString& name) const
{
    // findChild searches the whole subtree; a null root gives null.
    return root != nullptr ? root->findChild<QObject*>(name) : nullptr;
}

QList<QObject*> QmlTestSupport::findObjects(QObject* root, const QString& name) const
{
    return root != nullptr ? root->findChildren<QObject*>(name) : QList<QObject*>();
}

bool QmlTestSupport::installPseudoTranslation(QObject* context)
{
    // The previous translation is dropped before loading, so a failed load leaves none installed
    // rather than the old one.
    m_PseudoTranslation.reset();
    auto translation = std::make_unique<PseudoTranslation::Scoped>();
    if (!translation->loaded()) {
        return false;
    }
    m_PseudoTranslation = std::move(translation);
    // Retranslating makes the engine's qsTr bindings read the new texts; with no engine the
    // translation is installed but shown texts stay as they were.
    if (QQmlEngine* engine = qmlEngine(context)) {
        engine->retranslate();
    }
    return true;
}

void QmlTestSupport::removePseudoTranslation(QObject* context)
{
    m_PseudoTranslation.reset();
    if (QQmlEngine* engine = context != nullptr ? qmlEngine(context) : nullptr) {
        engine->retranslate();
    }
}

QString QmlTestSupport::unmarkedRest(const QString& text, const QStringList& shownAsIs) const
{
    return PseudoTranslation::unmarkedRest(text, shownAsIs);
}

namespace {

QString itemName(const QQuickItem* item)
{
    // An objectName wins; otherwise the class name loses its QML suffix, so "Label_QMLTYPE_12"
    // gives "Label" and "Button_QML_3" gives "Button".
    if (!item->objectName().isEmpty()) {
        return item->objectName();
    }
    // "Label_QMLTYPE_12" and "QQuickText" alike name their type.
    QString name = QString::fromLatin1(item->metaObject()->className());
    name.remove(QRegularExpression(QStringLiteral("_QML(TYPE)?_[0-9]+$")));
    return name;
}

void collectTexts(const QQuickItem* item, const QString& path, QVariantList& texts)
{
    // An invisible or fully transparent item hides its whole subtree, which is skipped.
    if (!item->isVisible() || item->opacity() <= 0.0) {
        return;
    }
    // Paths join names with '/', e.g. an unnamed QQuickText under an item named "page" gives
    // "page/QQuickText".
    const QString here = path.isEmpty() ? itemName(item) : path + '/' + itemName(item);
    QString text;
    if (item->inherits("QQuickText")) {
        text = item->property("text").toString();
    }
    else if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) {
        // Editable inputs are left out; only read-only or disabled ones count as shown text.
        if (item->property("readOnly").toBool() || !item->isEnabled()) {
            text = item->property("text").toString();
        }
    }
    // Whitespace-only text is not reported, though the children are still walked.
    if (!text.trimmed().isEmpty()) {
        texts.append(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("path"), here}});
    }
    for (const QQuickItem* child : item->childItems()) {
        collectTexts(child, here, texts);
    }
}

} // namespace

QVariantList QmlTestSupport::visibleTexts(QObject* root) const
{
    const QQuickItem* item = qobject_cast<QQuickItem*>(root);
    if (auto* window = qobject_cast<QQuickWindow*>(root)) {
        // For a window the walk starts at the content item's parent where there is one, so items
        // beside the content item are reached too.
        item = window->contentItem()->parentItem() != nullptr ? window->contentItem()->parentItem()
                                                              : window->contentItem();
    }
    QVariantList texts;
    if (item != nullptr) {
        collectTexts(item, QString(), texts);
    }
    return texts;
}

int QmlTestSupport::pollingReferences(QObject* manager) const
{
    auto* computerManager = qobject_cast<ComputerManager*>(manager);
    // -1 for an object that is not a ComputerManager, which keeps that case apart from zero
    // references.
    return computerManager != nullptr ? computerManager->pollingReferences() : -1;
}

QVariantMap QmlTestSupport::hostManagerServices(QObject* manager) const
{
    auto* computerManager = qobject_cast<ComputerManager*>(manager);
    if (computerManager == nullptr) {
        return {};
    }
    const HostManagerEnvironment& environment = computerManager->environment();
    // Each entry is true when the manager's environment has that service: a non-empty URL, or a
    // callback that converts to true.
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
        // Each computer's uuid is read under that computer's own read lock.
        QReadLocker locker(&computer->lock);
        uuids << computer->uuid;
    }
    return uuids;
}

// Apps from every list seen so far are remembered by id, so a test can drop an app and later
// restore it: with apps {1, 2, 3}, a call with {3, 1} leaves 3 then 1, and a later call with {2}
// still finds app 2; unknown ids are skipped.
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
    // The manager hears of the change only after the new list is stored and the write lock
    // dropped.
    computerManager->handleComputerStateChanged(computer);
    return true;
}

QString QmlTestSupport::startTestHost()
{
    // Any earlier host is stopped first, so when no host is available none is left running.
    m_TestHost.reset();
    if (!testHostAvailable()) {
        return {};
    }
    m_TestHost = std::make_unique<TestHostProcess>();
    // A host that failed to start stays held but gives an empty address.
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
    // Replaces, and so stops, any host from startTestHost; 0 means it did not start, otherwise its
    // HTTP port is returned after a record of just this host is stored.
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
    // Each fault reaches the host as one line of compact JSON, a map becoming a single-line
    // object.
    for (const QVariant& fault : options.value(QStringLiteral("faults")).toList())
        hostOptions.faults << QString::fromUtf8(QJsonDocument::fromVariant(fault).toJson(QJsonDocument::Compact));
    auto host = std::make_unique<TestHostProcess>(hostOptions);
    // A host that fails to start is dropped here and 0 returned, with nothing stored.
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
        // Paired hosts accumulate, so every paired host started on this object is stored again
        // together, not only the newest.
        m_StoredHosts << record;
        storeHosts(m_StoredHosts);
    }
    const int port = host->httpPort();
    // These hosts live until stopTestHosts or the object's end, apart from m_TestHost.
    m_TestHosts.push_back(std::move(host));
    return port;
}

void QmlTestSupport::storeSetting(const QString& key, const QVariant& value) const
{
    QSettings settings;
    settings.setValue(key, value);
    // Synced at once so a reader of the file sees the value straight away.
    settings.sync();
}

QVariant QmlTestSupport::storedSetting(const QString& key) const
{
    return QSettings().value(key);
}

QString QmlTestSupport::settingsFilePath() const
{
    return QSettings().fileName();
}

QVariant QmlTestSupport::readSetting(const QString& key) const
{
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    // A fresh reader shows what is on disk; contains() keeps a missing key as an invalid QVariant.
    return file.contains(key) ? file.value(key) : QVariant();
}

QStringList QmlTestSupport::storedSettingKeys() const
{
    const QSettings file(settingsFilePath(), QSettings::IniFormat);
    return file.allKeys();
}

void QmlTestSupport::reloadPreferences(QObject* preferences) const
{
    auto* prefs = qobject_cast<StreamingPreferences*>(preferences);
    if (prefs == nullptr) {
        qWarning() << "reloadPreferences: not the preferences object";
        return;
    }
    StreamingPreferencesTestAccess::reload(*prefs);
}

QVariantMap QmlTestSupport::preferenceKeys(QObject* preferences) const
{
    auto* prefs = qobject_cast<StreamingPreferences*>(preferences);
    if (prefs == nullptr) {
        qWarning() << "preferenceKeys: not the preferences object";
        return {};
    }
    return StreamingPreferencesTestAccess::keysOfProperties(prefs->metaObject());
}

bool QmlTestSupport::setFact(QObject* standIn, const QString& name, const QVariant& value) const
{
    // The property must be declared, so a misspelt name warns and returns false instead of
    // setProperty adding a dynamic property.
    if (standIn == nullptr || standIn->metaObject()->indexOfProperty(name.toLatin1().constData()) < 0) {
        qWarning() << "setFact: no fact" << name;
        return false;
    }
    return standIn->setProperty(name.toLatin1().constData(), value);
}

QVariant QmlTestSupport::fact(QObject* standIn, const QString& name) const
{
    // An undeclared name or a null object gives an invalid QVariant.
    return standIn != nullptr ? standIn->property(name.toLatin1().constData()) : QVariant();
}

void QmlTestSupport::showStoreNoticesIn(QObject* window) const
{
    // A null window installs an empty sink.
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
    // The loader asks once per document, so a redirect set after a document was loaded does not
    // change it.
    interceptorFor(engine)->m_Targets.insert(from, to);
}

QmlFileRedirect* QmlTestSupport::interceptorFor(QQmlEngine* engine)
{
    // One interceptor per object, made on first need and moved to whichever engine asks last; the
    // previous engine loses it.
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
    return m_Redirect.get();
}

QQmlComponent* QmlTestSupport::engineComponent(QObject* owner, const QUrl& url)
{
    QQmlEngine* engine = qmlEngine(owner);
    if (engine == nullptr) {
        qWarning() << "engineComponent: no QML engine for" << owner;
        return nullptr;
    }
    // The component is parented to owner, which deletes it; without an engine null is returned.
    return new QQmlComponent(engine, url, owner);
}

void QmlTestSupport::recordQmlDocuments(QObject* context)
{
    QQmlEngine* engine = qmlEngine(context);
    if (engine == nullptr) {
        qWarning() << "recordQmlDocuments: no QML engine for" << context;
        return;
    }
    QmlFileRedirect* interceptor = interceptorFor(engine);
    QMutexLocker lock(&interceptor->m_RecordLock);
    // Each call clears the list, so recording starts afresh from this point.
    interceptor->m_Recording = true;
    interceptor->m_Recorded.clear();
}

QStringList QmlTestSupport::recordedQmlDocuments() const
{
    if (!m_Redirect) {
        return {};
    }
    QMutexLocker lock(&m_Redirect->m_RecordLock);
    return m_Redirect->m_Recorded;
}

QUrl QmlTestSupport::sourceFileUrl(const QString& path) const
{
    return QUrl::fromLocalFile(QString::fromStdString(corvantisTestSourcePath("")) + path);
}

QVariantList QmlTestSupport::testHostRequests(const QString& path)
{
    QVariantList queries;
    for (const QVariant& exchange : testHostExchanges(path)) {
        const QVariantMap event = exchange.toMap();
        // Only request events count, and of each only its query value, in order.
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
    // A path is given without its leading slash: "serverinfo" matches events whose path is
    // "/serverinfo".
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
    // The whole superclass chain is checked, so "HostCard" matches HostCard_QMLTYPE_4 and any
    // document built on it.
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
    // findChildren is recursive, so the count covers root and every descendant.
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
    // Every 8th pixel is sampled both ways: a 1920×1080 grab gives 240×135 = 32400 samples, and it
    // shows a picture when more than 1620 of them (5%) have a grey level above 24.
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
    // The flags are reset after the old watcher is joined, so it cannot set them for the new
    // stream.
    m_StreamEndTyped = false;
    m_StreamPictureShown = false;
    auto* window = qobject_cast<QWindow*>(qtWindow);
    // Written in hex as X tools print ids, e.g. winId 37748739 gives "0x2400003"; a non-window
    // object leaves it empty.
    const QString windowId =
        window != nullptr ? QStringLiteral("0x") + QString::number(qulonglong(window->winId()), 16) : QString();
    // The stream's loop holds the main thread and runs none of its timers,
    // so the watch runs on a thread of its own and reads the X server only.
    // The first stream window may be replaced at once (a renderer that needs
    // other window flags makes SDL create a new X window under the same
    // title): keys typed while the focus moves are lost, so they are typed
    // again until the stream window is gone.
    m_StreamEnder.reset(QThread::create([this, windowId, streamWindowTitle, grabPath] {
        constexpr qint64 kPictureWaitMs = 30000;
        constexpr qint64 kRetypeAfterMs = 5000;
        QElapsedTimer sinceShown;
        QElapsedTimer sinceTyped;
        // Polls about every 100 ms; a release from stopStreamEnder ends the loop at the next wait.
        while (!m_StreamEnderStop.tryAcquire(1, 100)) {
            const QString streamId = XWindows::viewableWindowTitled(streamWindowTitle);
            const bool qtWindowShown = !windowId.isEmpty() && XWindows::isViewable(windowId);
            // Done only once the keys were typed and the stream window is gone, with the Qt window
            // viewable again when its id is known.
            if (streamId.isEmpty() && m_StreamEndTyped && (windowId.isEmpty() || qtWindowShown)) {
                return; // the stream ended and gave the screen back
            }
            // Nothing to do while there is no stream window or the Qt window is still viewable.
            if (streamId.isEmpty() || qtWindowShown) {
                continue;
            }
            if (!sinceShown.isValid()) {
                sinceShown.start();
            }
            // The keys wait until a grab shows a picture or 30 s have passed since the stream
            // window appeared; after that they go even over a black window.
            if (!m_StreamPictureShown) {
                XWindows::grab(streamId, grabPath);
                m_StreamPictureShown = grabShowsPicture(grabPath);
                if (!m_StreamPictureShown && !sinceShown.hasExpired(kPictureWaitMs)) {
                    continue;
                }
            }
            // Typed again no sooner than 5 s after the last keys: keys at 0 s, again at 5 s if the
            // window is still there.
            if (sinceTyped.isValid() && !sinceTyped.hasExpired(kRetypeAfterMs)) {
                continue;
            }
            // Keys go only to the focused stream window; a focus that fails is tried again at the
            // next poll.
            if (!XWindows::focus(streamId)) {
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
        // The release wakes the loop's tryAcquire at once.
        m_StreamEnderStop.release();
        m_StreamEnder->wait();
        m_StreamEnder.reset();
    }
    // Drops any release left unconsumed, such as one made after the thread had returned by itself,
    // so the next watcher does not stop at its first poll.
    m_StreamEnderStop.tryAcquire(m_StreamEnderStop.available());
}

void QmlTestSupport::invokeLater(QObject* target, const QString& method, int ms) const
{
    // The method is invoked by name with no arguments, and only while the target still exists.
    QTimer::singleShot(ms, target, [target = QPointer<QObject>(target), name = method.toLatin1()] {
        if (target) {
            QMetaObject::invokeMethod(target, name.constData());
        }
    });
}

void QmlTestSupport::catchQuit(QObject* object, bool catching)
{
    // Each call resets the count and sets the mode; the connection itself is made only once per
    // object.
    m_QuitRequests = 0;
    m_CatchingQuit = catching;
    QQmlEngine* engine = qmlEngine(object);
    // With a connection already made, or no engine, only the mode and count change.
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
    // A null object gives false.
    return thread && thread->isRunning();
}

namespace {

// A JPEG (or another format) that fades from the colour to black, so a grab
// shows which picture is drawn.
QByteArray photograph(const QColor& color, const char* format = "JPEG", const QSize& size = QSize(1920, 1080))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, color);
    // darker(400) ends the gradient at a quarter of the colour's brightness.
    gradient.setColorAt(1, color.darker(400));
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A format with no writer leaves the bytes empty; startAnimeService checks this for WebP.
    image.save(&buffer, format, 85);
    return bytes;
}

} // namespace

namespace {

// A TLS fixture host on loopback with a certificate this process trusts;
// null when it cannot listen.
std::unique_ptr<FixtureHost> startTrustedFixtureHost(FixtureHost::Handler handler)
{
    // Each host gets a fresh identity; port 0 means it could not listen.
    const ServerIdentity identity = makeServerIdentity();
    trustInThisProcess(identity.cert);
    auto host = std::make_unique<FixtureHost>(std::move(handler), identity.cert, identity.key);
    if (host->port() == 0) {
        return nullptr;
    }
    return host;
}

QString rootOf(const FixtureHost& host)
{
    return QStringLiteral("https://127.0.0.1:%1").arg(host.port());
}

} // namespace

QString QmlTestSupport::startPictureService(const QVariantMap& options)
{
    // Stored before the host starts, and read again on each request, so setPictureServiceAnswer
    // changes later answers.
    m_PictureAnswer = options;
    m_PictureService = startTrustedFixtureHost([this](const QByteArray&) {
        FixtureResponse response;
        // With "hold" set no reply is sent at all.
        if (m_PictureAnswer.value(QStringLiteral("hold")).toBool()) {
            response.reply = false;
            return response;
        }
        // The colour defaults to #3a7bd5 when the options give none.
        response.body =
            photograph(QColor(m_PictureAnswer.value(QStringLiteral("color"), QStringLiteral("#3a7bd5")).toString()));
        return response;
    });
    if (!m_PictureService) {
        return QString();
    }
    const QString root = rootOf(*m_PictureService);
    // m_Deployment is one member, so the picture URL, the anime settings and the index accumulate
    // in the struct installed as default.
    m_Deployment.photographyServiceUrl = root;
    ImageUtils::setDefaultDeployment(m_Deployment);
    return root;
}

void QmlTestSupport::setPictureServiceAnswer(const QVariantMap& options)
{
    m_PictureAnswer = options;
}

namespace {

// The path and query of every request a fixture host took, oldest first.
QStringList requestTargets(const FixtureHost* host)
{
    QStringList targets;
    if (host != nullptr) {
        for (const FixtureRequest& request : host->requests()) {
            targets << QString::fromUtf8(request.target);
        }
    }
    return targets;
}

} // namespace

QStringList QmlTestSupport::pictureServiceRequests() const
{
    return requestTargets(m_PictureService.get());
}

QString QmlTestSupport::startReleaseService(const QString& releaseDocument, int holdMs)
{
    m_ReleaseDocument = releaseDocument.toUtf8();
    m_ReleaseService = startTrustedFixtureHost([this, holdMs](const QByteArray&) {
        FixtureResponse response;
        response.body = m_ReleaseDocument;
        response.contentType = "application/json";
        // Held: the whole document goes out as one piece after holdMs.
        if (holdMs > 0) {
            // One piece as large as the document means all of it goes out after a single interval
            // of holdMs.
            response.pieceBytes = int(m_ReleaseDocument.size());
            response.pieceIntervalMs = holdMs;
        }
        return response;
    });
    if (!m_ReleaseService) {
        return QString();
    }
    const QString root = rootOf(*m_ReleaseService);
    AutoUpdateChecker::setDefaultReleaseLocation(
        {root, QStringLiteral("corvantis-tests"), QStringLiteral("corvantis")});
    return root;
}

void QmlTestSupport::setReleaseDocument(const QString& releaseDocument)
{
    m_ReleaseDocument = releaseDocument.toUtf8();
}

QStringList QmlTestSupport::releaseServiceRequests() const
{
    return requestTargets(m_ReleaseService.get());
}

QString QmlTestSupport::lastReleaseServiceHeaders() const
{
    // The headers of the newest request; empty without a service or any request.
    if (!m_ReleaseService || m_ReleaseService->requests().isEmpty()) {
        return QString();
    }
    return QString::fromUtf8(m_ReleaseService->requests().constLast().headers);
}

int QmlTestSupport::pictureServiceAbandoned() const
{
    // 0 when no picture service was started.
    return m_PictureService ? m_PictureService->abandoned() : 0;
}

namespace {

// The two pc pictures served; the first is also the redirect target.
const QStringList kAnimeIds = {QStringLiteral("image-pc-001.webp"), QStringLiteral("image-pc-002.webp")};

QByteArray md5Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

} // namespace

QString QmlTestSupport::startAnimeService(const QVariantMap& options)
{
    m_AnimeAnswer = options;
    m_AnimeWithdrawn.clear();
    m_AnimePictures.clear();
    // Two colours at 960×540, so a grab shows which picture is drawn.
    m_AnimePictures.insert(kAnimeIds[0], photograph(QColor(QStringLiteral("#c23a8f")), "WEBP", QSize(960, 540)));
    m_AnimePictures.insert(kAnimeIds[1], photograph(QColor(QStringLiteral("#8fc23a")), "WEBP", QSize(960, 540)));
    if (m_AnimePictures.value(kAnimeIds[0]).isEmpty()) {
        qWarning("no WebP writer: the anime service needs Qt's image format plugins");
        return QString();
    }
    const ServerIdentity identity = makeServerIdentity(QStringLiteral("IP:127.0.0.1,DNS:localhost"));
    trustInThisProcess(identity.cert);
    m_AnimeService = std::make_unique<FixtureHost>(
        [this](const QByteArray& target) {
            FixtureResponse response;
            // The query is cut before matching: "/images/a.webp?x=1" gives "/images/a.webp".
            const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
            if (path.startsWith("/images/")) {
                // mid(8) skips the eight characters of "/images/".
                const QString id = QString::fromUtf8(path.mid(8));
                // An unknown id gives 404 with an empty body.
                response.status = m_AnimePictures.contains(id) ? 200 : 404;
                response.body = m_AnimePictures.value(id);
                return response;
            }
            // "hold" affects only non-picture requests; pictures are always served.
            if (m_AnimeAnswer.value(QStringLiteral("hold")).toBool()) {
                response.reply = false;
                return response;
            }
            response.status = 302;
            // Every other path answers 302 to the first picture on localhost, with no port in the
            // URL.
            response.extraHeaders = "Location: https://localhost/images/" + kAnimeIds[0].toUtf8() + "\r\n";
            return response;
        },
        identity.cert, identity.key, 443);
    // The redirect names no port, so the service must listen on 443; on any other port it is
    // dropped and an empty string returned.
    if (m_AnimeService->port() != 443) {
        m_AnimeService.reset();
        return QString();
    }
    m_Deployment.apiHost = QStringLiteral("127.0.0.1");
    m_Deployment.trustedImageHosts = {QStringLiteral("localhost")};
    deployAnimeIndex();
    return QStringLiteral("https://127.0.0.1");
}

void QmlTestSupport::deployAnimeIndex()
{
    QStringList entries;
    // Withdrawn ids are left out; each entry carries the md5 of the bytes actually served.
    for (const QString& id : kAnimeIds) {
        if (!m_AnimeWithdrawn.contains(id)) {
            entries << QStringLiteral("{\"id\": \"%1\", \"md5\": \"%2\"}")
                           .arg(id, QString::fromLatin1(md5Hex(m_AnimePictures.value(id))));
        }
    }
    // The index wants one entry of each kind; the phone picture is never served.
    const QString document =
        QStringLiteral("{\"pc\": [%1], \"phone\": [{\"id\": \"image-phone-001.webp\", \"md5\": \"%2\"}]}")
            .arg(entries.join(QStringLiteral(", ")), QString::fromLatin1(md5Hex("phone")));
    // Every index built is kept in m_AnimeIndexes while the deployment points at the newest, so no
    // earlier index is destroyed.
    auto index = std::make_unique<PipwReviewIndex>();
    index->parse(document.toUtf8());
    m_Deployment.index = index.get();
    m_AnimeIndexes.push_back(std::move(index));
    ImageUtils::setDefaultDeployment(m_Deployment);
}

void QmlTestSupport::setAnimeServiceAnswer(const QVariantMap& options)
{
    m_AnimeAnswer = options;
}

QStringList QmlTestSupport::animeServiceRequests() const
{
    return requestTargets(m_AnimeService.get());
}

QString QmlTestSupport::animePicture(const QString& id) const
{
    // Base64 lets QML compare the bytes as a string; an unknown id gives an empty string.
    return QString::fromLatin1(m_AnimePictures.value(id).toBase64());
}

void QmlTestSupport::setAnimePictureReviewed(const QString& id, bool reviewed)
{
    // Removing first keeps the id listed at most once; e.g. marking image-pc-002 unreviewed
    // redeploys an index with only image-pc-001, and marking it reviewed puts it back.
    m_AnimeWithdrawn.removeAll(id);
    if (!reviewed) {
        m_AnimeWithdrawn << id;
    }
    deployAnimeIndex();
}

QString QmlTestSupport::localFileUrl(const QString& path) const
{
    return QUrl::fromLocalFile(path).toString();
}

QString QmlTestSupport::localPathOfUrl(const QString& url) const
{
    return QUrl(url).toLocalFile();
}

bool QmlTestSupport::writeBase64File(const QString& path, const QString& base64) const
{
    return writeBytes(path, QByteArray::fromBase64(base64.toLatin1()));
}

QString QmlTestSupport::readBase64File(const QString& path) const
{
    QFile file(path);
    // An unreadable file gives an empty string, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toBase64()) : QString();
}

bool QmlTestSupport::dragUrls(QObject* window, const QPointF& point, const QList<QUrl>& urls,
                              const QString& stage) const
{
    auto* quickWindow = qobject_cast<QQuickWindow*>(window);
    if (quickWindow == nullptr) {
        return false;
    }
    QMimeData data;
    data.setUrls(urls);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    // "enter" sends enter then move and reports whether the move was accepted; "leave" always
    // gives true; any other stage drops the URLs.
    if (stage == QLatin1String("enter")) {
        QDragEnterEvent enter(point.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quickWindow, &enter);
        QDragMoveEvent move(point.toPoint(), actions, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(quickWindow, &move);
        return move.isAccepted();
    }
    if (stage == QLatin1String("leave")) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(quickWindow, &leave);
        return true;
    }
    QDropEvent drop(point, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(quickWindow, &drop);
    return drop.isAccepted();
}
