#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "CloseUnderBoxes.h"
#include "DialogSimFixture.h"
#include "StoreFill.h"
#include "app/Declaration_Module.h"
#include "app/MessageBoxUserInterface.h"
#include "app/Notify.h"
#include "dialogs/M_REC.h"
#include "dialogs/M_TRN.h"
#include "files/Vyx_File_Module.h"
#include "midi/MIDI_Module.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiBackend.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/Write_Module.h"
#include "protocol/ClockWin.h"
#include "protocol/IOClass.h"
#include "protocol/M_BAR_PN.h"
#include "protocol/M_REC_SM.h"
#include "protocol/ObjectModule.h"
#include "protocol/SpoolClass.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimObjectReads.h"
#include "sim/SimObjectWrites.h"

namespace {

constexpr int kSong = 112;

QByteArray songBody(int id)
{
    return QByteArray(160, char(id));
}

class RangeDialogs : public DialogSimFixture
{
protected:
    // Runs the steps, each once the one before has returned, while a dialog waits modally; a step
    // may wait for the instrument with QTRY_ macros.
    static void whileOpen(QWidget *(*dialog)(), std::vector<std::function<void()>> steps)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, dialog, steps] {
            if (QWidget *w = dialog(); w && w->isVisible()) {
                poll->stop();
                poll->deleteLater();
                for (const auto &step : steps)
                    step();
            }
        });
        poll->start(1);
    }
    // Thirty stored songs, answered slowly enough to press buttons between them: once the
    // transmit dialog shows, its range is set to all of them and Start pressed.
    void transmitThirtySongs(M_TRNDialog &d)
    {
        for (int id = 1; id <= 30; ++id)
            store().Song(id).CopyFrom(QByteArray("Song").leftJustified(20, '\0') + songBody(id));
        sim->faults.delay_ms = 5;
        whileOpen(trn, { [&d] {
            type(d.E_To(), QStringLiteral("30"));
            QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        } });
    }
    // Counts the songs stored so far and presses Start again; Cancel once song 1 is stored anew.
    void startAgainThenCancel(M_TRNDialog &d, qsizetype &storedBefore)
    {
        storedBefore = writes->saved.size();
        writes->saved.clear();
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        whenTrue(
            [this] {
                return writes->saved.contains({ kSong, 1 });
            },
            [&d] { QTest::mouseClick(d.CancelCom(), Qt::LeftButton); });
    }
    // Runs step once, as soon as cond holds, without blocking the loop that is running.
    static void whenTrue(std::function<bool()> cond, std::function<void()> step)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, cond, step] {
            if (cond()) {
                poll->stop();
                poll->deleteLater();
                step();
            }
        });
        poll->start(1);
    }
    static QWidget *rec() { return &M_REC(); }
    static QWidget *trn() { return &M_TRN(); }
};

}  // namespace

TEST_F(RangeDialogs, ReceivingSongsFillsTheStoreRewritesTheirFileAndTellsTheLists)
{
    Vyx_File_Module::PreLoad_Vyx();
    QFile::remove(Vyx_File_Module::DataFilePath(QStringLiteral("Song Data.dat")));
    for (int id = 1; id <= 3; ++id)
        reads->objects[{ kSong, id }] = { QByteArray("Song ") + QByteArray::number(id), songBody(id) };
    QSignalSpy changed(&NOTIFY(), &Notify::storeObjectsChanged);
    QString caption;
    whileOpen(rec, { [&] {
        M_RECDialog &d = M_REC();
        caption = d.StatT()->text();
        type(d.E_To(), QStringLiteral("3"));
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        EXPECT_FALSE(d.StartCom()->isEnabled());
        shot(d, "m_rec_receiving");
    } });
    M_REC().ShowMe(405, 0, 1);
    EXPECT_EQ(caption, QStringLiteral("Receive Songs:"));
    for (int id = 1; id <= 3; ++id)
        EXPECT_TRUE(store().Song(id).DATA.contains(songBody(id))) << id;
    EXPECT_FALSE(store().Song(4).OK());
    EXPECT_TRUE(QFile::exists(Vyx_File_Module::DataFilePath(QStringLiteral("Song Data.dat"))));
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), kSong);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

