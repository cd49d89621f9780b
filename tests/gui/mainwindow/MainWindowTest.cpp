/*
 * Drives the real main window with simulated clicks, keys, resizes and store signals, then checks
 * the editor's global state, the SysEx messages at the virtual port and what the widgets show. A
 * test usually fills the store first, calls openMain, which discards the messages of opening, acts
 * on a widget and reads the reaction with takeSent. Tests that change a stored object also put a
 * SimInstrument on the same port, because the store takes the change only after the instrument has
 * acknowledged it. The current channel, program, setup and mode are statics shared by all tests,
 * so the fixture resets them in SetUp and each test puts back the hooks it replaces.
 */
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>

#include "MainWindowFixture.h"
#include "PumpEvents.h"
#include "UserResize.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/LabelClass.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "controls/ZoneSummaryClass.h"
#include "core/model/ObjSetupTestImages.h"
#include "core/objects/ProgramImages.h"
#include "dialogs/RenWin.h"
#include "gui/params/MenuPicker.h"
#include "mainwindow/BankControl.h"
#include "mainwindow/CategoryControl.h"
#include "mainwindow/ChannelCon.h"
#include "mainwindow/FrameViewPrgControl.h"
#include "mainwindow/FrameViewStpControl.h"
#include "mainwindow/FunctionPrgBarControl.h"
#include "mainwindow/MainBarCon.h"
#include "mainwindow/Menu_Module.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/ProgSelect.h"
#include "mainwindow/SetupBankCon.h"
#include "mainwindow/VIMSearchCombo.h"
#include "model/MIDI_codec_Module.h"
#include "model/MasterClass.h"
#include "model/ObjSetupClass.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxSetupClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/CommandModule.h"
#include "objects/Copy_Module.h"
#include "objects/EditorCommands.h"
#include "objects/Write_Module.h"
#include "objects/ZoneKeyClass.h"
#include "performance/Key_Piano_Module.h"
#include "program/PrgCOMM.h"
#include "protocol/IOClass.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Off_Line_Module.h"
#include "protocol/SpoolWindows.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupWin.h"
#include "setup/SetupZoneCon.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectWrites.h"

namespace {

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5));
}

}  // namespace

using MainWindow = MainWindowFixture;

