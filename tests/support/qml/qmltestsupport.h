// What QML tests need from outside QML: screenshot paths, font files as
// fontconfig reads them, SDL virtual game controllers, the pages the
// interface asked the browser for, the log, and the host manager's state.
#pragma once

#include "backgrounds/pipwaddress.h"
#include "hostcomm/nvaddress.h"
#include "hostcomm/nvcomputer.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

#include <atomic>
#include <memory>
#include <vector>

#include <SDL.h>

class FixtureHost;
class PipwReviewIndex;
class LogCapture;
class QmlFileRedirect;
class QQmlComponent;
class QQmlEngine;
class TestHostProcess;

namespace PseudoTranslation {
class Scoped;
}

class QmlTestSupport : public QObject
{
    Q_OBJECT

public:
    // SDL's game-controller buttons, for the tests' button presses.
    enum GamepadButton {
        ButtonA = SDL_CONTROLLER_BUTTON_A,
        ButtonB = SDL_CONTROLLER_BUTTON_B,
        ButtonX = SDL_CONTROLLER_BUTTON_X,
        ButtonY = SDL_CONTROLLER_BUTTON_Y,
        ButtonStart = SDL_CONTROLLER_BUTTON_START,
        DpadUp = SDL_CONTROLLER_BUTTON_DPAD_UP,
        DpadDown = SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        DpadLeft = SDL_CONTROLLER_BUTTON_DPAD_LEFT,
        DpadRight = SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        LeftShoulder = SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
        RightShoulder = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    };
    Q_ENUM(GamepadButton)

    QmlTestSupport();
    ~QmlTestSupport() override;

    // Every address the interface hands to the platform's URL opener lands
    // here instead of in a browser, for the whole run of the harness.
    void installUrlRecorder();
    // Refusing: the recorder's handlers are taken away, so that opening an
    // address fails (on the offscreen platform nothing else opens it), as on
    // a machine without a browser. false puts them back.
    Q_INVOKABLE void setUrlRecorderRefusing(bool refusing);

    // build/screenshots/<area>/<name>.png, with its folder created.
    Q_INVOKABLE QString screenshotPath(const QString& area, const QString& name) const;

    // The family names fontconfig's fc-query reads from a bundled font file
    // (path relative to app/res/fonts).
    Q_INVOKABLE QString fontconfigFamily(const QString& fontFile) const;

    // Asks the window that shows item for a frame and waits until it has
    // been drawn and shown (TestCase.waitForRendering alone waits for a frame
    // nothing asked for, and so for its whole time-out when nothing moves).
    // false when no frame came: the window is not on screen.
    Q_INVOKABLE bool drawFrame(QQuickItem* item) const;
    // Saves what a window shows as a PNG file; false on failure.
    Q_INVOKABLE bool grabWindow(QObject* window, const QString& path) const;
    // The same, cut to area (in the window's coordinates, device-independent).
    Q_INVOKABLE bool grabWindowArea(QObject* window, const QRectF& area, const QString& path) const;
    // The whole screen, other top-level windows (a widgets dialog) included.
    Q_INVOKABLE bool grabScreen(const QString& path) const;
    // Titles of the application's top-level windows the display shows now.
    Q_INVOKABLE QStringList exposedWindowTitles() const;
    // Types through the X server (xdotool's "type", then its "key" for each
    // of `keys`) to the window that has the keyboard, as a person would.
    // Where the popup windows on screen are (widget popups such as a
    // completer's list, each a top-level window of its own).
    Q_INVOKABLE QVariantList exposedPopupRects() const;
    // One pixel of the screen as the X server shows it, other windows included.
    Q_INVOKABLE QColor screenPixel(int x, int y) const;
    // A left click through the X server at (x, y) of the screen.
    Q_INVOKABLE bool clickOnDisplay(int x, int y) const;
    Q_INVOKABLE bool typeOnDisplay(const QString& text, const QStringList& keys = {}) const;

    // The application's display name (Qt.application's, which the linter's
    // type data of Qt 6.4 lacks).
    Q_INVOKABLE QString applicationDisplayName() const;