// The closing actions rewrite the song data file, which tells a song it cannot write in a box:
// a close the window manager sends while the box waits is refused, the dialog stays until the box
// is answered, and then it closes once.
TEST_F(RangeDialogs, AWindowManagerCloseUnderTheClosingSavesBoxWaitsForTheAnswer)
{
    Vyx_File_Module::PreLoad_Vyx();
    store().Song(5).CopyFrom(QByteArray("<Song*Dat*0005").leftJustified(20, ' ') + songBody(5));
    MessageBoxUserInterface boxes;
    UserInterface::install(&boxes);
    QPointer<M_RECDialog> dialog;
    auto answer = std::make_unique<CloseUnderBoxes>([&dialog] { return dialog.data(); });
    int finished = 0;
    whileOpen(rec, { [&] {
        dialog = &M_REC();
        QObject::connect(dialog, &QDialog::finished, [&finished] { ++finished; });
        QTest::mouseClick(dialog->CancelCom(), Qt::LeftButton);
    } });
    M_REC().ShowMe(405, 0, 1);
    const QStringList shown = answer->shown;
    const int closesRefused = answer->refused;
    answer.reset();
    UserInterface::install(nullptr);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QLatin1String("could not be written, as they would not read back: 5")))
        << shown[0].toStdString();
    EXPECT_EQ(closesRefused, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(RangeDialogs, CancelOrTheCloseBoxStopsAReceiveAndKeepsWhatArrived)
{
    for (int id = 1; id <= 40; ++id)
        reads->objects[{ kSong, id }] = { "Song", songBody(id) };
    sim->faults.delay_ms = 20;
    for (bool closeBox : { false, true }) {
        SCOPED_TRACE(closeBox);
        Vyx_Program_Setup_Module::InitializeVyxClass();
        whileOpen(rec, { [&] {
            M_RECDialog &d = M_REC();
            QTest::mouseClick(d.StartCom(), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(store().Song(1).OK(), 5000);
            if (closeBox)
                d.close();
            else
                QTest::mouseClick(d.CancelCom(), Qt::LeftButton);
        } });
        M_REC().ShowMe(405, 0, 0);
        EXPECT_FALSE(ObjectModule::I_O_I->Receive_ON);
        EXPECT_TRUE(store().Song(1).OK());
        EXPECT_FALSE(store().Song(40).OK());
    }
}

// Return presses Start; Cancel has no key: Escape leaves either dialog open, its receive running.
TEST_F(RangeDialogs, EscapeLeavesTheReceiveAndTransmitDialogsOpen)
{
    for (int id = 1; id <= 40; ++id)
        reads->objects[{ kSong, id }] = { "Song", songBody(id) };
    sim->faults.delay_ms = 20;
    bool receiveOpen = false, receiving = false;
    whileOpen(rec, { [&] {
        M_RECDialog &d = M_REC();
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        QTest::keyClick(&d, Qt::Key_Escape);
        receiveOpen = d.isVisible();
        receiving = ObjectModule::I_O_I->Receive_ON;
        QTest::mouseClick(d.CancelCom(), Qt::LeftButton);
    } });
    M_REC().ShowMe(405, 0, 0);
    EXPECT_TRUE(receiveOpen);
    EXPECT_TRUE(receiving);

    bool transmitOpen = false;
    whileOpen(trn, { [&] {
        M_TRNDialog &d = M_TRN();
        QTest::keyClick(&d, Qt::Key_Escape);
        transmitOpen = d.isVisible();
        QTest::mouseClick(d.CancelCom(), Qt::LeftButton);
    } });
    M_TRN().ShowMe(405, 0);
    EXPECT_TRUE(transmitOpen);
}

TEST_F(RangeDialogs, ReceiveFieldsRefuseBadRangesAndForceTheGeneralMidiBank)
{
    QStringList guarded;
    QString from, to;
    QList<SimObjectReads::Key> opensAfterRefusal;
    whileOpen(rec, { [&] {
        M_RECDialog &d = M_REC();
        for (const char *text : { "0", "-3", "" }) {
            d.E_From()->setText(QString::fromLatin1(text));
            guarded << d.E_From()->text();
        }
        type(d.E_From(), QStringLiteral("10"));
        type(d.E_To(), QStringLiteral("5"));
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        QTest::qWait(50);
        opensAfterRefusal = reads->opens;
        type(d.E_From(), QStringLiteral("5000"));
        type(d.E_To(), QStringLiteral("5100"));
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        // The General MIDI bank lies beyond what the transfer fetches: it ends at once and the
        // dialog closes by itself.
        from = d.E_From()->text();
        to = d.E_To()->text();
    } });
    M_REC().ShowMe(3, 0, 0);
    EXPECT_EQ(guarded, (QStringList { "1", "1", "" }));
    EXPECT_EQ(ui.messages, QStringList { "Wrong Range!" });
    EXPECT_TRUE(opensAfterRefusal.isEmpty());
    EXPECT_EQ(from, QStringLiteral("4096"));
    EXPECT_EQ(to, QStringLiteral("4223"));
}

namespace {

// The width a line edit leaves for its text: its contents less the frame and the edit's own margin
// of 2 pixels a side.
int roomForText(const QLineEdit &e)
{
    QStyleOptionFrame option;
    option.initFrom(&e);
    option.lineWidth = e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &e);
    const QMargins margins = e.textMargins();
    return e.style()->subElementRect(QStyle::SE_LineEditContents, &option, &e).width() - margins.left()
        - margins.right() - 4;
}

}  // namespace

// Both range dialogs show their captions whole and a four-digit ID in each field, the highest
// an ID goes included, and the row stays clear of the buttons.
TEST_F(RangeDialogs, TheRangeRowShowsItsCaptionsAndFourDigitIdsWhole)
{
    struct Seen
    {
        const char *dialog;
        QLabel *fromLabel, *toLabel;
        QLineEdit *from, *to;
        QPushButton *firstButton;
    };
    M_RECDialog &rec = M_REC();
    M_TRNDialog &trn = M_TRN();
    const Seen dialogs[] = {
        { "receive", rec.FromLabel(), rec.ToLabel(), rec.E_From(), rec.E_To(), rec.CancelCom() },
        { "transmit", trn.FromLabel(), trn.ToLabel(), trn.E_From(), trn.E_To(), trn.CancelCom() },
    };
    rec.show();
    trn.show();
    EXPECT_EQ(rec.FromLabel()->geometry(), QRect(15, 63, 33, 18));
    EXPECT_EQ(rec.E_From()->geometry(), QRect(53, 62, 36, 18));
    EXPECT_EQ(rec.ToLabel()->geometry(), QRect(94, 63, 18, 18));
    EXPECT_EQ(rec.E_To()->geometry(), QRect(116, 62, 36, 18));
    for (const Seen &d : dialogs) {
        SCOPED_TRACE(d.dialog);
        for (QLabel *l : { d.fromLabel, d.toLabel })
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                << l->text().toStdString();
        for (QLineEdit *e : { d.from, d.to })
            for (const char *id : { "2560", "4223", "8888" }) {
                e->setText(QString::fromLatin1(id));
                EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), roomForText(*e)) << id;
            }
        EXPECT_LT(d.to->geometry().right(), d.firstButton->geometry().left());
    }
    shot(rec, "m_rec_fields");
    rec.close();
    trn.close();
}