// One click has to reach five places: the program change on the wire, CUR_Prg of channel 0, the
// display's lines, the display's name and the caption of the channel's button. Row 0 of the plain
// list is program 1, so a click on row n selects program n + 1.
TEST_F(MainWindow, ARowClickSelectsTheProgramAndTheDisplayShowsIt)
{
    struct Case
    {
        const char *what;
        bool organ;
        const char *line0;
        const char *line3;
    };
    // The two programs differ only in the organ flag, the last argument of StoreProgram. With it
    // set, the display's last line shows the organ mark in place of the layer count; the other
    // lines stay the same.
    const Case cases[] = {
        { "plain program", false, "BS1: 001   Grand Piano", "Layers: 2" },
        { "organ program", true, "BS1: 001   Grand Piano", "-Qrn-" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StoreProgram(1, "Grand Piano", 1, 0, 2, c.organ);
        ProgBankCon &browser = *openMain().BANKSPRG;
        browser.PRGGrid->ChangeMode(0, {}, 2560, QString());
        clickRow(*browser.PRGGrid, 0);
        const QList<QByteArray> out = takeSent();
        EXPECT_TRUE(sent(out, "F0 07 0F 00 20 00 00 01 F7"));
        EXPECT_EQ(Declaration_Module::CUR_Prg[0], 1);
        EXPECT_EQ(browser.LCD->Caption[0], QLatin1String(c.line0));
        EXPECT_EQ(browser.LCD->Caption[1], QStringLiteral("Piano"));
        EXPECT_EQ(browser.LCD->Caption[3], QLatin1String(c.line3));
        EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Grand Piano"));
        EXPECT_TRUE(
            HMAIN().SETCH->ChanBut(0)->Caption().startsWith(QStringLiteral("01:  BS1: 001   Grand Piano")));
        // Deleting the window lets the next round's openMain begin with a new one, so nothing the
        // first case displayed can satisfy the second.
        delete &HMAIN();
    }
}

// The instrument's report of its channels' programs captions every channel button with the
// channel's number, the program's bank and number and its stored name, also for an organ program
// and for programs past 2048.
TEST_F(MainWindow, TheChannelReportCaptionsEveryChannelButton)
{
    // 261 is 2 * 128 + 5, the fifth program of the third bank, hence the caption "CKS: 005". 3200
    // lies past 2048 and is an organ program as well, so one entry covers both special cases.
    StoreProgram(261, "Strings", 1);
    StoreProgram(3200, "Organ Blues", 4, 0, 1, true);
    HMAINWindow &main = openMain();
    Declaration_Module::Vyx_Mode = 1;
    // The report holds 16 entries of 8 bytes, one for each channel, with the program ID in bytes 2
    // and 3, high byte first. Channel 3 starts at offset 24: 0x01 0x05 gives 261. Channel 9 starts
    // at offset 72: 0x0C 0x80 gives 3200.
    QByteArray v(128, '\0');
    v[8 * 3 + 2] = 0x01;
    v[8 * 3 + 3] = 0x05;
    v[8 * 9 + 2] = 0x0C;
    v[8 * 9 + 3] = char(0x80);
    MasterClass &master = *Vyx_Program_Setup_Module::VyxMASTER();
    // MIDI data bytes carry seven bits, and the 0x80 above needs eight, so the report is packed as
    // it would travel before UnpackVolp takes it apart again. The captions count channels from 1:
    // entry 3 appears as "04:".
    master.VolpData = MIDI_codec_Module::Data_Pack(v);
    master.UnpackVolp();
    EXPECT_EQ(main.SETCH->ChanBut(3)->Caption(), QStringLiteral("04:  CKS: 005   Strings"));
    EXPECT_EQ(main.SETCH->ChanBut(9)->Caption(),
        QStringLiteral("10:  ") + Vyx_Program_Setup_Module::BANKNOPROGNO(3200) + QStringLiteral("Organ Blues"));
}

// The display shows a program only once one is made current: before that it shows none, though
// the store holds the channel's program and receives it again. A change of the store leaves the
// program it shows as it was shown (a bank or the whole kind arriving over it, another program):
// choosing the program again shows it as the store holds it now.
TEST_F(MainWindow, TheDisplayShowsTheChosenProgramUntilItIsChosenAgain)
{
    // The channel already has a program number and the store holds that program, but
    // Select_Program has not run. This separates "the number is set" from "the program was
    // chosen", and only the second fills the display.
    Declaration_Module::CUR_Prg[0] = 1;
    StoreProgram(1, "Grand Piano", 1, 0, 2, false);
    ProgBankCon &browser = *openMain().BANKSPRG;
    EXPECT_TRUE(browser.LCD->Caption[0].isEmpty());
    emit NOTIFY().storeObjectChanged(138, 1);
    EXPECT_TRUE(browser.LCD->Caption[0].isEmpty());

    CommandModule::Select_Program(0, 1, false);
    EXPECT_EQ(browser.LCD->Caption[0], QStringLiteral("BS1: 001   Grand Piano"));
    struct Case
    {
        const char *what;
        int id;
        const char *name;
        std::function<void()> arrive;
        const char *line0;
        const char *line3;
    };
    // Each round writes the store first and announces the change afterwards, with three layers
    // instead of two and another name, so a display that followed the store would differ in both
    // lines. The round that stores "Reloaded" must stay last among those that write program 1, as
    // the checks after the loop expect that name.
    const Case cases[] = {
        { "a bank over it", 1, "Bright Piano", [] { emit NOTIFY().storeObjectsChanged(138, 1, 128); },
            "BS1: 001   Grand Piano", "Layers: 2" },
        { "another program", 2, "Warm Pad", [] { emit NOTIFY().storeObjectChanged(138, 2); },
            "BS1: 001   Grand Piano", "Layers: 2" },
        { "the whole kind", 1, "Reloaded", [] { emit NOTIFY().storeKindReloaded(138); },
            "BS1: 001   Grand Piano", "Layers: 2" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        StoreProgram(c.id, c.name, 1, 0, 3, false);
        c.arrive();
        EXPECT_EQ(browser.LCD->Caption[0], QLatin1String(c.line0));
        EXPECT_EQ(browser.LCD->Caption[3], QLatin1String(c.line3));
    }
    EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Grand Piano"));
    // Selecting the same ID again is not skipped as a repetition: it reads the program from the
    // store anew, which brings in the new name and the three layers together.
    CommandModule::Select_Program(0, 1, false);
    EXPECT_EQ(browser.LCD->Caption[0], QStringLiteral("BS1: 001   Reloaded"));
    EXPECT_EQ(browser.LCD->Caption[3], QStringLiteral("Layers: 3"));
    EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Reloaded"));
    screenshot(HMAIN(), QStringLiteral("MainWindow_display_after_choosing_again"));
}

// The editor opens on the second of two clicks on the same row; the first only selects. Row 2 is
// program 3, the only program stored here, so a category without programs is at hand for the empty
// grid.
TEST_F(MainWindow, ADoubleClickOpensTheProgramEditorAndAnEmptyGridSelectsNothing)
{
    StoreProgram(3, "Strings", 9);
    ProgBankCon &browser = *openMain().BANKSPRG;
    browser.PRGGrid->ChangeMode(0, {}, 2560, QString());
    clickRow(*browser.PRGGrid, 2);
    clickRow(*browser.PRGGrid, 2);
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 3);
    EXPECT_TRUE(PrgCOMMOpen() && PrgCOMMOpen()->isVisible());

    // A category with no program leaves a grid without rows: a click there does nothing.
    browser.FrameCats->BCat[20]->setFocus();
    // The category lists no program, so the grid has a heading and zero rows. A click at the place
    // of row 0 then has no ID behind it and must not turn into a selection.
    click(browser.FrameCats->BCat[20]);
    EXPECT_EQ(browser.PRGGrid->Rows, 0);
    EXPECT_EQ(browser.PRGGrid->Heading, QStringLiteral("Sound FX"));
    takeSent();
    // The double click flag is global and was in use for the two clicks above. Clearing it
    // together with the sent messages makes whatever is seen next the effect of the click below
    // alone.
    GuiState::Double_Click_ON = false;
    clickRow(*browser.PRGGrid, 0);
    EXPECT_TRUE(takeSent().isEmpty());
}

TEST_F(MainWindow, BankButtonsListTheirBankAndSelectItsFirstProgram)
{
    // These switches are set before the window opens because the loop requires the buttons of both
    // boards to be visible. The fixture's TearDown turns them off again.
    Grand_Module::GRANDEXP = true;
    Velk_64_Module::VELK64 = true;
    ProgBankCon &browser = *openMain().BANKSPRG;
    BankControl &bar = *browser.FrameBanks;
    struct Case
    {
        Button_Class *button;
        qint64 count, first, last;
        const char *heading;
        const char *programChange;
    };
    // The program change carries the first ID of the bank as two 7-bit halves: 3700 = 28 * 128 +
    // 116 gives 1C 74, and 951 = 7 * 128 + 55 gives 07 37. User B begins at 9 * 128 + 1 = 1153,
    // whereas the GM Bank begins exactly at 32 * 128 = 4096.
    const Case cases[] = {
        { bar.BBank[9], 128, 1153, 1280, "User B", "F0 07 0F 00 20 00 09 01 F7" },
        { bar.VELKBUT, 391, 3200, 3590, "VELK 64", "F0 07 0F 00 20 00 19 00 F7" },
        { bar.GrandBUT, 40, 3700, 3739, "OSTREL D GRAND", "F0 07 0F 00 20 00 1C 74 F7" },
        { bar.BBankGM[0], 128, 4096, 4223, "GM Bank", "F0 07 0F 00 20 00 20 00 F7" },
        { bar.BBankGM[1], 8, 951, 958, "GM Drum Kits", "F0 07 0F 00 20 00 07 37 F7" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.heading);
        ASSERT_TRUE(c.button->isVisible());
        click(c.button);
        QmsGridControl &grid = *browser.PRGGrid;
        EXPECT_EQ(grid.ModeX, 1);
        EXPECT_EQ(grid.Rows, c.count);
        // UAU maps a row to its program ID, so its first entry and the one at count - 1 pin both
        // ends of the bank. An off-by-one in the bank's start would show in either of them.
        EXPECT_EQ(grid.UAU.front(), c.first);
        EXPECT_EQ(grid.UAU.at(c.count - 1), c.last);
        EXPECT_EQ(grid.Heading, QLatin1String(c.heading));
        EXPECT_EQ(grid.GetValue(), c.first);
        EXPECT_EQ(Declaration_Module::CUR_Prg[0], c.first);
        EXPECT_TRUE(sent(takeSent(), c.programChange));
    }
    // With the Grand board's button in its place the bar draws no title.
    EXPECT_FALSE(bar.ShowTitle);
}

TEST_F(MainWindow, TheHeaderShowsTheChannelSelectorWhichDisablesTheBarsUntilClosed)
{
    HMAINWindow &main = openMain();
    ProgBankCon &browser = *main.BANKSPRG;
    // A click 10 pixels down lands in the grid's heading, above its first row, which opens the
    // channel selector instead of selecting a program.
    QTest::mouseClick(browser.PRGGrid, Qt::LeftButton, {}, QPoint(60, 10));
    ChannelCon &selector = *main.SETCH;
    ASSERT_TRUE(selector.isVisible());
    EXPECT_EQ(selector.geometry(), main.centralWidget()->rect());
    // The list type is spelled out because the bars are pointers to different classes: a bare
    // braced list could not deduce a common element type. The function bar is left out, since it
    // stays usable under the selector.
    for (QWidget *bar : std::initializer_list<QWidget *> {
             browser.FrameBanks, browser.FrameCats, browser.FrameView, main.MainBar })
        EXPECT_FALSE(bar->isEnabled());
    EXPECT_TRUE(browser.FunctionBar->isEnabled());
    screenshot(main, QStringLiteral("main_window_selector"));

    // A channel button makes its channel current and marks it; the selector stays open.
    click(selector.ChanBut(5));
    EXPECT_EQ(Declaration_Module::CUR_CHANNEL, 5);
    EXPECT_TRUE(selector.ChanBut(5)->Bold);
    EXPECT_FALSE(selector.ChanBut(0)->Bold);
    // The heading shows CUR_CHANNEL as it is stored, counted from 0, and the last data byte of the
    // message below holds the same 5.
    EXPECT_EQ(browser.PRGGrid->Heading, QStringLiteral("Channel: 5"));
    const QList<QByteArray> out = takeSent();
    EXPECT_TRUE(sent(out, "F0 07 0F 00 40 05 F7")) << hex(out.value(0));
    EXPECT_TRUE(selector.isVisible());

    click(selector.ExitC);
    EXPECT_FALSE(selector.isVisible());
    for (QWidget *bar : std::initializer_list<QWidget *> {
             browser.FrameBanks, browser.FrameCats, browser.FrameView, main.MainBar })
        EXPECT_TRUE(bar->isEnabled());
}

// The index of a button in ButM is not its place on the bar: PROGRAM stands first but has index 1,
// and MIDI stands before MASTER with index 4 against 3. Code that addresses a button by number has
// to use the ButM index.
TEST_F(MainWindow, ModeBarButtonsFromLeftToRightWithTheirCrossedIndices)
{
    MainBarCon &bar = *openMain().MainBar;
    QList<Button_Class *> buttons = bar.findChildren<Button_Class *>();
    // findChildren returns the buttons in the order of the object tree, not of the screen, so they
    // are sorted by x before their captions are compared.
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
    QStringList captions;
    for (Button_Class *b : buttons)
        captions << b->Caption;
    EXPECT_EQ(
        captions, (QStringList { "PROGRAM", "SETUP", "MIDI", "MASTER", "EFFECT", "EQ + COMP", "MIXER" }));
    // Slot 2 of ButM holds no button, so a loop over ButM has to check for null.
    EXPECT_EQ(bar.ButM[2], nullptr);

    struct Case
    {
        int index;
        const char *caption;
        qint64 mode;
        const char *message;
        const char *window;
    };
    // The order of the rows matters, as the mode carries over from one to the next. SETUP comes
    // first so that PROGRAM has a mode to change back; PROGRAM then comes twice to show that its
    // message goes out even when mode 0 is already set. The remaining buttons open a window and
    // leave the mode at 0.
    const Case cases[] = {
        { 0, "SETUP", 1, "F0 07 0F 00 31 F7", nullptr },
        { 1, "PROGRAM", 0, "F0 07 0F 00 30 F7", nullptr },
        { 1, "PROGRAM", 0, "F0 07 0F 00 30 F7", nullptr },
        { 4, "MIDI", 0, nullptr, "MasterMid" },
        { 3, "MASTER", 0, nullptr, "MasterTab" },
        { 5, "EFFECT", 0, nullptr, "Master_AFX" },
        { 6, "EQ + COMP", 0, nullptr, "MasterEQCOMP" },
        { -1, "MIXER", 0, nullptr, "MixerP" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        // The mixer's button is not part of ButM but a member of its own; index -1 stands for it.
        Button_Class *b = c.index < 0 ? bar.ButMix : bar.ButM[size_t(c.index)];
        EXPECT_EQ(b->Caption, QLatin1String(c.caption));
        click(b);
        EXPECT_EQ(Declaration_Module::Vyx_Mode, c.mode);
        const QList<QByteArray> out = takeSent();
        if (c.message) {
            EXPECT_TRUE(sent(out, c.message));
        }
        if (c.window) {
            const QWidgetList shown = QApplication::topLevelWidgets();
            // The windows are found by object name among the application's top-level widgets and
            // must also be visible, as a window that exists but is hidden would otherwise count as
            // opened.
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](QWidget *w) {
                return w->objectName() == QLatin1String(c.window) && w->isVisible();
            }));
        }
    }
    // Mode 2 is accepted although no button has that index. Values outside the range, here 7 and
    // -1, are ignored and leave the mode unchanged.
    bar.SelectMode(2);
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 2);
    bar.SelectMode(7);
    bar.SelectMode(-1);
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 2);
    // The mode is still 2 at this point, so a click on PROGRAM that got through the disabled bar
    // would show up as a change to 0.
    bar.SetEnable(false);
    click(bar.ButM[1]);
    EXPECT_EQ(Declaration_Module::Vyx_Mode, 2);
}

