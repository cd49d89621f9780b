/*
 * Drives the program, setup, object and FX chain write dialogs with real clicks and keys inside
 * their modal loops, against a simulated instrument. A test arms a step with whenShown and then
 * makes the call that opens the dialog; that call returns once the step has closed the dialog, so
 * the step has to end in a click that closes it. What the step sees goes into locals captured by
 * reference, and the checks after the call compare them, the editor's store, the edit buffers, the
 * simulator's saved objects and received bytes, and the messages collected in ui. The current
 * program, current setup and arrangements are process-wide, so the fixture or the test sets them
 * before a dialog opens.
 */
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "DialogSimFixture.h"
#include "HexBytes.h"
#include "WhenShown.h"
#include "app/AppWindowRequests.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/WindowRequests.h"
#include "controls/PBarClass.h"
#include "controls/QmsGridControl.h"
#include "controls/VyxLoadCont.h"
#include "core/model/ObjProgramTestImages.h"
#include "core/model/ObjSetupTestImages.h"
#include "controls/GridLinesDelegate.h"
#include "controls/LCDClass.h"
#include "dialogs/WriteFX.h"
#include "dialogs/WriteObj.h"
#include "dialogs/WritePRG.h"
#include "dialogs/WriteSTP.h"
#include "librarian/ProgCont.h"
#include "librarian/SetProgCont.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Model_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/PattShiftControl.h"
#include "objects/Write_Module.h"
#include "protocol/IOClass.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "protocol/SpoolClass.h"
#include "protocol/SpoolWindows.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"
#include "sim/SimParameters.h"
#include "controls/SingleWindows.h"

namespace {

// Object type numbers, the first half of a Key in the simulator's maps; the second half is the
// object's ID. A program saved under ID 1029 is thus found at { kProgram, 1029 }, and a setup
// saved under 12 at { kSetup, 12 }.
constexpr int kProgram = 138;
constexpr int kSetup = 155;
constexpr int kShiftPattern = 163;
using Key = QPair<int, int>;

// Gives the tests a fixed starting point in the editor's global state, and the helpers that work
// the dialogs and search what the simulated instrument received.
class WriteDialogs : public DialogSimFixture
{
protected:
    // These variables outlive a test, so they are set here and not trusted to hold their initial
    // values. Tests that need another current program or setup set it after this has run and
    // before they open the dialog, which takes its first ID from there.
    void SetUp() override
    {
        DialogSimFixture::SetUp();
        Vyx_Program_Setup_Module::CategoryPrgMLoad();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_Prg.fill(0);
        Declaration_Module::CUR_SetNo = 0;
        Declaration_Module::Vyx_Mode = 0;
        // TearDown sets this back to false, so the value does not reach tests of other fixtures.
        Model_Module::OFF_LINE = true;
        Opcode_Module::ACK_OPCODE = 0;
        WindowRequests::install(&AppWindowRequests::instance());
        // The arrangements receive a dialog's result in the arrangement modes. Assigning fresh
        // ones drops a WriteON flag, name or ID left by an earlier test, which could otherwise
        // pass for the result of the next one.
        ProgramLoader_ArrPrgC().SA = {};
        SetupLoader_SetPrgC().SA = {};
        Vyx_Loader_VyxPrgC().SAX = {};
    }
    // Undoes the two settings of SetUp that other fixtures would feel: the off-line flag and the
    // installed window requests. The current channel, program and setup are left as the test ended
    // with them.
    void TearDown() override
    {
        DialogSimFixture::TearDown();
        Model_Module::OFF_LINE = false;
        WindowRequests::install(nullptr);
    }

    // Runs step once the dialog is shown, inside its modal loop.
    template <typename Dialog> static void whenShown(Dialog &(*dialog)(), std::function<void(Dialog &)> step)
    {
        // Has to be called before the dialog is opened, since the opening call does not return
        // while the dialog is up. Callers name the dialog type, as in whenShown<WritePRGDialog>,
        // because Dialog cannot be deduced from a lambda passed for a std::function. The step's
        // captures by reference stay valid as the test function is still waiting in the opening
        // call.
        WhenShown(dialog, std::move(step));
    }
    // The whole text at once, as a paste: typed key by key, "2049" would pass through 2, 20 and 204.
    static void paste(QLineEdit *field, const QString &text) { field->setText(text); }
    // Gives the zero-based row of the first selected item, or -1 when nothing is selected. In the
    // setup list the row is the ID less one, so setup 7 is row 6; in the program list it counts
    // from the start of the chosen bank, so program 1029 is row 4 of the bank that begins at 1025.
    static qint64 selectedRow(QTreeWidget *list)
    {
        const auto items = list->selectedItems();
        return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.first());
    }
    // Scrolls before asking for the rectangle: visualItemRect answers in viewport coordinates, and
    // the centre of a row out of view would lie outside the widget that gets the click. The row
    // must exist, as the item is used without a check.
    static void clickRow(QTreeWidget *list, int row)
    {
        QTreeWidgetItem *item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // True when a received message equals the given bytes as a whole, from F0 to F7; a message
    // that merely contains them does not count.
    bool sent(const char *hexText) const { return sim->received.contains(bytes(hexText)); }
    // Finds a short message by its command byte, the fifth. The nine bytes F0 07 0F 00 20 00 08 05
    // F7 match command 0x20. The lower size limit keeps m[4] inside the message, and the upper one
    // leaves out messages of 12 bytes or more whose fifth byte happens to have the same value. The
    // cast to uchar matters for bytes from 0x80 up, which a signed char would turn negative.
    bool sentCommand(int command) const
    {
        for (const QByteArray &m : sim->received)
            if (m.size() > 4 && uchar(m[4]) == command && m.size() < 12)
                return true;
        return false;
    }
};

}  // namespace

