// Runner of the QML tests: the program's fonts, style and native types,
// plus the harness's own helpers under the module QmlTestSupport.
#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include "qmlregistration/qmlregistrations.h"
#include "qmltestsupport.h"
#include "style/interfacestyle.h"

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
        // Window tests bring a settings folder of their own; the others get a
        // private one for the run rather than the user's.
        if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
            static QTemporaryDir configDir;
            qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
        }
        Style::applyInterfaceStyle();
        Style::applyInterfaceFonts(StreamingPreferences::LANG_AUTO);
        registerQmlTypes();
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

QUICK_TEST_MAIN_WITH_SETUP(corvantis_qml, QmlTestSetup)

#include "qmltestmain.moc"