namespace {

// Counts the paints a widget gets.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

// A transfer tells the receive dialog of every object; the bar and the status line show the last
// of what they were told once a frame, not at every object, and nothing is lost on closing.
TEST_F(RangeDialogs, TheReceiveDialogShowsProgressOnceAFrame)
{
    M_RECDialog &d = M_REC();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    PaintCount bar(d.PBar()), status(d.Stat());
    d.setMaximum(127);
    for (int i = 0; i < 128; ++i) {
        d.setValue(i);
        d.setStatusText(QStringLiteral("Receiving... %1").arg(1024 + i));
    }
    EXPECT_EQ(bar.paints, 0);
    EXPECT_EQ(status.paints, 0);
    QTRY_COMPARE_WITH_TIMEOUT(d.PBar()->value(), 127, 1000);
    EXPECT_EQ(d.PBar()->maximum(), 127);
    EXPECT_EQ(d.Stat()->text(), QStringLiteral("Receiving... 1151"));
    QTest::qWait(50);
    EXPECT_LE(bar.paints, 1);
    EXPECT_LE(status.paints, 1);

    // Told and closed within one frame: the last word is shown before the dialog goes.
    QString shownAtClose;
    d.setStatusText(QStringLiteral("Done"));
    d.setValue(3);
    QObject::connect(&d, &QDialog::finished, [&] { shownAtClose = d.Stat()->text(); });
    d.reject();
    EXPECT_EQ(shownAtClose, QStringLiteral("Done"));
}

// The frame's showing of the progress paints nothing by itself: the bar is painted in the
// window's next paint pass, once, and only when it moved by at least a chunk of its length.
TEST_F(RangeDialogs, TheProgressOfAFrameIsPaintedInTheNextPaintPassNotAtOnce)
{
    M_RECDialog &d = M_REC();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::qWait(50);
    PaintCount bar(d.PBar());
    d.setMaximum(1000);
    d.setValue(500);
    d.ShowProgressNow();  // what the frame timer runs
    EXPECT_EQ(d.PBar()->value(), 500);
    EXPECT_EQ(bar.paints, 0);
    QTRY_COMPARE_WITH_TIMEOUT(bar.paints, 1, 1000);

    // A step far below a chunk of the bar's length paints nothing; the end is always painted.
    d.setValue(501);
    d.ShowProgressNow();
    QTest::qWait(50);
    EXPECT_EQ(bar.paints, 1);
    EXPECT_EQ(d.PBar()->value(), 501);
    d.setValue(1000);
    d.ShowProgressNow();
    EXPECT_EQ(bar.paints, 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar.paints, 2, 1000);
    d.reject();
}

// The small progress windows are told of every object from reply handlers too: a bar moved there
// is painted in the window's next paint pass, never at once.
TEST_F(RangeDialogs, TheSmallProgressWindowsPaintAMovedBarInTheNextPaintPassNotAtOnce)
{
    M_BAR_PNWindow objectBar;
    M_REC_SMWindow receiveBar;
    struct Case
    {
        const char *what;
        QDialog *window;
        QProgressBar *bar;
        std::function<void(int, int)> tell;  // the maximum, then the value, as a transfer does
    };
    const Case cases[] = {
        { "transfer progress window", &objectBar, objectBar.PBar(),
            [&](int m, int v) {
                objectBar.setMaximum(m);
                objectBar.setValue(v);
            } },
        { "small receive window", &receiveBar, receiveBar.PBar(),
            [&](int m, int v) {
                receiveBar.setMaximum(m);
                receiveBar.setValue(v);
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.bar->show();
        c.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.window));
        QTest::qWait(50);
        PaintCount bar(c.bar);
        c.tell(1000, 500);
        EXPECT_EQ(c.bar->value(), 500);
        EXPECT_EQ(bar.paints, 0);
        QTRY_COMPARE_WITH_TIMEOUT(bar.paints, 1, 1000);
        c.window->hide();
    }
}

TEST_F(RangeDialogs, TransmitSendsTheRangeAndClosesAfterTheLastAcknowledgement)
{
    for (int id = 1; id <= 3; ++id)
        store().Song(id).CopyFrom(QByteArray("Song").leftJustified(20, '\0') + songBody(id));
    QString caption;
    whileOpen(trn, { [&] {
        M_TRNDialog &d = M_TRN();
        caption = d.StatT()->text();
        type(d.E_To(), QStringLiteral("9000"));  // beyond the kind: cut at 2560
        shot(d, "m_trn_range");
        QTest::mouseClick(d.StartCom(), Qt::LeftButton);
    } });
    M_TRN().ShowMe(405, 0);
    EXPECT_EQ(caption, QStringLiteral("Transmit Songs:"));
    EXPECT_EQ(writes->saved.size(), 3);
    EXPECT_FALSE(M_TRN().isVisible());
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
}

TEST_F(RangeDialogs, TransmitStopHaltsStartQueuesTheRangeAgainAndCancelEndsIt)
{
    qsizetype halted = 0;
    qsizetype firstSaves = 0;
    bool stillOpen = false;
    M_TRNDialog &d = M_TRN();
    transmitThirtySongs(d);
    whenTrue([&] { return writes->saved.size() >= 2; },
        [&] {
            QTest::mouseClick(d.StopCom(), Qt::LeftButton);
            QTimer::singleShot(200, [&] {
                halted = sim->received.size();
                QTimer::singleShot(200, [&] {
                    stillOpen = d.isVisible() && sim->received.size() == halted;  // nothing more went out
                    startAgainThenCancel(d, firstSaves);
                });
            });
        });
    M_TRN().ShowMe(405, 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_GE(firstSaves, 2);
    EXPECT_LT(firstSaves, 30);
    EXPECT_FALSE(M_TRN().isVisible());
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(writes->saved.contains({ kSong, 1 }));  // the range went again from its start
    EXPECT_LT(writes->saved.size(), 30);
}

// Start pressed again while the range is sending queues the range afresh from its first ID.
TEST_F(RangeDialogs, TransmitStartDuringTheSendQueuesTheRangeAgain)
{
    qsizetype firstSaves = 0;
    M_TRNDialog &d = M_TRN();
    transmitThirtySongs(d);
    whenTrue([&] { return writes->saved.size() >= 2; }, [&] { startAgainThenCancel(d, firstSaves); });
    M_TRN().ShowMe(405, 0);
    EXPECT_GE(firstSaves, 2);
    EXPECT_LT(firstSaves, 30);
    EXPECT_TRUE(writes->saved.contains({ kSong, 1 }));
    EXPECT_FALSE(M_TRN().isVisible());
    EXPECT_FALSE(Write_Module::SendSpoolON);
}

// A queue started elsewhere shows its progress in the dialog, which has no range of its own: after
// Stop, Start sends nothing and leaves the halted queue as it stands, its starter still waiting
// behind the open dialog; Cancel ends the queue and closes the dialog, and only then does the
// starter go on.
TEST_F(RangeDialogs, TransmitOfAQueueStartedElsewhereStartsNothingAfterStop)
{
    for (int id = 1; id <= 30; ++id)
        store().Song(id).CopyFrom(QByteArray("Song").leftJustified(20, '\0') + songBody(id));
    sim->faults.delay_ms = 5;
    bool starterBack = false;
    qsizetype halted = -1;
    struct
    {
        bool open = false, queueKept = false, nothingSent = false, starterWaiting = false, started = false;
    } afterStart;
    whenTrue([&] { return writes->saved.size() >= 2; },
        [&] {
            QTest::mouseClick(M_TRN().StopCom(), Qt::LeftButton);
            QTimer::singleShot(200, [&] {
                halted = sim->received.size();
                QTest::mouseClick(M_TRN().StartCom(), Qt::LeftButton);
                QTimer::singleShot(300, [&] {
                    afterStart.open = M_TRN().isVisible();
                    afterStart.queueKept = Write_Module::SendSpoolON && Write_Module::SendSpool
                        && Write_Module::SendSpool->Count > 0 && Write_Module::SendSpool->Pause;
                    afterStart.nothingSent = sim->received.size() == halted;
                    afterStart.starterWaiting = !starterBack;
                    afterStart.started = M_TRN().Started;
                    QTest::mouseClick(M_TRN().CancelCom(), Qt::LeftButton);
                });
            });
        });
    Write_Module::SpoolSong_ALL(store(), 1, 30, false);
    starterBack = true;
    EXPECT_TRUE(afterStart.open);
    EXPECT_TRUE(afterStart.queueKept);
    EXPECT_TRUE(afterStart.nothingSent);
    EXPECT_TRUE(afterStart.starterWaiting);
    EXPECT_TRUE(afterStart.started);
    EXPECT_GE(halted, 0);
    EXPECT_FALSE(M_TRN().isVisible());
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_LT(writes->saved.size(), 30);
}

// A typed range whose To, lowered to the kind's last ID (FX chains 8000-9000: To 7000), ends below
// its From queues nothing and says nothing either.
TEST_F(RangeDialogs, TransmitOfARangeHoldingNothingLeavesTheDialogAsItWasAndRefusesAReversedOne)
{
    QStringList said;
    QList<bool> openAfterStart;
    QStringList status;
    QList<int> barValue;
    M_TRNDialog *d = &M_TRN();
    const auto start = [&](const char *from, const char *to) {
        type(d->E_From(), QLatin1String(from));
        type(d->E_To(), QLatin1String(to));
        QTest::mouseClick(d->StartCom(), Qt::LeftButton);
        QTest::qWait(200);
        said << ui.messages.join('|');
        openAfterStart << d->isVisible();
        status << d->Stat()->text();
        barValue << d->PBar()->value();
    };
    whileOpen(trn, { [&] {
        type(d->E_From(), QStringLiteral("100"));
        type(d->E_To(), QStringLiteral("5"));
        QTest::mouseClick(d->StartCom(), Qt::LeftButton);
    } });
    whenTrue([&] { return !ui.messages.isEmpty(); },
        [&] {
            start("8000", "9000");
            start("100", "200");
            QTest::mouseClick(d->CancelCom(), Qt::LeftButton);
        });
    M_TRN().ShowMe(13, 0);
    EXPECT_EQ(ui.messages, QStringList { "Wrong Range!" });
    EXPECT_EQ(said, (QStringList { "Wrong Range!", "Wrong Range!" }));  // nothing more was said
    EXPECT_EQ(openAfterStart, (QList<bool> { true, true }));  // open until Cancel
    EXPECT_EQ(status, (QStringList { "-", "-" }));
    EXPECT_EQ(barValue, (QList<int> { 0, 0 }));
    EXPECT_TRUE(sim->received.isEmpty());
}

// Over a line that loses messages (one in 50, or two in a row) the receive and the transmit
// dialogs bring the whole range across by themselves: nobody is asked, nothing is reported, and
// what arrives is what was sent.
TEST_F(RangeDialogs, ReceiveAndTransmitOverALineThatLosesMessagesNeedNobody)
{
    constexpr int kSongs = 60;
    ClockWinClass::TimerRR_Period_ms = 25;
    const int timeout = SpoolClass::ReplyTimeout_ms;
    SpoolClass::ReplyTimeout_ms = 25;
    const struct
    {
        const char *what;
        int run;
    } lines[] = { { "1 in 50 lost", 1 }, { "2 in a row lost", 2 } };
    for (const auto &line : lines) {
        SCOPED_TRACE(line.what);
        reads->objects.clear();
        writes->saved.clear();
        for (int id = 1; id <= kSongs; ++id) {
            store().Song(id).DATA.clear();
            reads->objects[{ kSong, id }] = { QByteArray("Song ") + QByteArray::number(id), songBody(id) };
        }
        sim->objectMessages = 0;
        sim->dropped = 0;
        sim->faults.dropEvery = 50;
        sim->faults.dropRun = line.run;

        whileOpen(rec, { [&] {
            M_RECDialog &d = M_REC();
            type(d.E_To(), QString::number(kSongs));
            QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        } });
        M_REC().ShowMe(405, 0, 1);
        const int lostReceiving = sim->dropped;
        for (int id = 1; id <= kSongs; ++id)
            EXPECT_TRUE(store().Song(id).DATA.endsWith(songBody(id))) << id;

        reads->objects.clear();
        whileOpen(trn, { [&] {
            M_TRNDialog &d = M_TRN();
            type(d.E_To(), QString::number(kSongs));
            QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        } });
        M_TRN().ShowMe(405, 0);
        EXPECT_GT(lostReceiving, 0);
        EXPECT_GT(sim->dropped, lostReceiving);
        ASSERT_EQ(writes->saved.size(), kSongs);
        for (int id = 1; id <= kSongs; ++id)
            EXPECT_EQ(writes->saved.value({ kSong, id }).body, songBody(id)) << id;
        EXPECT_FALSE(M_TRN().isVisible());
        EXPECT_FALSE(Write_Module::SendSpoolON);
        EXPECT_TRUE(ui.questions.isEmpty()) << ui.questions.join(" | ").toStdString();
        EXPECT_TRUE(ui.messages.isEmpty()) << ui.messages.join(" | ").toStdString();
    }
    sim->faults.dropEvery = 0;
    ClockWinClass::TimerRR_Period_ms = 1000;
    SpoolClass::ReplyTimeout_ms = timeout;
}

// Off line a transmit says that no instrument is connected, as a receive does, and not that the
// range holds nothing: programs 1-3 hold data, 1-10 is asked for.
TEST_F(RangeDialogs, TransmitOffLineSaysNoInstrumentIsConnected)
{
    StoreFill::Fill(store(), { 1, 2, 3 });
    MIDI_OSX_Module::MIDI_OUT_OSX_DEACTIVATE();
    ASSERT_FALSE(MIDI_Module::HasOutput());
    QString status;
    M_TRNDialog *d = &M_TRN();
    whileOpen(trn, { [&] {
        type(d->E_From(), QStringLiteral("1"));
        type(d->E_To(), QStringLiteral("10"));
        QTest::mouseClick(d->StartCom(), Qt::LeftButton);
    } });
    // Whichever it says, the dialog is closed once it has said it.
    whenTrue([&] { return !ui.messages.isEmpty() || d->Stat()->text() != QStringLiteral("-"); },
        [&] {
            status = d->Stat()->text();
            QTest::mouseClick(d->CancelCom(), Qt::LeftButton);
        });
    M_TRN().ShowMe(3, 0);
    EXPECT_EQ(ui.messages, QStringList { QStringLiteral("No instrument is connected.") });
    EXPECT_FALSE(status.startsWith(QStringLiteral("Nothing to send"))) << status.toStdString();
    EXPECT_FALSE(Write_Module::SendSpoolON);
    EXPECT_TRUE(writes->saved.isEmpty());
}