// Follows one setup from the click to the strips, then a second one picked by search. Setup 300
// has three zones and 301 only one, so the second pick must both hide strips and redraw the one
// that stays.
TEST_F(MainWindow, ASetupClickSelectsItAndTheStripsShowItsZones)
{
    using namespace ObjSetupTestImages;
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(300).CopyFrom(
        setup({ zone({ {}, 0, 1, 0 }), zone({ {}, 0, 2, 1 }), zone({ {}, 0, 3, 2 }) }, "Trio"));
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(301).CopyFrom(setup({ zone({ {}, 0, 5, 0 }) }, "Solo"));
    HMAINWindow &main = openMain();
    Win_Manage_Module::Change_Mode(1);
    SetupBankCon &browser = *main.SetupBank;
    // The switch to setup mode does not run the whole layout; a resize does. One pixel is enough,
    // since Qt sends a resize event only when the size really changes.
    main.resize(main.size() + QSize(1, 0));
    QApplication::processEvents();
    // This view lists only the two setups stored above, which makes row 0 setup 300. The messages
    // of getting here are then thrown away, so the indices into the sent list below start at the
    // click.
    click(browser.FrameView->BOrg[2]);
    ASSERT_EQ(browser.SpGrid->Rows, 2);
    takeSent();

    clickRow(*browser.SpGrid, 0);
    const QList<QByteArray> out = takeSent();
    // 300 = 2 * 128 + 44, hence 02 2C in each message. The order is part of the check: the
    // selection goes out first, then the two requests for the setup's data, the second of them (20
    // 03) for the zone summary. value() gives an empty array for a missing message, so a short
    // list fails the comparison instead of reading past the end.
    EXPECT_EQ(out.value(0), bytes("F0 07 0F 00 11 02 2C F7"));
    EXPECT_EQ(out.value(1), bytes("F0 07 0F 00 0B 02 2C 20 00 00 00 F7"));
    EXPECT_EQ(out.value(2), bytes("F0 07 0F 00 0B 02 2C 20 03 00 00 F7"));
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 300);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(browser.ZoneSum[size_t(i)]->isVisible(), i < 3) << i;
    EXPECT_EQ(browser.LCD->Caption[0], QStringLiteral("0300   Trio"));
    EXPECT_EQ(browser.LCD->Caption[2], QStringLiteral("Zones: 3"));
    screenshot(main, QStringLiteral("main_window_setup_mode"));

    // Notes played show on the strips of their channel until the indicator's timer clears them.
    const int channel = int(Off_Line_Module::ZoneSum[1].Channel);
    emit NOTIFY().noteIndicatorMark(3, channel, 60);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(browser.ZoneSum[size_t(i)]->KeyMarked(60), Off_Line_Module::ZoneSum[i].Channel == channel)
            << i;
    emit NOTIFY().noteIndicatorReset(3);
    EXPECT_FALSE(browser.ZoneSum[1]->KeyMarked(60));

    // A note mark and a press frame (released off the strip, so nothing opens) stay on strip 0
    // until the next setup's zones are drawn over it.
    ZoneSummaryClass &first = *browser.ZoneSum[0];
    // The mark is set for strip 0's own channel and no reset follows, so nothing but a redraw can
    // remove it. It is used further down to tell whether the strip was drawn anew.
    emit NOTIFY().noteIndicatorMark(3, int(Off_Line_Module::ZoneSum[0].Channel), 62);
    QTest::mousePress(&first, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&first, Qt::LeftButton, {}, QPoint(5, 60));
    EXPECT_TRUE(first.MarkShown(62));
    // Constructing a QColor from a QRgb ignores the alpha byte, so an opaque pixel 0xFF808080
    // compares equal to 0x808080.
    EXPECT_EQ(QColor(first.IMG().pixel(0, 5)), QColor(0x808080));

    // A setup picked in the search box shows its zones as a click does.
    click(browser.FrameView->BOrg[3]);
    ASSERT_TRUE(browser.SearchBox->isVisible());
    // A contextual press on a strip opens nothing and leaves the search box in place.
    QTest::mousePress(&first, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(browser.SearchBox->isVisible());
    EXPECT_TRUE(first.MarkShown(62));
    // findText gives -1 when no item matches, which the assertion stops before that index is used.
    // Emitting activated stands for the user's pick without opening the list.
    const int solo = browser.SearchBox->findText(QStringLiteral("Solo"));
    ASSERT_GE(solo, 0);
    emit browser.SearchBox->activated(solo);
    EXPECT_EQ(Declaration_Module::CUR_SetNo, 301);
    // 301 = 2 * 128 + 45, so the request differs from the one for 300 only in 2D instead of 2C.
    EXPECT_TRUE(sent(takeSent(), "F0 07 0F 00 0B 02 2D 20 03 00 00 F7"));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(browser.ZoneSum[size_t(i)]->isVisible(), i < 1) << i;
    // The mark on note 62 and the grey frame are both gone: the strip was drawn afresh for the new
    // setup rather than only updated. The grid's value follows the search pick as well.
    EXPECT_FALSE(first.MarkShown(62));
    EXPECT_EQ(QColor(first.IMG().pixel(0, 5)), QColor(0x131316));
    EXPECT_EQ(browser.SpGrid->GetValue(), 301);
}

