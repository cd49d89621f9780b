#include <QDir>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "RecordingUserInterface.h"
#include "app/ViewRegistry.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Copy_Module.h"
#include "protocol/IOClass.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/M_REC_SM.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "Screenshots.h"

namespace {

// The progress windows that wait on the instrument: the layer's "Duplic.", Setup > MIDI > Receive
// Current Setup and the program-common Edit > Add to Program Library. The instrument here is a
// port that never answers.
class WaitsOnTheInstrument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        Copy_Module::Reset();
        SpoolClass::ReplyTimeout_ms = 100;
        added = 0;
        ViewRegistry::Register<M_REC_SM_Module::AddLibAction>(addLib);
    }
    void TearDown() override
    {
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        ViewRegistry::Withdraw<M_REC_SM_Module::AddLibAction>(addLib);
        MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
        MIDI_OSX_Module::MIDI_IN_OSX_DEACTIVATE();
        MidiBackend::install(std::make_unique<VirtualMidiBackend>());
    }

    // Each action, how to tell that its follow-up ran, and whether it needs the instrument.
    struct Action
    {
        const char *name;
        std::function<QWidget *()> start;  // returns the window while it waits (null: none shown)
        std::function<bool()> done;
        bool needsInstrument;
    };
    std::vector<Action> actions()
    {
        return {
            { "layer Duplic.",
                [] {
                    QPointer<QWidget> w = &M_BAR_PN();
                    M_BAR_PN().ShowRecR(4011, 206, 0, 0, 0);
                    return w.data();
                },
                [] { return !Copy_Module::Duplicate_Layer.isEmpty(); }, false },
            { "Receive Current Setup",
                [] {
                    QPointer<QWidget> w = &M_BAR_PN();
                    M_BAR_PN().ShowRecR(4010, 10, 0, 0, 0);
                    return w.data();
                },
                [] { return false; }, true },
            { "Add to Program Library",
                [] {
                    M_REC_SM().ShowMe(QStringLiteral("AddLib"), 205, 0, 0, 0);
                    return static_cast<QWidget *>(&M_REC_SM());
                },
                [this] { return added > 0; }, false },
        };
    }
    static bool gone(const QPointer<QWidget> &w)
    {
        for (int i = 0; i < 300 && w && w->isVisible(); ++i)
            QTest::qWait(10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return w.isNull();
    }

    RecordingUserInterface ui;
    int added = 0;
    // The library addition only counts that it ran.
    struct CountAdditions : M_REC_SM_Module::AddLibAction
    {
        explicit CountAdditions(int &added) : added(added) {}
        void Run(const M_REC_SM_Module::Request &) override { ++added; }
        int &added;
    } addLib { added };
};

}  // namespace

TEST_F(WaitsOnTheInstrument, ASilentInstrumentEndsEveryWaitWithTheNoReplyMessage)
{
    for (const Action &a : actions()) {
        SCOPED_TRACE(a.name);
        ui.messages.clear();
        QPointer<QWidget> window = a.start();
        EXPECT_TRUE(gone(window));
        EXPECT_EQ(ui.messages, QStringList { IOClass::noReplyText() });
        EXPECT_FALSE(a.done());  // nothing follows a wait that got no data
        EXPECT_FALSE(Vyx_MIDI_Declarations_Module::FIFO->isWatchingReplies());
    }
}

TEST_F(WaitsOnTheInstrument, EveryProgressWindowHasACloseButton)
{
    SpoolClass::ReplyTimeout_ms = 0;  // waits for ever: only the button ends it
    for (const Action &a : actions()) {
        SCOPED_TRACE(a.name);
        ui.messages.clear();
        bool clicked = false;
        QTimer::singleShot(20, [&] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    if (auto *button = w->findChild<QToolButton *>(QStringLiteral("CloseWait"))) {
                        EXPECT_TRUE(button->isVisible());
                        QDir().mkpath(ScreenshotDir());
                        w->grab().save(
                            (ScreenshotDir() + QStringLiteral("/waiting-")) + w->objectName() + ".png");
                        QTest::mouseClick(button, Qt::LeftButton);
                        clicked = true;
                    }
        });
        QPointer<QWidget> window = a.start();
        EXPECT_TRUE(gone(window));
        EXPECT_TRUE(clicked);
        EXPECT_TRUE(ui.messages.isEmpty());
        EXPECT_FALSE(a.done());
    }
}

TEST_F(WaitsOnTheInstrument, OffLineNothingWaits)
{
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    SpoolClass::ReplyTimeout_ms = 0;  // a wait would never end: the test would hang
    for (const Action &a : actions()) {
        SCOPED_TRACE(a.name);
        ui.messages.clear();
        QPointer<QWidget> window = a.start();
        EXPECT_FALSE(window && window->isVisible());
        EXPECT_TRUE(gone(window));
        // What works on the editor's own data is done; what needs the instrument says so at once.
        EXPECT_EQ(
            ui.messages, a.needsInstrument ? QStringList { MIDI_Module::NoInstrumentText() } : QStringList());
        EXPECT_EQ(a.done(), !a.needsInstrument);
    }

    // A receive of stored objects (MIDI > Receive ...) is refused at once too.
    ui.messages.clear();
    if (!ObjectModule::I_O_I)
        ObjectModule::I_O_I = std::make_unique<IOClass>();
    ObjectModule::I_O_I->REQUEST_ROM_BANK(138, 1, 128, 0, 0);
    EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
    EXPECT_EQ(ui.messages, QStringList { MIDI_Module::NoInstrumentText() });
}