    // A process environment variable; empty when unset.
    Q_INVOKABLE QString environmentValue(const QString& name) const;
    // Sets a process environment variable; an empty value removes it.
    Q_INVOKABLE void setEnvironmentValue(const QString& name, const QString& value) const;
    // Writes text to a file, creating its folder; false on failure.
    Q_INVOKABLE bool writeTextFile(const QString& path, const QString& text) const;

    // Attaches one virtual game controller, with the USB vendor and product
    // ids of a real pad when given (they decide its button names); returns
    // false when SDL refuses.
    Q_INVOKABLE bool attachVirtualGamepad(int vendorId = 0, int productId = 0);
    // Attaches a generic virtual joystick shaped like a pad (sticks, face
    // buttons, a hat) that no controller mapping knows; false when SDL refuses.
    Q_INVOKABLE bool attachUnmappedJoystick(const QString& name);
    // Detaches every virtual controller this helper attached.
    Q_INVOKABLE void detachVirtualGamepads();
    // Holds or lets go of a button of the first attached controller.
    Q_INVOKABLE void setGamepadButton(int button, bool down);
    // Whether SDL has taken in the button's last state (someone updated the
    // joysticks since it was set).
    Q_INVOKABLE bool gamepadButtonTakenIn(int button, bool down) const;

    // A key press and release sent to the focused window, as the gamepad
    // navigation sends them (for keys the test library cannot type).
    Q_INVOKABLE void sendKey(int key) const;

    // Addresses opened since the last clear, oldest first.
    Q_INVOKABLE QStringList openedUrls() const { return m_OpenedUrls; }
    Q_INVOKABLE void clearOpenedUrls() { m_OpenedUrls.clear(); }

    // Qt's log lines from now on (each "<level mark> <message>"), until the
    // next start.
    Q_INVOKABLE void startLogCapture();
    Q_INVOKABLE QStringList capturedLog() const;
    Q_INVOKABLE void stopLogCapture();

    // The first object below root (QObject children, any depth) with this
    // objectName: finds timers and shortcuts that have no item parent chain.
    Q_INVOKABLE QObject* findObject(QObject* root, const QString& name) const;
    // Every such object, in the order of the children.
    Q_INVOKABLE QList<QObject*> findObjects(QObject* root, const QString& name) const;

    // The pseudo-translation of every text the sources mark (each shown as
    // "⟦" + text + "⟧"), installed over the program's own translation,
    // and the engine of `context` made to translate every text again. False
    // when the catalogue cannot be loaded.
    Q_INVOKABLE bool installPseudoTranslation(QObject* context);
    Q_INVOKABLE void removePseudoTranslation(QObject* context);
    // What a person reads under root (an item or a window, popups included):
    // every visible, not fully transparent text item, and every text field
    // that takes no typing (a combo box's shown entry), as {text, path}; path
    // names the items from root down, by objectName where they have one.
    Q_INVOKABLE QVariantList visibleTexts(QObject* root) const;
    // What of such a text shows untranslated: empty when nothing but the
    // names shownAsIs lies outside the marks.
    Q_INVOKABLE QString unmarkedRest(const QString& text, const QStringList& shownAsIs) const;

    // The host manager singleton: its polling references, and which of its
    // outside services it has.
    Q_INVOKABLE int pollingReferences(QObject* manager) const;
    Q_INVOKABLE QVariantMap hostManagerServices(QObject* manager) const;
    // The uuids of the hosts the manager knows.
    Q_INVOKABLE QStringList knownHostUuids(QObject* manager) const;

    // Sets the app list of the manager's host at hostIndex to the apps with
    // the given ids, in that order, and reports the change as a new app list
    // from the host would: apps left out are dropped, and an app this helper
    // has seen in an earlier call comes back. False without such a host.
    Q_INVOKABLE bool setHostApps(QObject* manager, int hostIndex, const QList<int>& appIds);

    // Starts the local test host on loopback (one at a time); returns its
    // "127.0.0.1:port" address, empty when it could not start.
    Q_INVOKABLE QString startTestHost();
    Q_INVOKABLE QString testHostUuid() const;
    Q_INVOKABLE void stopTestHost();

