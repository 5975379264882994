// The registered types as QML documents see them.
#include "bridging/usbforwarding/usbforwardingbackend.h"
#include "bridging/usbforwarding/usbforwardingenvironment.h"
#include "qmlregistration/qmlregistrations.h"
#include "settings/streamingpreferences.h"
#include "version/corvantisversion.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds one object from QML source in the given engine and gives the caller ownership; on a
// failed load the pointer is empty, and when errors is given it receives the component's error
// text.
std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& qml, QString* errors = nullptr)
{
    QQmlComponent component(&engine);
    // The URL only names the document; its text comes from qml, so nothing is read from that
    // address.
    component.setData(qml, QUrl(QStringLiteral("qrc:/test.qml")));
    // Each caller declares the engine before the object, so the object is destroyed first at the
    // end of the scope, while its engine still exists.
    std::unique_ptr<QObject> object(component.create());
    if (errors != nullptr) {
        *errors = component.errorString();
    }
    return object;
}

} // namespace

TEST(QmlRegistration, PreferencesSingletonIsTheNativeObjectAndOutlivesTheEngine)
{
    // The process-wide instance: the test checks that QML reads and writes this very object.
    StreamingPreferences* native = StreamingPreferences::get();
    // Recorded before any engine exists, so the last check shows that destroying the engine left
    // the value alone.
    const int savedWidth = native->width;
    {
        QQmlEngine engine;
        QString errors;
        // Component.onCompleted runs during create(), so the fps write has already happened when
        // create returns.
        auto first = create(engine,
                            "import QtQuick\nimport StreamingPreferences 1.0\n"
                            "QtObject { property int width: StreamingPreferences.width\n"
                            "  property int windowed: StreamingPreferences.WM_WINDOWED\n"
                            "  Component.onCompleted: StreamingPreferences.fps = 144 }",
                            &errors);
        // Stops the test before an empty pointer is used; the error text names what failed to
        // load.
        ASSERT_TRUE(first) << errors.toStdString();
        EXPECT_EQ(first->property("width").toInt(), savedWidth);
        EXPECT_EQ(first->property("windowed").toInt(), StreamingPreferences::WM_WINDOWED);
        // A change made by a page is seen by native code without a reload.
        EXPECT_EQ(native->fps, 144);

        // The singleton itself is held as a QtObject property, so its identity can be compared
        // with the native pointer.
        auto second = create(engine, "import QtQuick\nimport StreamingPreferences 1.0\n"
                                     "QtObject { property QtObject prefs: StreamingPreferences }");
        ASSERT_TRUE(second);
        EXPECT_EQ(second->property("prefs").value<QObject*>(), native);
    }
    // The engine is gone; the process-wide object is not.
    QPointer<StreamingPreferences> stillThere(native);
    // A QPointer reads null once its QObject is deleted, so this fails if the engine destroyed the
    // singleton.
    EXPECT_FALSE(stillThere.isNull());
    EXPECT_EQ(StreamingPreferences::get(), native);
    EXPECT_EQ(native->width, savedWidth);
}

// Each module name is also the QML type name and the C++ class name that className() must report,
// and the listed property must read false on a freshly created object.
TEST(QmlRegistration, DesktopTypesAreCreatableInTheirModules)
{
    struct {
        const char* module;
        const char* property;
    } const cases[] = {
        {"WindowPlacement", "enabled"},
        {"WindowsWindowChrome", "maximized"},
    };
    QQmlEngine engine;
    for (const auto& c : cases) {
        QString errors;
        // Both %1 become the module name: the import and the type instantiated from it.
        auto object =
            create(engine, QStringLiteral("import QtQuick\nimport %1 1.0\n%1 {}").arg(c.module).toUtf8(), &errors);
        ASSERT_TRUE(object) << c.module << ": " << errors.toStdString();
        EXPECT_STREQ(object->metaObject()->className(), c.module);
        EXPECT_FALSE(object->property(c.property).toBool()) << c.module;
    }
}