// The organ mark is part of the stored name here, but the rename field leaves it out: "Jazz -Qrn-"
// is offered as "Jazz". Whatever is typed then replaces the whole stored name, mark included.
TEST_F(MainWindow, TheDisplayRenamesTheCurrentProgramWithoutItsOrganMark)
{
    StoreProgram(12, "Jazz -Qrn-", 4, 0, 1, true);
    ProgBankCon &browser = *openMain().BANKSPRG;
    SimInstrument sim(*vyx);  // acknowledges the rename, so the store takes it
    CommandModule::Select_Program(0, 12, false);
    ASSERT_EQ(browser.LCD->nameCap, QStringLiteral("Jazz -Qrn-"));
    const auto shown = browser.LCD->Caption;
    // Only the name line at the top of the display opens the field: 25 pixels down nothing
    // happens, 10 pixels down the field appears.
    QTest::mouseClick(browser.LCD, Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_FALSE(RenWin().isVisible());
    QTest::mouseClick(browser.LCD, Qt::LeftButton, {}, QPoint(100, 10));
    RenWinWindow &field = RenWin();
    ASSERT_TRUE(field.isVisible());
    EXPECT_EQ(field.RenText->text(), QStringLiteral("Jazz"));
    // The field lies over the display's top: as wide as the display, 25 high and placed in screen
    // coordinates, hence mapToGlobal.
    EXPECT_EQ(field.size(), QSize(browser.LCD->width(), 25));
    EXPECT_EQ(field.pos(), browser.LCD->mapToGlobal(QPoint(0, 0)));
    // Escape neither cancels nor applies: the field stays with what was typed, nothing is sent.
    sim.received.clear();
    field.RenText->clear();
    QTest::keyClicks(field.RenText, QStringLiteral("Swing Organ Deluxe Edition"));
    QTest::keyClick(field.RenText, Qt::Key_Escape);
    EXPECT_TRUE(field.isVisible());
    // The field holds 16 characters and drops the rest: of "Swing Organ Deluxe Edition" it keeps
    // "Swing Organ Delu".
    EXPECT_EQ(field.RenText->text(), QStringLiteral("Swing Organ Delu"));
    // The condition is never true, so this runs the event loop for the full 50 ms. A message sent
    // late, from a timer or a queued call, would still arrive in that time and fail the next
    // check.
    PumpEvents::until([] { return false; }, 50);
    EXPECT_TRUE(sim.received.isEmpty());
    EXPECT_EQ(Vyx_Program_Setup_Module::VyxOBJ()->Program(12).Name(), "Jazz -Qrn-");
    // Return stores the common block of program 12 under its new name; the display keeps naming
    // the program as the channel took it, until the program is chosen again.
    QTest::keyClick(field.RenText, Qt::Key_Return);
    EXPECT_FALSE(field.isVisible());
    // The new name reaches the store through the simulator's acknowledgement, which needs the
    // event loop, so it is waited for rather than checked right after Return.
    EXPECT_TRUE(PumpEvents::until(
        [] { return Vyx_Program_Setup_Module::VyxOBJ()->Program(12).Name() == "Swing Organ Delu"; }));
    ASSERT_FALSE(sim.writes.isEmpty());
    // 00 0C is program 12 in two 7-bit halves. Only the start of the message is compared, as the
    // packed block with the name follows it.
    EXPECT_TRUE(sim.writes.first().startsWith(bytes("F0 07 0F 00 02 00 0C 20 00 00 01")))
        << hex(sim.writes.first());
    EXPECT_EQ(browser.LCD->Caption, shown);
    EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Jazz -Qrn-"));
    CommandModule::Select_Program(0, 12, false);
    EXPECT_EQ(browser.LCD->Caption[0], QStringLiteral("BS1: 012   Swing Organ Delu"));
    // The name no longer contains the organ mark, yet this line still shows it: it comes from the
    // program's organ flag, which a rename leaves alone.
    EXPECT_EQ(browser.LCD->Caption[3], QStringLiteral("-Qrn-"));
    EXPECT_EQ(browser.LCD->nameCap, QStringLiteral("Swing Organ Delu"));
}

// The bank grid's menu renames a stored program or setup that is not the current one in the field
// over the display; the instrument's acknowledgement puts the name in the store, as for the current
// one, and the current object keeps its name.
TEST_F(MainWindow, TheBankMenusRenameAnObjectThatIsNotCurrent)
{
    // As the editor installs them; the test run undoes them after each test.
    ProgBankCon::Install();
    SetupBankCon::Install();
    using namespace ObjSetupTestImages;
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    StoreProgram(12, "Jazz", 4);
    StoreProgram(14, "Bass", 2);
    store.Setup(300).CopyFrom(setup({ zone({}) }, "Trio"));
    store.Setup(301).CopyFrom(setup({ zone({}) }, "Solo"));
    openMain();
    SimInstrument sim(*vyx);
    CommandModule::Select_Program(0, 12, false);
    // Programs 12 and setup 300 are current while the cases rename 14 and 301. A rename that took
    // the current object instead of the one the menu was opened for would fail the two checks
    // after the loop.
    Declaration_Module::CUR_SetNo = 300;

    struct Case
    {
        const char *context;
        qint64 id;
        const char *shown;
        const char *typed;
        std::function<void()> pop;
        std::function<QByteArray(qint64)> name;
    };
    // Both kinds go through the same rename field. The field's FunctionX tells them apart and its
    // PrNo carries the ID, so both must be right before Return is pressed.
    const Case cases[] = {
        { "ProgComRom", 14, "Bass", "Slap Bass", [] { Menu_Module::PopUpPrgInBank(14, 0, 0); },
            [&store](qint64 id) { return store.Program(int(id)).Name(); } },
        { "SetupRom", 301, "Solo", "Solo Piano", [] { Menu_Module::PopUpSetupInBank(301, 0, 0); },
            [&store](qint64 id) { return store.Setup(int(id)).Name(); } },
    };
    MenuPicker picker;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.context);
        // The entry is found by the command number in its action's data, so the test does not
        // depend on the wording of the menu. The pick is set anew for each case, before the menu
        // is opened.
        picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, int(Menu_Module::kRename)); } };
        picker.shown.clear();
        c.pop();
        RenWinWindow &field = RenWin();
        ASSERT_TRUE(field.isVisible());
        EXPECT_EQ(field.FunctionX, QLatin1String(c.context));
        EXPECT_EQ(field.PrNo, c.id);
        EXPECT_EQ(field.RenText->text(), QLatin1String(c.shown));
        field.RenText->setText(QLatin1String(c.typed));
        QTest::keyClick(field.RenText, Qt::Key_Return);
        EXPECT_FALSE(field.isVisible());
        EXPECT_TRUE(PumpEvents::until([&] { return c.name(c.id) == c.typed; }));
    }
    EXPECT_EQ(store.Program(12).Name(), "Jazz");
    EXPECT_EQ(store.Setup(300).Name(), "Trio");
    // The fixture clears the diagnostics in SetUp, so this covers the whole test: neither menu
    // command may have ended in a "not available yet" line.
    EXPECT_EQ(Diagnostics::lines().filter(QStringLiteral("not available yet")), QStringList());
}

