// The layer window: its buttons, lights, selector, graphs and linked sliders, and its page sets.
#include "LAYR.h"

#include <QCoreApplication>

#include "LRC_LevelCon.h"
#include "LayerEnvelopeSliders.h"
#include "Layer_Menu_Module_Menus.h"
#include "algorithm/AlgClass.h"
#include "algorithm/AlgWin.h"
#include "algorithm/FunWinCon.h"
#include "algorithm/ModAlgCon.h"
#include "algorithm/PopMenuAlgFun.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "dialogs/RenWin.h"
#include "keymaps/KeyZoneClass.h"
#include "model/Program_Banks_Module.h"
#include "objects/EditorCommands.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/SMSlidVClass.h"
#include "program/Layer_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace Declaration_Module;

// Common tail of writeLayer and writeCommon: the control is told the current channel and layer
// along with the value, so even a program-wide control receives CUR_LAYER. An empty table slot
// arrives as null and the write is dropped.
void put(QmSVirPRGCont *control, qint64 value)
{
    if (control)
        control->PutValue(CUR_CHANNEL, CUR_LAYER, value);
}

}  // namespace

void LAYRWindow::writeLayer(int parameter, qint64 value)
{
    // The range is tested while the number is still signed, because a negative parameter cast to
    // size_t would become a huge index.
    if (parameter >= 0 && parameter < int(New_ProgramModule::QMSLAY.size()))
        put(New_ProgramModule::QMSLAY[size_t(parameter)].get(), value);
}

// Program-wide counterpart of writeLayer, with its own table, so the same number means a different
// control in each. EnvASR_ValueChangedX uses it while the program's globals are on.
void LAYRWindow::writeCommon(int parameter, qint64 value)
{
    if (parameter >= 0 && parameter < int(New_ProgramModule::QMSCOM.size()))
        put(New_ProgramModule::QMSCOM[size_t(parameter)].get(), value);
}

QPoint LAYRWindow::popPoint(const QWidget *button) const
{
    // The button's lower left corner in screen coordinates, so a menu placed there opens right
    // beneath it. The button must not be null.
    return button->mapToGlobal(QPoint(0, button->height()));
}

// Buttons 1, 2, 4 and 5 ask for a fixed state, so pressing one twice requests the same thing
// again. Button 0 passes the opposite of the current hideMod flag, and button 6 leaves the choice
// to ToggleP.
void LAYRWindow::ButCT_Click(int index)
{
    switch (index) {
    case 0:
        HideMod(!sets_.hideMod);
        break;
    case 1:
        HideFun(true);
        break;
    case 2:
        HideFXL(true);
        break;
    case 3:
        AlgWindow::ShowMe();
        break;
    case 4:
        HideEnv(true);
        break;
    case 5:
        HideLay(true);
        break;
    case 6:
        ToggleP();
        break;
    default:
        break;
    }
}

void LAYRWindow::ButL_Click(int index)
{
    const Button_Class *b = ButL(index);
    // This has to come before popPoint, which dereferences the button.
    if (!b)
        return;
    const QPoint at = popPoint(b);
    switch (index) {
    case 0:
        Layer_Menu_Module::PopUpFile(CUR_CHANNEL, CUR_LAYER, at.x(), at.y());
        break;
    case 1:
        Layer_Menu_Module::PopUpEdit(CUR_CHANNEL, CUR_LAYER, at.x(), at.y());
        break;
    case 2:
        Layer_Menu_Module::PopUpMIDI(CUR_CHANNEL, CUR_LAYER, at.x(), at.y());
        break;
    case 3:
        Win_Manage_Module::Write_Program();
        break;
    default:
        break;
    }
}

// The signal brings only the row; the new key is read back from the control's own array. Whatever
// the row, the write goes to parameter 106 of the current layer, and its right-hand twin writes
// 107.
void LAYRWindow::KeyZone_ValueChangedL(qint64 row)
{
    if (row >= 0 && row < keyZone_->ChannelCount)
        writeLayer(106, keyZone_->ValueL[size_t(row)]);
}

void LAYRWindow::KeyZone_ValueChangedR(qint64 row)
{
    if (row >= 0 && row < keyZone_->ChannelCount)
        writeLayer(107, keyZone_->ValueR[size_t(row)]);
}

void LAYRWindow::ButK_Released()
{
    // The range handed over is that of row 0, the row Par_SetValueL fills.
    if (LearnKeyRange)
        LearnKeyRange(CUR_CHANNEL, CUR_LAYER, keyZone_->ValueL[0], keyZone_->ValueR[0]);
}