// Follows one write from end to end: the dialog opens at program 128, typing moves it to 1029, a
// click to 1031 and another back to 1029, where the program is stored, made current and read back
// into the editor's store and the program browser.
TEST_F(WriteDialogs, WritingAProgramStoresItSwitchesToItAndReadsItBack)
{
    VyxProgClass &buffer = Program_Banks_Module::EditBuffer(0);
    buffer.Rename("Warm Pad");
    buffer.ProgramCatM = 6;
    Declaration_Module::CUR_Prg[0] = 128;
    // This is what the simulated instrument holds in its own program buffer for channel 0, and so
    // what it stores and later returns. Its category byte is 6, while the dialog will set the
    // editor's buffer to 10; the two values tell the read-back from the local copy.
    QByteArray body(200, '\x01');
    body[10] = 6;  // the main category
    writes->programBuffers[0] = body;
    HMAINWindow &main = HMAIN();
    struct Seen
    {
        QString bank, label, field, category;
        qint64 row = 0;
    };
    Seen opened, ignored, typed, clicked;
    QString clipped;
    whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        // Copies the texts and the row at the moment of the call, so that the states at opening,
        // after bad input, after typing and after a click can be compared once the dialog is gone.
        auto seen = [&d] {
            return Seen { d.BankMenu()->currentText(), d.DestID()->text(), d.EFT()->text(),
                d.CatMainMenu()->currentText(), selectedRow(d.BankList()) };
        };
        opened = seen();
        // An ID too high, two that are not positive, a word and an empty field: after all five the
        // destination, bank and selection must be what they were at opening.
        for (const char *text : { "2049", "0", "-3", "abc", "" })
            paste(d.EFT(), QString::fromLatin1(text));
        ignored = seen();
        type(d.EFT(), QStringLiteral("1029"));
        typed = seen();
        // Bank User A starts at ID 1025, so row 4 is 1029, which the list shows by its place in
        // the bank, 005.
        EXPECT_EQ(d.BankList()->topLevelItem(4)->text(0), QStringLiteral("U-A: 005"));
        // Row 6 is ID 1025 + 6 = 1031, which must show in the label and the field. The click on
        // row 4 below brings the destination back to 1029 before Write is pressed.
        clickRow(d.BankList(), 6);
        clicked = seen();
        clickRow(d.BankList(), 4);
        // The name typed has 18 characters, of which the field takes 16: "Brass Section Wi" is
        // what must be sent and stored.
        type(d.NameText(), QStringLiteral("Brass Section Wide"));
        // The category goes to the channel's edit buffer at once; its echo keeps the typed name.
        d.CatMainMenu()->setCurrentIndex(10);
        clipped = d.NameText()->text();
        shot(d, "write_prg");
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    Win_Manage_Module::Write_Program();

    EXPECT_EQ(opened.bank, QStringLiteral("Base 1"));
    EXPECT_EQ(opened.label, QStringLiteral("BS1: 128   As ID# 128"));
    EXPECT_EQ(opened.category, QStringLiteral("Pads"));
    // Opening at a valid ID selects no row, and the label then gives the bank and the place in it
    // beside the ID. The label shrinks to the ID once a row is selected.
    EXPECT_EQ(opened.row, -1);
    EXPECT_EQ(ignored.bank, QStringLiteral("Base 1"));
    EXPECT_EQ(ignored.label, opened.label);
    EXPECT_EQ(ignored.row, -1);
    EXPECT_EQ(typed.bank, QStringLiteral("User A"));
    EXPECT_EQ(typed.row, 4);
    // A chosen row shows its ID alone.
    EXPECT_EQ(typed.label, QStringLiteral("As ID# 1029"));
    EXPECT_EQ(typed.field, QStringLiteral("1029"));
    EXPECT_EQ(clicked.label, QStringLiteral("As ID# 1031"));
    EXPECT_EQ(clicked.field, QStringLiteral("1031"));
    EXPECT_EQ(clipped, QStringLiteral("Brass Section Wi"));
    EXPECT_EQ(buffer.ProgramCatM, 10);
    // Compares the front of the message and leaves the bytes after it open; that the pick was 10
    // is checked on the edit buffer just above.
    EXPECT_TRUE(std::any_of(sim->received.cbegin(), sim->received.cend(),
        [](const QByteArray &m) { return m.startsWith(bytes("F0 07 0F 00 02 00 00 00 00 00 01")); }));
    // The ID travels as two seven-bit halves: 1029 = 8 * 128 + 5, hence 08 05. The 16 letters of
    // the name are followed by two zero bytes, which matches the 18-byte name the simulator is
    // expected to have saved.
    EXPECT_TRUE(sim->received.contains(
        bytes("F0 07 0F 00 02 08 05 00 00 00 11 42 72 61 73 73 20 53 65 63 74 69 6F 6E "
              "20 57 69 00 00 F7")));

    // The store, then the program change, then the read-back of what was stored.
    ASSERT_TRUE(writes->saved.contains({ kProgram, 1029 }));
    EXPECT_EQ(
        writes->saved[Key(kProgram, 1029)].name, QByteArray("Brass Section Wi").leftJustified(18, '\0'));
    EXPECT_TRUE(sent("F0 07 0F 00 20 00 08 05 F7"));
    EXPECT_TRUE(reads->opens.contains({ kProgram, 1029 }));
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1029);
    EXPECT_EQ(
        QString::fromLatin1(store().Program(1029).Name()).trimmed(), QStringLiteral("Brass Section Wi"));
    // The 6 is from byte 10 of the simulator's buffer, not the 10 picked in the dialog, so the
    // stored program was filled by the read-back. In the store's image that byte stands at 30,
    // behind 20 bytes of name.
    EXPECT_EQ(store().Program(1029).CatM(), 6);
    EXPECT_EQ(main.BANKSPRG->PRGGrid->GetCaption(1029, 1).trimmed(), QStringLiteral("Brass Section Wi"));
    EXPECT_FALSE(WindowOpen<WritePRGDialog>());
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The local buffer is named "Local" and the instrument's "Synth Bass 1", so the text in the field
// tells which of the two the dialog shows.
TEST_F(WriteDialogs, OpeningForTheEditBufferShowsWhatTheInstrumentHolds)
{
    SimParameters instrument(*sim);
    instrument.common[0] = QByteArray(133, '\0');
    instrument.common[0][5] = 14;  // Bass
    instrument.names[0] = QByteArray("Synth Bass 1").leftJustified(20, '\0');
    Program_Banks_Module::EditBuffer(0).Rename("Local");
    Declaration_Module::CUR_Prg[0] = 300;
    QString name, category;
    whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        // The name comes in a reply that arrives after the dialog is up, so the event loop has to
        // run until the field changes; reading it at once could still find the local name.
        QTRY_COMPARE_WITH_TIMEOUT(d.NameText()->text(), QStringLiteral("Synth Bass 1"), 5000);
        name = d.NameText()->text();
        category = d.CatMainMenu()->currentText();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    Win_Manage_Module::Write_Program();
    EXPECT_EQ(name, QStringLiteral("Synth Bass 1"));
    EXPECT_EQ(category, QStringLiteral("Bass"));
    EXPECT_FALSE(WindowOpen<WritePRGDialog>());
}

