#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "../controls/SkinFolder.h"
#include "EditorMenuBarCheck.h"
#include "HexBytes.h"
#include "Screenshots.h"
#include "app/Declaration_Module.h"
#include "app/Global_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/AppView.h"
#include "controls/GuiState.h"
#include "controls/SkinPictures.h"
#include "controls/WindowMenuBar.h"
#include "midi/MChannelClass.h"
#include "midi/MIDI_IOWindow.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_Timers.h"
#include "midi/MSButton.h"
#include "midi/VirtualMidiBackend.h"
#include "midi/msCheckClass.h"
#include "performance/Key_Piano_Module.h"
#include "protocol/ObjectModule.h"

namespace {

QStringList rows(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
    return out;
}

int selected(const QTreeWidget *list)
{
    const auto items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.front());
}

void clickRow(QTreeWidget *list, int row)
{
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class MidiSetupWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MacModule::MACX = true;
        MIDI_Timers::Reset();
        auto &midi = VirtualMidiBackend::install();
        backend = &midi;
        vyx = &midi.addPeer("VyxK");
        keys = &midi.addPeer("Keys", true, false);
        using namespace MIDI_Module;
        MIDI_IN_STRING = MIDI_OUT_STRING = "VyxK";
        MIDI_KBD_STRING.clear();
        GuiState::MC_Enabled = false;
        MIDI_OSX_Module::Open_Ports();
        MIDI_IOWindow::Install();
        vyx->clearReceived();
    }
    void TearDown() override
    {
        delete MIDI_IO();
        MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
        MIDI_Timers::Reset();
        MidiBackend::install(std::make_unique<VirtualMidiBackend>());
    }

    VirtualMidiBackend *backend = nullptr;
    VirtualMidiPeer *vyx = nullptr;
    VirtualMidiPeer *keys = nullptr;
};

// The window carries the editor's menu bar over its 619 x 297 contents, and its keys work there.
TEST_F(MidiSetupWindow, CarriesTheEditorMenuBar)
{
    MIDI_IOWindow *w = MIDI_IO();
    EXPECT_TRUE(CarriesTheEditorMenuBar(*w, QSize(619, 297)));
    w->hide();
}

TEST_F(MidiSetupWindow, IsMadeHiddenOnceWithItsTimers)
{
    MIDI_IOWindow *w = MIDI_IO();
    EXPECT_EQ(MIDI_IO(), w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "MIDI Setup");
    EXPECT_EQ(WindowMenuBar::ContentsSize(*w), QSize(619, 297));
    struct Timer { MidiTimer &timer; int period, mode; };
    const Timer timers[] = {{w->WinMIDITimer(), 100, 0}, {w->TimerNote(), 10, 0}, {w->TimerNT(), 1000, 0},
                            {w->TimerNTO(), 10, 0},      {w->SpeakTmr(), 10, 0},  {w->SearchForIF(), 1000, 0},
                            {w->TimerConn(), 500, 2}};
    for (const auto &t : timers) {
        EXPECT_EQ(t.timer.period(), t.period);
        EXPECT_EQ(t.timer.mode(), t.mode);
    }
    EXPECT_EQ(w->cbk_LB()->text(), "MIDI IN (Midi Controller) ");
    EXPECT_TRUE(w->StatC()->text().startsWith("Important:"));
}

TEST_F(MidiSetupWindow, ActivationFillsTheListsFromTheBackendAndAsksForTheInstrument)
{
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    w->M_Activate();
    EXPECT_EQ(rows(w->cbi()), (QStringList{"1 VyxK", "2 Keys"}));
    EXPECT_EQ(rows(w->cbk()), rows(w->cbi()));
    EXPECT_EQ(rows(w->Cbo()), QStringList{"1 VyxK"});
    EXPECT_EQ(selected(w->cbi()), 0);
    EXPECT_EQ(selected(w->Cbo()), 0);
    EXPECT_EQ(selected(w->cbk()), -1);  // no keyboard chosen
    EXPECT_FALSE(w->ChKbd()->mValue);
    EXPECT_EQ(w->StatC()->text(), "Not Connected");
    EXPECT_EQ(vyx->takeReceived(), QList<QByteArray>{bytes("F0 7E 7F 06 01 F7")});
    QDir().mkpath(ScreenshotDir());
    w->grab().save((ScreenshotDir() + QStringLiteral("/midi-setup.png")));
}

