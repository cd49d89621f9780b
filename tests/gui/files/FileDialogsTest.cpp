#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/MacModule.h"
#include "app/MessageBoxUserInterface.h"
#include "files/Orf_FileM_Module.h"
#include "files/Vyx_File_Module.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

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
            QFileDialog *dialog = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
                    dialog = d;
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
