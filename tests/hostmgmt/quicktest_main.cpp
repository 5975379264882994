// Runs the QML test cases under qml/ offscreen against the registered types,
// with one paired local test host stored as the only known host.
#include "hostmgmttest.h"
#include "paths/apppaths.h"
#include "qmlregistration/qmlregistrations.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <cstdlib>
#include <memory>

class HostModelsQuickSetup : public QObject
{
    Q_OBJECT

public:
    HostModelsQuickSetup()
    {
        // Before the application exists: nothing may reach a real profile or
        // leave the machine.
        setenv("XDG_CONFIG_HOME", m_ConfigDir.path().toLocal8Bit().constData(), 1);
        setenv("CORVANTIS_LOCAL_ONLY", "1", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Corvantis Tests"));
        QCoreApplication::setApplicationName(QStringLiteral("hostmodels-quick"));
        AppPaths::initialize(true, m_DataDir.path());
        registerQmlTypes();

        TestHostOptions options;
        options.stateDir = m_HostState.path();
        options.uuid = QStringLiteral("eeee0005-0000-4000-8000-000000000005");
        options.pairedWithUs = true;
        m_Host = std::make_unique<TestHostProcess>(options);
        storeHosts({storedRecordOf(*m_Host, QStringLiteral("Den"))});
    }

    void cleanupTestCase() { m_Host.reset(); }

private:
    QTemporaryDir m_ConfigDir;
    QTemporaryDir m_DataDir;
    QTemporaryDir m_HostState;
    std::unique_ptr<TestHostProcess> m_Host;
};

QUICK_TEST_MAIN_WITH_SETUP(hostmodels_quick, HostModelsQuickSetup)

#include "quicktest_main.moc"