void LAYRWindow::MuteL_Click(qint64 state)
{
    // MuteLayer counts one higher than the light: state 0 is passed as 1 and state 1 as 2.
    // SoloLayer below takes the light's state unchanged.
    Layer_Module::MuteLayer(CUR_CHANNEL, CUR_LAYER, state + 1);
}

void LAYRWindow::SoloL_Click(qint64 state)
{
    Layer_Module::SoloLayer(CUR_CHANNEL, CUR_LAYER, state);
}

void LAYRWindow::SwLayer_ValueChanged(qint64 layer)
{
    // CUR_LAYER is not assigned here; the newly selected layer travels only as the argument.
    CommandModule::Edit_Layer(CUR_CHANNEL, layer, false);
}

void LAYRWindow::ButSync_Click()
{
    const QPoint at = popPoint(butSync_);
    if (PopSync)
        PopSync(at.x(), at.y());
    else
        Layer_Menu_Module::PopUpSync(at.x(), at.y());
    // The colour is read after the menu call, so a change to SyncLayer made before that call
    // returns shows on the button at once.
    butSync_->TextColor = Layer_Menu_Module::SyncLayer ? QColor(0x9F, 0xFF, 0xFF) : QColor(0xDD, 0xDD, 0xDD);
    butSync_->reDraw(false);
}

void LAYRWindow::LCD_Click(qint64 line)
{
    if (line == 0)
        RenameMe();
}

void LAYRWindow::RenameMe()
{
    // The rename window is given the display's screen position and size along with its trimmed
    // text.
    const QPoint at = lcd_->mapToGlobal(QPoint(0, 0));
    RenWin().ShowMe(QStringLiteral("LayerEdit"), CUR_LAYER, lcd_->nameCap.trimmed(), 14,
        QColor(0x94, 0xB4, 0xCD), QColor(0, 0, 0), at.x(), at.y(), lcd_->width(), lcd_->height());
}

void LAYRWindow::AlgC_ShowMenu(int x, int block)
{
    // The menu follows the block horizontally but has a fixed height, 20 pixels below the
    // diagram's top edge.
    const QPoint at = algC_->mapToGlobal(QPoint(x, 20));
    Alg_Fun_Module::PopMenuAlgFun(block, at.x(), at.y());
    if (!sets_.hideMod)
        HideMod(true);
}

void LAYRWindow::EnvA_ValueChangedX(qint64 point, qint64 time)
{
    // Graph points count from 1, so points 1 to 7 become parameters 28 to 34; point 3, for
    // example, writes 30.
    if (point >= 1 && point <= 7)
        writeLayer(int(27 + point), time);
}

void LAYRWindow::EnvA_ValueChangedY(qint64 point, qint64 level)
{
    // Levels of points 1 to 6 are parameters 35 to 40. Point 7 breaks the run: its level is
    // parameter 144, not 41.
    if (point >= 1 && point <= 7)
        writeLayer(point == 7 ? 144 : int(34 + point), level);
}

void LAYRWindow::Env_ValueChangedX(int index, qint64 point, qint64 time)
{
    // The index counts from 1 here, while the env_ array counts from 0. Index 1 writes times to 44
    // to 50 and index 2 to 60 to 66.
    if (index >= 1 && index <= 2 && point >= 1 && point <= 7)
        writeLayer(int((index == 1 ? 43 : 59) + point), time);
}

void LAYRWindow::Env_ValueChangedY(int index, qint64 point, qint64 level)
{
    // The graph's levels lie 100 above the stored ones, so a point drawn at 60 is written as -40.
    // DisplayLayer adds the 100 back; the two must change together. Index 1 covers parameters 51
    // to 57 and index 2 covers 67 to 73.
    if (index >= 1 && index <= 2 && point >= 1 && point <= 7)
        writeLayer(int((index == 1 ? 50 : 66) + point), level - 100);
}

// The first graph writes layer parameters 88 to 90. The second has two homes: common parameters 63
// to 65 when the edit buffer has GlobalsON, otherwise layer parameters 93 to 95. A channel without
// an edit buffer counts as globals off.
void LAYRWindow::EnvASR_ValueChangedX(int index, qint64 point, qint64 time)
{
    if (point < 1 || point > 3)
        return;
    if (index == 0) {
        writeLayer(int(87 + point), time);
    } else if (index == 1) {
        const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(CUR_CHANNEL)];
        if (buffer && buffer->GlobalsON)
            writeCommon(int(62 + point), time);
        else
            writeLayer(int(92 + point), time);
    }
}

