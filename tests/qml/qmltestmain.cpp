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
        QmlRegistration::registerSingleton<QmlTestSupport>(
            "QmlTestSupport", [](QQmlEngine*, QJSEngine*) -> QObject* { return new QmlTestSupport; });
    }
};

QUICK_TEST_MAIN_WITH_SETUP(corvantis_qml, QmlTestSetup)

#include "qmltestmain.moc"
