#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "app/MacModule.h"
#include "app/MessageBoxUserInterface.h"
#include "files/FileDialogs.h"
#include "files/Orf_FileM_Module.h"
#include "files/Vyx_File_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

QFileDialog *shownDialog()
{
    QFileDialog *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
            dialog = d;
    return dialog;
}

// Ends the test run when the code under it has not returned in time: a frozen event loop runs no
// timer that could fail the test.
class Watchdog
{
public:
    Watchdog(int seconds, const char *what)
        : thread([this, seconds, what] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!answered.wait_for(lock, std::chrono::seconds(seconds), [this] { return done; })) {
                std::fprintf(stderr, "%s: no answer after %d seconds\n", what, seconds);
                std::_Exit(EXIT_FAILURE);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        answered.notify_all();
        thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::thread thread;
};

// The core's file choice through the editor's own dialogs: what the dialog shows, and the file
// the user picks in it.
class FileDialogsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MacModule::GetSystemFolders();
        UserInterface::install(&dialogs);
    }
    void TearDown() override { UserInterface::install(nullptr); }

    // Once the dialog is up: keeps its title and filters, then picks the name (or cancels).
    void answerDialog(const QString &name)
    {
        QTimer::singleShot(0, [this, name] {
            QFileDialog *dialog = shownDialog();
            if (!dialog)
                return;
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            if (name.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(name);
            static_cast<QDialog *>(dialog)->accept();
        });
    }

    MessageBoxUserInterface dialogs;
    QString title;
    QStringList filters;
};

}  // namespace

TEST_F(FileDialogsFixture, AProgramBankIsSavedAndOpenedThroughTheDialogs)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    const QString path = MacModule::app_pref_path + "Dialog Bank";
    QFile::remove(path + ".vpb");
    answerDialog(path);
    ASSERT_TRUE(Vyx_File_Module::Save_Bank_Program(2, true, "Classic Keys"));
    EXPECT_EQ(title, "Save VyxK Program Bank As...");
    EXPECT_EQ(filters, QStringList { "VyxK Program Bank (*.vpb)" });
    EXPECT_TRUE(QFile::exists(path + ".vpb"));

    answerDialog(path + ".vpb");
    EXPECT_TRUE(Vyx_File_Module::LoadTo_Bank_Program(8, true, QString(), false));
    EXPECT_EQ(title, "Load VyxK Program Bank");

    answerDialog(QString());
    EXPECT_FALSE(Vyx_File_Module::LoadTo_Bank_Program(8, true, QString(), false));
}

TEST_F(FileDialogsFixture, VelocityPatternBanksSavedAsHvpbAreOffered)
{
    answerDialog(QString());
    EXPECT_FALSE(Orf_FileM_Module::SetFileDial(20, 1, QString()));
    EXPECT_EQ(title, "Load Velocity Pattern Bank Data");
    ASSERT_EQ(filters.size(), 1);
    EXPECT_TRUE(filters[0].contains("*.hvpb"));
    EXPECT_TRUE(filters[0].contains("*.hvsb"));
}

TEST_F(FileDialogsFixture, SaveAllAsWritesOnlyWhereTheUserConfirmed)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    FileDialogs::ForgetLastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString firstFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // Each row: what the user does in the dialog, and the one file that may exist afterwards.
    struct Case
    {
        const char *name;
        QString pick;  // empty: cancel
        bool asFolder;  // the pick is a folder accepted as it is
        QString written;
        QString startsIn;
    };
    const Case cases[] = {
        { "cancelled", QString(), false, QString(), firstFolder },
        { "a folder is no file", folder.path(), true, QString(), firstFolder },
        { "a file name", folder.filePath("Mine"), false, folder.filePath("Mine.hvy"), firstFolder },
        { "again, from the folder used last", folder.filePath("Again.hvy"), false,
            folder.filePath("Again.hvy"), QFileInfo(folder.path()).absoluteFilePath() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Qt::WindowModality modality = Qt::NonModal;
        bool modalWidget = false;
        QString startedIn;
        QTimer::singleShot(0, [&] {
            QFileDialog *dialog = shownDialog();
            if (!dialog)
                return;
            modality = dialog->windowModality();
            modalWidget = QApplication::activeModalWidget() == dialog;
            startedIn = dialog->directory().absolutePath();
            if (c.pick.isEmpty()) {
                dialog->reject();
                return;
            }
            if (c.asFolder) {
                dialog->setFileMode(QFileDialog::Directory);
                dialog->selectFile(c.pick);
                static_cast<QDialog *>(dialog)->done(QDialog::Accepted);  // as if the folder got through
                return;
            }
            dialog->selectFile(c.pick);
            static_cast<QDialog *>(dialog)->accept();
        });
        const bool saved = Vyx_File_Module::Save_All_As(true, QStringLiteral("Untitled"));
        EXPECT_EQ(modality, Qt::ApplicationModal);  // the main window's menus wait
        EXPECT_TRUE(modalWidget);
        EXPECT_EQ(startedIn, QFileInfo(c.startsIn).absoluteFilePath());
        EXPECT_EQ(saved, !c.written.isEmpty());
        QStringList files = QDir(folder.path()).entryList(QDir::Files);
        if (!c.written.isEmpty()) {
            EXPECT_TRUE(files.contains(QFileInfo(c.written).fileName()));
        }
        EXPECT_FALSE(QFile::exists(QFileInfo(folder.path()).absolutePath() + "/Untitled.hvy"));
        EXPECT_FALSE(QFile::exists(folder.path() + ".hvy"));
        for (const QString &f : files)
            QFile::remove(folder.filePath(f));
    }
}

#ifdef Q_OS_UNIX
// A folder is listed from its entries alone: the dialog names a file's type by its name, never by
// reading it, so a file whose read never answers (a kernel log, a pipe) cannot freeze the editor.
TEST_F(FileDialogsFixture, AFolderIsListedAtOnceWithoutReadingItsFiles)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    QFile notes(folder.filePath("notes"));  // a document's first bytes, under no extension
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("%PDF-1.4\n");
    notes.close();
    QFile data(folder.filePath("Mine.hvy"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(QByteArray(64, '\x01'));
    data.close();
    const QString path = QFileInfo(folder.path()).absoluteFilePath();

    QStringList types;  // name: type, by name
    bool listedInTime = false;
    QTimer poll;
    QDeadlineTimer deadline(5000);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QFileDialog *dialog = shownDialog();
        if (!dialog)
            return;
        auto *model = dialog->findChild<QFileSystemModel *>();
        if (!model)
            return;
        // As the user does it: the folder typed into the name field, then Return.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name && dialog->directory().absolutePath() != path && !deadline.hasExpired()) {
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
        const QModelIndex root = model->index(path);
        QStringList now;
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QString type = model->index(row, 2, root).data().toString();
            if (!type.isEmpty())
                now << model->index(row, 0, root).data().toString() + QStringLiteral(": ") + type;
        }
        now.sort();
        listedInTime = now.size() == 2;
        if (listedInTime || deadline.hasExpired()) {
            types = now;
            poll.stop();
            dialog->reject();
        }
    });
    poll.start(10);
    {
        Watchdog watchdog(30, "the file dialog over a folder holding a pipe");
        EXPECT_TRUE(
            FileDialogs::ChooseOpen(QStringLiteral("Load Vyx Data File"), { "All Files (*)" }).isEmpty());
    }
    EXPECT_TRUE(listedInTime);
    EXPECT_EQ(types, (QStringList { "Mine.hvy: HVY File", "notes: File" }));
}
#endif
