/*
 * Runs the path and file helpers of MacModule and Folders against the real disk: cutting paths,
 * replacing whole files, reading and writing the recent files log, and placing the folders with
 * and without VYX_HOME. The Files fixture calls GetSystemFolders first, because it fills
 * app_App_Path and app_pref_path, from which the tests build their paths. Both are static and
 * outlive a test, so the test that changes the environment computes them again before it ends.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "app/Declaration_Module.h"
#include "app/Folders.h"
#include "app/MacModule.h"

namespace {

// The marker text keeps a file that cannot be opened apart from an empty one, which gives an empty
// array.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class Files : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MacModule::GetSystemFolders();
    }
};

}  // namespace

TEST(FolderOfPath, CutsAfterTheLastSeparator)
{
    EXPECT_EQ(MacModule::FolderOfPath("Disk:Apps:Editor:Editor", ':'), QStringLiteral("Disk:Apps:Editor:"));
    EXPECT_EQ(MacModule::FolderOfPath("/opt/vyx/bin/vyx", '/'), QStringLiteral("/opt/vyx/bin/"));
    // Without a separator there is no folder part, so the result is empty and not the whole name.
    EXPECT_EQ(MacModule::FolderOfPath("Editor", ':'), QString());
}

// The data folder lies in the folder that holds the application: for a macOS bundle that is the
// folder the bundle stands in, never the bundle's own executable folder.
TEST(HoldingFolder, IsTheFolderOfTheBundleForAnExecutableInsideOne)
{
    // The path is shortened only when it ends in a named .app, then Contents, then MacOS. The
    // suffix may be in capitals and a final slash is allowed, but a bare ".app" or a path that
    // stops at Contents comes back as it was.
    const struct
    {
        const char *executableFolder, *holding;
    } cases[] = {
        { "/Applications/Vyx.app/Contents/MacOS", "/Applications" },
        { "/Users/me/Synths/Vyx Editor.app/Contents/MacOS/", "/Users/me/Synths" },
        { "/Volumes/Disk/VYX.APP/Contents/MacOS", "/Volumes/Disk" },
        { "/Vyx.app/Contents/MacOS", "/" },
        { "/opt/vyx/bin", "/opt/vyx/bin" },
        { "/Applications/Vyx.app/Contents", "/Applications/Vyx.app/Contents" },
        { "/Applications/Vyx/Contents/MacOS", "/Applications/Vyx/Contents/MacOS" },
        { "/Applications/.app/Contents/MacOS", "/Applications/.app/Contents/MacOS" },
        { "", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.executableFolder);
        EXPECT_EQ(
            Folders::HoldingFolder(QString::fromUtf8(c.executableFolder)), QString::fromUtf8(c.holding));
    }
}

TEST_F(Files, FoldersFollowVyxHomeAndEndWithASeparator)
{
    const QString home = QDir(qEnvironmentVariable("VYX_HOME")).absolutePath();
    EXPECT_EQ(MacModule::app_App_Path, home + '/');
    EXPECT_TRUE(MacModule::app_pref_path.startsWith(home + '/'));
    EXPECT_TRUE(MacModule::app_pref_path.endsWith('/'));
    EXPECT_TRUE(QFileInfo(MacModule::app_pref_path).isDir());
    EXPECT_EQ(MacModule::app_App_Path + "VyxK Data", QDir::cleanPath(Folders::data()));
}

TEST_F(Files, SaveFileReplacesTheWholeFileWithExactlyTheBytes)
{
    const QString path = MacModule::app_pref_path + "whole.bin";
    // The longer file goes first: 1000 bytes replaced by 256 would leave a tail if the old content
    // were not cut off.
    ASSERT_TRUE(MacModule::Save_File(path, QByteArray(1000, 'x')));
    // All 256 byte values are written, so a converted line end or a stop at a zero byte would
    // show.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    ASSERT_TRUE(MacModule::Save_File(path, all));
    EXPECT_EQ(readAll(path), all);
    ASSERT_TRUE(MacModule::Save_File(path, QByteArray()));
    EXPECT_EQ(readAll(path), QByteArray());
}

TEST_F(Files, SaveFileReportsFailureWithoutThrowing)
{
    EXPECT_FALSE(MacModule::Save_File(QString(), "x"));
    // Save_File does not create a missing folder; Save_File_Folder, tested next, does.
    EXPECT_FALSE(MacModule::Save_File(MacModule::app_pref_path + "no such folder/f.bin", "x"));
}

TEST_F(Files, SaveFileFolderCreatesTheFolderInTheApplicationFolder)
{
    QDir(MacModule::app_App_Path + "VyxK Data").removeRecursively();
    ASSERT_TRUE(MacModule::Save_File_Folder("VyxK Data", "Alg Data.dat", "ALG"));
    EXPECT_EQ(readAll(MacModule::app_App_Path + "VyxK Data/Alg Data.dat"), QByteArray("ALG"));
}

TEST_F(Files, RecentFilesLogSkipsEmptyLinesAndNeedsItsExactName)
{
    const QString log = MacModule::app_pref_path + MacModule::kFileHistoryName;
    EXPECT_EQ(MacModule::kFileHistoryName.toUtf8().size(), 13);

    QFile::remove(log);
    // The stale entry proves that reading a missing log empties the list instead of leaving it
    // alone.
    Declaration_Module::Vyx_File_Hist = {"stale"};
    MacModule::FileHistory("R");
    EXPECT_TRUE(Declaration_Module::Vyx_File_Hist.isEmpty());

    // This name has 12 bytes where the log's has 13, so the file must not be taken for the log.
    ASSERT_TRUE(MacModule::Save_File(MacModule::app_pref_path + "vyxfiles.log", "a.hvy\n"));
    MacModule::FileHistory("R");
    EXPECT_TRUE(Declaration_Module::Vyx_File_Hist.isEmpty());

    ASSERT_TRUE(MacModule::Save_File(log, "first.hvy\n\nthird.hvy\n"));
    MacModule::FileHistory("R");
    EXPECT_EQ(Declaration_Module::Vyx_File_Hist, (QList<QByteArray>{"first.hvy", "third.hvy"}));

    // The blank line was dropped on reading, so writing the list back gives two lines and not
    // three.
    MacModule::FileHistory("W");
    EXPECT_EQ(readAll(log), QByteArray("first.hvy\nthird.hvy\n"));
}

// Without VYX_HOME the data folder sits beside the program when that folder is writable, and the
// preferences come from the user's configuration folder; neither depends on the working folder.
TEST(SystemFolders, WithoutVyxHomeFollowTheProgramAndTheUsersFolders)
{
    // The environment belongs to the whole process, so both values are kept here and put back
    // below for the tests that follow.
    const QByteArray home = qgetenv("VYX_HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString fakeConfig = QString::fromUtf8(home) + "/xdg-config";
    qunsetenv("VYX_HOME");
    qputenv("XDG_CONFIG_HOME", fakeConfig.toUtf8());
    const QString cwd = QDir::currentPath();
    // With the working folder moved away, a path built from it would differ from the expected
    // ones.
    QDir::setCurrent(QDir::tempPath());

    MacModule::GetSystemFolders();
    EXPECT_EQ(MacModule::app_App_Path, QDir(QCoreApplication::applicationDirPath()).absolutePath() + '/');
    EXPECT_TRUE(MacModule::app_pref_path.startsWith(fakeConfig + '/')) << MacModule::app_pref_path.toStdString();

    QDir::setCurrent(cwd);
    qputenv("VYX_HOME", home);
    // qgetenv gives an empty array for an unset variable, so an empty value is put back by
    // unsetting.
    if (config.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
    // Runs after the variables are back, since the folders are computed from them.
    MacModule::GetSystemFolders();
}