// A name that spells the object's own record tag would leave the object out of the data folder:
// the rename field refuses it, naming the object, before anything goes to the instrument, and the
// store keeps the name it had.
TEST_F(MainWindow, TheRenameFieldRefusesANameTheDataFolderWouldNotGiveBack)
{
    ProgBankCon::Install();
    SetupBankCon::Install();
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    StoreProgram(1, "My Piano", 4);
    store.Setup(1).CopyFrom(ObjSetupTestImages::setup({ ObjSetupTestImages::zone({}) }, "Trio"));
    ProgBankCon &browser = *openMain().BANKSPRG;
    SimInstrument sim(*vyx);
    CommandModule::Select_Program(0, 1, false);
    Declaration_Module::CUR_SetNo = 0;

    struct Case
    {
        const char *what;
        const char *typed;
        std::function<void()> open;
        std::function<QByteArray()> name;
        const char *told;
    };
    // The picker is declared ahead of the cases because the second case's lambda holds a reference
    // to it.
    MenuPicker picker;
    // The first case renames the current program through the display, the second a setup that is
    // not current through the list's menu, so both ways into the field meet the same refusal. Each
    // tag is 14 characters long, within the field's 16, and so reaches the check uncut.
    const Case cases[] = {
        { "a click on the program's name in the display", "<Prog*Dat*0001",
            [&browser] { QTest::mouseClick(browser.LCD, Qt::LeftButton, {}, QPoint(100, 10)); },
            [&store] { return store.Program(1).Name(); },
            "Program 1 could not be written, as it would not read back: it holds the tags of a record." },
        { "the setup list's Rename", "<Set**Dat*0001",
            [&picker] {
                picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, int(Menu_Module::kRename)); } };
                Menu_Module::PopUpSetupInBank(1, 0, 0);
            },
            [&store] { return store.Setup(1).Name(); },
            "Setup 1 could not be written, as it would not read back: it holds the tags of a record." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The name is read before the field opens and compared with the store afterwards, which
        // shows that the refused text did not get into it even for a moment that lasted.
        const QByteArray kept = c.name();
        c.open();
        RenWinWindow &field = RenWin();
        ASSERT_TRUE(field.isVisible());
        sim.received.clear();
        ui.messages.clear();
        field.RenText->setText(QLatin1String(c.typed));
        QTest::keyClick(field.RenText, Qt::Key_Return);
        // Waits 50 ms with a condition that never holds, so that a message sent with a delay would
        // be seen in the check that nothing was received.
        PumpEvents::until([] { return false; }, 50);
        EXPECT_EQ(ui.messages, QStringList { QLatin1String(c.told) });
        EXPECT_TRUE(sim.received.isEmpty()) << hex(sim.received.value(0));
        EXPECT_EQ(c.name(), kept);
    }
}