    // Starts one more local test host on loopback for the rest of the test; options
    // "name", "address" (127.0.0.x), "uuid", "control" (answers the test's
    // control requests), "faults" (fault objects of the host's scenario),
    // "scenario" (more scenario fields) and "paired": this client is already
    // paired, and the host is stored in the client's host list with its
    // certificate, as the pairing tool leaves it ("localAddress" adds a local
    // address on the same port to that record). A paired host must be
    // started before the first use of the host manager singleton, which
    // reads the stored hosts when it is made. Gives its HTTP port, 0 when it
    // did not start.
    Q_INVOKABLE int startTestHostWith(const QVariantMap& options);
    Q_INVOKABLE void stopTestHosts();

    // Writes one top-level value of the client's settings store.
    Q_INVOKABLE void storeSetting(const QString& key, const QVariant& value) const;
    // One top-level value of the client's settings store as stored now.
    Q_INVOKABLE QVariant storedSetting(const QString& key) const;
    // The file of the client's settings store.
    Q_INVOKABLE QString settingsFilePath() const;
    // One top-level value as the settings file holds it now, read by a
    // settings object of its own (not the one the program writes through);
    // undefined when the key is absent.
    Q_INVOKABLE QVariant readSetting(const QString& key) const;
    // Every key the settings file holds now, read the same way.
    Q_INVOKABLE QStringList storedSettingKeys() const;
    // Reads the process-wide preferences again from the settings store, as a
    // restart of the program would, and tells every binding on them.
    Q_INVOKABLE void reloadPreferences(QObject* preferences) const;
    // The settings keys of each writable property of the preferences, found
    // from the object itself: a scratch instance stored once as it is and
    // once with only that property changed; the keys whose values differ
    // are the property's. Property names map to lists of keys; a property
    // that reaches no key maps to an empty list.
    Q_INVOKABLE QVariantMap preferenceKeys(QObject* preferences) const;

    // The facts of a stand-in singleton (the runner registers them for tests
    // whose tst_<name>.env sets CORVANTIS_TEST_FACT_STANDINS=1): the real
    // singletons' facts are read-only, so tests set and read them by name.
    Q_INVOKABLE bool setFact(QObject* standIn, const QString& name, const QVariant& value) const;
    Q_INVOKABLE QVariant fact(QObject* standIn, const QString& name) const;
    // From now on what the settings store tells the user goes to window's
    // dialog, as the program has it (texts told earlier come at once); null
    // holds them again.
    Q_INVOKABLE void showStoreNoticesIn(QObject* window) const;

    // Starts the local test host, paired with this client and answering
    // control requests, with the scenario given as a JSON object, and stores
    // it as the only known host. Call before the first use of the host
    // manager singleton, which reads the stored hosts when it is made.
    // Returns the host's HTTP port, 0 on failure. stopTestHost() ends it.
    // With streaming, the host also answers RTSP and streams after a launch.
    Q_INVOKABLE int startPairedTestHost(const QString& name, const QVariantMap& scenario, bool streaming = false);

    // Calls a method or emits a signal (no arguments) of target after ms,
    // from a plain timer, which also fires inside nested event loops.
    Q_INVOKABLE void invokeLater(QObject* target, const QString& method, int ms) const;

    // Ends the stream the way a user does, once it has taken over: when
    // qtWindow is hidden and a viewable X window titled streamWindowTitle
    // shows a picture (or has shown none for 30 s), saves a grab of that
    // window to grabPath and types Ctrl+Alt+Shift+Q into it (xdotool), again
    // every 5 s while the window stays. Checked from a thread of its own (the
    // stream's loop holds the main thread); streamEndTyped() tells when the
    // keys went in, streamPictureShown() whether the grab shows a picture.
    Q_INVOKABLE void endStreamOnceShown(QObject* qtWindow, const QString& streamWindowTitle, const QString& grabPath);
    Q_INVOKABLE bool streamEndTyped() const { return m_StreamEndTyped.load(); }
    Q_INVOKABLE bool streamPictureShown() const { return m_StreamPictureShown.load(); }