TEST_F(MidiSetupWindow, ChoosingAnOutputReconnectsAndSendsTheIdentityRequest)
{
    VirtualMidiPeer &other = backend->addPeer("Other");
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    w->M_Activate();
    vyx->clearReceived();
    ASSERT_EQ(rows(w->Cbo()), (QStringList{"1 VyxK", "2 Other"}));
    clickRow(w->Cbo(), 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_NUMBER, 1);
    EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Other");
    EXPECT_EQ(other.takeReceived(), QList<QByteArray>{bytes("F0 7E 7F 06 01 F7")});
    EXPECT_TRUE(vyx->takeReceived().isEmpty());

    clickRow(w->cbi(), 2);  // "Other" as the instrument input
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Other");
    EXPECT_TRUE(other.isListenedTo());
    EXPECT_FALSE(vyx->isListenedTo());
}

TEST_F(MidiSetupWindow, TheMasterKeyboardSwitchAndList)
{
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    w->M_Activate();
    w->SetViews(1);
    EXPECT_TRUE(w->cbk()->isVisible());
    EXPECT_FALSE(w->cbi()->isVisible());
    EXPECT_EQ(w->ChKbd()->pos(), QPoint(350, 90));
    // The LED switch opens at its own 20 x 20, not at the 22 x 16 its form gives it.
    EXPECT_EQ(w->ChKbd()->size(), QSize(20, 20));

    QTest::mouseClick(w->ChKbd(), Qt::LeftButton);  // switch on, no row yet: stays closed
    EXPECT_TRUE(GuiState::MC_Enabled);
    EXPECT_FALSE(keys->isListenedTo());
    clickRow(w->cbk(), 1);
    EXPECT_TRUE(keys->isListenedTo());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "Keys");

    clickRow(w->cbk(), 0);  // the instrument's own input: nothing changes
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
    EXPECT_TRUE(keys->isListenedTo());

    QTest::mouseClick(w->ChKbd(), Qt::LeftButton);  // off: closed, name forgotten, number kept
    EXPECT_FALSE(keys->isListenedTo());
    EXPECT_EQ(MIDI_Module::MIDI_KBD_STRING, "");
    EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
}

