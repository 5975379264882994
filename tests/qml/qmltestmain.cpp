// Runner of the QML tests: the program's fonts, style and native types,
// plus the harness's own helpers under the module QmlTestSupport.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>
#include <QtQuickTest>

#include <memory>

#include "desktop/popupcleanup.h"
#include "helddecoderprobe.h"
#include "hostmgmt/computermanager.h"
#include "paths/apppaths.h"
#include "qmlregistration/qmlregistrations.h"
#include "qmltestsupport.h"
#include "settings/streamingpreferences.h"
#include "streaming/cli/clienvironment.h"
#include "style/interfacestyle.h"
#include "sysprops/systemproperties.h"
#include "testpaths.h"

namespace {
constexpr int kTestHostPollIntervalMs = 500;
} // namespace

class QmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        // Without an organisation name Qt files every settings store under
        // "Unknown Organization" and reports each read and write of it as an
        // access error, so the client's identity, host list and preferences
        // would all count as unsaved. Before the first settings store is made.
        QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Tests"));
        // Window tests bring settings, cache and data folders of their own;
        // the others get private ones for the run rather than the user's.
        static QTemporaryDir privateHome;
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
            if (qEnvironmentVariableIsEmpty(variable)) {
                qputenv(variable, QDir(privateHome.path()).filePath(QString::fromLatin1(variable)).toLocal8Bit());
            }
        }
        // The program's folders (box art cache, logs) as the program sets
        // them up; unset, box art would land in the working folder.
        AppPaths::initialize(false, QString());
        Style::applyInterfaceStyle();
        Style::applyInterfaceFonts(StreamingPreferences::LANG_AUTO);
        Desktop::closePopupsWithTheirWindow(*QCoreApplication::instance());
        registerQmlTypes();
        // The host manager polls the test hosts more often than the program
        // polls a real one: a page follows a host's change (a running app, a
        // quit) within half a second instead of three, and the tests wait on
        // it that much less. Registered after the program's own, so the
        // documents resolve this one.
        QmlRegistration::registerSingleton<ComputerManager>(
            "ComputerManager", [](QQmlEngine* engine, QJSEngine*) -> QObject* {
                HostManagerEnvironment environment = CliEnvironment::hostManagerEnvironment();
                environment.pollIntervalMs = kTestHostPollIntervalMs;
                return new ComputerManager(StreamingPreferences::get(engine), environment);
            });
        // A test that must catch a page before the decoder probe has ended
        // gets system properties whose probe it holds. Registered after the
        // program's own, so the documents resolve this one.
        if (qEnvironmentVariableIntValue("CORVANTIS_TEST_HELD_DECODER_PROBE") == 1) {
            QmlRegistration::registerSingleton<SystemProperties>(
                "SystemProperties",
                [](QQmlEngine*, QJSEngine*) -> QObject* { return new SystemProperties(HeldDecoderProbe::factory()); });
        }
        // Page-logic tests whose tst_<name>.env asks for them get stand-ins of
        // the fact singletons, with facts they can set; registered after the
        // program's own, so the documents resolve these.
        if (qEnvironmentVariableIntValue("CORVANTIS_TEST_FACT_STANDINS") == 1) {
            for (const char* name : {"SystemProperties", "UsbForwardingEnvironment", "UsbForwardingBackend",
                                     "AutoUpdateChecker", "ComputerManager"}) {
                const QString file =
                    QString::fromStdString(corvantisTestSourcePath("tests/support/qml/standins/%1.qml"))
                        .arg(QString::fromLatin1(name));
                qmlRegisterSingletonType(QUrl::fromLocalFile(file), name, QmlRegistration::kMajorVersion,
                                         QmlRegistration::kMinorVersion, name);
            }
        }
        // One helper for the whole run, so the URL recorder is in place before
        // any test opens a page.
        static QmlTestSupport* support = new QmlTestSupport;
        support->installUrlRecorder();
        QmlRegistration::registerSingleton<QmlTestSupport>("QmlTestSupport", [](QQmlEngine*, QJSEngine*) -> QObject* {
            QQmlEngine::setObjectOwnership(support, QQmlEngine::CppOwnership);
            return support;
        });
    }
};

// Tests whose tst_<name>.env sets CORVANTIS_TEST_WIDGET_APPLICATION=1 run in
// a widgets application, as the program does: where the platform has no file
// dialog of its own (Xvfb, offscreen), the labs platform dialogs then fall
// back to Qt Widgets' dialog instead of never opening.
int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    std::unique_ptr<QApplication> widgetApplication;
    if (qEnvironmentVariableIntValue("CORVANTIS_TEST_WIDGET_APPLICATION") == 1) {
        widgetApplication = std::make_unique<QApplication>(argc, argv);
    }
    QmlTestSetup setup;
#ifdef QUICK_TEST_SOURCE_DIR
    return quick_test_main_with_setup(argc, argv, "corvantis_qml", QUICK_TEST_SOURCE_DIR, &setup);
#else
    return quick_test_main_with_setup(argc, argv, "corvantis_qml", nullptr, &setup);
#endif
}

#include "qmltestmain.moc"