    // From now on, QML documents the engine of `context` loads from `from`
    // come from `to` instead (both URLs), e.g. a recording stand-in for a
    // page that would start a stream.
    Q_INVOKABLE void redirectQmlFile(QObject* context, const QUrl& from, const QUrl& to);
    // A component of the document at `url` in the engine of `owner`, which
    // owns it. Unlike Qt.createComponent() called from a script library (a
    // .pragma library file, whose context hangs off no other), it makes its
    // objects in the engine's root context: the engine's teardown switches
    // their bindings off, and an object it then destroys (a window the
    // scripts own, in the engine's last collection) runs no script in a
    // half torn-down engine.
    Q_INVOKABLE QQmlComponent* engineComponent(QObject* owner, const QUrl& url);
    // From now on, every QML document the engine of `context` loads is
    // noted, once, when its type loader first needs it: a type a document
    // names (the loader compiles every type a document names, with all the
    // types those name, before the document can make anything), or a
    // component made from an address.
    Q_INVOKABLE void recordQmlDocuments(QObject* context);
    // The documents noted since recordQmlDocuments(), in the order loaded.
    Q_INVOKABLE QStringList recordedQmlDocuments() const;
    // A file URL of a file in the source tree (path relative to its root).
    Q_INVOKABLE QUrl sourceFileUrl(const QString& path) const;

    // The raw query of every request for path (e.g. "launch") that the test
    // host of startPairedTestHost has logged so far, oldest first.
    Q_INVOKABLE QVariantList testHostRequests(const QString& path);
    // Every "request" and "response" event for path that host has logged so
    // far, oldest first, as logged: "t" (seconds on the host's clock),
    // "event", "path", ...
    Q_INVOKABLE QVariantList testHostExchanges(const QString& path);

    // Live objects below root (QObject children, any depth) whose class
    // derives from className (QML documents count by their document name).
    Q_INVOKABLE int countObjects(QObject* root, const QString& className) const;

    // While catching, Qt.quit() of the documents under test is counted
    // instead of ending the run; with catching off again the next Qt.quit()
    // (the test library's own, after the last test) ends the run. `object`:
    // any object of the test's engine. Each call starts the count at zero.
    Q_INVOKABLE void catchQuit(QObject* object, bool catching);
    Q_INVOKABLE int quitRequests() const { return m_QuitRequests; }

    // The decoder probe of a run whose SystemProperties uses the held probe
    // (CORVANTIS_TEST_HELD_DECODER_PROBE=1): holdDecoderProbe closes its gate
    // for at most limitMs, decoderProbeWaiting tells whether the probe waits
    // there, releaseDecoderProbe opens it.
    Q_INVOKABLE void holdDecoderProbe(int limitMs) const;
    Q_INVOKABLE bool decoderProbeWaiting() const;
    Q_INVOKABLE void releaseDecoderProbe() const;
    // Whether the probe thread of a SystemProperties object is running now.
    Q_INVOKABLE bool asyncLoadRunning(QObject* systemProperties) const;

    // A local picture service for the host page's wallpaper: the fixture host
    // on a free loopback port over TLS, with a certificate this process
    // trusts. Every ImageUtils made from then on asks it for photographs.
    // Options: "color" (the picture's main colour), "hold" (true: take
    // requests and never answer). Gives its root address, empty on failure.
    Q_INVOKABLE QString startPictureService(const QVariantMap& options);
    // What it answers from now on (the same options).
    Q_INVOKABLE void setPictureServiceAnswer(const QVariantMap& options);
    // The path and query of every request it took, oldest first.
    Q_INVOKABLE QStringList pictureServiceRequests() const;
    // How many of its held requests the client has given up (closed).
    Q_INVOKABLE int pictureServiceAbandoned() const;

    // The anime picture service, for a runner started in a network namespace
    // of its own (tst_<name>.netns): the fixture host on 127.0.0.1:443 plays
    // the API ("127.0.0.1", which redirects to the first listed picture) and
    // the image host ("localhost", WebP pictures under /images/), with a
    // review index of its two pictures "image-pc-001.webp" and
    // "image-pc-002.webp". Every ImageUtils made from then on uses it.
    // Options: "hold" (true: the API takes requests and never answers).
    // Gives the API's root address, empty on failure.
    Q_INVOKABLE QString startAnimeService(const QVariantMap& options);
    Q_INVOKABLE void setAnimeServiceAnswer(const QVariantMap& options);
    Q_INVOKABLE QStringList animeServiceRequests() const;
    // The WebP bytes the service serves as that picture, base64.
    Q_INVOKABLE QString animePicture(const QString& id) const;
    // Whether the review index of every ImageUtils made from then on lists
    // that picture (the service serves it either way).
    Q_INVOKABLE void setAnimePictureReviewed(const QString& id, bool reviewed);