// The last argument tells the two slider families apart: false for EnvSlid, true for EnvSlidV. The
// four slider handlers must keep to this, since both families use the same indexes.
void LAYRWindow::EnvSlid_SetGroups(int index)
{
    if (SMSlidVClass *s = EnvSlid(index))
        LayerEnvelopeSliders::SetGroups(*s, index, false);
}

void LAYRWindow::EnvSlidV_SetGroups(int index)
{
    if (SMSlidVClass *s = EnvSlidV(index))
        LayerEnvelopeSliders::SetGroups(*s, index, true);
}

void LAYRWindow::EnvSlid_GroupChanged(int index, const QList<qint64> &values)
{
    LayerEnvelopeSliders::GroupChanged(index, false, values);
}

void LAYRWindow::EnvSlidV_GroupChanged(int index, const QList<qint64> &values)
{
    LayerEnvelopeSliders::GroupChanged(index, true, values);
}

// Carries the state in sets_ over to the widgets. The page-set methods below first change sets_
// and then call this, so neither half works alone. The functions page and bar buttons 0 and 6 are
// used unchecked and must exist by then.
void LAYRWindow::applySets()
{
    using namespace LayerPageSets;
    for (int i = 0; i < kPages; ++i) {
        QWidget *w = nullptr;
        // Page-set indexes and LayerPageId are separate enumerations, so pages are matched by name
        // instead of by number. Three of them are not in pages_ at all but have members of their
        // own.
        switch (PageIndex(i)) {
        case Com:
            w = pages_[size_t(LayerPageId::Com)];
            break;
        case ECNT:
            w = pages_[size_t(LayerPageId::ECNT)];
            break;
        case Fun:
            w = fun_;
            break;
        case FX:
            w = pages_[size_t(LayerPageId::FX)];
            break;
        case MODALG:
            w = modAlg_;
            break;
        case Level:
            w = level_;
            break;
        case Out:
            w = pages_[size_t(LayerPageId::Out)];
            break;
        case ALGP:
            w = pages_[size_t(LayerPageId::ALGP)];
            break;
        case ENV1P:
            w = pages_[size_t(LayerPageId::ENV1P)];
            break;
        case ASRP:
            w = pages_[size_t(LayerPageId::ASRP)];
            break;
        case LFO1:
            w = pages_[size_t(LayerPageId::LFO1)];
            break;
        case LFO2:
            w = pages_[size_t(LayerPageId::LFO2)];
            break;
        case ENV2P:
            w = pages_[size_t(LayerPageId::ENV2P)];
            break;
        case ENV3P:
            w = pages_[size_t(LayerPageId::ENV3P)];
            break;
        case Key:
            w = pages_[size_t(LayerPageId::Key)];
            break;
        // The count of pages, not a page; w stays null and is skipped below.
        case kPages:
            break;
        }
        if (!w)
            continue;
        const Place &p = sets_.pages[size_t(i)];
        w->setGeometry(p.left, p.top, p.width, p.height);
        w->setVisible(p.visible);
    }
    if (sets_.initializeFunctions) {
        // A one-time request: clearing it keeps the next applySets from initializing the functions
        // page again.
        sets_.initializeFunctions = false;
        fun_->Initialize();
    }
    butCT_[0]->Caption = sets_.button0;
    butCT_[0]->reDraw(false);
    butCT_[6]->Caption = sets_.button6;
    butCT_[6]->setVisible(sets_.button6Visible);
    butCT_[6]->reDraw(false);
}

void LAYRWindow::HideLay(bool show)
{
    LayerPageSets::HideLay(sets_, show);
    applySets();
}

void LAYRWindow::HideEnv(bool show)
{
    LayerPageSets::HideEnv(sets_, show);
    applySets();
}

void LAYRWindow::HideFun(bool show)
{
    LayerPageSets::HideFun(sets_, show);
    applySets();
}

void LAYRWindow::HideFXL(bool show)
{
    LayerPageSets::HideFXL(sets_, show);
    applySets();
}

void LAYRWindow::HideMod(bool show)
{
    LayerPageSets::HideMod(sets_, show);
    applySets();
    // Copied out after the state has changed, so code reading the global sees the new value. The
    // other page-set methods here leave Mod_Win alone.
    Declaration_Module::Mod_Win = sets_.modWin;
}

void LAYRWindow::ToggleP()
{
    LayerPageSets::ToggleP(sets_);
    applySets();
}