// With a central area of w by h, a resize puts the mode bar on top, 22 high, the bottom bar at h -
// 20 and the browser of the current mode at 20 with height h - 40. At 560 by 590 this gives a bar
// at 570 and a browser 550 high.
TEST_F(MainWindow, LayoutByModeAndSize)
{
    struct Case
    {
        const char *what;
        qint64 mode;
        int width, height;
    };
    const Case cases[] = {
        { "program mode resized back to the design size", 0, 1009, 640 },
        { "program mode at the smallest size", 0, 560, 590 },
        { "setup mode", 1, 1200, 800 },
        { "setup mode at the smallest size", 1, 560, 590 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HMAINWindow &main = openMain();
        Win_Manage_Module::Change_Mode(c.mode);
        // The detour over 700 by 700 is needed for the first case: openMain already gives 1009 by
        // 640, and asking for an unchanged size sends no resize event, so the layout would not
        // run. The menu's height is added because the sizes in the table are those of the central
        // area.
        main.resize(700, 700 + main.menuWidget()->height());
        QApplication::processEvents();
        main.resize(c.width, c.height + main.menuWidget()->height());
        QApplication::processEvents();
        const int w = main.centralWidget()->width(), h = main.centralWidget()->height();
        ASSERT_EQ(QSize(w, h), QSize(c.width, c.height));
        EXPECT_EQ(main.BottomBar->geometry(), QRect(0, h - 20, w, 20));
        EXPECT_EQ(main.MainBar->geometry(), QRect(0, 0, w, 22));
        if (c.mode == 0) {
            EXPECT_EQ(main.BANKSPRG->geometry(), QRect(0, 20, w, h - 40));
            EXPECT_TRUE(main.BANKSPRG->isVisible());
            // In program mode the setup browser is not hidden but moved out to the left by its own
            // width, so its position is checked instead of its visibility.
            EXPECT_EQ(main.SetupBank->x(), -main.SetupBank->width());
        } else {
            EXPECT_EQ(main.SetupBank->geometry(), QRect(0, 20, w, h - 40));
            EXPECT_FALSE(main.BANKSPRG->isVisible());
        }
        if (c.width == 560) {
            EXPECT_EQ(main.BottomBar->y(), 570);
        }
        if (c.mode == 0 && c.width == 1009)
            screenshot(main, QStringLiteral("main_window_program_mode"));
        delete &main;
    }
    // Song mode hides the program browser at the next resize and keeps the rest.
    HMAINWindow &main = openMain();
    // The mode is written directly, without Change_Mode, so nothing moves until the resize below
    // makes the layout read it.
    Declaration_Module::Vyx_Mode = 2;
    main.resize(main.size() + QSize(10, 0));
    QApplication::processEvents();
    EXPECT_FALSE(main.BANKSPRG->isVisible());
    // The smallest window holds browsers 550 high.
    Declaration_Module::Vyx_Mode = 0;
    // Far below the minimum on purpose: Qt raises the request to the window's minimum size, which
    // leaves a central area 590 high and so 590 - 40 = 550 for the browser.
    main.resize(10, 10);
    QApplication::processEvents();
    EXPECT_EQ(main.BANKSPRG->height(), 550);
}

// Shown at its design size, the window keeps the places of its control table: the bottom bar at
// 625, 20 high and 1015 wide, until the first resize or mode switch lays it out.
TEST_F(MainWindow, UntilTheFirstResizeOrModeSwitchThePanelsKeepTheirDesignPlaces)
{
    const auto expectDesignPlaces = [](HMAINWindow &main) {
        EXPECT_EQ(main.centralWidget()->size(), QSize(1009, 640));
        EXPECT_EQ(main.BANKSPRG->geometry(), QRect(0, 20, 1009, 600));
        EXPECT_EQ(main.MainBar->geometry(), QRect(0, 0, 999, 22));
        EXPECT_EQ(main.SetupBank->geometry(), QRect(-400, 20, 400, 600));
        EXPECT_EQ(main.BottomBar->geometry(), QRect(0, 625, 1015, 20));
        // The status texts at 12, 160, 222 and 289 of the window, 628 down: 3 below the bar's top.
        EXPECT_EQ(main.Stat->geometry(), QRect(12, 3, 136, 15));
        EXPECT_EQ(main.StatC->geometry(), QRect(160, 3, 56, 15));
        EXPECT_EQ(main.StatP->geometry(), QRect(222, 3, 55, 15));
        EXPECT_EQ(main.StatO->geometry(), QRect(289, 3, 293, 15));
        EXPECT_TRUE(main.BANKSPRG->isVisible());
    };
    // openMain asks for the size the window is already shown at. That sends no resize event, so
    // the panels still stand where they were built.
    HMAINWindow &main = openMain();
    expectDesignPlaces(main);
    main.resize(1100, 700 + main.menuWidget()->height());
    QApplication::processEvents();
    // The resize brings in the computed layout: 700 - 20 = 680 for the bar and 700 - 40 = 660 for
    // the browser's height.
    EXPECT_EQ(main.BottomBar->geometry(), QRect(0, 680, 1100, 20));
    EXPECT_EQ(main.BANKSPRG->geometry(), QRect(0, 20, 1100, 660));
    delete &main;

    // A mode switch places the browsers and leaves the bar where it was until a resize.
    HMAINWindow &other = openMain();
    expectDesignPlaces(other);
    Win_Manage_Module::Change_Mode(1);
    // A mode switch and a resize use different heights: the switch gives the browser h - 20, here
    // 640 - 20 = 620, while the resize below gives h - 40, here 600 - 40 = 560. Making the two
    // alike would break one of these checks.
    EXPECT_EQ(other.SetupBank->geometry(), QRect(0, 20, 1009, 620));
    EXPECT_EQ(other.BottomBar->geometry(), QRect(0, 625, 1015, 20));
    other.resize(1009, 600 + other.menuWidget()->height());
    QApplication::processEvents();
    EXPECT_EQ(other.BottomBar->geometry(), QRect(0, 580, 1009, 20));
    EXPECT_EQ(other.SetupBank->geometry(), QRect(0, 20, 1009, 560));
    delete &other;
}

// While the user drags, each step moves only the bottom bar; the browser, the mode bar and the
// selector are laid out once, when the drag ends.
TEST_F(MainWindow, WhileTheUserDragsOnlyTheBottomBarFollowsAndTheRestWhenTheDragEnds)
{
    HMAINWindow &main = openMain();
    Win_Manage_Module::Change_Mode(0);
    main.SETCH->ShowMe();
    QWidget &face = *main.centralWidget();
    // These are copies of the rectangles taken before the drag, so they can be compared with the
    // live geometry after each stage.
    const QRect browser = main.BANKSPRG->geometry(), modeBar = main.MainBar->geometry(),
                selector = main.SETCH->geometry();
    // Two steps, so that the bar is seen to follow the latest size and not just the first: 760 -
    // 20 = 740. The steps go by the size of the central area, not of the window.
    UserResize::StepArea(main, face, { 1100, 700 });
    UserResize::StepArea(main, face, { 1200, 760 });
    ASSERT_EQ(face.size(), QSize(1200, 760));
    EXPECT_EQ(main.BottomBar->geometry(), QRect(0, 740, 1200, 20));
    EXPECT_EQ(main.BANKSPRG->geometry(), browser);
    EXPECT_EQ(main.MainBar->geometry(), modeBar);
    EXPECT_EQ(main.SETCH->geometry(), selector);

    UserResize::End(main);
    EXPECT_EQ(main.BottomBar->geometry(), QRect(0, 740, 1200, 20));
    EXPECT_EQ(main.BANKSPRG->geometry(), QRect(0, 20, 1200, 720));
    EXPECT_EQ(main.MainBar->geometry(), QRect(0, 0, 1200, 22));
    // The selector keeps its corner and only grows to the new size, unlike the browser and the
    // mode bar, whose whole rectangles are computed.
    EXPECT_EQ(main.SETCH->geometry(), QRect(selector.topLeft(), QSize(1200, 760)));
    delete &main;
}

TEST_F(MainWindow, TheSelectorPanelIsCentredButNotLeftOf320AndItsEdgeCountsAsOutside)
{
    struct Case
    {
        int width, left;
    };
    // The panel is 268 wide, so 1200 gives (1200 - 268) / 2 = 466. At 907 the exact middle is
    // 319.5, which comes out as 320; from 906 down the result would be smaller and is held at 320,
    // even where the panel no longer fits the window's width.
    const Case cases[] = { { 1200, 466 }, { 907, 320 }, { 906, 320 }, { 700, 320 }, { 560, 320 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ChannelCon::PanelLeft(c.width), c.left);
    }
    HMAINWindow &main = openMain(1200, 700);
    ChannelCon &selector = *main.SETCH;
    selector.ShowMe();
    const int left = selector.BarCan4->x();
    EXPECT_EQ(left, 466);
    // Close stands right of the panel, 12 pixels clear of it, at top 517.
    EXPECT_EQ(selector.ExitC->geometry(), QRect(left + 279, 517, 52, 18));
    // While shown, a resize keeps the selector over the whole window; the panel stays.
    main.resize(main.size() + QSize(20, 10));
    QApplication::processEvents();
    EXPECT_EQ(selector.size(), main.centralWidget()->size());
    EXPECT_EQ(selector.BarCan4->x(), left);
    // Back at 1200 wide, 466 is again the centred position for the window, so the click points
    // below, all built from left, match the panel each time ShowMe runs.
    main.resize(main.size() - QSize(20, 10));
    QApplication::processEvents();

    struct Click
    {
        const char *where;
        QPoint at;
        bool hides;
    };
    // The panel covers 268 by 455 pixels from (left, 115), so its outermost lines are at left,
    // left + 267, 115 and 115 + 454. A click on one of these lines closes the selector just like
    // one on the dimmed area; only clicks strictly inside keep it open.
    const Click clicks[] = {
        { "on the panel between the buttons", { left + 5, 120 }, false },
        { "on the panel's left edge line", { left, 200 }, true },
        { "on the panel's right edge line", { left + 267, 200 }, true },
        { "on the panel's top edge line", { left + 100, 115 }, true },
        { "on the panel's bottom edge line", { left + 100, 115 + 454 }, true },
        { "on the dimmed area left of the panel", { 50, 300 }, true },
    };
    for (const Click &c : clicks) {
        SCOPED_TRACE(c.where);
        selector.ShowMe();
        QTest::mouseClick(&selector, Qt::LeftButton, {}, c.at);
        EXPECT_EQ(selector.isVisible(), !c.hides);
    }
    // The last click hid the selector, and a hidden selector is parked outside the window at a
    // small size. Asking for a button beyond the sixteen channels, index 16, gives null.
    EXPECT_EQ(selector.geometry(), QRect(-100, -100, 90, 90));
    EXPECT_EQ(selector.ChanBut(16), nullptr);
}

TEST_F(MainWindow, BatchesOfStoredProgramsRefreshTheBrowserOnce)
{
    ProgBankCon &browser = *openMain().BANKSPRG;
    // The counter is compared with its value after opening, so refreshes done while the window was
    // set up do not matter. Two batches of different kinds are announced and exactly one refresh
    // may result.
    const int before = browser.StoreRefreshes;
    emit NOTIFY().storeObjectsChanged(138, 1, 128);
    emit NOTIFY().storeObjectsChanged(155, 1, 128);
    EXPECT_EQ(browser.StoreRefreshes, before + 1);
}

// Escape does two things: it leaves full screen and is still passed on to the piano like a letter
// key. That is why the count rises by two and not by one.
TEST_F(MainWindow, TypedKeysReachThePianoAndEscapeLeavesFullScreen)
{
    HMAINWindow &main = openMain();
    main.setWindowState(Qt::WindowFullScreen);
    const qint64 before = Key_Piano_Module::KeysPlayed;
    QTest::keyClick(&main, Qt::Key_A);
    QTest::keyClick(&main, Qt::Key_Escape);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, before + 2);
    EXPECT_FALSE(main.windowState().testFlag(Qt::WindowFullScreen));
}