TEST_F(MidiSetupWindow, StoredRowsPastTheListsFallBack)
{
    using namespace MIDI_Module;
    MIDI_IOWindow *w = MIDI_IO();
    MIDI_IN_NUMBER = 3;
    MIDI_KBD_NUMBER = 4;
    MIDI_OUT_NUMBER = -1;
    w->DisplayDevices();
    EXPECT_EQ(selected(w->cbi()), 0);
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_FALSE(w->ChKbd()->mValue);
    EXPECT_EQ(MIDI_KBD_NUMBER, 4);
    EXPECT_EQ(selected(w->Cbo()), -1);
    EXPECT_EQ(MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(MIDI_OSX_Module::currentDest, "VyxK");  // display only: no port switched
}

// The lists show the ports there are and close none, also one that has gone: the instrument's
// rows fall back to row 0, the keyboard keeps its number with its box off.
TEST_F(MidiSetupWindow, AGonePortLeavesTheListsButStaysOpen)
{
    using namespace MIDI_Module;
    MIDI_IOWindow *w = MIDI_IO();
    w->DisplayDevices();
    MIDI_KBD_NUMBER = 1;
    backend->removePeer("VyxK");
    w->DisplayDevices();
    EXPECT_EQ(rows(w->cbi()), QStringList { "1 Keys" });
    EXPECT_EQ(rows(w->Cbo()), QStringList {});
    EXPECT_EQ(selected(w->cbi()), 0);
    EXPECT_EQ(MIDI_IN_NUMBER, 0);
    EXPECT_EQ(MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(MIDI_KBD_NUMBER, 1);
    EXPECT_FALSE(w->ChKbd()->mValue);
    EXPECT_EQ(MIDI_OSX_Module::currentDest, "VyxK");
    EXPECT_EQ(MIDI_OSX_Module::currentSource, "VyxK");
}

TEST_F(MidiSetupWindow, APortThatComesWhileTheEditorRunsConnectsOnOneClick)
{
    // The editor starts with no port at all; then another program's port appears.
    struct Case
    {
        const char *name;
        std::function<MIDI_IOWindow *(MIDI_IOWindow *)> learn;  // how the window hears of the port
    };
    const Case cases[] = {
        { "while the window is open",
            [](MIDI_IOWindow *w) {
                w->TimerConn().fire();
                return w;
            } },
        { "after reopening the window",
            [](MIDI_IOWindow *w) {
                w->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                MIDI_IOWindow *again = MIDI_IO();
                again->show();
                again->M_Activate();
                return again;
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const char *name : { "VyxK", "Keys", "Late" })
            backend->removePeer(name);
        MIDI_OSX_Module::Open_Ports();
        MIDI_IOWindow *w = MIDI_IO();
        w->show();
        w->M_Activate();
        ASSERT_EQ(w->Cbo()->topLevelItemCount(), 0);
        MIDI_Module::POLL();  // not connected: the window watches the port lists
        VirtualMidiPeer &late = backend->addPeer("Late");
        w = c.learn(w);
        ASSERT_EQ(rows(w->Cbo()), QStringList { "1 Late" });
        ASSERT_EQ(rows(w->cbi()), QStringList { "1 Late" });
        late.clearReceived();
        clickRow(w->Cbo(), 0);
        EXPECT_TRUE(MIDI_OSX_Module::outport);
        EXPECT_EQ(MIDI_Module::MIDI_OUT_STRING, "Late");
        EXPECT_EQ(late.takeReceived(), QList<QByteArray> { bytes("F0 7E 7F 06 01 F7") });
        clickRow(w->cbi(), 0);
        EXPECT_TRUE(late.isListenedTo());
        late.clearReceived();
        clickRow(w->Cbo(), 0);  // the open port clicked again: nothing is opened anew
        EXPECT_TRUE(late.takeReceived().isEmpty());
    }
}

// The identity request goes out at every listing of the ports, so the line reads "Not Connected"
// as the window opens even while no port is picked.
TEST_F(MidiSetupWindow, BeforeAPortIsPickedTheLineReadsNotConnected)
{
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE();
    using namespace MIDI_Module;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = -1;
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    w->M_Activate();
    EXPECT_EQ(selected(w->cbi()), -1);
    EXPECT_EQ(selected(w->Cbo()), -1);
    EXPECT_TRUE(w->StatC()->isVisible());
    EXPECT_EQ(w->StatC()->text(), "Not Connected");
    EXPECT_EQ(w->TimerConn().mode(), MidiTimer::Multiple);
}

TEST_F(MidiSetupWindow, StatusLineBlinksUntilTheInstrumentAnswers)
{
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    MIDI_Module::POLL();
    EXPECT_EQ(w->StatC()->text(), "Not Connected");
    EXPECT_EQ(w->TimerConn().mode(), MidiTimer::Multiple);
    w->TimerConn().fire();
    EXPECT_FALSE(w->StatC()->isVisible());
    w->TimerConn().fire();
    EXPECT_TRUE(w->StatC()->isVisible());

    // A device plugged in while not connected: the lists follow and the instrument is asked again.
    backend->addPeer("New");
    vyx->clearReceived();
    w->TimerConn().fire();
    EXPECT_EQ(w->Cbo()->topLevelItemCount(), 2);
    EXPECT_EQ(vyx->takeReceived().size(), 1);

    w->TimerConn().fire();  // hidden phase
    emit NOTIFY().midiOnLine(" Halvorne VyxK OS 1.0");
    EXPECT_TRUE(w->StatC()->isVisible());
    EXPECT_EQ(w->StatC()->text(), " Halvorne VyxK OS 1.0");
    EXPECT_EQ(w->TimerConn().mode(), MidiTimer::Off);
}

TEST_F(MidiSetupWindow, TheHiddenWindowAndThePortWatchListThePortsOnlyWhenTheyChange)
{
    // Counts how often the service is asked for its sources (each listing asks once).
    class Counted : public VirtualMidiBackend
    {
    public:
        int listings = 0;
        QStringList sources() override
        {
            ++listings;
            return VirtualMidiBackend::sources();
        }
    };
    auto owned = std::make_unique<Counted>();
    Counted &midi = *owned;
    MidiBackend::install(std::move(owned));
    midi.addPeer("VyxK");
    MIDI_OSX_Module::Open_Ports();
    MIDI_IOWindow *w = MIDI_IO();
    MIDI_Module::POLL();
    ASSERT_EQ(w->StatC()->text(), "Not Connected");
    const int start = midi.listings;
    for (int second = 0; second < 3; ++second) {
        w->TimerConn().fire();
        MIDI_Timers::PortWatch().fire();
        w->TimerConn().fire();
    }
    EXPECT_EQ(midi.listings, start);

    // A device plugged in: that tick's status check, list refresh and port watch share one listing.
    midi.addPeer("New");
    w->TimerConn().fire();
    MIDI_Timers::PortWatch().fire();
    EXPECT_EQ(midi.listings, start + 1);
    EXPECT_EQ(w->Cbo()->topLevelItemCount(), 2);
}

TEST_F(MidiSetupWindow, AnUnpluggedInstrumentShowsNotConnectedAgain)
{
    MIDI_IOWindow *w = MIDI_IO();
    emit NOTIFY().midiOnLine(" VyxK");
    Global_Module::offline = true;
    backend->removePeer("VyxK");
    MIDI_Timers::PortWatch().fire();
    EXPECT_FALSE(Global_Module::offline);
    EXPECT_EQ(w->StatC()->text(), "Not Connected");
    EXPECT_EQ(w->TimerConn().mode(), MidiTimer::Multiple);
    EXPECT_FALSE(MIDI_OSX_Module::outport);
}

TEST_F(MidiSetupWindow, VelocityChannelAndChunkSizes)
{
    MIDI_IOWindow *w = MIDI_IO();
    ObjectModule::Chunk_Size_IN = 2048;
    ObjectModule::Chunk_Size_OUT = 300;  // not offered: selection left as it was
    Declaration_Module::MIDIVolume = 100;
    Key_Piano_Module::MIDI_CH = 4;
    w->M_Activate();
    EXPECT_EQ(w->ChunkIN()->currentIndex(), 4);
    EXPECT_EQ(w->ChunkOUT()->currentIndex(), -1);
    EXPECT_EQ(w->LabVol()->text(), "100");
    EXPECT_EQ(w->MChannel()->Cap, "Channel 5");

    w->SliderVol()->setValue(64);
    EXPECT_EQ(Declaration_Module::MIDIVolume, 64);
    EXPECT_EQ(w->LabVol()->text(), "64");
    w->MChannel()->ApplyChoice(115);
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);
    EXPECT_EQ(w->MChannel()->Cap, "Channel 16");
    w->MChannel()->ApplyChoice(0);  // menu dismissed
    EXPECT_EQ(Key_Piano_Module::MIDI_CH, 15);

    w->MSButBuff()->Clicked();
    EXPECT_EQ(ObjectModule::Chunk_Size_IN, 1024);
    EXPECT_EQ(ObjectModule::Chunk_Size_OUT, 1024);
    EXPECT_EQ(w->ChunkOUT()->currentText(), "1024");
}

TEST_F(MidiSetupWindow, ReturnPressesDoneAndTheWindowStaysReachable)
{
    MacModule::MACX = false;  // closing only hides the window
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MIDI_IO(), w);
    MacModule::MACX = true;
}

// All text in the system font at 12 points but the two 11-point captions, also where the platform
// gives push buttons and lists fonts of their own; the chunk-size boxes keep the system's default
// text size.
TEST_F(MidiSetupWindow, TextIsTwelvePointsUnlessTheFormSaysOtherwise)
{
    const QFont standard = QApplication::font();
    QFont platforms = standard;
    platforms.setPixelSize(15);
    QApplication::setFont(platforms, "QPushButton");
    QApplication::setFont(platforms, "QAbstractItemView");
    MIDI_IOWindow *w = MIDI_IO();
    struct Case { const char *name; QWidget *control; int points; };
    const Case cases[] = {{"Done", w->Welcl(), 12}, {"cbk", w->cbk(), 12}, {"cbi", w->cbi(), 12},
                          {"Cbo", w->Cbo(), 12}, {"LabVol", w->LabVol(), 12}, {"mSChanCap", w->mSChanCap(), 12},
                          {"StatC", w->StatC(), 12}, {"cbk_LB", w->cbk_LB(), 12}, {"ChKbd_LB", w->ChKbd_LB(), 12},
                          {"Captions", w->Captions(6), 11}, {"BUFF_Cap_in", w->BUFF_Cap_in(), 11},
                          {"BUFF_Cap_out", w->BUFF_Cap_out(), 11}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.control->font().pixelSize(), c.points);
        EXPECT_EQ(c.control->font().family(), QApplication::font().family());
    }
    EXPECT_EQ(w->ChunkIN()->font(), QApplication::font(w->ChunkIN()));
    QApplication::setFont(standard, "QPushButton");
    QApplication::setFont(standard, "QAbstractItemView");
}

