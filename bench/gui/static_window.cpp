// The anchor of the idle-window benchmark (idle_cpu.py): a Qt Quick Controls
// window of the client's size and style with a title, a line of text and a
// button, nothing animated. What it costs while idle is what a window costs
// that draws nothing new.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

namespace {

const char* const kWindow = R"(
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1280
    height: 640
    visible: true
    title: "Static window"

    Column {
        anchors.centerIn: parent
        spacing: 16
        Label {
            text: "Searching"
            font.pointSize: 26
        }
        Label {
            text: "A window that draws nothing new while idle."
        }
        Button {
            text: "Add PC"
        }
    }
}
)";

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(kWindow);
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    return app.exec();
}
