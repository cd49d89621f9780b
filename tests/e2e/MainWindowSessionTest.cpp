#include <QApplication>

#include "EditorSession.h"
#include "HexBytes.h"
#include "mainwindow/BrowserLists.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectKinds.h"
#include "protocol/ObjectModule.h"

namespace {

qsizetype indexOf(const QList<QByteArray> &messages, const char *hexText, qsizetype from = 0)
{
    return messages.indexOf(bytes(hexText), from);
}

// Another window takes the focus and gives it back, as a closed pop-up or dialog does.
void activateAgain(QWidget &other)
{
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(&HMAIN());
    QApplication::processEvents();
}

}  // namespace

// The main window's open step asks who is there and for the master MIDI settings; its first
// activation tells the instrument the mode and asks every channel's program. An activation after
// a pop-up over the window sends nothing, once.
TEST_F(EditorSession, TheMainWindowOpensAsksAndEachActivationTellsTheMode)
{
    const char *identity = "F0 7E 7F 06 01 F7";
    const char *masterMidi = "F0 07 0F 00 04 00 00 00 00 00 00 F7";
    const char *programMode = "F0 07 0F 00 30 F7";
    const char *volumes = "F0 07 0F 00 04 00 00 00 03 00 00 F7";
    HMAINWindow &main = HMAIN();
    main.showMe();
    QApplication::setActiveWindow(&main);
    ASSERT_TRUE(pumpUntil([&] { return sim->received.contains(bytes(volumes)); }));
    settle();
    const QList<QByteArray> first = sim->received;
    const qsizetype a = indexOf(first, identity), b = indexOf(first, masterMidi),
                    c = indexOf(first, programMode), d = indexOf(first, volumes);
    EXPECT_GE(a, 0);
    EXPECT_GT(b, a);
    EXPECT_GT(c, b);
    EXPECT_GT(d, c);

    QWidget other;
    main.NoDump = true;
    sim->received.clear();
    activateAgain(other);
    settle();
    EXPECT_FALSE(main.NoDump);
    EXPECT_EQ(indexOf(sim->received, programMode), -1);
    EXPECT_EQ(indexOf(sim->received, volumes), -1);

    activateAgain(other);
    ASSERT_TRUE(pumpUntil([&] { return sim->received.contains(bytes(volumes)); }));
    EXPECT_GE(indexOf(sim->received, programMode), 0);
}

// A bank of 128 programs received with the program browser open: the browser follows the store
// once for the whole bank, not once per program.
TEST_F(EditorSession, ABankReceiveRefreshesTheProgramBrowserOncePerBank)
{
    ASSERT_TRUE(goOnLine());
    for (int id = 1024; id <= 1151; ++id)
        objectReads->objects[{ ObjectKinds::kProgram, id }]
            = { QByteArray("Prog ") + QByteArray::number(id), QByteArray(400, char(id & 0x7F)) };
    ProgBankCon &browser = *HMAIN().BANKSPRG;
    const int before = browser.StoreRefreshes;
    IOClass &io = *ObjectModule::I_O_I;
    io.PREPARE_CONTROLS(&view);
    io.REQUEST_ROM_BANK(ObjectKinds::kProgram, 1024, 1151, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return !io.Receive_ON; }));
    settle();
    EXPECT_TRUE(BrowserLists::ProgramExists(1024));
    EXPECT_TRUE(BrowserLists::ProgramExists(1151));
    const int refreshes = browser.StoreRefreshes - before;
    EXPECT_GE(refreshes, 1);
    EXPECT_LE(refreshes, 2);
}