// The notification names channel 3, yet the dialog fills itself again from channel 0's edit
// buffer, and the name typed meanwhile is lost to it. The fields are read straight after the emit,
// so the refill has to happen within the emit itself.
TEST_F(WriteDialogs, AnyChannelsCommonRefillsTheDialogFromTheCurrentChannel)
{
    Declaration_Module::CUR_Prg[0] = 300;
    VyxProgClass &current = Program_Banks_Module::EditBuffer(0);
    current.Rename("Warm Pad");
    current.ProgramCatM = 6;
    QString refilled, category;
    whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        type(d.NameText(), QStringLiteral("Typed"));
        current.Rename("Choir Aahs");
        current.ProgramCatM = 14;
        // A common block for channel 3 while channel 0 is the current one.
        emit NOTIFY().programCommonChanged(3);
        refilled = d.NameText()->text();
        category = d.CatMainMenu()->currentText();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    Win_Manage_Module::Write_Program();
    EXPECT_EQ(refilled, QStringLiteral("Choir Aahs"));
    EXPECT_EQ(category, QStringLiteral("Bass"));
}

// Runs the same failed write twice: first the instrument refuses the store, then it stays silent.
// Either way one message is told, the dialog stays open for Cancel, and the stored program, the
// current program and the instrument are left as they were.
TEST_F(WriteDialogs, ARefusedOrUnansweredProgramStoreIsToldAndChangesNothing)
{
    struct Case
    {
        bool silent;
        QString told;
    };
    const Case cases[] = {
        { false, QStringLiteral("Error  ID#128 D: 2 M: 0 S: 0 I: 0 F: 5") },
        { true, SpoolClass::noReplyText() },
    };
    const int timeout = SpoolClass::ReplyTimeout_ms;
    // Shortens the wait for the silent case to 300 ms. The timeout is shared by the whole process,
    // so the old value is put back after the loop.
    SpoolClass::ReplyTimeout_ms = 300;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.silent);
        // The code set here comes back as the last number of the message, "F: 5". In the silent
        // case no refusal arrives, and the text for a missing reply is told instead.
        writes->refuseStore = 5;
        sim->faults.silent = c.silent;
        sim->received.clear();
        ui.messages.clear();
        Declaration_Module::CUR_Prg[0] = 128;
        // Gives the target known contents, so that the comparison with the copy taken on the next
        // line would show a write that reached the store in spite of the failure.
        store().Program(128).CopyFrom(QByteArray("Old").leftJustified(200, '\0'));
        const QByteArray before = store().Program(128).DATA;
        bool stillOpen = false;
        whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
            type(d.NameText(), QStringLiteral("New"));
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            // The click returns after the write has run its course, including the wait for an
            // answer, so whether the dialog survived can be read at once.
            stillOpen = d.isVisible();
            if (!c.silent)
                shot(d, "write_prg_refused");
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        Win_Manage_Module::Write_Program();
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(ui.messages, QStringList { c.told });
        EXPECT_EQ(store().Program(128).DATA, before);
        EXPECT_FALSE(writes->saved.contains({ kProgram, 128 }));
        EXPECT_FALSE(sentCommand(0x20));
        EXPECT_TRUE(reads->opens.isEmpty());
        EXPECT_EQ(Declaration_Module::CUR_Prg[0], 128);
        EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);
    }
    SpoolClass::ReplyTimeout_ms = timeout;
}

// A name spelling the written object's own record tag would leave it out of the data folder: the
// write is refused with a message naming the object before any store command goes out, the dialog
// stays open and the store keeps what it held.
TEST_F(WriteDialogs, AStoreWhoseRecordWouldNotReadBackIsToldAndSendsNothing)
{
    // Lets one loop body serve two dialog classes. The functions take a plain QWidget and cast it
    // to the class of their own case, so a case must be run with the dialog its functions expect;
    // the static_cast does not check this.
    struct Case
    {
        const char *what;
        std::function<void()> open;
        std::function<QLineEdit *(QWidget &)> name;
        std::function<QPushButton *(QWidget &)> write, cancel;
        const char *typed;
        std::function<QByteArray()> stored;
        const char *told;
    };
    using ObjSetupTestImages::setup;
    using ObjSetupTestImages::zone;
    // The IDs in the expected texts, 128 and 7, are the current program and setup set at the top
    // of the loop. The typed name is the tag of the same kind of object as the one being written.
    const Case cases[] = {
        { "program", [] { Win_Manage_Module::Write_Program(); },
            [](QWidget &d) { return static_cast<WritePRGDialog &>(d).NameText(); },
            [](QWidget &d) { return static_cast<WritePRGDialog &>(d).WriteB(); },
            [](QWidget &d) { return static_cast<WritePRGDialog &>(d).CancelB(); }, "<Prog*Dat*0001",
            [this] { return store().Program(128).DATA; },
            "Program 128 could not be written, as it would not read back: it holds the tags of a record." },
        { "setup",
            [] {
                Win_Manage_Module::Editor_ROM_Functions(
                    Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite, Declaration_Module::CUR_SetNo);
            },
            [](QWidget &d) { return static_cast<WriteSTPDialog &>(d).NameText(); },
            [](QWidget &d) { return static_cast<WriteSTPDialog &>(d).WriteB(); },
            [](QWidget &d) { return static_cast<WriteSTPDialog &>(d).CancelB(); }, "Set**Dat*>",
            [this] { return store().Setup(7).DATA; },
            "Setup 7 could not be written, as it would not read back: it holds the tags of a record." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Declaration_Module::CUR_Prg[0] = 128;
        Declaration_Module::CUR_SetNo = 7;
        store().Program(128).CopyFrom(ObjProgramTestImages::program(1, "Old"));
        store().Setup(7).CopyFrom(setup({ zone({}) }, "Trio"));
        // The buffers get other contents than the stored objects have, two zones against one in
        // the case of the setup, so a store that went through would change the bytes compared at
        // the end.
        Program_Banks_Module::EditBuffer(0).CopyFrom_Obj(
            ObjProgramTestImages::make(ObjProgramTestImages::program(2, "Warm Pad")));
        const ObjSetupClass split = ObjSetupTestImages::make(setup({ zone({}), zone({}) }, "Split"));
        ObjSetupTestImages::loadInto(*Program_Banks_Module::VyxSET, split);
        const QByteArray before = c.stored();
        sim->received.clear();
        ui.messages.clear();
        bool stillOpen = false;
        const auto step = [&](QWidget &d) {
            type(c.name(d), QLatin1String(c.typed));
            QTest::mouseClick(c.write(d), Qt::LeftButton);
            stillOpen = d.isVisible();
            QTest::mouseClick(c.cancel(d), Qt::LeftButton);
        };
        // Chooses the dialog type by the case's name, since whenShown needs it at compile time;
        // this is where the step's casts get the class they rely on.
        if (QLatin1String(c.what) == QLatin1String("program"))
            whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) { step(d); });
        else
            whenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) { step(d); });
        c.open();
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(ui.messages, QStringList { QLatin1String(c.told) });
        // Byte 10 is 0x11 in the store message spelled out in the first test. The size is tested
        // first, so a shorter message is passed over without reading beyond its end.
        for (const QByteArray &m : sim->received)
            EXPECT_FALSE(m.size() > 11 && uchar(m[10]) == 0x11) << "a store command: " << hex(m);
        EXPECT_TRUE(writes->saved.isEmpty());
        EXPECT_TRUE(c.stored() == before);
    }
}

