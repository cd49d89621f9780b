#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include "LayerWindowsSession.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LEDClass.h"
#include "controls/PopupMenu.h"
#include "keymaps/KeyMSel.h"
#include "listmode/Speech_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayMix.h"
#include "EditorMenuBarCheck.h"
#include "controls/WindowMenuBar.h"
#include "program/LayMixCell.h"
#include "program/Layer_Module.h"
#include "protocol/M_REC_SM.h"
#include "sim/SimLayerMute.h"
#include "controls/SingleWindows.h"

namespace {

// The layer mixer over the program in channel 1's edit buffer of the instrument, its layers
// received.
class LayerMixer : public LayerWindowsSession
{
protected:
    void SetUp() override
    {
        LayerWindowsSession::SetUp();
        if (IsSkipped())
            return;
        GEN_StrLayer_Module::PARAMLAY = { 0, 0, 0, 0, 0 };
    }
    void TearDown() override
    {
        if (WindowOpen<LayMixWindow>())
            LayMix().close();
        KeyMSel::ShowMe = nullptr;
        LayerWindowsSession::TearDown();
    }

    // The mixer open on a program of `layers` layers, the receive it asks for finished.
    LayMixWindow *openMixer(int layers)
    {
        programs->programs[1024] = SimProgramStore::factoryProgram(1024, layers);
        if (!goOnLine() || !selectProgram(0, 1024))
            return nullptr;
        settle();
        commonRequests = requestsFor(0, 0);
        LayMixWindow &w = LayMix();
        w.ShowMe(layers - 1);
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            return nullptr;
        settle();
        if (!pumpUntil([] { return !M_REC_SM().isVisible(); }))
            return nullptr;
        settle();
        return &w;
    }

    qint64 layerValue(int layer, int parameter) const { return parameters->layerValue(0, layer, parameter); }

    int commonRequests = 0;
};

}  // namespace

// Every control but the scroll bar takes the keyboard focus in the order of its tab index: the
// buttons, whose captions are spoken as Tab reaches them, then the column headers, then the rows'
// arrays. Only the last header and the last column's cells show the focus ring.
TEST_F(LayerMixer, TabReachesTheControlsInTheirOrder)
{
    LayMixWindow *w = openMixer(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ScrollB()->focusPolicy(), Qt::NoFocus);
    w->ButC(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Speech_Module::SpeakText, "Receive");
    const struct
    {
        QWidget *control;
        const char *spoken;
    } order[] = {
        { w->ButC(2), "Write" },
        { w->ButC(3), "Favorites" },
        { w->LabP(0), nullptr },
        { w->LabP(1), nullptr },
        { w->LabP(2), nullptr },
        { w->LabP(3), nullptr },
        { w->LabP(4), nullptr },
        { w->MuteL(0), nullptr },
        { w->MuteL(1), nullptr },
    };
    for (const auto &step : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), step.control);
        if (step.spoken) {
            EXPECT_EQ(Speech_Module::SpeakText, step.spoken);
        }
    }
    EXPECT_TRUE(w->LabP(4)->FocusRing);
    EXPECT_FALSE(w->LabP(3)->FocusRing);
    for (int r : { 0, 31 }) {
        EXPECT_TRUE(w->ParL(4, r)->FocusRing);
        EXPECT_FALSE(w->ParL(0, r)->FocusRing);
        EXPECT_FALSE(w->ParK1(r)->FocusRing);
        EXPECT_NE(w->ParS(r)->focusPolicy(), Qt::NoFocus);
        EXPECT_NE(w->SoloL(r)->focusPolicy(), Qt::NoFocus);
    }
}

