#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include "PaintSpy.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "algorithm/AlgGridClass.h"
#include "algorithm/AlgWin.h"
#include "controls/SingleWindows.h"
#include "files/Vyx_File_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// The algorithm window open over a store whose algorithm bank was saved to a file.
class AlgWinList : public ::testing::Test
{
protected:
    void SetUp() override { Vyx_Program_Setup_Module::InitializeVyxClass(); }
    void TearDown() override
    {
        SingleWindows::Reset();
        QFile::remove(path);
        Vyx_Program_Setup_Module::InitializeVyxClass();
    }

    const QString path {
        QDir(qEnvironmentVariable("VYX_HOME")).absoluteFilePath(QStringLiteral("algs.vab"))
    };
    RecordingUserInterface ui;
};

}  // namespace

// Loading an algorithm bank while only the algorithm window is open draws that window's list of
// stored algorithms again and asks no question.
TEST_F(AlgWinList, AnAlgorithmBankLoadRedrawsTheListAndAsksNothing)
{
    QByteArray alg(24, '\0');
    alg[0] = 0x27;
    Vyx_Program_Setup_Module::VyxOBJ()->Alg(5).CopyFrom(alg);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Vyx_File_Module::S_Format_Vyx_Alg_Bank());
    }
    Vyx_Program_Setup_Module::InitializeVyxClass();

    AlgWindow &w = AlgWin();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The list lies beyond the window's right edge; brought into view, its repaints can be seen.
    AlgGridClass &list = *w.AlgGrid();
    list.move(0, 0);
    list.raise();
    PumpEvents::settle();
    PaintSpy paints(list);

    ASSERT_TRUE(Vyx_File_Module::LoadTo_Bank_Alg_File(false, path));
    PumpEvents::settle();
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Alg(5).DATA, alg);
    EXPECT_GE(paints.paints, 1);
    EXPECT_TRUE(ui.questions.isEmpty());
}
