// Process entry of the client.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANTIS_VERSION_STRING));
    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Game Streaming Project"));
    QCoreApplication::setApplicationName(QStringLiteral("Corvantis"));

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Corvantis Rq for PC"));

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("initialView"), QStringLiteral("qrc:/gui/PcView.qml"));
    engine.rootContext()->setContextProperty(QStringLiteral("runConfigChecks"), true);
    engine.load(QUrl(QStringLiteral("qrc:/gui/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        return -1;
    }
    return app.exec();
}