// The form: its size, buttons, default columns, 32 rows, rows placed for three layers and
// scrolled, and the program asked for on opening (action 205, "LMix").
TEST_F(LayerMixer, OpensOnTheProgramWithItsFormAndRows)
{
    LayMixWindow *w = openMixer(3);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Layer Mixer"));
    // A 1018 x 555 window, at least 1018 x 64, under the editor's menu bar, whose keys work there.
    EXPECT_TRUE(CarriesTheEditorMenuBar(*w, QSize(1018, 555)));
    EXPECT_EQ(w->minimumSize(), QSize(1018, 64 + WindowMenuBar::Height(*w)));
    // Opening asked for the program once more: its common block, then its layers.
    EXPECT_GT(requestsFor(0, 0), commonRequests);

    EXPECT_EQ(w->ButC(1), nullptr);
    EXPECT_EQ(w->ButC(4), nullptr);
    const int left[] = { 5, 66, 127 };
    const char *caption[] = { "Receive", "Write", "Favorites" };
    const int index[] = { 0, 2, 3 };
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(w->ButC(index[i]), nullptr);
        EXPECT_EQ(w->ButC(index[i])->x(), left[i]);
        EXPECT_EQ(w->ButC(index[i])->Caption, QLatin1String(caption[i]));
    }
    // A fresh installation's columns.
    const qint64 defaults[] = { 2, 3, 4, 5, 7 };
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[size_t(c)], defaults[c]);
        EXPECT_EQ(w->LabP(c)->Value(), defaults[c]);
    }
    // 32 rows; the cells of rows past the program's layers stay hidden.
    ASSERT_NE(w->ParL(4, 31), nullptr);
    EXPECT_EQ(w->ParL(3, 31)->y(), 18 + 90 * 31);
    EXPECT_EQ(w->ParK2(31)->y(), 18 + 90 * 31 + 54);
    EXPECT_TRUE(w->ParL(0, 2)->isVisible());
    EXPECT_FALSE(w->ParL(0, 3)->isVisible());
    EXPECT_EQ(w->MuteL(7)->toolTip(), QStringLiteral("Mute Layer 8"));
    EXPECT_EQ(w->SoloL(0)->toolTip(), QStringLiteral("Solo Layer 1"));
    EXPECT_EQ(w->ScrollB()->maximum(), 2);
    EXPECT_EQ(w->ScrollB()->geometry(), QRect(1002, 1, 16, 555));
    // Row pictures at 20, 110, 200; the labels' baselines 16 lower (36, 126, 216).
    EXPECT_EQ(w->RowPictureTops(), (QList<int> { 20, 110, 200 }));
    screenshot(*w, "layer_mixer");

    // ShowMe(4) shows rows 1-4 and hides the rest.
    w->ShowMe(4);
    EXPECT_TRUE(w->ParK1(4)->isVisible());
    EXPECT_FALSE(w->ParK1(5)->isVisible());

    w->ScrollB()->setMaximum(31);
    w->ScrollB()->setValue(3);
    EXPECT_EQ(w->ParL(0, 0)->y(), -4000);
    EXPECT_EQ(w->ParL(0, 2)->y(), -3820);
    EXPECT_EQ(w->ParL(0, 3)->y(), 18);
    EXPECT_EQ(w->MuteL(3)->y(), 64);
    EXPECT_EQ(w->ParK2(4)->y(), 162);
    // The top row is always painted, also where the program has no layer 4; none below it.
    EXPECT_EQ(w->RowPictureTops(), QList<int> { 20 });
    w->ScrollB()->setValue(0);
    EXPECT_EQ(w->ParL(2, 5)->y(), 18 + 90 * 5);
}

// Muting row 4 sends the layer-mute command with mode 2, again with mode 1; soloing row 2 darkens
// row 5's solo light.
TEST_F(LayerMixer, MuteAndSoloGoToTheInstrument)
{
    LayMixWindow *w = openMixer(6);
    ASSERT_NE(w, nullptr);
    sim->received.clear();
    QTest::mouseClick(w->MuteL(4), Qt::LeftButton);
    QTest::mouseClick(w->MuteL(4), Qt::LeftButton);
    settle();
    const QList<QByteArray> mutes = commands(0x21);
    ASSERT_EQ(mutes.size(), 2);
    EXPECT_EQ(mutes[0].toHex(' ').toUpper(), QByteArray("F0 07 0F 00 21 00 04 02 F7"));
    EXPECT_EQ(mutes[1].toHex(' ').toUpper(), QByteArray("F0 07 0F 00 21 00 04 01 F7"));

    QTest::mouseClick(w->SoloL(5), Qt::LeftButton);
    EXPECT_EQ(w->SoloL(5)->Value, 1);
    QTest::mouseClick(w->SoloL(2), Qt::LeftButton);
    EXPECT_EQ(w->SoloL(5)->Value, 0);
    EXPECT_EQ(w->SoloL(2)->Value, 1);
    settle();
    EXPECT_TRUE(this->mutes->solo[0][2]);
    EXPECT_FALSE(this->mutes->solo[0][5]);
}