// In modes 987 and 988 Write stores nothing in the instrument: it puts the new name and ID into
// the loader's arrangement and sets WriteON. The third case ends with Cancel and must leave the
// arrangement's name, ID and flag alone, though the picked category has gone out by then.
TEST_F(WriteDialogs, ArrangementModesHandTheNameAndIdBackWhileTheCategoryGoesToTheEditBuffer)
{
    struct Case
    {
        qint64 mode;
        // A function and not a reference, so the loader's arrangement is looked up when the case
        // runs. Mode 987 goes with the program loader's SA and mode 988 with the Vyx loader's SAX.
        SetupArrangeClass &(*arrangement)();
        bool write;
    };
    const Case cases[] = {
        { 987, []() -> SetupArrangeClass & { return ProgramLoader_ArrPrgC().SA; }, true },
        { 988, []() -> SetupArrangeClass & { return Vyx_Loader_VyxPrgC().SAX; }, true },
        { 987, []() -> SetupArrangeClass & { return ProgramLoader_ArrPrgC().SA; }, false },
    };
    Program_Banks_Module::EditBuffer(0).ProgramCatM = 2;
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.mode).arg(c.write).toStdString());
        SetupArrangeClass &a = c.arrangement();
        a = {};
        QByteArray image = QByteArray("Arranged").leftJustified(200, '\0');
        // The category's place in a stored program: 20 bytes of name, then byte 10 of the body. It
        // differs from the 5 picked below, so CatM() still giving 3 shows that the pick did not
        // reach the arranged program.
        image[30] = 3;
        a.ObjPrg[0].CopyFrom(image);
        a.SetNo = 5;
        sim->received.clear();
        QString opened, moved;
        whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
            opened = d.DestID()->text();
            d.CatMainMenu()->setCurrentIndex(5);
            type(d.NameText(), QStringLiteral("Moved"));
            // Changing the bank keeps the place in it: 5 in the first bank becomes 8 * 128 + 5 =
            // 1029 in the bank at index 8. No row gets selected by this, so the label keeps its
            // long form.
            d.BankMenu()->setCurrentIndex(8);
            moved = d.DestID()->text();
            EXPECT_EQ(selectedRow(d.BankList()), -1);
            QTest::mouseClick(c.write ? d.WriteB() : d.CancelB(), Qt::LeftButton);
        });
        WritePRG().ShowMe(a.SetNo, c.mode, "Arranged", 3);
        EXPECT_EQ(opened, QStringLiteral("BS1: 005   As ID# 5"));
        EXPECT_EQ(moved, QStringLiteral("U-A: 005   As ID# 1029"));
        EXPECT_EQ(a.WriteON, c.write);
        EXPECT_EQ(a.SetNo, c.write ? 1029 : 5);
        EXPECT_EQ(a.ObjPrg[0].Name(), c.write ? QByteArray("Moved") : QByteArray("Arranged"));
        // The arranged program keeps its own category; the pick went to the current channel's
        // edit buffer and to the instrument's, and stays there after a Cancel too.
        EXPECT_EQ(a.ObjPrg[0].CatM(), 3);
        EXPECT_EQ(Program_Banks_Module::EditBuffer(0).ProgramCatM, 5);
        EXPECT_TRUE(std::any_of(sim->received.cbegin(), sim->received.cend(),
            [](const QByteArray &m) { return m.startsWith(bytes("F0 07 0F 00 02 00 00 00 00 00 01")); }));
        // The category message is expected among the received ones, so an empty list cannot be
        // asked for; the check looks for store commands alone.
        for (const QByteArray &m : sim->received)
            EXPECT_FALSE(m.size() > 11 && uchar(m[10]) == 0x11) << "a store command: " << hex(m);
        // Puts the category back to 2, so the 5 expected in the next case has to come from that
        // case's own pick.
        Program_Banks_Module::EditBuffer(0).ProgramCatM = 2;
    }
}