// The same bar classes serve both windows. With LocationType 1 a bank or category click only fills
// the list; in the main window the same bank click also selects the bank's first program and sends
// the change.
TEST_F(MainWindow, TheBarsInTheProgramSelectWindowOnlyListTheBank)
{
    ProgSelectWindow &select = ProgSelect();
    select.show();
    QApplication::processEvents();
    auto *banks = static_cast<BankControl *>(select.FrameBanks);
    auto *categories = static_cast<CategoryControl *>(select.FrameCats);
    EXPECT_EQ(banks->LocationType, 1);
    click(banks->BBank[2]);
    EXPECT_EQ(select.PRGSGrid->Heading, QStringLiteral("Classic Keys"));
    click(categories->BCat[1]);
    EXPECT_EQ(select.PRGSGrid->Heading, QStringLiteral("Piano"));
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_EQ(Declaration_Module::CUR_Prg[0], 0);
}

// The File and MIDI buttons open the menus of the current program's ID div 128, under the button:
// program 128 works on bank 1 although bank 0's list shows it. A bank whose slots would run past
// the store's last (5120) opens no menu.
TEST_F(MainWindow, FileAndMidiMenusActOnTheBankOfTheCurrentProgramsIdDiv128)
{
    // The runner is a static hook whose lambda refers to locals of this test. The destructor
    // removes it on every way out, also when an ASSERT returns early.
    struct ForgetRunner
    {
        ~ForgetRunner() { PopupMenu::Runner = nullptr; }
    } forget;
    QStringList shown;
    QPoint where;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &at) -> QAction * {
        for (QAction *a : menu.actions())
            if (!a->isSeparator())
                shown << a->text();
        where = at;
        // Returning null stands for a menu closed without a choice, so no command runs and only
        // the entries and the position are recorded.
        return nullptr;
    };
    ProgBankCon &browser = *openMain().BANKSPRG;
    FunctionPrgBarControl &bar = *browser.FunctionBar;
    struct Case
    {
        int program;
        int button;
        const char *entry;
    };
    // The bank is the ID divided by 128, rounded down: 127 gives 0 and "Base 1", 128 gives 1 and
    // "Base 2", 3200 gives 25 and 4100 gives 32. 5120 gives 40, whose slots would begin at the
    // store's last ID, so no menu opens.
    const Case cases[] = {
        { 128, 2, "Load Bank To Bank Base 2" },
        { 129, 2, "Load Bank To Bank Base 2" },
        { 128, 3, "Receive Bank Base 2" },
        { 127, 3, "Receive Bank Base 1" },
        { 0, 3, "Receive Bank Base 1" },
        { 3200, 2, "Load Bank To Bank VELK 64" },
        { 4100, 3, "Receive Bank GM Bank" },
        { 5120, 2, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.program);
        shown.clear();
        Declaration_Module::CUR_Prg[0] = c.program;
        // The search box is shown before each click, which proves that the click puts it away in
        // every case, including the one where no menu follows.
        browser.SearchBox->show();
        click(bar.ButFun[size_t(c.button)]);
        EXPECT_FALSE(browser.SearchBox->isVisible());
        if (!c.entry) {
            EXPECT_TRUE(shown.isEmpty());
            continue;
        }
        EXPECT_TRUE(shown.contains(QLatin1String(c.entry))) << shown.join(QLatin1Char('|')).toStdString();
        Button_Class &b = *bar.ButFun[size_t(c.button)];
        EXPECT_EQ(where, b.mapToGlobal(QPoint(0, 18)));
    }
}

// A right click selects the program first; on the name it opens the program's menu over the main
// window, on the category the category menu, whose choice the stored program takes.
TEST_F(MainWindow, RightClicksOpenTheProgramMenuOrTheCategoryMenu)
{
    struct ForgetRunner
    {
        ~ForgetRunner() { PopupMenu::Runner = nullptr; }
    } forget;
    QString choose;
    QStringList shown;
    PopupMenu::Runner = [&](QMenu &menu, const QPoint &) -> QAction * {
        shown.clear();
        QAction *chosen = nullptr;
        for (QAction *a : menu.actions()) {
            shown << a->text();
            if (a->text() == choose)
                chosen = a;
        }
        return chosen;
    };
    StoreProgram(2, "Rhodes", 2);
    HMAINWindow &main = openMain();
    QmsGridControl &grid = *main.BANKSPRG->PRGGrid;
    grid.ChangeMode(0, {}, 2560, QString());

    // The heading takes 24 pixels and each row 20, so this y is 10 pixels into the second row,
    // program 2. The x decides between the menus: 100 is on the name, 250 on the category.
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(100, 24 + 20 + 10));
    EXPECT_TRUE(sent(takeSent(), "F0 07 0F 00 20 00 00 02 F7"));
    // The menu takes the activation away from the main window; the flag makes the window skip its
    // messages when it becomes active again.
    EXPECT_TRUE(main.NoDump);
    EXPECT_EQ(shown.value(0), QStringLiteral("Copy (2)  Rhodes"));

    choose = QStringLiteral("Piano");
    SimInstrument sim(*vyx);  // takes the changed program, so the store takes the new category
    SimObjectWrites writes(sim);
    // The category change is sent to the instrument as a whole object, which needs an IOClass in
    // the global pointer. It is released again below, while the simulator it talked to still
    // exists.
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    QTest::mouseClick(&grid, Qt::RightButton, {}, QPoint(250, 24 + 20 + 10));
    EXPECT_TRUE(PumpEvents::until([] { return Vyx_Program_Setup_Module::VyxOBJ()->Program(2).CatM() == 1; }));
    ObjectModule::I_O_I.reset();
    EXPECT_EQ(grid.GetCaption(2, 2), QStringLiteral("Piano"));
}

// The searches list the existing programs by name or as "ID name"; a pick selects the program and
// marks its row in the plain grid.
TEST_F(MainWindow, TheProgramSearchBoxSelectsWhatIsPicked)
{
    StoreProgram(40, "Choir", 17);
    // Program 2600 lies past the 2560 rows of the plain grid, so the search leaves it out and the
    // box holds a single item.
    StoreProgram(2600, "Beyond", 17);
    ProgBankCon &browser = *openMain().BANKSPRG;
    // Listing a bank first puts the grid into ModeX 1, so the later check for 0 shows that the
    // search itself returned it to the plain list.
    click(browser.FrameBanks->BBank[3]);
    takeSent();
    click(browser.FrameView->BOrg[4]);
    EXPECT_EQ(browser.PRGGrid->ModeX, 0);
    EXPECT_EQ(browser.PRGGrid->Rows, 2560);
    ASSERT_TRUE(browser.SearchBox->isVisible());
    ASSERT_EQ(browser.SearchBox->count(), 1);
    EXPECT_EQ(browser.SearchBox->itemText(0), QStringLiteral("40 Choir"));
    emit browser.SearchBox->activated(0);
    EXPECT_TRUE(sent(takeSent(), "F0 07 0F 00 20 00 00 28 F7"));
    EXPECT_EQ(browser.PRGGrid->GetValue(), 40);
    // Entering the grid puts the box away; its items stay for the next time.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(browser.PRGGrid, &enter);
    EXPECT_FALSE(browser.SearchBox->isVisible());
    EXPECT_EQ(browser.SearchBox->count(), 1);
}

