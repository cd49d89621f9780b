#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "FXEditorSimTest.h"
#include "HexBytes.h"
#include "PumpEvents.h"
#include "RecordingUserInterface.h"
#include "RunInEditor.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "controls/PopupMenu.h"
#include "core/model/FXChainFixtures.h"
#include "fx/FXRackCon.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/WinCopyFXBox.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "sim/SimFXChain.h"

namespace {

constexpr int kAux2 = 33;  // the program's Aux 2 chain, opened as context 502
constexpr int kInsert = 34;  // the program's insert chain, opened as context 503
constexpr int kFile = 40;  // no chain of the instrument: where a file's chain is made up

// Box n of a chain, its bytes marked with the chain's letter and n.
QByteArray box(char chain, int n)
{
    QByteArray b(12, char(chain + n));
    b[2] = 0;
    b[3] = 0;
    return b;
}

QByteArray packed(const QByteArray &block)
{
    return MIDI_codec_Module::Data_Pack(block);
}

// The record a single-chain file and a clipboard entry hold: the base text (name field, packed
// base, F7), then each box's packed text under its two digits, all between the ID 0000 tags.
QByteArray chainRecord(const SimFXChain::Chain &c)
{
    QByteArray r = "FX***Data>0000FXCh*Data>" + c.name + packed(c.base) + "<FXCh*Data";
    for (int n = 0; n < c.boxes.size(); ++n) {
        const QByteArray nn = QByteArray::number(n).rightJustified(2, '0');
        r += "FXBX*Data>" + nn + packed(c.boxes[n]) + "<FXBX*Data" + nn;
    }
    return r + "<FX***Data0000";
}

// The chain's messages into the instrument's edit buffer of a chain context on channel 0: the
// base (sub-block 0, operation 1) and each box (sub-block 16 + n, operation 3), each ending in F7.
QList<QByteArray> editBufferMessages(const SimFXChain::Chain &c, int context)
{
    const QByteArray head = bytes("F0 07 0F 00 0D 00 00 00");
    QList<QByteArray> out { head + char(0) + char(context) + char(1) + c.name + packed(c.base) };
    for (int n = 0; n < c.boxes.size(); ++n)
        out << head + char(16 + n) + char(context) + char(3) + packed(c.boxes[n]);
    return out;
}

// The chain menu of the FX chain editor against the simulated instrument's chain buffers on
// channel 0. Each test runs inside the window's modal loop.
class FXChainMenuTest : public FXEditorSimTest
{
protected:
    void SetUp() override
    {
        FXEditorSimTest::SetUp();
        Copy_Module::Reset();
        chains = std::make_unique<SimFXChain>(*sim);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        chains.reset();
        FXEditorSimTest::TearDown();
        Copy_Module::Reset();
    }

    SimFXChain::Chain &chainOf(int context, const QByteArray &name, char letter, int n)
    {
        QList<QByteArray> boxes;
        QList<int> ids;
        for (int b = 0; b < n; ++b) {
            boxes << box(letter, b);
            ids << 100 * (letter - '@') + b;
        }
        return chains->Set(context, name, boxes, ids);
    }
    FXChainClass &chain(int context) { return *Declaration_Module::VyxChain[size_t(context)]; }

    // Opens the editor of a chain context (502 Aux 2, 503 insert), waits until the chain has
    // arrived and runs step inside it.
    void inEditor(qint64 context, const std::function<void(FXWinWindow &)> &step)
    {
        EXPECT_TRUE(RunInEditor(
            [&](FXWinWindow &w) {
                settled();
                step(w);
                FX_Module::FXCHANGED = false;
            },
            context));
    }
    // A contextual click at a point of the window's background, choosing `caption` (none: the
    // menu is dismissed); the menu's rows, "(x)" for a disabled one.
    QStringList choose(FXWinWindow &w, const QString &caption, Qt::MouseButton button = Qt::RightButton,
        Qt::KeyboardModifiers modifiers = {})
    {
        QStringList rows;
        PopupMenu::Runner = [&](QMenu &m, const QPoint &) -> QAction * {
            QAction *chosen = nullptr;
            for (QAction *a : m.actions()) {
                rows << (a->isSeparator() ? QStringLiteral("-")
                        : a->isEnabled()  ? a->text()
                                          : QStringLiteral("(%1)").arg(a->text()));
                if (!a->isSeparator() && a->text() == caption)
                    chosen = a;
            }
            return chosen;
        };
        QTest::mouseClick(&w, button, modifiers, QPoint(400, 30));
        PopupMenu::Runner = nullptr;
        return rows;
    }
    // The messages the instrument received since the last call.
    QList<QByteArray> received()
    {
        PumpEvents::settle();
        QList<QByteArray> out = sim->received;
        sim->received.clear();
        return out;
    }

