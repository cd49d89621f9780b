/*
 * Opens the object menus with choices scripted in advance and checks what they show, return and
 * change. A test fills the store, queues a choice in the picker and calls the menu function; the
 * captions then stand in picker.shown, the result in the return value and any new bytes in the
 * store. Writes to the instrument end at a simulated one, which keeps what it was sent. The store,
 * clipboard and spool are global, so the fixture rebuilds or resets them around every test.
 */
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/Declaration_Module.h"
#include "gui/dialogs/RangeDialogWatch.h"
#include "gui/params/MenuPicker.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/ObjectSelect_Menus.h"
#include "objects/ObjectSelect_Module.h"
#include "objects/Write_Module.h"
#include "protocol/IOClass.h"
#include "protocol/ObjectModule.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectWrites.h"

namespace {

using namespace ObjectSelect_Module;

// Builds an object as the store holds it: the name padded with zeros to 20 bytes, then size bytes
// of 9. image("Drums") is 5 letters, 15 zeros and 60 nines, 80 bytes. A name above 20 bytes would
// not be cut and would push the body back.
QByteArray image(const QByteArray &name, int size = 60)
{
    return name.leftJustified(20, '\0') + QByteArray(size, '\x09');
}

// The menus of the small kinds on a fresh store, against the simulated instrument.
class ObjectSelectMenus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        sim = std::make_unique<SimInstrument>(*vyx);
        writes = std::make_unique<SimObjectWrites>(*sim);
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::I_O_I = std::make_unique<IOClass>();
        Write_Module::SendSpool.reset();
        ObjectSelect_Module::Reset();
    }
    void TearDown() override
    {
        ObjectSelect_Module::Reset();
        // The write handler was built on the simulated instrument, so it has to go before it.
        writes.reset();
        sim.reset();
        Write_Module::SendSpool.reset();
        ObjectModule::I_O_I.reset();
    }
    VyxClass &store() { return *Vyx_Program_Setup_Module::VyxOBJ(); }
    qint64 pick(qint64 kind, qint64 id, int code)
    {
        // Code 0 makes the picker return no action, which dismisses the menu. The captions are
        // cleared with the script, so shown[0] belongs to this call, and an empty list means that
        // no menu opened.
        picker.picks = { [code](QMenu &m) { return code ? MenuPicker::byData(m, code) : nullptr; } };
        picker.shown.clear();
        return PopSubObjEdit(kind, id, 10, 20);
    }

    MenuPicker picker;
    RecordingUserInterface ui;
    VirtualMidiPeer *vyx = nullptr;
    std::unique_ptr<SimInstrument> sim;
    std::unique_ptr<SimObjectWrites> writes;
};

}  // namespace

TEST_F(ObjectSelectMenus, TransferMenusOpenTheRangeDialogsWithTheKindsCode)
{
    struct Case
    {
        qint64 kind;
        const char *receive;
        qint64 code;
    };
    const Case cases[] = {
        { 112, "Receive Songs Data", 405 },
        { 103, "Receive Intonation Table Data", 475 },
        { 133, "Receive Keymaps Data", 480 },
        { 156, "Receive FX Chains Data", 13 },
        { 158, "Receive Samples Data", 481 },
        { 163, "Receive Shift Pattern Data", 455 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.receive);
        for (qint64 choice : { kReceive, kSend }) {
            picker.picks = { [choice](QMenu &m) { return MenuPicker::byData(m, int(choice)); } };
            picker.shown.clear();
            RangeDialogSeen seen;
            // Arranged before the menu call, because the dialog opens in the course of that call.
            closeRangeDialogSoon(seen);
            PopSubObjMIDI(c.kind, 0, 10, 20);
            // An ASSERT, since the lines below index the first menu and must not run without it.
            ASSERT_EQ(picker.shown.size(), 1u);
            EXPECT_EQ(picker.shown[0].value(0), QString::fromLatin1(c.receive));
            EXPECT_EQ(picker.shown[0].value(1), QString::fromLatin1(c.receive).replace("Receive", "Send"));
            EXPECT_EQ(seen.dialog, QString::fromLatin1(choice == kReceive ? "M_REC" : "M_TRN"));
            EXPECT_EQ(seen.code, c.code);
        }
    }
}

TEST_F(ObjectSelectMenus, EditMenuResults)
{
    store().KeyMap(4).CopyFrom(image("Drums"));
    store().KeyMap(5).CopyFrom(image("Bass"));

    EXPECT_EQ(pick(133, 0, kCopy), kNoChoice);  // no menu for ID 0
    EXPECT_TRUE(picker.shown.empty());
    EXPECT_EQ(pick(133, 4, 0), kNoChoice);  // dismissed
    EXPECT_EQ(picker.shown[0], (QStringList { "Copy Drums", "-", "Delete Drums" }));

    EXPECT_EQ(pick(133, 4, kCopy), kCopy);
    store().KeyMap(4).CopyFrom(image("Changed"));  // the clipboard keeps the bytes of the copy
    EXPECT_EQ(pick(133, 5, kPaste), kPaste);
    EXPECT_EQ(picker.shown[0], (QStringList { "Copy Bass", "Paste Drums", "-", "Delete Bass" }));
    EXPECT_EQ(store().KeyMap(5).DATA, image("Drums"));  // acknowledged, then stored
    EXPECT_TRUE(writes->saved.contains({ 133, 5 }));

    // A copy of one kind offers no paste to another.
    store().Patt_Shift(2).CopyFrom(image("Swing"));
    pick(163, 2, 0);
    EXPECT_EQ(picker.shown[0], (QStringList { "Copy Swing", "-", "Delete Swing" }));

    // Delete not confirmed: 3, nothing changes.
    EXPECT_EQ(pick(133, 5, kDelete), kDelete);
    // The question names Drums, not Bass: the paste above replaced all the bytes of ID 5, its name
    // included.
    EXPECT_EQ(ui.questions.value(0), QStringLiteral("Delete KeyMap: 0005   Drums?"));
    EXPECT_EQ(store().KeyMap(5).DATA, image("Drums"));
    EXPECT_TRUE(ClipboardHeld(133));
}

TEST_F(ObjectSelectMenus, AnEmptyClipboardIsNotPastedAndSamplesStayInTheStore)
{
    store().Sample(7).CopyFrom(image("Kept"));
    EXPECT_EQ(pick(158, 6, kCopy), kCopy);  // ID 6 holds nothing
    // The copy of the empty ID 6 left nothing to paste, so the menu has no Paste entry and the
    // scripted choice ends as no choice.
    EXPECT_EQ(pick(158, 7, kPaste), kNoChoice);
    EXPECT_EQ(picker.shown[0], (QStringList { "Copy Kept", "-", "Delete Kept" }));
    EXPECT_EQ(store().Sample(7).DATA, image("Kept"));

    EXPECT_EQ(pick(158, 7, kCopy), kCopy);
    EXPECT_EQ(pick(158, 9, kPaste), kPaste);
    EXPECT_EQ(store().Sample(9).DATA, image("Kept"));
    // Unlike the keymap paste, which reached the instrument's saved objects, copying and pasting a
    // sample sends no message at all.
    EXPECT_TRUE(sim->received.isEmpty());
}