TEST(QmlRegistration, SystemPropertiesSingletonAnswersFromItsModule)
{
    QQmlEngine engine;
    QString errors;
    auto object = create(engine,
                         "import QtQuick\nimport SystemProperties 1.0\n"
                         "QtObject { property string version: SystemProperties.versionString\n"
                         "  property bool linux: SystemProperties.isLinux\n"
                         "  property int noDisplay: SystemProperties.getRefreshRate(-1) }",
                         &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    EXPECT_EQ(object->property("version").toString(), QString::fromLatin1(corvantisVersionString()));
    // This expectation holds only where the test runs on Linux.
    EXPECT_TRUE(object->property("linux").toBool());
    // The argument -1 must give 0.
    EXPECT_EQ(object->property("noDisplay").toInt(), 0);
}

TEST(QmlRegistration, BitrateScaleSingletonAnswersFromItsModule)
{
    QQmlEngine engine;
    QString errors;
    auto object = create(engine,
                         "import QtQuick\nimport BitrateScale 1.0\n"
                         "QtObject { property int last: BitrateScale.lastPosition\n"
                         "  property int top: BitrateScale.maxKbps\n"
                         "  property int presets: BitrateScale.presets.length\n"
                         "  property real position: BitrateScale.sliderPosition(20500)\n"
                         "  property int bitrate: BitrateScale.sliderBitrate(24.5) }",
                         &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    // sliderBitrate is not the exact inverse of sliderPosition: 20500 kbps maps to position 24.25,
    // while position 24.5 gives 22000 kbps.
    EXPECT_EQ(object->property("last").toInt(), 67);
    EXPECT_EQ(object->property("top").toInt(), 800000);
    EXPECT_EQ(object->property("presets").toInt(), 8);
    EXPECT_DOUBLE_EQ(object->property("position").toDouble(), 24.25);
    EXPECT_EQ(object->property("bitrate").toInt(), 22000);
}

TEST(QmlRegistration, UsbForwardingSingletonsAreTheNativeObjectsAndOutliveTheEngine)
{
    {
        QQmlEngine engine;
        QString errors;
        auto object = create(engine,
                             "import QtQuick\nimport UsbForwardingEnvironment 1.0\nimport UsbForwardingBackend 1.0\n"
                             "QtObject { property QtObject environment: UsbForwardingEnvironment\n"
                             "  property QtObject backend: UsbForwardingBackend\n"
                             "  property int driverStopped: UsbForwardingEnvironment.DriverStopped\n"
                             "  property int state: UsbForwardingEnvironment.state\n"
                             "  property bool busy: UsbForwardingBackend.busy }",
                             &errors);
        ASSERT_TRUE(object) << errors.toStdString();
        EXPECT_EQ(object->property("environment").value<QObject*>(), UsbForwardingEnvironment::instance());
        EXPECT_EQ(object->property("backend").value<QObject*>(), UsbForwardingBackend::instance());
        // The enum's number is pinned, so QML code comparing against 4 and native code agree.
        EXPECT_EQ(object->property("driverStopped").toInt(), 4);
        // The state read through QML must match the native enum, which is Checking at this point.
        EXPECT_EQ(object->property("state").toInt(), int(UsbForwardingEnvironment::Checking));
        EXPECT_FALSE(object->property("busy").toBool());
    }
    // As with the preferences, both instances must survive the engine's destruction.
    QPointer<UsbForwardingEnvironment> environment(UsbForwardingEnvironment::instance());
    QPointer<UsbForwardingBackend> backend(UsbForwardingBackend::instance());
    EXPECT_FALSE(environment.isNull());
    EXPECT_FALSE(backend.isNull());
}

TEST(QmlRegistration, UnregisteredModuleIsAnError)
{
    QQmlEngine engine;
    QString errors;
    auto object = create(engine, "import QtQuick\nimport NoSuchType 1.0\nQtObject {}", &errors);
    // An unknown import makes create() return nothing, and the error text names the module.
    EXPECT_FALSE(object);
    EXPECT_NE(errors.indexOf(QStringLiteral("NoSuchType")), -1);
}

int main(int argc, char** argv)
{
    QTemporaryDir configHome;
    // Points the per-user configuration location at a temporary folder, so settings written by the
    // tests do not reach the user's own; the folder is removed when main returns.
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    // Set before QGuiApplication is constructed, since the platform is chosen then; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Registers the types once for the process, before any test creates an engine and imports
    // these modules.
    registerQmlTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