// A column edit leaves as that layer's parameter; Timbre Shift re-ranges the row's XPose cell;
// an ASR 2 edit while the globals are on is dropped and the knob goes back.
TEST_F(LayerMixer, ColumnEditsTakeTheLayerRoad)
{
    LayMixWindow *w = openMixer(4);
    ASSERT_NE(w, nullptr);
    LayMixCell *ts = w->ParL(4, 3);  // Timbre Shift of layer 4
    ts->PutValue(10);
    settle();
    EXPECT_EQ(layerValue(3, 7), 10);
    EXPECT_EQ(w->ParL(0, 3)->Min, -118);
    EXPECT_EQ(w->ParL(0, 3)->Max, 137);
    EXPECT_EQ(w->ParL(0, 2)->Min, -128);

    // Keys: Up on column 3 of row 2 (showing XPose) steps it and sends it.
    w->LabP(3)->PutValue(2);
    const qint64 before = w->ParL(3, 2)->Value();
    w->ActCnt = 4002;
    QTest::keyClick(w, Qt::Key_Up);
    settle();
    EXPECT_EQ(w->ParL(3, 2)->Value(), before + 1);
    EXPECT_EQ(layerValue(2, 2), before + 1);

    // Down with the header of column 2 showing 5 sets it to 4.
    w->LabP(2)->PutValue(5);
    w->ActCnt = 402;
    QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[2], 4);
    EXPECT_EQ(w->LabP(2)->Value(), 4);

    // Enter on a stereo switch opens nothing and is not consumed; Tab is never consumed.
    w->ActCnt = 305;
    EXPECT_FALSE(w->Event_KeyDown(QByteArray(1, char(13))));
    EXPECT_FALSE(w->Event_KeyDown(QByteArray(1, char(9))));
    w->ActCnt = 0;
    EXPECT_TRUE(w->Event_KeyDown(QByteArray(1, char(29))));

    // ASR 2 Attack with the globals on: nothing leaves, the knob shows the layer's value.
    w->LabP(1)->PutValue(94);
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = true;
    const qint64 stored = layerValue(1, 94);
    w->ParL(1, 1)->PutValue(stored + 3);
    settle();
    EXPECT_EQ(layerValue(1, 94), stored);
    EXPECT_EQ(w->ParL(1, 1)->Value(), stored);
}

// The key-map boxes open the key-map selector for their slot, as a layer's key map (not an
// organ's) even on an organ program. They step only up to 999, yet show a key map the layer
// holds past it.
TEST_F(LayerMixer, KeyMapsGoThroughTheSelector)
{
    LayMixWindow *w = openMixer(2);
    ASSERT_NE(w, nullptr);
    Program_Banks_Module::VyxEDIT[0]->Qrnon = true;
    QList<QList<qint64>> calls;
    KeyMSel::ShowMe = [&](qint64 layer, bool organ, qint64 slot, qint64 value, qint64, qint64) {
        calls << QList<qint64> { layer, organ, slot, value };
    };
    emit w->ParK1(1)->ShowMenu();
    emit w->ParK2(0)->ShowMenu();
    Program_Banks_Module::VyxEDIT[0]->Qrnon = false;
    const QList<QList<qint64>> expected { { 1, 0, 0, w->ParK1(1)->Value() }, { 0, 0, 1, w->ParK2(0)->Value() } };
    EXPECT_EQ(calls, expected);

    EXPECT_EQ(w->ParK1(1)->Max, 999);
    EXPECT_EQ(w->ParK2(1)->Max, 999);
    w->SetValue(1, Layer_Module::LayerRowsView::KeyMap1, 999);
    w->ActCnt = 101;
    sim->received.clear();
    EXPECT_TRUE(w->Event_KeyDown(QByteArray(1, char(30))));
    settle();
    EXPECT_EQ(w->ParK1(1)->Value(), 999);
    EXPECT_TRUE(sim->received.isEmpty());
    w->SetValue(1, Layer_Module::LayerRowsView::KeyMap1, 4000);
    EXPECT_EQ(w->ParK1(1)->Value(), 4000);
}