    std::unique_ptr<SimFXChain> chains;
    RecordingUserInterface ui;
    QTemporaryDir dir;
};

}  // namespace

// The right button, or on macOS the left one with the Control key of a one-button mouse, pops the chain
// menu; "Paste FX Chain " is there once a chain has been copied. The menu itself sends nothing.
TEST_F(FXChainMenuTest, AContextualClickPopsTheChainMenu)
{
    chainOf(kInsert, "Sim Chain", 'A', 3);
    inEditor(503, [&](FXWinWindow &w) {
        received();
        const QStringList empty { "Copy FX Chain", "Import FX Box", "-", "Load FX Chain ",
            "Save FX Chain As..." };
        EXPECT_EQ(choose(w, QString()), empty);
#ifdef Q_OS_MACOS
        EXPECT_EQ(choose(w, QString(), Qt::LeftButton, Qt::MetaModifier), empty);
#else
        // Off macOS Meta is the system key: a click with it held is a plain click.
        EXPECT_TRUE(choose(w, QString(), Qt::LeftButton, Qt::MetaModifier).isEmpty());
#endif
        EXPECT_TRUE(choose(w, QString(), Qt::LeftButton).isEmpty());
        Copy_Module::Copy_FXChain_Fun(kInsert, 0, true);
        EXPECT_EQ(choose(w, QString()),
            (QStringList { "Copy FX Chain", "Paste FX Chain ", "Import FX Box", "-", "Load FX Chain ",
                "Save FX Chain As..." }));
        EXPECT_TRUE(received().isEmpty());
    });
}