TEST_F(WriteDialogs, TheUsagePanelListsTheSetupsThatPlayTheTarget)
{
    using namespace ObjSetupTestImages;
    // The third value of a zone is the program it plays. Program 5 is played by zone 1 of setup 3
    // and zone 2 of setup 9, program 7 by zone 1 of setup 9; the expected rows follow from this.
    store().Setup(3).CopyFrom(setup({ zone({ {}, 0, 5, 1 }), zone({ {}, 0, 9, 2 }) }, "Stage"));
    store().Setup(9).CopyFrom(setup({ zone({ {}, 0, 7, 1 }), zone({ {}, 0, 5, 2 }) }, "Duo"));
    store().Program(5).CopyFrom(QByteArray("Lead").leftJustified(200, '\0'));
    struct Seen
    {
        int height;
        QString caption, rows;
    };
    QList<Seen> seen;
    // Before a mode is set "Refresh" is hidden, as "Usage" is.
    EXPECT_TRUE(WritePRG().RefreshB()->isHidden());
    EXPECT_TRUE(WritePRG().MoreB()->isHidden());
    bool tabReachesRefresh = false;
    whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        // Called four times, after opening the panel, choosing another row, pressing "Refresh" and
        // closing the panel; seen[0] to seen[3] below stand in that order.
        auto note = [&] { seen.append({ d.height(), d.StatCap1()->text(), d.EditF()->toPlainText() }); };
        // The short dialog keeps the usage panel below its bottom edge, shown, where Tab reaches
        // "Refresh".
        EXPECT_EQ(d.height(), 214);
        for (QWidget *w : { static_cast<QWidget *>(d.StatCap1()), static_cast<QWidget *>(d.EditF()),
                 static_cast<QWidget *>(d.RefreshB()) })
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(d.RefreshB()->geometry(), QRect(373, 247, 70, 20));
        // Walks the focus chain from Write until it comes round to Write again; the chain is a
        // ring, so the loop ends. "Refresh" counts as reached when it is visible and accepts focus
        // by Tab.
        for (QWidget *w = d.WriteB()->nextInFocusChain(); w != d.WriteB(); w = w->nextInFocusChain())
            tabReachesRefresh |= w == d.RefreshB() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
        QTest::mouseClick(d.MoreB(), Qt::LeftButton);
        note();
        // The search drives the editor's drawn progress bar across the panel's top.
        const auto *bar = d.findChild<PBarClass *>(QStringLiteral("pbAR"));
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->geometry(), QRect(13, 222, 525, 6));
        EXPECT_TRUE(bar->isVisible());
        shot(d, "write_prg_usage");
        // Row 6 of the first bank is program 7, and the panel must follow the selection without
        // "Refresh" being pressed.
        clickRow(d.BankList(), 6);
        note();
        QTest::mouseClick(d.RefreshB(), Qt::LeftButton);
        note();
        QTest::mouseClick(d.MoreB(), Qt::LeftButton);
        note();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WritePRG().ShowMe(5, 987, "Lead", 0);
    EXPECT_TRUE(tabReachesRefresh);
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].height, 488);
    EXPECT_EQ(seen[0].caption, QStringLiteral("BS1: 005   Lead is used in Setups:"));
    EXPECT_EQ(seen[0].rows, QStringLiteral("0003  Stage:  Zone 1\n0009  Duo:  Zone 2\n"));
    // Program 7 has no name in the store, so nothing stands between the separating blanks of the
    // caption.
    EXPECT_EQ(seen[1].caption, QStringLiteral("BS1: 007    is used in Setups:"));
    EXPECT_EQ(seen[1].rows, QStringLiteral("0009  Duo:  Zone 1\n"));
    EXPECT_EQ(seen[2].rows, seen[1].rows);
    EXPECT_EQ(seen[3].height, 214);
    EXPECT_TRUE(sim->received.isEmpty());
}

// Runs the write once accepted and once refused. When accepted, the setup is stored, selected on
// the instrument, read back and shown in the browser; when refused, one message is told and setup
// 7 stays current.
TEST_F(WriteDialogs, WritingASetupStoresItSwitchesToItAndSelectsItInTheBrowser)
{
    for (bool refused : { false, true }) {
        SCOPED_TRACE(refused);
        // Starts each round from a fresh store. Setup 12 written in the accepted round would
        // otherwise still be there when the refused round checks that it does not exist.
        Vyx_Program_Setup_Module::InitializeVyxClass();
        Program_Banks_Module::VyxSET->Rename("Split");
        writes->saved.clear();
        reads->opens.clear();
        sim->received.clear();
        ui.messages.clear();
        writes->refuseStore = refused ? 3 : 0;
        Declaration_Module::CUR_SetNo = 7;
        QString opened, field, afterTyping, afterIgnored, typedField;
        qint64 openedRow = -2;
        whenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) {
            opened = d.DestID()->text();
            openedRow = selectedRow(d.BankList());
            field = d.EFT()->text();
            // The ID is the whole part of what is typed, so "12.9" gives 12, and the field keeps
            // the text as typed.
            type(d.EFT(), QStringLiteral("12.9"));
            afterTyping = d.DestID()->text();
            typedField = d.EFT()->text();
            // Bad input must leave the destination at 12. 2561 is one past the last row of the
            // setup list.
            for (const char *text : { "0", "-3", "x", "", "2561" })
                paste(d.EFT(), QString::fromLatin1(text));
            afterIgnored = d.DestID()->text();
            type(d.EFT(), QStringLiteral("12"));
            if (!refused)
                shot(d, "write_stp");
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            // An accepted write has closed the dialog by now. A refused one leaves it open, and
            // without this Cancel the modal call below would not return.
            if (d.isVisible())
                QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        Win_Manage_Module::Editor_ROM_Functions(
            Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite, Declaration_Module::CUR_SetNo);
        EXPECT_EQ(opened, QStringLiteral("As ID# 7"));
        EXPECT_EQ(openedRow, 6);
        EXPECT_EQ(field, QStringLiteral("7"));
        EXPECT_EQ(afterTyping, QStringLiteral("As ID# 12"));
        EXPECT_EQ(typedField, QStringLiteral("12.9"));
        EXPECT_EQ(afterIgnored, QStringLiteral("As ID# 12"));
        if (refused) {
            EXPECT_EQ(ui.messages, (QStringList { "Error  ID#12 D: 11 M: 0 S: 0 I: 0 F: 3" }));
            EXPECT_FALSE(store().Setup(12).OK());
            EXPECT_FALSE(sentCommand(0x11));
            EXPECT_EQ(Declaration_Module::CUR_SetNo, 7);
            continue;
        }
        ASSERT_TRUE(writes->saved.contains({ kSetup, 12 }));
        EXPECT_EQ(writes->saved[Key(kSetup, 12)].name, QByteArray("Split").leftJustified(18, '\0'));
        // The ID is split into seven-bit halves as for programs: 12 is 0 * 128 + 12, hence 00 0C.
        EXPECT_TRUE(sent("F0 07 0F 00 11 00 0C F7"));
        EXPECT_TRUE(reads->opens.contains({ kSetup, 12 }));
        EXPECT_EQ(QString::fromLatin1(store().Setup(12).Name()).trimmed(), QStringLiteral("Split"));
        EXPECT_EQ(Declaration_Module::CUR_SetNo, 12);
        EXPECT_EQ(HMAIN().SetupBank->SpGrid->GetValue(), 12);
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    }
}

