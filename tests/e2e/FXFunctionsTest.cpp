#include <QMouseEvent>
#include <QTest>

#include "EditorSession.h"
#include "algorithm/FunWinCon.h"
#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/SingleWindows.h"
#include "fx/FXFUNWin.h"
#include "gui/controls/ControlTestSupport.h"
#include "model/FXChainClass.h"
#include "model/MIDI_codec_Module.h"
#include "model/New_FXModule.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "params/HSlider.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"
#include "shell/Win_Manage_Module.h"

namespace {

// The FX function window on the insert chain of layer 3 of the program on channel 2, against the
// simulated instrument.
class FXFunctions : public EditorSession
{
protected:
    static constexpr int kChannel = 1;
    static constexpr int kLayer = 3;

    void SetUp() override
    {
        EditorSession::SetUp();
        if (IsSkipped())
            return;
        NRPN_Module::Reset();
        New_FXModule::QMS_FXF = {};
        Declaration_Module::CUR_CHANNEL = kChannel;
        Declaration_Module::CUR_LAYER = kLayer;
        Declaration_Module::VyxChain[kLayer] = &chain;
    }
    void TearDown() override
    {
        if (WindowOpen<FXFUNWinWindow>())
            FXFUNWin().close();
        Declaration_Module::VyxChain[kLayer] = nullptr;
        if (Program_Banks_Module::VyxEDIT[kChannel])
            Program_Banks_Module::VyxEDIT[kChannel]->GlobalsON = false;
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        Win_Manage_Module::Pref_Control[0] = 0;
        EditorSession::TearDown();
    }

    // The chain's base arrives with function k at bytes 35-37 + 4k (function, input a, input b).
    void receiveBase(const QList<int> &generators)
    {
        QByteArray block(500, '\0');
        for (int i = 0; i < generators.size(); ++i)
            block[35 + i] = char(generators[i]);
        ASSERT_TRUE(chain.SetChain(QByteArray(20, ' ') + MIDI_codec_Module::Data_Pack(block), kLayer));
    }
    static qint64 shown(int number)
    {
        QmSVirPRGCont *c = FXFUNWin().FunWin()->Page()->Control(number, 703);
        return c ? c->mValue : -1;
    }

    FXChainClass chain;
};

}  // namespace

// Opened on a chain, the page shows the chain's generators whatever the program's Globals switch
// says; a slider and a wheel turn reach the chain and the instrument, a base that arrives shows
// again, and "Close" closes the window.
TEST_F(FXFunctions, EditTheChainsGeneratorsOnTheInstrument)
{
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(Program_Banks_Module::VyxEDIT[kChannel]);
    Program_Banks_Module::VyxEDIT[kChannel]->GlobalsON = true;
    receiveBase({ 5, 140, 200, 0, 7, 10, 20 });
    ObjectModule::Cur_Chain = kLayer;

    FXFUNWinWindow &w = FXFUNWin();
    w.ShowFun();
    ASSERT_TRUE(WindowOpen<FXFUNWinWindow>());
    FunWinCon *page = w.FunWin();
    EXPECT_TRUE(page->FX_ON);
    EXPECT_FALSE(page->GlobalsBound());
    EXPECT_EQ(page->width(), 579);
    for (int i = 0; i < page->Page()->count(); ++i)
        EXPECT_EQ(page->Page()->At(i)->xIndex, 112 + i) << i;
    EXPECT_EQ(shown(120), 5);
    EXPECT_EQ(shown(112), 140);
    EXPECT_EQ(shown(116), 200);
    EXPECT_EQ(shown(121), 7);
    EXPECT_EQ(page->SliD(112)->Value(), 140);
    EXPECT_EQ(page->SliD(113)->Value(), 133);  // input 10, a named source: the slider's low end
    ControlTestSupport::SaveScreenshot(w, QStringLiteral("fx_functions_window"));

    // Input b of function 1 to the constant -0.99.
    ControlTestSupport::DragSlider(page->SliD(116), 0);
    ASSERT_TRUE(pumpUntil([this] { return !parameters->fxChainMessages.isEmpty(); }));
    EXPECT_EQ(parameters->fxChainMessages.last(), QStringLiteral("DOM 8 LAY 3 SEG 2 INS 0 PAG 2 = 133"));
    EXPECT_EQ(uchar(chain.DAT_C[37]), 133);
    EXPECT_EQ(shown(116), 133);
    EXPECT_EQ(Program_Banks_Module::VyxEDIT[kChannel]->GlobalsON, true);

    // The wheel over function 2's type steps it by the wheel preference.
    Win_Manage_Module::Pref_Control[0] = 1;
    QMouseEvent move(QEvent::MouseMove, QPointF(450, 87), page->Page()->mapToGlobal(QPointF(450, 87)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page->Page(), &move);
    QWheelEvent wheel(QPointF(450, 87), page->Page()->mapToGlobal(QPointF(450, 87)), {}, QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page->Page(), &wheel);
    ASSERT_TRUE(pumpUntil([this] { return parameters->fxChainMessages.size() >= 2; }));
    EXPECT_EQ(parameters->fxChainMessages.last(), QStringLiteral("DOM 8 LAY 3 SEG 2 INS 1 PAG 0 = 8"));
    EXPECT_EQ(shown(121), 8);

    // The chain arrives again from the instrument: the page and the sliders follow it.
    receiveBase({ 2, 180, 150 });
    EXPECT_EQ(shown(112), 180);
    EXPECT_EQ(shown(121), 0);
    EXPECT_EQ(page->SliD(116)->Value(), 150);

    // The window's one button is the style-5 "Close" at 479, 182 on the page; the window has a
    // close box and neither a minimize nor a maximize button.
    EXPECT_EQ(w.ExitC()->Caption, QStringLiteral("Close"));
    EXPECT_EQ(w.ExitC()->Style, 5);
    EXPECT_EQ(w.ExitC()->parentWidget(), page);
    EXPECT_EQ(w.ExitC()->geometry(), QRect(479, 182, 52, 18));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QTest::mouseClick(w.ExitC(), Qt::LeftButton);
    EXPECT_FALSE(WindowOpen<FXFUNWinWindow>());
    EXPECT_FALSE(w.isVisible());
}