// "Load FX Chain " reads a single-chain file chosen in the open dialog and sends it into the
// instrument's edit buffer of the chain being edited; the racks then show what the instrument holds.
TEST_F(FXChainMenuTest, LoadFXChainSendsTheFileIntoTheChainBeingEdited)
{
    chainOf(kInsert, "Sim Chain", 'A', 2);
    const SimFXChain::Chain loaded
        = chains->Set(kFile, "Loaded Hall", { box('a', 0), box('a', 1) }, { 301, 302 });
    chains->chains.remove(kFile);
    const QString path = dir.filePath(QStringLiteral("Loaded Hall.vfx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(chainRecord(loaded));
    }
    ui.fileAnswer = path;
    inEditor(503, [&](FXWinWindow &w) {
        received();
        choose(w, QStringLiteral("Load FX Chain "));
        settled();
        EXPECT_EQ(ui.fileTitles.size(), 1);
        const QList<QByteArray> sent = received();
        for (const QByteArray &m : editBufferMessages(loaded, kInsert))
            EXPECT_TRUE(sent.contains(m)) << hex(m);
        const SimFXChain::Chain &c = chains->chains[kInsert];
        EXPECT_EQ(c.name, loaded.name);
        EXPECT_EQ(c.base, loaded.base);
        EXPECT_EQ(c.boxes, loaded.boxes);
        EXPECT_EQ(chain(kInsert).ChainName().left(11), QByteArray("Loaded Hall"));
        EXPECT_EQ(chain(kInsert).DAT_X[1], box('a', 1));
        EXPECT_EQ(chain(kInsert).FXID[0], 301);
        EXPECT_TRUE(FX_Module::FXCHANGED);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    });
}

// A file that is not an FX chain is refused with a message, and nothing is sent.
TEST_F(FXChainMenuTest, LoadFXChainRefusesAnotherFile)
{
    chainOf(kInsert, "Sim Chain", 'A', 2);
    const QString path = dir.filePath(QStringLiteral("Layer.vfx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Layer*Dat>004" + QByteArray(40, 'x') + "<Layer*Dat004");
    }
    ui.fileAnswer = path;
    inEditor(503, [&](FXWinWindow &w) {
        received();
        choose(w, QStringLiteral("Load FX Chain "));
        PumpEvents::settle();
        EXPECT_EQ(ui.messages.size(), 1);
        EXPECT_TRUE(chains->writes.isEmpty());
        EXPECT_FALSE(FX_Module::FXCHANGED);
    });
}

// "Save FX Chain As..." has the instrument send the chain again, then writes it as a single-chain
// file of ID 0000 under the name chosen in the save dialog.
TEST_F(FXChainMenuTest, SaveFXChainAsWritesTheChainReadAgain)
{
    const SimFXChain::Chain &c = chainOf(kInsert, "Sim Chain", 'A', 3);
    const QString path = dir.filePath(QStringLiteral("Saved.vfx"));
    ui.fileAnswer = path;
    inEditor(503, [&](FXWinWindow &w) {
        received();
        choose(w, QStringLiteral("Save FX Chain As..."));
        ASSERT_TRUE(PumpEvents::until([&] { return QFile::exists(path); }, 5000));
        PumpEvents::settle();
        EXPECT_EQ(received().value(0), bytes("F0 07 0F 00 0D 00 00 00 00 22 00 F7"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(hex(f.readAll()), hex(chainRecord(c)));
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    });
}

// "Copy FX Chain" reads the chain again and keeps it in the FX chain clipboard; "Paste FX Chain "
// in the editor of another chain context sends it into that context's edit buffer, never over a
// stored chain, and the racks show it.
TEST_F(FXChainMenuTest, CopyAndPasteCarryAChainIntoAnotherContext)
{
    const SimFXChain::Chain copied = chainOf(kInsert, "Sim Chain", 'A', 3);
    chainOf(kAux2, "Other Chain", 'P', 2);
    inEditor(503, [&](FXWinWindow &w) {
        received();
        choose(w, QStringLiteral("Copy FX Chain"));
        ASSERT_TRUE(PumpEvents::until([] { return !Copy_Module::Copy_FXChain.isEmpty(); }, 5000));
        EXPECT_EQ(received().value(0), bytes("F0 07 0F 00 0D 00 00 00 00 22 00 F7"));
        EXPECT_EQ(Copy_Module::Copy_FXChain.size(), 1);
        EXPECT_EQ(hex(Copy_Module::Copy_FXChain.front()),
            hex(QByteArray("Sim Chain").leftJustified(20, ' ') + chainRecord(copied)));
    });
    inEditor(502, [&](FXWinWindow &w) {
        received();
        choose(w, QStringLiteral("Paste FX Chain "));
        settled();
        const QList<QByteArray> sent = received();
        for (const QByteArray &m : editBufferMessages(copied, kAux2))
            EXPECT_TRUE(sent.contains(m)) << hex(m);
        for (const QByteArray &m : sent)
            EXPECT_NE(m.size() > 7 ? uchar(m[7]) : 0, 0x20) << "a stored object written: " << hex(m);
        const SimFXChain::Chain &c = chains->chains[kAux2];
        EXPECT_EQ(c.name, copied.name);
        EXPECT_EQ(c.boxes, copied.boxes);
        EXPECT_EQ(chains->chains[kInsert].boxes, copied.boxes);
        EXPECT_EQ(chain(kAux2).NoOfBoxes(), 3);
        EXPECT_EQ(chain(kAux2).DAT_X[2], box('A', 2));
        EXPECT_TRUE(w.FXRack[2]->exists);
        EXPECT_TRUE(FX_Module::FXCHANGED);
    });
}

// "Import FX Box" opens the import window for the box at the top of the column: a box clicked
// there replaces it on the instrument.
TEST_F(FXChainMenuTest, ImportFXBoxReplacesTheTopBox)
{
    using namespace FXChainFixtures;
    const QList<Box> two { Box { .presetId = 200, .algorithm = 0, .words = { 1, 2 } },
        Box { .presetId = 201, .algorithm = 0, .words = { 3, 4 } } };
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    store.FXXChain(12).CopyFrom(image("Two Boxes", two));
    chainOf(kInsert, "Sim Chain", 'A', 3);
    inEditor(503, [&](FXWinWindow &w) {
        WhenShown<WinCopyFXBoxWindow>(&WinCopyFXBox, [](WinCopyFXBoxWindow &imp) {
            imp.GridAction(12);
            imp.ButAction(1);
            imp.close();
        });
        choose(w, QStringLiteral("Import FX Box"));
        settled();
        EXPECT_EQ(chains->writes, (QList<QPair<int, int>> { { 16, 1 }, { 0, 1 } }));
        EXPECT_EQ(chains->chains[kInsert].boxes[0], store.FXXChain(12).GET_BOX(1));
        EXPECT_EQ(chains->chains[kInsert].base.mid(202, 2), QByteArray::fromHex("00C9"));
        EXPECT_EQ(chain(kInsert).FXID[0], 201);
    });
}
