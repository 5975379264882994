// The native types the interface reaches, each in a QML module of its own
// whose URI is the type's name, at version 1.0 ("import StreamingPreferences
// 1.0"). main() registers them once, after the application object exists and
// before the QML engine is created.
#pragma once

#include <QQmlEngine>
#include <QString>

namespace QmlRegistration {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 0;

using SingletonProvider = QObject* (*)(QQmlEngine* engine, QJSEngine* scriptEngine);

template <typename T>
void registerCreatable(const char* name)
{
    qmlRegisterType<T>(name, kMajorVersion, kMinorVersion, name);
}

template <typename T>
void registerUncreatable(const char* name, const QString& reason)
{
    qmlRegisterUncreatableType<T>(name, kMajorVersion, kMinorVersion, name, reason);
}

template <typename T>
void registerSingleton(const char* name, SingletonProvider provider)
{
    qmlRegisterSingletonType<T>(name, kMajorVersion, kMinorVersion, name, provider);
}

// The message QML gets when a document tries to create a Session.
inline QString sessionUncreatableReason()
{
    return QStringLiteral("Session cannot be created from QML");
}

}  // namespace QmlRegistration

// The host manager of the interface, given the process-wide preferences.
QObject* provideComputerManagerSingleton(QQmlEngine* engine, QJSEngine* scriptEngine);

// Gamepad navigation of the interface, given the process-wide preferences.
QObject* provideSdlGamepadKeyNavigationSingleton(QQmlEngine* engine, QJSEngine* scriptEngine);

// The process-wide preferences; the engine is remembered for retranslation.
QObject* provideStreamingPreferencesSingleton(QQmlEngine* engine, QJSEngine* scriptEngine);

// Registers every native type, in the order of the registration table.
void registerQmlTypes();
