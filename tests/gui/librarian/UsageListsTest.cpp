#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "WhenShown.h"
#include "algorithm/AlgBank.h"
#include "controls/Button_Class.h"
#include "core/model/ObjSetupTestImages.h"
#include "dialogs/WritePRG.h"
#include "gui/dialogs/DialogSimFixture.h"
#include "librarian/Property_Module.h"

namespace {

constexpr int kProgram = 138;
constexpr int kSetup = 155;

// A program whose first layer uses the algorithm.
QByteArray programUsing(const QByteArray &name, int algorithm)
{
    QByteArray image(ObjProgramClass::OF_Layer(1) + 1, '\0');
    image.replace(0, name.size(), name);
    image[ObjProgramClass::kLayerCountByte] = 1;
    image[ObjProgramClass::OF_Layer(0) + ObjProgramClass::kLayerAlgHigh] = char(algorithm / 256);
    image[ObjProgramClass::OF_Layer(0) + ObjProgramClass::kLayerAlgLow] = char(algorithm % 256);
    return image;
}

class UsageLists : public DialogSimFixture
{
protected:
    // Receives one stored object from the simulated instrument as a receive of it does.
    void receive(int kind, int id, const QByteArray &image)
    {
        reads->objects[{ kind, id }] = { image.left(20), image.mid(20) };
        ObjectModule::I_O_I->REQUEST_ROM_ONE(kind, id, id, 0, 0);
    }
};

}  // namespace

// The look-up keeps a table of the setups' zones; a setup received since is listed only after
// Refresh.
TEST_F(UsageLists, TheWriteDialogListsASetupReceivedSinceTheLastLookUpAfterRefresh)
{
    using namespace ObjSetupTestImages;
    store().Setup(3).CopyFrom(setup({ zone({ {}, 0, 1100, 1 }) }, "Stage"));
    store().Setup(9).CopyFrom(setup({ zone({ {}, 0, 7, 1 }), zone({ {}, 0, 1100, 2 }) }, "Duo"));
    store().Program(1100).CopyFrom(QByteArray("Lead").leftJustified(200, '\0'));
    QStringList seen;
    WhenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        QTest::mouseClick(d.MoreB(), Qt::LeftButton);
        seen.append(d.EditF()->toPlainText());
        receive(kSetup, 12, setup({ zone({ {}, 0, 1100, 1 }) }, "Third"));
        QTRY_VERIFY_WITH_TIMEOUT(store().Setup(12).OK(), 5000);
        QTest::mouseClick(d.MoreB(), Qt::LeftButton);
        QTest::mouseClick(d.MoreB(), Qt::LeftButton);
        seen.append(d.EditF()->toPlainText());
        QTest::mouseClick(d.RefreshB(), Qt::LeftButton);
        seen.append(d.EditF()->toPlainText());
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WritePRG().ShowMe(1100, 987, "Lead", 0);
    ASSERT_EQ(seen.size(), 3);
    const QString before = QStringLiteral("0003  Stage:  Zone 1\n0009  Duo:  Zone 2\n");
    EXPECT_EQ(seen[0], before);
    EXPECT_EQ(seen[1], before);
    const QString third = QString::fromLatin1(store().Setup(12).Name());
    EXPECT_EQ(seen[2], before + "0012  " + third + ":  Zone 1\n");
}

TEST_F(UsageLists, TheAlgorithmBankListsAProgramReceivedSinceTheLastLookUpAfterReset)
{
    store().Program(1100).CopyFrom(programUsing("Lead", 600));
    store().Program(1200).CopyFrom(programUsing("Pad", 601));
    AlgBankWindow bank;
    bank.Usage = true;
    bank.DisplayUsage(600);
    EXPECT_EQ(bank.EditF()->toPlainText(), QStringLiteral("1100  Lead:  Layer 1\n"));
    receive(kProgram, 1300, programUsing("Bass", 600));
    QTRY_VERIFY_WITH_TIMEOUT(store().Program(1300).OK(), 5000);
    bank.DisplayUsage(600);
    EXPECT_EQ(bank.EditF()->toPlainText(), QStringLiteral("1100  Lead:  Layer 1\n"));
    bank.ResetB_Click();
    // The name as the instrument keeps it, blank-padded.
    const QString bass = QString::fromLatin1(store().Program(1300).Name());
    EXPECT_EQ(bank.EditF()->toPlainText(), "1100  Lead:  Layer 1\n1300  " + bass + ":  Layer 1\n");
}
