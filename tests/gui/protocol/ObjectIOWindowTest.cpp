#include <QApplication>
#include <QComboBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include "controls/WindowMenuBar.h"
#include "EditorMenuBarCheck.h"
#include "HexBytes.h"
#include "StoreStandIn.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/DebugIO.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"

namespace {

class ObjectIOWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        w.EType->setEditText(QStringLiteral("138"));
        w.EId->setText(QStringLiteral("1"));
    }
    VirtualMidiPeer *vyx = nullptr;
    DebugIOWindow w;
};

QByteArray counting(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(i);
    return b;
}

}  // namespace

TEST_F(ObjectIOWindow, OpenTestSendsTheRequestAndShowsItsBytes)
{
    QTest::mouseClick(w.BevelButton1, Qt::LeftButton);
    EXPECT_EQ(w.Stat->text(), "F0  07  0F  00  5A  20  00  0A  01  01  00  F7  ");
    EXPECT_EQ(vyx->takeReceived(), QList<QByteArray>{bytes("F0 07 0F 00 5A 20 00 0A 01 01 00 F7")});

    // A kind or ID of 0 (or no number) sends nothing.
    w.EId->setText(QStringLiteral("abc"));
    QTest::mouseClick(w.BevelButton1, Qt::LeftButton);
    EXPECT_TRUE(vyx->takeReceived().isEmpty());

    // The scroll bar writes the kind and sends at once.
    w.EId->setText(QStringLiteral("7 programs"));
    w.ScrollBar1->setValue(101);
    EXPECT_EQ(w.EType->currentText(), "101");
    EXPECT_EQ(vyx->takeReceived(), QList<QByteArray>{bytes("F0 07 0F 00 5A 20 00 65 00 07 00 F7")});
}

// A fixed window with close and minimise buttons and no maximise button; the status labels have
// 11-point text, the algorithm-type button and its captions 14-point text.
TEST_F(ObjectIOWindow, FormHasItsButtonsAndTextSizes)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Object IO"));
    // 800 x 464 under the editor's menu bar, whose keys work there.
    EXPECT_TRUE(CarriesTheEditorMenuBar(w, QSize(800, 464)));
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w.Stat->font().pixelSize(), 11);
    EXPECT_EQ(w.Stat1->font().pixelSize(), 11);
    EXPECT_EQ(w.BevelButton4->font().pixelSize(), 14);
    EXPECT_EQ(w.BevelButton4->text(), QStringLiteral("Untitled"));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.Cap[size_t(i)]->font().pixelSize(), 14);
}

TEST_F(ObjectIOWindow, ShowsReceivedImagesByteByByteWhileOpen)
{
    w.show();
    emit NOTIFY().objectImageReceived(counting(300));
    EXPECT_EQ(w.TESTOB.size(), 300);
    EXPECT_TRUE(w.TextO->text().startsWith("00  01  02  "));
    EXPECT_EQ(w.TextO->text().size(), 101 * 4);   // 101 bytes, not 100
    EXPECT_EQ(w.OfsLabO->text(), "0");

    w.ScrollBO->setValue(250);
    EXPECT_EQ(w.TextO->text().size(), 50 * 4);
    EXPECT_EQ(w.OfsLabO->text(), "250");

    // Minimised (the window system hides it), the window is still open and still fed.
    QHideEvent minimised;
    QSpontaneKeyEvent::setSpontaneous(&minimised);
    QApplication::instance()->notify(&w, &minimised);
    emit NOTIFY().objectImageReceived(counting(20));
    EXPECT_EQ(w.TESTOB.size(), 20);

    w.close();
    emit NOTIFY().objectImageReceived(counting(10));
    EXPECT_EQ(w.TESTOB.size(), 20);   // closed: not fed
}

TEST_F(ObjectIOWindow, SearchFindsTheSecondBlockInTheFirst)
{
    w.SetOB(counting(200), 0);
    w.SetPC(counting(200).mid(40), 0);
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), "Found 40");
    EXPECT_EQ(w.ScrollBO->value(), 40);
    QTest::mouseClick(w.PushButton3, Qt::LeftButton);   // 15 bytes from offset 9 of the second block
    EXPECT_EQ(w.OKLab->text(), "Found 49");

    w.SetPC(bytes("FF FF FF"), 0);
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), "Found -1");
}

// Before a view has a block its scroll bar shows nothing, and the searches search nothing.
TEST_F(ObjectIOWindow, ViewsWithoutABlockStayAsTheyWere)
{
    w.ScrollBO->setValue(30);
    w.ScrollP->setValue(40);
    EXPECT_EQ(w.OfsLabO->text(), "0");
    EXPECT_EQ(w.OfsLabP->text(), "0");
    EXPECT_EQ(w.OKLab->text(), "-");

    w.SetOB(counting(200), 0);
    QTest::mouseClick(w.PushButton2, Qt::LeftButton);
    QTest::mouseClick(w.PushButton3, Qt::LeftButton);
    EXPECT_EQ(w.OKLab->text(), "-");
    EXPECT_EQ(w.ScrollBO->value(), 30);
    w.ScrollP->setValue(50);
    EXPECT_EQ(w.OfsLabP->text(), "0");
    EXPECT_EQ(w.OKLab->text(), "-");
}

TEST_F(ObjectIOWindow, UpMovesBothViewsAndCompares)
{
    w.SetOB(counting(200), 0);
    w.SetPC(counting(200), 0);
    QTest::mouseClick(w.PushButton1, Qt::LeftButton);
    EXPECT_EQ(w.OfsLabO->text(), "20");
    EXPECT_EQ(w.OfsLabP->text(), "20");
    EXPECT_EQ(w.OKLab->text(), "OK");
}

// The algorithm-type test configures the shared diagram from the first layer of stored program 1:
// its algorithm's structure, then its blocks' functions; each block's first control caption shows.
TEST_F(ObjectIOWindow, AlgorithmTypeTestConfiguresTheSharedDiagram)
{
    StoreStandIn standIn;
    VyxClass &store = standIn.Store();
    AlgControl &alg = Alg_Fun_Module::NewAlgCnt();
    store.Alg(9).CopyFrom(bytes("00 02 02 02 00 0A 00 0A 00 0A 00 0A 00 08 00 00 00 00 00 00 00 00 00 00"));
    QByteArray image(ObjProgramClass::OF_Layer(1) + 1, '\0');
    image[ObjProgramClass::kLayerCountByte] = 1;
    image[ObjProgramClass::OF_Layer(0) + ObjProgramClass::kLayerAlgLow] = 9;
    store.Program(1).PUT(image.mid(20), image.left(20));

    QTest::mouseClick(w.BevelButton4, Qt::LeftButton);
    EXPECT_EQ(alg.AlgTypeNo, 7);
    EXPECT_EQ(alg.Boxes, (std::vector<AlgBox> { { 0, 3, 30, 370 } }));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.Cap[size_t(i)]->text(), Alg_Fun_Module::DSPType[size_t(i)][0]) << i;
    Alg_Fun_Module::NewAlgCnt();
}