// A favourite sets the five columns in order from its first five bytes; one of fewer bytes sets
// the columns its bytes give and keeps the others. Layer FX Mode in
// a column shows the row's FX cells by the mode, loaded with the layer's values.
TEST_F(LayerMixer, FavouritesAndFxModeSetTheColumns)
{
    LayMixWindow *w = openMixer(3);
    ASSERT_NE(w, nullptr);
    w->ApplyARR(QStringLiteral("76 280 278 281 7"));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<qint64, 5> { 76, 280, 278, 281, 7 }));
    EXPECT_EQ(w->ParL(0, 0)->CntType, 3);
    EXPECT_EQ(w->ParL(0, 0)->ValueLabWidth, 50);
    // An entry of three bytes sets the first three columns by its bytes.
    w->ApplyARR(QString::fromLatin1("\xDA\xDB\x02"));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<qint64, 5> { 218, 219, 2, 281, 7 }));
    EXPECT_EQ(w->LabP(0)->Value(), 218);
    w->ApplyARR(QStringLiteral("76 280 278 281 7"));
    // Any other entry gives a column per byte.
    w->ApplyARR(QString::fromLatin1("\x4C\xDA\xDB\x02\x07"));
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, (std::array<qint64, 5> { 76, 218, 219, 2, 7 }));
    w->ApplyARR(QStringLiteral("2 3 4 5 7"));
    const std::array<qint64, 5> defaults { 2, 3, 4, 5, 7 };
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY, defaults);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(w->LabP(c)->Value(), defaults[size_t(c)]);

    // The receive's follow-up puts an FX column in again through its header.
    emit NOTIFY().layerMixerColumnChosen(1, 278);
    EXPECT_EQ(GEN_StrLayer_Module::PARAMLAY[1], 278);
    EXPECT_EQ(w->ParL(1, 0)->ParamType, 278);

    w->ApplyARR(QStringLiteral("76 280 278 281 7"));
    struct Case
    {
        qint64 mode;
        bool send;
        bool useFrom;
    };
    const Case cases[] = { { 1, true, false }, { 2, false, true }, { 0, false, false } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        w->ParL(1, 1)->PutValue(c.mode);
        settle();
        EXPECT_EQ(layerValue(1, 280), c.mode);
        EXPECT_EQ(w->ParL(2, 1)->isVisible(), c.send);
        EXPECT_EQ(w->ParL(3, 1)->isVisible(), c.useFrom);
        EXPECT_EQ(w->ParL(2, 1)->Value(), layerValue(1, 278));
    }
}

// A value box's menu applies its choice to the row's own layer (LFO 2 Shape while the globals
// are off; with them on the menu shows and nothing is applied). Key map 2 becomes the keyboard
// target as the pointer leaves it; activation shows mutes made elsewhere.
TEST_F(LayerMixer, ValueMenusAndTargetsFollowTheRow)
{
    LayMixWindow *w = openMixer(3);
    ASSERT_NE(w, nullptr);
    Declaration_Module::CUR_LAYER = 0;
    w->LabP(0)->PutValue(104);
    const qint64 before = layerValue(2, 104);
    qint64 offered = before;
    int shown = 0;
    PopupMenu::Runner = pickOtherThan(before, offered, shown);
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = true;
    emit w->ParL(0, 2)->ShowMenu();
    settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(layerValue(2, 104), before);
    Program_Banks_Module::VyxEDIT[0]->GlobalsON = false;
    emit w->ParL(0, 2)->ShowMenu();
    settle();
    PopupMenu::Runner = nullptr;
    EXPECT_EQ(shown, 2);
    ASSERT_NE(offered, before);
    EXPECT_EQ(layerValue(2, 104), offered);
    EXPECT_EQ(w->ParL(0, 2)->Value(), offered);

    w->ActCnt = 0;
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w->ParK2(2), &enter);
    EXPECT_EQ(w->ActCnt, 0);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w->ParK2(2), &leave);
    EXPECT_EQ(w->ActCnt, 202);
    QCoreApplication::sendEvent(w->ParK1(1), &enter);
    EXPECT_EQ(w->ActCnt, 101);

    Layer_Module::MuteLayer(0, 1, 2);
    QEvent activate(QEvent::ActivationChange);
    QCoreApplication::sendEvent(w, &activate);
    EXPECT_EQ(w->MuteL(1)->Value, 1);
}

// A layer shown for an organ program changes only the layer page values: the mixer rows keep
// what they show. The same layer of a normal program reaches its row.
TEST_F(LayerMixer, AnOrganProgramsLayerLeavesTheRowsAlone)
{
    LayMixWindow *w = openMixer(2);
    ASSERT_NE(w, nullptr);
    VyxProgClass &b = *Program_Banks_Module::VyxEDIT[0];
    const qint64 shown = w->ParK1(1)->Value();
    const qint64 other = shown == 7 ? 8 : 7;
    b.LAY_X[1].SetValue(0, other);
    b.Qrnon = true;
    b.Display_Layer(0, 1);
    EXPECT_EQ(w->ParK1(1)->Value(), shown);
    b.Qrnon = false;
    b.Display_Layer(0, 1);
    EXPECT_EQ(w->ParK1(1)->Value(), other);
}