// With no instrument connected the editor's own store takes the setup being edited, under the
// name in the field, and the written setup becomes the one being edited: the setup edit buffer
// holds it, and the setup browser selects it, brings its row into view and shows its number and
// name. Nothing goes to any port.
TEST_F(WriteDialogs, WritingASetupOffLineStoresItShowsItAndSendsNothing)
{
    using namespace ObjSetupTestImages;
    store().Setup(5).CopyFrom(setup({ zone({ {}, 0, 7, 1 }), zone({ {}, 0, 9, 2, 0x22 }) }, "Split"));
    ASSERT_TRUE(store().Setup(5).OK());
    Master_Module::COM_ChangeSetup(5);  // the setup being edited
    // The main window in setup mode, its setup browser at the top of the list.
    Declaration_Module::Vyx_Mode = 1;
    HMAINWindow &main = HMAIN();
    main.showMe();
    main.resize(1009, 640);
    // Lets the show and resize events be handled before the layout for setup mode is made, and
    // again after it, since the number of visible rows asked for below depends on the final size.
    QApplication::processEvents();
    main.LayoutForMode(1);
    QApplication::processEvents();
    ASSERT_EQ(Program_Banks_Module::VyxSET->SetupName().left(5), QByteArray("Split"));
    // Output is taken away after the setup has been made current, and what was sent up to then is
    // cleared or counted below, so the checks at the end see the traffic of the write alone.
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    ASSERT_FALSE(MIDI_Module::HasOutput());
    auto *ports = dynamic_cast<VirtualMidiBackend *>(MidiBackend::current());
    ASSERT_NE(ports, nullptr);
    ports->clearVirtualSourceSent();
    sim->received.clear();
    const auto sysexSends = MIDI_Module::SysexSends;
    QmsGridControl &grid = *HMAIN().SetupBank->SpGrid;
    // Puts the browser at the top of its list. With fewer than 300 rows in view, setup 300 can be
    // visible at the end only if the write scrolled to it.
    grid.SetValue(1, true);
    ASSERT_GT(grid.VisibleRows(), 0);
    ASSERT_LT(grid.VisibleRows(), 300);  // row 300 starts out of view

    bool closed = false;
    whenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) {
        paste(d.EFT(), QStringLiteral("300"));
        type(d.NameText(), QStringLiteral("Live Split"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        closed = !d.isVisible();
        // Ends the modal loop when the write did not close the dialog, so the test reports a
        // failure and does not hang.
        if (!closed)
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    Win_Manage_Module::Editor_ROM_Functions(
        Win_Manage_Module::kTypeSetup, Win_Manage_Module::kRomWrite, Declaration_Module::CUR_SetNo);

    EXPECT_TRUE(closed);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    // The store holds what was being edited, under the new name.
    const ObjSetupClass &written = store().Setup(300);
    ASSERT_TRUE(written.OK());
    EXPECT_EQ(written.Name(), QByteArray("Live Split"));
    ASSERT_EQ(written.FUN_Zone_Count(), 2);
    // The zones must equal those of setup 5, the source of the edit; the name alone differs, and
    // setup 5 keeps its own.
    for (int z = 0; z < 2; ++z)
        EXPECT_EQ(written.GET_ZONE(z), store().Setup(5).GET_ZONE(z)) << z;
    EXPECT_EQ(store().Setup(5).Name(), QByteArray("Split"));
    // The written setup is the current one, and the edit buffer holds it.
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 300);
    const VyxSetupClass &buffer = *Program_Banks_Module::VyxSET;
    EXPECT_EQ(buffer.SetupName().left(10), QByteArray("Live Split"));
    // "Live Split" fills 10 bytes. The rest of the name must be zero bytes, so neither blanks nor
    // remains of an older name may follow it.
    EXPECT_EQ(buffer.SetupName().mid(10), QByteArray(buffer.SetupName().size() - 10, '\0'));
    EXPECT_EQ(buffer.NoOfZones, 2);
    for (int z = 0; z < 2; ++z)
        EXPECT_EQ(buffer.DAT_Z[z], written.GET_ZONE(z)) << z;
    // The browser selects it, in view, and its display names it.
    EXPECT_EQ(grid.GetValue(), 300);
    // Rows count from 0, so setup 300 is row 299. It is in view when IndexTop <= 299 < IndexTop +
    // VisibleRows().
    EXPECT_LE(grid.IndexTop, 299);
    EXPECT_GT(grid.IndexTop + grid.VisibleRows(), 299);
    EXPECT_EQ(HMAIN().SetupBank->LCD->Caption[0], QStringLiteral("0300   Live Split"));
    // Nothing left for the instrument, nor for the editor's own virtual port.
    EXPECT_TRUE(sim->received.isEmpty());
    EXPECT_TRUE(ports->virtualSourceSent().isEmpty());
    EXPECT_EQ(MIDI_Module::SysexSends, sysexSends);
    main.hide();
}

// Opens at an ID from the arrangement, 2100, which selects row 2099, and hands the typed name back
// through the arrangement. Nothing at all goes to the instrument here, so the received list can be
// checked for being empty.
TEST_F(WriteDialogs, SetupArrangementModesStartAtTheirIdAndSendNothing)
{
    SetupArrangeClass &a = SetupLoader_SetPrgC().SA;
    a.ObjSet.CopyFrom(QByteArray("Arranged").leftJustified(80, '\0'));
    a.SetNo = 2100;
    QString opened;
    qint64 openedRow = -2;
    QString field;
    bool openAfterEscape = false;
    whenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) {
        opened = d.DestID()->text();
        openedRow = selectedRow(d.BankList());
        field = d.EFT()->text();
        // Cancel has no key: Escape in the list or on the dialog leaves it open.
        QTest::keyClick(d.BankList(), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        openAfterEscape = d.isVisible();
        type(d.NameText(), QStringLiteral("Live Set"));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    WriteSTP().ShowMe(a.SetNo, 987, "Arranged", 0);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(opened, QStringLiteral("As ID# 2100"));
    EXPECT_EQ(openedRow, 2099);
    EXPECT_EQ(field, QStringLiteral("2100"));
    EXPECT_TRUE(a.WriteON);
    EXPECT_EQ(a.SetNo, 2100);
    EXPECT_EQ(a.ObjSet.Name(), QByteArray("Live Set"));
    EXPECT_TRUE(sim->received.isEmpty());
}

// The name goes into the field as it comes, all 20 bytes of it, and Write passes all 20 on; only
// typing stops at 16 characters, and may shorten a longer name.
TEST_F(WriteDialogs, TheSetupNameFieldLimitsTypingOnly)
{
    SetupArrangeClass &a = SetupLoader_SetPrgC().SA;
    a.ObjSet.CopyFrom(QByteArray("Arranged").leftJustified(80, '\0'));
    a.SetNo = 5;
    const QByteArray twenty = "Twenty Byte Setup Nm";
    ASSERT_EQ(twenty.size(), 20);
    QString opened, typedOver, shortened, typedFresh;
    whenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) {
        opened = d.NameText()->text();
        d.NameText()->setFocus();
        // Moves the cursor to the end without selecting, since keys typed over a selection would
        // replace it.
        d.NameText()->end(false);
        QTest::keyClicks(d.NameText(), QStringLiteral("xy"));
        typedOver = d.NameText()->text();
        // Takes the name from 20 to 19 characters. That is still above 16, so the "m" typed next
        // is refused.
        QTest::keyClick(d.NameText(), Qt::Key_Backspace);
        QTest::keyClicks(d.NameText(), QStringLiteral("m"));
        shortened = d.NameText()->text();
        d.NameText()->clear();
        QTest::keyClicks(d.NameText(), QStringLiteral("Seventeen Letters"));
        typedFresh = d.NameText()->text();
        // Sets the 20 characters from code, past the typing limit, so that Write has the long name
        // to pass on.
        d.NameText()->setText(QString::fromLatin1(twenty));
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
    });
    WriteSTP().ShowMe(a.SetNo, 987, twenty, 0);
    EXPECT_EQ(opened, QString::fromLatin1(twenty));
    EXPECT_EQ(typedOver, QString::fromLatin1(twenty));
    EXPECT_EQ(shortened, QStringLiteral("Twenty Byte Setup N"));  // over 16 already: no letter goes back
    EXPECT_EQ(typedFresh, QStringLiteral("Seventeen Letter"));
    EXPECT_EQ(a.ObjSet.Name(), twenty);
}

