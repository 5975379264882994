// Runs the host communication tests inside a Qt application whose settings
// live in a private temporary folder, so tests never touch a real profile
// and parallel test processes never share a settings file.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    QTemporaryDir configDir;
    if (!configDir.isValid()) {
        return 2;
    }
    setenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit().constData(), 1);
    // Host traffic in the tests stays on loopback; a proxy from the
    // environment must not capture it.
    unsetenv("http_proxy");
    unsetenv("https_proxy");
    unsetenv("HTTP_PROXY");
    unsetenv("HTTPS_PROXY");

    QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Tests"));
    QCoreApplication::setApplicationName(QStringLiteral("hostcomm"));
    QCoreApplication app(argc, argv);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