    // A local path as a file URL, escaped as Qt escapes it, and back.
    Q_INVOKABLE QString localFileUrl(const QString& path) const;
    Q_INVOKABLE QString localPathOfUrl(const QString& url) const;
    // Writes bytes given as base64 to a file, creating its folder.
    Q_INVOKABLE bool writeBase64File(const QString& path, const QString& base64) const;
    // A file's bytes as base64; empty when it cannot be read.
    Q_INVOKABLE QString readBase64File(const QString& path) const;

    // One step of a drag from outside the window carrying file URLs, as the
    // platform delivers it: "enter" (with a move to the point), "leave" or
    // "drop", at a point in the window's coordinates. Gives whether the
    // window accepted the event.
    Q_INVOKABLE bool dragUrls(QObject* window, const QPointF& point, const QList<QUrl>& urls,
                              const QString& stage) const;

    // A local release service for the update checker: the fixture host over
    // TLS, trusted by this process, answering every request with the release
    // document given (a JSON text), after holdMs when that is above 0. The
    // update checker, made on its first use, asks it when this runs before
    // that use. Gives its root address, empty on failure.
    Q_INVOKABLE QString startReleaseService(const QString& releaseDocument, int holdMs = 0);
    // What it answers from now on.
    Q_INVOKABLE void setReleaseDocument(const QString& releaseDocument);
    // The path and query of every request it took, oldest first, and the
    // header lines of the last one.
    Q_INVOKABLE QStringList releaseServiceRequests() const;
    Q_INVOKABLE QString lastReleaseServiceHeaders() const;

public slots:
    void recordUrl(const QUrl& url) { m_OpenedUrls << url.toString(); }

private:
    bool m_UrlRecorderRefusing = false;
    QList<int> m_AttachedIndices;
    QByteArray m_JoystickName;
    SDL_Joystick* m_FirstPad = nullptr;
    QStringList m_OpenedUrls;
    std::unique_ptr<PseudoTranslation::Scoped> m_PseudoTranslation;
    void stopStreamEnder();
    std::atomic<bool> m_StreamEndTyped{false};
    std::atomic<bool> m_StreamPictureShown{false};
    std::unique_ptr<QThread> m_StreamEnder;
    QSemaphore m_StreamEnderStop;
    std::unique_ptr<LogCapture> m_Log;
    std::unique_ptr<FixtureHost> m_PictureService;
    std::unique_ptr<FixtureHost> m_ReleaseService;
    QByteArray m_ReleaseDocument;
    QVariantMap m_PictureAnswer;
    void deployAnimeIndex();
    // What ImageUtils gets by default: both services' values together.
    PipwDeployment m_Deployment = PipwDeployment::product();
    std::unique_ptr<FixtureHost> m_AnimeService;
    QVariantMap m_AnimeAnswer;
    QHash<QString, QByteArray> m_AnimePictures;
    QStringList m_AnimeWithdrawn;
    // Every index handed out stays alive: an ImageUtils keeps a pointer.
    std::vector<std::unique_ptr<PipwReviewIndex>> m_AnimeIndexes;
    std::unique_ptr<TestHostProcess> m_TestHost;
    // The engine's URL interceptor, for redirects and the document record.
    QmlFileRedirect* interceptorFor(QQmlEngine* engine);
    std::unique_ptr<QmlFileRedirect> m_Redirect;
    QHash<int, NvApp> m_SeenApps;
    std::vector<std::unique_ptr<TestHostProcess>> m_TestHosts;
    QList<NvComputer> m_StoredHosts;
    QMetaObject::Connection m_QuitCatcher;
    bool m_CatchingQuit = false;
    int m_QuitRequests = 0;
};