// 20 banks of 128 make 2560 rows. Setup 2048 shows its stored name, while the last row has an ID
// and an empty name and can still be chosen, written and made current.
TEST_F(WriteDialogs, TheSetupListHoldsTwentyBanksAndWritesBeyondTheStoredSetups)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    Program_Banks_Module::VyxSET->Rename("High");
    store().Setup(2048).CopyFrom(QByteArray("Last").leftJustified(80, '\0'));
    Declaration_Module::CUR_SetNo = 3;
    int rows = 0;
    QStringList row2048, row2560;
    qint64 typedRow = -2;
    QString typedLabel;
    whenShown<WriteSTPDialog>(&WriteSTP, [&](WriteSTPDialog &d) {
        QTreeWidget *list = d.BankList();
        rows = list->topLevelItemCount();
        for (int column : { 0, 1 }) {
            row2048 << list->topLevelItem(2047)->text(column);
            row2560 << list->topLevelItem(rows - 1)->text(column);
        }
        paste(d.EFT(), QStringLiteral("2560"));
        typedRow = selectedRow(list);
        typedLabel = d.DestID()->text();
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        if (d.isVisible())
            QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WriteSTP().ShowMe(0, 11, "High", 0);
    EXPECT_EQ(rows, 2560);
    EXPECT_EQ(row2048, (QStringList { "2048", "Last" }));
    EXPECT_EQ(row2560, (QStringList { "2560", "" }));
    EXPECT_EQ(typedRow, 2559);
    EXPECT_EQ(typedLabel, QStringLiteral("As ID# 2560"));
    EXPECT_TRUE(writes->saved.contains({ kSetup, 2560 }));
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 2560);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// Writes a shift pattern from its editor through the object dialog and checks the two halves of
// the stored image: 20 bytes of name, cut or filled with zero bytes, and behind them the pattern's
// body unchanged.
TEST_F(WriteDialogs, ThePatternEditorWritesAPatternUnderTheChosenIdAndName)
{
    struct Case
    {
        QString name;
        QByteArray stored;  // the image's name part afterwards
        bool pasted;
    };
    // The name field takes a name of any length, a pasted one beyond Qt's usual cut too.
    const QString longName = QStringLiteral("Pasted") + QString(40000, QLatin1Char('n'));
    // The first name has 25 characters and keeps its first 20; the second has 5 and gets 15 zero
    // bytes. The third has 40006, more than the 32767 a QLineEdit holds by default, and is pasted
    // in one go.
    const Case cases[] = {
        { QStringLiteral("Twenty-five bytes long!!!"), QByteArray("Twenty-five bytes lo"), false },
        { QStringLiteral("Short"), QByteArray("Short") + QByteArray(15, '\0'), false },
        { longName, longName.left(20).toLatin1(), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.left(30).toStdString());
        Vyx_Program_Setup_Module::InitializeVyxClass();
        PattShiftControl editor;
        editor.SetPatType(163);  // as the shift window does when it opens
        // The length 6 is given because the literal contains zero bytes, at the first of which a
        // QByteArray made from the bare pointer would end. The whole body is 6 + 48 + 3 = 57
        // bytes.
        const QByteArray body = QByteArray("\x00\x01\x01\x00\x00\x30", 6) + QByteArray(48, '\x05')
            + QByteArray(3, '\0');
        // The old name is longer than "Short", so letters of it left behind the new name would
        // show in the stored image.
        editor.SetPattern(0, body, "An older, longer name");
        QString title, opened, first, second, field, named;
        whenShown<WriteObjDialog>(&WriteObj, [&](WriteObjDialog &d) {
            title = d.windowTitle();
            opened = d.DestID()->text();
            // The second digit is typed after the first without clearing the field, so the label
            // passes through 1 and ends at 12, and the list selects row 11.
            type(d.EFT(), QStringLiteral("1"));
            first = d.DestID()->text();
            QTest::keyClicks(d.EFT(), QStringLiteral("2"));
            second = d.DestID()->text();
            field = d.EFT()->text();
            EXPECT_EQ(selectedRow(d.BankList()), 11);
            if (c.pasted)
                paste(d.NameText(), c.name);
            else
                type(d.NameText(), c.name);
            named = d.NameText()->text();
            shot(d, "write_obj");
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        });
        editor.BarAction(PattShiftControl::kWriteAction);
        EXPECT_EQ(title, QStringLiteral("Save Shift Pattern to the Vyx"));
        EXPECT_EQ(opened, QStringLiteral("As ID# 1"));
        EXPECT_EQ(first, QStringLiteral("As ID# 1"));
        EXPECT_EQ(second, QStringLiteral("As ID# 12"));
        EXPECT_EQ(field, QStringLiteral("12"));
        EXPECT_EQ(named, c.name);
        ASSERT_TRUE(writes->saved.contains({ kShiftPattern, 12 }));
        EXPECT_EQ(writes->saved[Key(kShiftPattern, 12)].body, body);
        EXPECT_EQ(hex(store().Patt_Shift(12).DATA.left(20)), hex(c.stored));
        EXPECT_EQ(store().Patt_Shift(12).DATA.mid(20), body);
    }
}

namespace {

// How a list draws the lines round its first row: along the row's bottom edge (in the second
// column) and along the first column's right edge. A line is solid when every pixel of it has the
// line's colour, dotted when some have, and none when no pixel has.
struct FirstRowLines
{
    // The words are compared with EXPECT_STREQ, by their text, as equal literals need not share an
    // address.
    const char *row = "none", *column = "none";
    bool inside = false;  // the line's colour inside the cell
};

// Reads the lines off a picture of the list. Scrolling to the top brings row 0 into the picture,
// and clearing the selection keeps the highlight's colours out of it. Item positions are used
// directly as pixel positions, which fits a device pixel ratio of 1.
FirstRowLines linesOf(QTreeWidget *list)
{
    list->scrollToTop();
    list->clearSelection();
    const QImage seen = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    // Counts the pixels that have exactly the line's colour: none gives "none", the full number
    // "solid", anything between "dotted".
    const auto kind = [&](const std::vector<QPoint> &line) {
        const auto lined = std::count_if(line.cbegin(), line.cend(),
            [&](const QPoint &p) { return seen.pixelColor(p) == GridLinesDelegate::kLine; });
        return lined == 0 ? "none" : lined == qsizetype(line.size()) ? "solid" : "dotted";
    };
    std::vector<QPoint> row, column;
    // Stays one pixel inside the second column at either end, so the lines between columns are not
    // counted as part of the row's line.
    for (int x = list->columnWidth(0) + 1; x < list->columnWidth(0) + list->columnWidth(1) - 1; ++x)
        row.emplace_back(x, first.bottom());
    // Stops above the row's bottom edge, where the line between rows runs; one pixel of that line
    // would otherwise turn "none" into "dotted".
    for (int y = first.top(); y < first.bottom(); ++y)
        column.emplace_back(list->columnWidth(0) - 1, y);
    return { kind(row), kind(column), seen.pixelColor(100, first.top() + 1) == GridLinesDelegate::kLine };
}

}  // namespace

// The object list draws solid grid lines between its rows and between its columns; the FX chain
// list thin solid lines between its rows and thin dotted ones between its columns.
TEST_F(WriteDialogs, TheWriteListsDrawTheirGridLines)
{
    FirstRowLines objects, chains;
    int objectButtons = 0;
    whenShown<WriteObjDialog>(&WriteObj, [&](WriteObjDialog &d) {
        objects = linesOf(d.BankList());
        // pixelSize() gives -1 for a font whose size was set in points, so the 11 expected below
        // also requires a size set in pixels.
        objectButtons = d.CancelB()->font().pixelSize();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WriteObj().ShowMe(3, kShiftPattern, 997, QByteArray("Pattern").leftJustified(40, '\0'), "Pattern");
    whenShown<WriteFXDialog>(&WriteFX, [&](WriteFXDialog &d) {
        chains = linesOf(d.BankList());
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WriteFX().ShowMe(3, 997, 0, QStringLiteral("Chain"));
    EXPECT_STREQ(objects.row, "solid");
    EXPECT_STREQ(objects.column, "solid");
    EXPECT_FALSE(objects.inside);
    EXPECT_STREQ(chains.row, "solid");
    EXPECT_STREQ(chains.column, "dotted");
    EXPECT_FALSE(chains.inside);
    EXPECT_EQ(objectButtons, 11);  // the object dialog's buttons keep its 11 points
}

// In mode 997 pressing Write closes the dialog and does no more: pattern 3 stays absent from the
// store and the instrument receives nothing.
TEST_F(WriteDialogs, PickOnlyModeClosesWithoutWriting)
{
    bool closed = false;
    whenShown<WriteObjDialog>(&WriteObj, [&](WriteObjDialog &d) {
        QTest::mouseClick(d.WriteB(), Qt::LeftButton);
        closed = !d.isVisible();
    });
    WriteObj().ShowMe(3, kShiftPattern, 997, QByteArray("Pattern").leftJustified(40, '\0'), "Pattern");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(store().Patt_Shift(3).OK());
    EXPECT_TRUE(sim->received.isEmpty());
}

// Cancel has no key in the program and object write dialogs: Escape in the list or on the dialog
// leaves each open; Cancel closes it, writing nothing.
TEST_F(WriteDialogs, EscapeLeavesTheProgramAndObjectWriteDialogsOpen)
{
    bool programOpen = false, objectOpen = false;
    whenShown<WritePRGDialog>(&WritePRG, [&](WritePRGDialog &d) {
        // The key goes to the list first and then to the dialog itself, because a key the list
        // does not use is passed on to its parent, and a QDialog by default rejects on Escape.
        // Both ways must leave the dialog open.
        QTest::keyClick(d.BankList(), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        programOpen = d.isVisible();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WritePRG().ShowMe(5, 987, "Lead", 0);
    whenShown<WriteObjDialog>(&WriteObj, [&](WriteObjDialog &d) {
        QTest::keyClick(d.BankList(), Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        objectOpen = d.isVisible();
        QTest::mouseClick(d.CancelB(), Qt::LeftButton);
    });
    WriteObj().ShowMe(3, kShiftPattern, 0, QByteArray("Pattern").leftJustified(40, '\0'), "Pattern");
    EXPECT_TRUE(programOpen);
    EXPECT_TRUE(objectOpen);
    EXPECT_FALSE(store().Patt_Shift(3).OK());
    EXPECT_TRUE(sim->received.isEmpty());
}
