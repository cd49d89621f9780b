// The layer-parameter matrix's value column, its handlers and its keys.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>

#include "LRARR.h"

#include "LayMixCell.h"
#include "LayerRoad.h"
#include "app/Declaration_Module.h"
#include "controls/KeyText.h"
#include "controls/WindowMenuBar.h"
#include "keymaps/KeyMSel.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/Win_Key_Down.h"
#include "program/GEN_StrLayer_Menus.h"
#include "program/LayerMatrixRules.h"

namespace {

// Takes the channel from the caller; null when it is out of range or has no program.
const VyxProgClass *program(qint64 channel)
{
    if (channel < 0 || channel >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return nullptr;
    return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
}

}  // namespace

// The present look goes in along with the parameter, so the result can depend on what was shown
// before. The rows are not touched: PrepareMix copies Look into them.
void LRARRWindow::SetParLayControl(qint64 param)
{
    PARANO = param;
    Look = LayerMatrixRules::MatrixLook(Look, param);
}

void LRARRWindow::PrepareMix(qint64 channel, int layer, qint64 param)
{
    LayMixCell *c = ParV(layer);
    if (!c || param < 0 || param >= GEN_StrLayer_Module::kLayerParams)
        return;
    // Hidden while its kind, range and value change, so no half-changed state is drawn; the last
    // line decides whether it returns.
    c->hide();
    c->ParamType = param;
    c->HasBevel = Look.HB;
    c->ValueLabWidth = Look.LW;
    c->CntType = Look.CTM;
    // Stands in when the channel has no program, so the code below has a layer to read. It must
    // live as long as `l`, which may refer to it.
    const LayerIntClass empty;
    const VyxProgClass *p = program(channel);
    const LayerIntClass &l = p ? p->LAY_X[size_t(layer)] : empty;
    const LayerMatrixRules::RowPlan plan = LayerMatrixRules::PrepareRow(l, param);
    // The range goes in after the new kind, so a row that last showed a switch does not keep 0..1.
    c->SetMinMax(plan.min, plan.max);
    c->Init();
    // Repeated so that the plan's limits hold whatever Init did to the range.
    c->SetMinMax(plan.min, plan.max);
    // A text of the parameter the row showed before is no text of this one's.
    c->ValueLabel.clear();
    // ASR 2 and LFO 2 show what the layer holds, like every other catalogued parameter.
    if (plan.load || LayerMixerRules::IsAsr2OrLfo2(param))
        c->SetValue(l.Value(int(param)));
    c->update();
    const VyxProgClass *shown = program(Declaration_Module::CUR_CHANNEL);
    // With 5 layers in use, rows 0 to 4 can show and row 5 stays hidden, whatever the parameter.
    c->setVisible(plan.gateOpen && shown && layer < shown->UsedLayers());
}

void LRARRWindow::applyColumn(qint64 param)
{
    // The look must be settled before the rows are prepared, since each one copies it.
    SetParLayControl(param);
    for (int row = 0; row < kRows; ++row) {
        // The channel is read anew for each row, because events handled in between may change it.
        PrepareMix(Declaration_Module::CUR_CHANNEL, row, param);
        QCoreApplication::processEvents();
    }
    chooser_->SetValue(param);
    chooser_->update();
}

void LRARRWindow::SetParamet(qint64 param)
{
    PARANO = param;
    chooser_->PutValue(param);
    for (int row = 0; row < kRows; ++row) {
        PrepareMix(Declaration_Module::CUR_CHANNEL, row, param);
        QCoreApplication::processEvents();
    }
}

void LRARRWindow::SetValues(LayMixCell *control, int layer, qint64 param)
{
    if (control)
        LayerRoad::SetValues(*control, layer, param);
}

// Goes by the control's own ParamType rather than PARANO, so the value fits the range the control
// has. The row must exist.
void LRARRWindow::showStored(int row)
{
    LayMixCell *c = ParV(row);
    c->SetValue(LayerRoad::StoredValue(row, c->ParamType));
    c->update();
}

void LRARRWindow::ParV_ValueChanged(int row, qint64 value)
{
    LayMixCell *c = ParV(row);
    const qint64 param = c->ParamType;
    // One parameter is not written from here at all, and ASR 2 and LFO 2 are not while the globals
    // are on. If the layer holds 20 and the user sets 35 then, nothing is written and showStored
    // puts 20 back.
    const bool dropped = param == LayerMixerRules::kAlgAltInput
        || (LayerMixerRules::IsAsr2OrLfo2(param) && LayerRoad::GlobalsOn());
    if (!dropped)
        LayerRoad::PutLayerValue(row, param, value);
    // What the layer keeps: a value the road refused does not stay on the control.
    showStored(row);
}

void LRARRWindow::ParV_ShowMenu(int row)
{
    LayMixCell *c = ParV(row);
    // A range of 0 to 1 marks a switch, which is flipped on the spot without a chooser.
    if (c->Min == 0 && c->Max == 1) {
        LayerRoad::PutLayerValue(row, c->ParamType, c->Value() == 0 ? 1 : 0);
    } else {
        // The chooser runs its own event loop; the window may close meanwhile.
        const QPointer<LRARRWindow> self(this);
        // The left edge of the value label: a control 150 wide with a label of 100 gives 50.
        const QPoint at = c->mapToGlobal(QPoint(c->width() - int(c->ValueLabWidth), 0));
        LayerRoad::Showpopup(c->ParamType, row, at.x(), at.y(), c->Value());
        if (!self)
            return;
    }
    showStored(row);
}

void LRARRWindow::LabP_ShowMenu()
{
    const QPoint at = chooser_->mapToGlobal(QPoint(chooser_->width() - int(chooser_->ValueLabWidth), 0));
    const QPointer<LRARRWindow> self(this);
    const qint64 chosen
        = GEN_StrLayer_Module::PopLayParNo(Declaration_Module::CUR_CHANNEL, 0, at.x(), at.y());
    // `self` is tested first, as the window may be gone after the menu. -1 means nothing was
    // chosen and leaves the column as it is.
    if (!self || chosen == -1)
        return;
    applyColumn(chosen);
    st_->setText(QString::number(chosen));
}

void LRARRWindow::LabP_ValueChanged(qint64 value)
{
    applyColumn(value);
}

void LRARRWindow::ParK_ShowMenu(int row, qint64 slot)
{
    LayMixCell *k = slot == 0 ? ParK1(row) : ParK2(row);
    // The menu opens at the box's right edge, 47 + 171 = 218 for key map 1 and 245 + 171 = 416 for
    // key map 2, and at height 50 for every row.
    const QPoint at = WindowMenuBar::Contents(*this).mapToGlobal(QPoint(k->x() + k->width(), 50));
    if (KeyMSel::ShowMe)
        KeyMSel::ShowMe(row, false, slot, k->Value(), at.x(), at.y());
}

void LRARRWindow::ButC_Click(int index)
{
    if (index == kKeyMapsPage || index == kControlsPage)
        pages_->setCurrentIndex(index);
}

// Turns ActCnt back into a control; the ranges have to match the numbers the pointer signals
// store. 205 gives key map 2 of row 5. The initial 0, or a row past the last, gives null.
LayMixCell *LRARRWindow::target() const
{
    if (ActCnt >= 100 && ActCnt <= 199)
        return ParK1(int(ActCnt - 100));
    if (ActCnt >= 200 && ActCnt <= 299)
        return ParK2(int(ActCnt - 200));
    if (ActCnt >= 300 && ActCnt <= 399)
        return ParS(int(ActCnt - 300));
    if (ActCnt >= 1000 && ActCnt <= 1999)
        return ParV(int(ActCnt - 1000));
    if (ActCnt >= 400 && ActCnt <= 499)
        return chooser_;
    return nullptr;
}

bool LRARRWindow::Event_KeyDown(const QByteArray &key)
{
    // Read as unsigned, so bytes above 127 do not turn negative; an empty key counts as 0 and goes
    // to the default branch.
    const int k = key.isEmpty() ? 0 : uchar(key[0]);
    LayMixCell *control = target();
    switch (k) {
    case 3:
    case 13:
        if (control)
            control->PopCnt(*this);
        return false;
    case 27:
        // The deletion that follows a close is deferred, so the object still exists when this
        // returns.
        close();
        return true;
    case 28:
    case 31:
        if (control)
            control->Increment(-1);
        return true;
    case 29:
    case 30:
        if (control)
            control->Increment(1);
        return true;
    default:
        return Win_Manage_Module::Win_Key_Down(this, 0, 0, key);
    }
}

bool LRARRWindow::focusNextPrevChild(bool next)
{
    // The value controls and key-map boxes take tabs: a Tab they pass on comes to the window's
    // keys, and the focus stays where it is.
    const QWidget *focused = focusWidget();
    // The chooser is not among these, so a Tab from it takes the ordinary way along the tab order.
    for (const Row &r : rows_)
        if (focused && (focused == r.value || focused == r.keyMap1 || focused == r.keyMap2))
            return false;
    return QWidget::focusNextPrevChild(next);
}

void LRARRWindow::keyPressEvent(QKeyEvent *event)
{
    if (!Event_KeyDown(KeyText(*event)))
        event->ignore();
}
