// The placement file and its one-time migration out of a portable-mode INI
// main settings store, each case in temporary folders of its own.
#include "desktop/windowplacement.h"

#include "logcapture.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PlacementMigration : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_MainFolder.isValid() && m_PlacementFolder.isValid());
        // The main store becomes an INI file in its own temporary folder, so a default QSettings
        // here reads the same store the placement object migrates from.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_MainFolder.path());
        // This variable moves the placement file into the second temporary folder.
        qputenv("CORVANTIS_WINDOW_PLACEMENT_DIR", m_PlacementFolder.path().toUtf8());
    }
    void TearDown() override
    {
        qunsetenv("CORVANTIS_WINDOW_PLACEMENT_DIR");
        // Puts the native format back so later tests in the same process do not inherit INI.
        QSettings::setDefaultFormat(QSettings::NativeFormat);
    }

    QString placementFile() const { return m_PlacementFolder.filePath("window-placement.ini"); }
    // Opens the placement file directly, separately from the placement object, to check what was
    // written.
    QSettings placement() const { return QSettings(placementFile(), QSettings::IniFormat); }

    QTemporaryDir m_MainFolder;
    QTemporaryDir m_PlacementFolder;
};

const char kMigrated[] = "Migrated window placement state to device-local storage";

} // namespace

TEST_F(PlacementMigration, FirstStartCopiesNothingAndSetsTheVersion)
{
    LogCapture log;
    WindowPlacement placementObject;
    // The migration runs in the constructor, so each check after this sees its result.
    EXPECT_EQ(placementObject.fileName(), placementFile());
    QSettings stored = placement();
    // The version is written even when nothing is copied, which marks the migration as done.
    EXPECT_EQ(stored.value("meta/version").toInt(), 1);
    EXPECT_FALSE(stored.contains("mainwindow/maximized"));
    EXPECT_FALSE(log.contains(kMigrated));
    EXPECT_TRUE(log.messages(QtWarningMsg).isEmpty()) << log.lines().join('\n').toStdString();
    // Without a window, restore only answers the state.
    EXPECT_TRUE(placementObject.restore(true));
    EXPECT_FALSE(placementObject.restore(false));
}

TEST_F(PlacementMigration, OldKeysMoveOutOfTheMainStore)
{
    {
        QSettings main;
        main.setValue("mainwindow/geometry", QRect(10, 20, 800, 600));
        main.setValue("mainwindow/screen", "DP-1");
        main.setValue("mainwindow/maximized", true);
        // A key outside the placement group is left in the main store.
        main.setValue("gameopts/width", 1920); // not ours
        main.sync();
    }
    LogCapture log;
    WindowPlacement placementObject;
    QSettings stored = placement();
    EXPECT_EQ(stored.value("meta/version").toInt(), 1);
    EXPECT_EQ(stored.value("mainwindow/geometry").toRect(), QRect(10, 20, 800, 600));
    EXPECT_EQ(stored.value("mainwindow/screen").toString(), "DP-1");
    EXPECT_TRUE(stored.value("mainwindow/maximized").toBool());
    QSettings main;
    EXPECT_FALSE(main.contains("mainwindow/geometry"));
    EXPECT_FALSE(main.contains("mainwindow/screen"));
    EXPECT_FALSE(main.contains("mainwindow/maximized"));
    EXPECT_EQ(main.value("gameopts/width").toInt(), 1920);
    // The migration message is logged once, only when keys were moved.
    EXPECT_EQ(log.count(kMigrated), 1);
}

TEST_F(PlacementMigration, KeyAlreadyInThePlacementFileKeepsItsValueButLeavesTheMainStore)
{
    {
        QSettings stored = placement();
        stored.setValue("mainwindow/screen", "HDMI-1");
        stored.sync();
        QSettings main;
        main.setValue("mainwindow/screen", "DP-1");
        main.sync();
    }
    WindowPlacement placementObject;
    // A value already in the placement file wins over the one in the main store.
    EXPECT_EQ(placement().value("mainwindow/screen").toString(), "HDMI-1");
    // The main store's copy is removed even though its value was not used.
    EXPECT_FALSE(QSettings().contains("mainwindow/screen"));
}

TEST_F(PlacementMigration, UnwritablePlacementFileWarnsAndRetriesNextTime)
{
    {
        QSettings main;
        main.setValue("mainwindow/maximized", true);
        main.sync();
    }
    // A folder where the file should be: every write of it fails.
    ASSERT_TRUE(QDir().mkpath(placementFile()));
    {
        LogCapture log;
        WindowPlacement placementObject;
        // Exactly one warning, and the version is not written.
        EXPECT_EQ(log.messages(QtWarningMsg), QStringList{"Failed to migrate device-local window placement state"});
        EXPECT_FALSE(log.contains(kMigrated));
        // Nothing else changed: the old key stays where it was.
        EXPECT_TRUE(QSettings().contains("mainwindow/maximized"));
    }
    // Once the folder is gone, a new object migrates again, because the failed run never set the
    // version.
    ASSERT_TRUE(QDir(placementFile()).removeRecursively());
    LogCapture log;
    WindowPlacement placementObject;
    EXPECT_EQ(log.count(kMigrated), 1);
    EXPECT_EQ(placement().value("meta/version").toInt(), 1);
    EXPECT_TRUE(placement().value("mainwindow/maximized").toBool());
}

TEST_F(PlacementMigration, RunsOnlyOnce)
{
    {
        WindowPlacement first;
    }
    QSettings main;
    // This key is written only after the first object has set the version.
    main.setValue("mainwindow/maximized", true);
    main.sync();
    WindowPlacement second;
    EXPECT_TRUE(QSettings().contains("mainwindow/maximized"));
    // An already-set version stops a second migration, so the new key stays only in the main
    // store.
    EXPECT_FALSE(placement().contains("mainwindow/maximized"));
}
