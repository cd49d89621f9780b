#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "OpenStandIn.h"
#include "app/Notify.h"
#include "midi/VirtualMidiBackend.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/M_REC_SM.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "controls/SingleWindows.h"
#include "program/LayMix.h"

namespace {

class DeferredActionWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Vyx_Program_Setup_Module::InitializeVyxClass();
        vyx = &VirtualMidiBackend::installWithInstrument(QStringLiteral("VyxK"));
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        GEN_StrLayer_Module::PARAMLAY = {277, 5, 326, 1, 2};
    }
    void TearDown() override
    {
        GEN_StrLayer_Module::PARAMLAY = {};
    }
    OpenStandIn<LayMixWindow> layerMixer;  // the layer mixer counts as open
    // Lets the event loop run until the window has gone (closing deletes it).
    static bool gone(const QPointer<M_REC_SMWindow> &window)
    {
        for (int i = 0; i < 500 && !window.isNull(); ++i)
            QTest::qWait(10);
        return window.isNull();
    }
    FIFOClass &fifo() { return *Vyx_MIDI_Declarations_Module::FIFO; }
    VirtualMidiPeer *vyx = nullptr;
};

}  // namespace

TEST_F(DeferredActionWindow, ReadsTheProgramAgainThenRunsItsActionOnce)
{
    QSignalSpy columns(&NOTIFY(), &Notify::layerMixerColumnChosen);
    QPointer<M_REC_SMWindow> window = &M_REC_SM();
    window->ShowMe(QStringLiteral("LMix"), 205, 5, 0, 0, 0, 0);
    EXPECT_TRUE(window->isVisible());
    // The read starts with the program common block of channel 5's edit buffer.
    const QList<QByteArray> sent = vyx->takeReceived();
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(uchar(sent.first()[4]), 2);
    EXPECT_EQ(uchar(sent.first()[7]), 5);
    EXPECT_EQ(fifo().STAT, window.data());

    // The dispatcher arms the timer at the end of the read; 200 ms later the action runs.
    window->closeAfter(100);
    ASSERT_TRUE(gone(window));
    ASSERT_EQ(columns.size(), 2);   // "Insert Chain" and "Out Pan" only
    EXPECT_EQ(columns[0], (QList<QVariant>{0, 277}));
    EXPECT_EQ(columns[1], (QList<QVariant>{2, 326}));
    EXPECT_EQ(fifo().RecType, 0);
    EXPECT_FALSE(fifo().TIMR_ON);
    EXPECT_FALSE(fifo().FON);
}

TEST_F(DeferredActionWindow, EscapeAndReturnCancelWithoutTheAction)
{
    QSignalSpy columns(&NOTIFY(), &Notify::layerMixerColumnChosen);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(int(key));
        QPointer<M_REC_SMWindow> window = &M_REC_SM();
        window->ShowMe(QStringLiteral("LMix"), 205, 0, 0, 0);
        QTest::keyClick(window.data(), Qt::Key_A);
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window.data(), key);
        ASSERT_TRUE(gone(window));
        EXPECT_EQ(fifo().RecType, 0);
        EXPECT_FALSE(fifo().TIMR_ON);
        EXPECT_EQ(fifo().STAT, nullptr);   // a late reply finds no window
    }
    EXPECT_EQ(columns.size(), 0);
}

// The status line is black text of 11 points, also on a desktop whose texts are light.
TEST_F(DeferredActionWindow, TheStatusLineIsBlackWhateverTheDesktopsColours)
{
    const QPalette desktop = QApplication::palette();
    QPalette light = desktop;
    light.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(light);
    QPointer<M_REC_SMWindow> window = &M_REC_SM();
    const QLabel *stat = window->findChild<QLabel *>(QStringLiteral("Stat"));
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(stat->font().pixelSize(), 11);
    QApplication::setPalette(desktop);
    window->CloseMe();
    EXPECT_TRUE(gone(window));
}