// Keys go to the editor's shared handling also from a focused port list: a note letter plays
// and picks no port; the arrows still walk the list's rows, and Escape closes the window.
TEST_F(MidiSetupWindow, AFocusedPortListHandsItsKeysToTheWindow)
{
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    w->M_Activate();
    ASSERT_EQ(rows(w->cbi()), (QStringList{"1 VyxK", "2 Keys"}));
    w->cbi()->setFocus();
    vyx->clearReceived();
    const qint64 played = Key_Piano_Module::KeysPlayed;
    QTest::keyClick(w->cbi(), Qt::Key_K);  // "k", the first letter of the other port
    QTest::keyClick(w->cbi(), Qt::Key_A);
    EXPECT_EQ(Key_Piano_Module::KeysPlayed, played + 2);
    EXPECT_EQ(selected(w->cbi()), 0);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "VyxK");
    EXPECT_TRUE(vyx->takeReceived().isEmpty());

    QTest::keyClick(w->cbi(), Qt::Key_Down);
    EXPECT_EQ(selected(w->cbi()), 1);
    EXPECT_EQ(MIDI_Module::MIDI_IN_STRING, "Keys");
    QTest::keyClick(w->cbi(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

// Off macOS a close only hides the window, but not while the editor quits: then it closes, so
// nothing stops the quit.
TEST_F(MidiSetupWindow, OffMacOSAClosingHidesUnlessTheEditorQuits)
{
    class QuittingApp : public AppView
    {
    public:
        bool MenuCommand(const QString &) override { return false; }
        bool Restarting() const override { return false; }
        void FRM_FunctionSet(qint64) override {}
        void QuitLater() override {}
        bool Quitting() const override { return quitting; }
        bool quitting = false;
    } app;
    AppView::install(&app);
    MacModule::MACX = false;
    MIDI_IOWindow *w = MIDI_IO();
    w->show();
    EXPECT_FALSE(w->close());
    EXPECT_FALSE(w->isVisible());
    w->show();
    app.quitting = true;
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(w->isVisible());
    AppView::install(nullptr);
    MacModule::MACX = true;
}

TEST_F(MidiSetupWindow, TheKeyboardReachesTheControlsInTheOrderTheFormMakesThem)
{
    MIDI_IOWindow *w = MIDI_IO();
    // The form's order: Done, the velocity slider, the three port lists, the chunk sizes.
    const QList<QWidget *> order = {w->Welcl(), w->SliderVol(), w->cbk(), w->cbi(), w->Cbo(), w->ChunkIN(),
                                    w->ChunkOUT()};
    QList<QWidget *> chain;
    QWidget *next = w->Welcl();
    do {
        if (order.contains(next))
            chain << next;
        next = next->nextInFocusChain();
    } while (next != w->Welcl());
    EXPECT_EQ(chain, order);
    for (QTreeWidget *list : {w->cbk(), w->cbi(), w->Cbo()}) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_TRUE(list->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(list->testAttribute(Qt::WA_MacShowFocusRect));  // no focus ring
    }
}

TEST(MidiSetupWidgets, AButtonClicksOnReleaseOverIt)
{
    MSButton b;
    b.resize(100, 16);
    b.show();
    QSignalSpy changed(&b, &MSButton::Changed);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(0, 8));  // the left edge column is outside
    EXPECT_EQ(changed.count(), 0);
    QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 0));  // the top row is inside
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(b.Down);
}

