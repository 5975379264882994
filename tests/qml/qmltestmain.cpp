// Runner of the QML tests: the program's fonts, style and native types,
// plus the harness's own helpers under the module QmlTestSupport.
#include <QQmlContext>
#include <QQmlEngine>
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
