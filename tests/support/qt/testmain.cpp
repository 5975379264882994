// The one main of the client's GoogleTest programs: a Qt application whose
// settings and data (box-art cache included) live in private temporary
// folders, so tests never touch a real profile and parallel test processes
// share nothing. Built twice: qt_test_main runs a QCoreApplication,
// qt_test_main_gui a QGuiApplication for tests with windows.
#include "paths/apppaths.h"

#include <QCoreApplication>
#ifdef CORVANTIS_TEST_GUI_APPLICATION
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#else
using TestApplication = QCoreApplication;
#endif
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    QTemporaryDir dataDir;
    if (!configDir.isValid() || !dataDir.isValid()) {
        return 2;
    }
    setenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit().constData(), 1);
    // Host traffic in the tests stays on loopback; a proxy from the
    // environment must not capture it.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"}) {
        unsetenv(name);
    }

    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Tests"));
    TestApplication app(argc, argv);
    AppPaths::initialize(true, dataDir.path());

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