TEST(MidiSetupWidgets, AButtonIsDrawnFromItsSkinPiecesAndDarkerWhilePressed)
{
    const auto drawn = [](qint64 style, bool down) {
        MSButton b;
        b.resize(100, 16);
        b.Style = style;
        b.Down = down;
        QImage img(100, 16, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter g(&img);
        b.PaintMe(g);
        return img;
    };
    struct Case { qint64 style; const char *left, *right; };
    const Case cases[] = {{16, "msButtSlvL", "msButtSlvR"}, {18, "msButtSlvL18", "msButtSlvR18"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        const QImage up = drawn(c.style, false), down = drawn(c.style, true);
        // The left piece from the button's left edge, the right end at width - 10.
        EXPECT_EQ(up.pixel(40, 8), SkinPictures::Get(c.left).pixel(40, 8));
        EXPECT_EQ(up.pixel(95, 8), SkinPictures::Get(c.right).pixel(5, 8));
        const QColor u = up.pixelColor(40, 8), d = down.pixelColor(40, 8);
        EXPECT_EQ(d.red(), std::max(0, u.red() - 30));
        EXPECT_EQ(d.green(), std::max(0, u.green() - 30));
        EXPECT_EQ(d.blue(), std::max(0, u.blue() - 30));
    }
    const QImage none = drawn(17, false);  // any other style draws nothing at all
    for (int x = 0; x < 100; x += 7)
        EXPECT_EQ(qAlpha(none.pixel(x, 8)), 0);
}

// The switch's LED is centred on whole pixels, the half pixel left over going right and below: a
// 10 x 10 LED in a 23 x 13 switch stands at (6.5, 1.5), drawn from (6, 1).
TEST(MidiSetupWidgets, TheSwitchCentresItsLedOnWholePixels)
{
    const SkinFolder folder;
    ASSERT_TRUE(folder.Save(QStringLiteral("msLED_Ch0.bmp"), 10, 10, 0x123456));
    ASSERT_TRUE(folder.Save(QStringLiteral("msLED_Ch1.bmp"), 10, 10, 0x654321));
    SkinPictures::Reset();
    msCheckClass c;
    c.resize(23, 13);
    for (const bool on : { false, true }) {
        SCOPED_TRACE(on);
        c.SetValue(on);
        const QImage shown = c.grab().toImage();
        QPoint corner(-1, -1);
        for (int y = 0; y < shown.height() && corner.y() < 0; ++y)
            for (int x = 0; x < shown.width() && corner.y() < 0; ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) == (on ? 0x654321u : 0x123456u))
                    corner = QPoint(x, y);
        EXPECT_EQ(corner, QPoint(6, 1));
    }
}

TEST(MidiSetupWidgets, TheSwitchRaisesClickedOnlyWhenClicked)
{
    msCheckClass c;
    c.show();
    QSignalSpy clicked(&c, &msCheckClass::Clicked);
    c.SetValue(true);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&c, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(c.mValue);
}