// Typed text and Return pick the first name the text begins, whatever its letter case; text no
// name begins selects nothing.
TEST_F(MainWindow, TheSearchBoxPicksTheFirstNameTheTypedTextBegins)
{
    StoreProgram(12, "Bright Keys", 1);
    StoreProgram(40, "GM Choir", 17);
    StoreProgram(41, "GM Strings", 17);
    ProgBankCon &browser = *openMain().BANKSPRG;
    click(browser.FrameView->BOrg[3]);
    ASSERT_TRUE(browser.SearchBox->isVisible());
    takeSent();
    struct Case
    {
        const char *typed;
        qint64 id;
        const char *sent;
    };
    // "GM" begins both 40 and 41, and the first one wins. "gm s" has to tell them apart in spite
    // of its letter case. "Zither" matches nothing and therefore expects 41, the selection left by
    // the row before it, so the rows cannot be reordered.
    const Case cases[] = {
        { "GM", 40, "F0 07 0F 00 20 00 00 28 F7" },
        { "gm s", 41, "F0 07 0F 00 20 00 00 29 F7" },
        { "Zither", 41, nullptr },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        browser.SearchBox->setFocus();
        browser.SearchBox->clearEditText();
        QTest::keyClicks(browser.SearchBox, QLatin1String(c.typed));
        QTest::keyClick(browser.SearchBox, Qt::Key_Return);
        const QList<QByteArray> out = takeSent();
        EXPECT_EQ(c.sent ? sent(out, c.sent) : out.isEmpty(), true) << out.size();
        EXPECT_EQ(Declaration_Module::CUR_Prg[0], c.id);
        EXPECT_EQ(browser.PRGGrid->GetValue(), c.id);
    }
}

// A setup pasted from the setup list's menu over the setup being edited: once the store holds it,
// the open setup window shows the pasted setup's zones, as the main window's strips do.
TEST_F(MainWindow, ASetupPastedOverTheCurrentOneShowsInTheOpenSetupWindow)
{
    using namespace ObjSetupTestImages;
    VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
    // Bytes 18 and 19 of the zone area are the lowest and highest key of the first zone. The two
    // setups differ only in that highest key and the name, so the text of the key range tells
    // which one is shown.
    const auto twoZones = [](const char *name, int highKey) {
        QByteArray image = setup({ zone({}), zone({}) }, name);
        image[ObjSetupClass::kZoneArea + 18] = 0;
        image[ObjSetupClass::kZoneArea + 19] = char(highKey);
        return image;
    };
    store.Setup(1).CopyFrom(twoZones("Split Piano", 59));
    store.Setup(2).CopyFrom(twoZones("Layer Pad", 127));
    openMain();
    SimInstrument sim(*vyx);
    SimObjectWrites writes(sim);
    ObjectModule::I_O_I = std::make_unique<IOClass>();
    // The spool is global, so it is emptied and switched off before the paste starts its own
    // transfer.
    Write_Module::SendSpool.reset();
    Write_Module::SendSpoolON = false;
    SpoolWindows::Install();
    Win_Manage_Module::Change_Mode(1);
    CommandModule::Select_Setup(1);
    CommandModule::Edit_Setup(true);
    SetupWindow *w = SetupWinIfOpen();
    ASSERT_TRUE(w);
    const auto shown = [w] {
        const ZoneKeyClass &keys = *w->ZonePanel()->ZoneKey();
        return Key_Piano_Module::KEYLIST(keys.KeyL) + QStringLiteral(" ... ")
            + Key_Piano_Module::KEYLIST(keys.KeyR);
    };
    // Key 0 reads C-1 and key 59 reads B3, one below C4 at 60. After the paste the upper end is
    // 127, which reads G9.
    ASSERT_EQ(shown(), QStringLiteral("C-1 ... B3"));

    // Copies setup 2 while setup 1 is the one being edited; the menu below is opened on setup 1,
    // which makes the paste land on the current setup.
    Copy_Module::Copy_Setup_Fun(2, true);
    MenuPicker picker;
    picker.picks = { [](QMenu &m) { return MenuPicker::byData(m, int(Menu_Module::kPaste)); } };
    Menu_Module::PopUpSetupInBank(1, 0, 0);
    // The store's name is the signal that the instrument has acknowledged the paste. The open
    // window is refreshed in reaction to that, so the remaining events are processed before its
    // text is read.
    ASSERT_TRUE(PumpEvents::until([&] { return store.Setup(1).Name() == "Layer Pad"; }, 5000));
    PumpEvents::settle();
    EXPECT_EQ(shown(), QStringLiteral("C-1 ... G9"));
    EXPECT_EQ(Off_Line_Module::ZoneSum[0].HighKey, 127);
    EXPECT_EQ(Program_Banks_Module::VyxSET->SetupName(), QByteArray("Layer Pad"));
    // The window, the spool and the I/O object are put away here, before the simulators go out of
    // scope at the end of the test.
    w->close();
    Write_Module::SendSpool.reset();
    ObjectModule::I_O_I.reset();
}

// A delete asked over another window (a pattern editor, say) still skips the main window's next
// activation, whenever it comes, also when the question was cancelled; the one after it sends again.
TEST_F(MainWindow, ADeleteAskedOverAnotherWindowSkipsTheMainWindowsNextActivation)
{
    HMAINWindow &main = openMain();
    main.NoDump = false;
    QWidget editor;
    editor.show();
    editor.activateWindow();
    QApplication::processEvents();
    // The single scripted answer declines the question, so nothing is deleted; the flag has to be
    // set even so.
    ui.answers = {false};
    Master_Module::COM_Delete_OBJ(163, 2);
    EXPECT_EQ(ui.questions.value(0), QStringLiteral("Delete Shift Pattern:  0002?"));
    EXPECT_TRUE(main.NoDump);
    takeSent();
    // Event_Activate is called directly to stand for the window's activation. The first call sends
    // nothing and uses up the flag, the second sends as usual, so one question skips exactly one
    // activation.
    main.Event_Activate();
    EXPECT_TRUE(takeSent().isEmpty());
    EXPECT_FALSE(main.NoDump);
    main.Event_Activate();
    EXPECT_FALSE(takeSent().isEmpty());

    // Nothing is asked, and nothing skipped, for an ID below 1.
    Master_Module::COM_Delete_OBJ(163, 0);
    EXPECT_FALSE(main.NoDump);
}

// After an arrangement went out, the browser of the editor's mode lists its user bank: the user
// programs (1024-2047) with the search box put away, or the user setups.
TEST_F(MainWindow, ASentArrangementListsTheUserBank)
{
    using namespace ObjSetupTestImages;
    // Program 5 lies below the user range and 2047 is its last ID, so the expected list shows that
    // factory programs are left out and the upper end is included.
    StoreProgram(5, "Base", 1);
    StoreProgram(1030, "Mine", 1);
    StoreProgram(2047, "Last", 1);
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(4).CopyFrom(setup({ zone({ {}, 0, 1, 0 }) }, "Factory"));
    Vyx_Program_Setup_Module::VyxOBJ()->Setup(1100).CopyFrom(setup({ zone({ {}, 0, 1, 0 }) }, "Own"));
    HMAINWindow &main = openMain();
    ProgBankCon &programs = *main.BANKSPRG;
    programs.SearchBox->show();
    emit NOTIFY().userBankListRequested(0);
    EXPECT_FALSE(programs.SearchBox->isVisible());
    QList<qint64> listed;
    for (qint64 r = 0; r < programs.PRGGrid->getRows(); ++r)
        listed << programs.PRGGrid->RowValue(r);
    EXPECT_EQ(listed, (QList<qint64> { 1030, 2047 }));

    // The argument, not the editor's current mode, picks the browser: the mode is still 0 here,
    // yet the setup list is the one that is filled.
    emit NOTIFY().userBankListRequested(1);
    QmsGridControl &setups = *main.SetupBank->SpGrid;
    listed.clear();
    for (qint64 r = 0; r < setups.getRows(); ++r)
        listed << setups.RowValue(r);
    EXPECT_EQ(listed, QList<qint64> { 1100 });
}
