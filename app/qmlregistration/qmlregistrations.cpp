#include "qmlregistration/qmlregistrations.h"

#include "backgrounds/imageutils.h"
#include "bridging/usbforwarding/usbforwardingbackend.h"
#include "bridging/usbforwarding/usbforwardingenvironment.h"
#include "desktop/windowplacement.h"
#include "desktop/windowswindowchrome.h"
#include "gamepad/sdlgamepadkeynavigation.h"
#include "hostmgmt/computermanager.h"
#include "hostmgmt/models/appmodel.h"
#include "hostmgmt/models/computermodel.h"
#include "settings/bitratescale.h"
#include "settings/streamingpreferences.h"
#include "streaming/cli/clienvironment.h"
#include "streaming/session/session.h"
#include "sysprops/systemproperties.h"
#include "updates/autoupdatechecker.h"

QObject* provideStreamingPreferencesSingleton(QQmlEngine* engine, QJSEngine*)
{
    StreamingPreferences* preferences = StreamingPreferences::get(engine);
    // The object outlives the engine: native code keeps using it after the
    // interface is gone, so the engine must never delete it.
    QQmlEngine::setObjectOwnership(preferences, QQmlEngine::CppOwnership);
    return preferences;
}

namespace {

// A process-wide object of native code: the interface sees the same object
// as the session, and the engine must never delete it.
template <typename T>
QObject* provideNativeSingleton(QQmlEngine*, QJSEngine*)
{
    T* object = T::instance();
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

}  // namespace

QObject* provideComputerManagerSingleton(QQmlEngine* engine, QJSEngine*)
{
    // Created on first use; the engine owns it and destroys it with itself.
    // CORVANTIS_LOCAL_ONLY keeps its traffic on the hosts it is given.
    return new ComputerManager(StreamingPreferences::get(engine),
                               CliEnvironment::hostManagerEnvironment());
}

QObject* provideSdlGamepadKeyNavigationSingleton(QQmlEngine* engine, QJSEngine*)
{
    // Created on first use; the engine owns it and destroys it with itself,
    // which closes the controllers and brings SDL's subsystem down.
    return new SdlGamepadKeyNavigation(StreamingPreferences::get(engine));
}

QObject* provideAutoUpdateCheckerSingleton(QQmlEngine*, QJSEngine*)
{
    // Created on first use without a parent; the engine owns it, and the
    // network manager, the installer and a running request go with it.
    return new AutoUpdateChecker();
}

QObject* provideSystemPropertiesSingleton(QQmlEngine*, QJSEngine*)
{
    // Created on first use without a parent; the engine owns it.
    return new SystemProperties();
}

QObject* provideBitrateScaleSingleton(QQmlEngine*, QJSEngine*)
{
    // Constants and pure rules only; the engine owns it.
    return new BitrateScale();
}

void registerQmlTypes()
{
    using namespace QmlRegistration;

    // The registration table, in order. Each subsystem adds its row here when
    // its type lands, with its provider beside the others:
    //   1 ComputerModel (creatable)       2 AppModel (creatable)
    //   3 Session (uncreatable, sessionUncreatableReason())
    //   4 ComputerManager, 5 AutoUpdateChecker, 6 SystemProperties,
    //   7 UsbForwardingEnvironment, 8 UsbForwardingBackend,
    //   9 SdlGamepadKeyNavigation (singletons)
    //  10 StreamingPreferences (singleton)
    //  11 ImageUtils, 12 WindowPlacement, 13 WindowsWindowChrome (creatable)
    //  14 BitrateScale (singleton)
    registerCreatable<ComputerModel>("ComputerModel");
    registerCreatable<AppModel>("AppModel");
    registerUncreatable<Session>("Session", sessionUncreatableReason());
    registerSingleton<ComputerManager>("ComputerManager", provideComputerManagerSingleton);
    registerSingleton<AutoUpdateChecker>("AutoUpdateChecker", provideAutoUpdateCheckerSingleton);
    registerSingleton<SystemProperties>("SystemProperties", provideSystemPropertiesSingleton);
    registerSingleton<UsbForwardingEnvironment>("UsbForwardingEnvironment",
                                                provideNativeSingleton<UsbForwardingEnvironment>);
    registerSingleton<UsbForwardingBackend>("UsbForwardingBackend",
                                            provideNativeSingleton<UsbForwardingBackend>);
    registerSingleton<SdlGamepadKeyNavigation>("SdlGamepadKeyNavigation",
                                               provideSdlGamepadKeyNavigationSingleton);
    registerSingleton<StreamingPreferences>("StreamingPreferences",
                                            provideStreamingPreferencesSingleton);
    registerCreatable<ImageUtils>("ImageUtils");
    registerCreatable<WindowPlacement>("WindowPlacement");
    registerCreatable<WindowsWindowChrome>("WindowsWindowChrome");
    registerSingleton<BitrateScale>("BitrateScale", provideBitrateScaleSingleton);
}
