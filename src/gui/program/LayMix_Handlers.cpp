// The layer mixer's handlers: column set-up, the row controls' edits, the buttons and the keys.
#include <QKeyEvent>
#include <QScrollBar>

#include "LayMix.h"
#include "LayMixCell.h"
#include "LayerRoad.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/Button_Class.h"
#include "controls/KeyText.h"
#include "controls/LEDClass.h"
#include "keymaps/KeyMSel.h"
#include "model/Program_Banks_Module.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/Win_Key_Down.h"
#include "program/GEN_StrLayer_Menus.h"
#include "protocol/M_REC_SM.h"
#include "shell/Win_Manage_Module.h"

using namespace LayerMixerRules;

qint64 LayMixWindow::storedValue(int row, qint64 param) const
{
    return LayerRoad::StoredValue(row, param);
}

void LayMixWindow::putLayerValue(int row, qint64 param, qint64 value)
{
    LayerRoad::PutLayerValue(row, param, value);
}

// The column's present look is fed back in along with the new parameter, so the result may depend
// on what the column showed before. The parameter number itself goes into the shared PARAMLAY,
// which applyToOthers reads to learn what each other column holds.
void LayMixWindow::SetParLayControl(int column, qint64 param)
{
    GEN_StrLayer_Module::PARAMLAY[size_t(column)] = param;
    Look[size_t(column)] = LayerMixerRules::SetParLayControl(Look[size_t(column)], param);
}

// The column's parameter and look must be stored before the row loop, because PrepareMix takes the
// bevel, label width and control type from Look. The header cell's value is the parameter number
// itself. A column outside 0 to kColumns - 1 is ignored.
void LayMixWindow::SetUpColumn(int column, qint64 param)
{
    if (column < 0 || column >= kColumns)
        return;
    SetParLayControl(column, param);
    for (int r = 0; r < kRows; ++r)
        PrepareMix(Declaration_Module::CUR_CHANNEL, r, param, column);
    headers_[size_t(column)]->SetValue(param);
    headers_[size_t(column)]->update();
}

void LayMixWindow::SetValues(ParameterLAY &cell, int layer, qint64 param)
{
    LayerRoad::SetValues(cell, layer, param);
}

// Refits one cell to a new parameter. It is hidden first and shown again only in the last step,
// once look, range and value belong together.
void LayMixWindow::PrepareMix(qint64 channel, int row, qint64 param, int column)
{
    LayMixCell *cell = ParL(column, row);
    if (!cell)
        return;
    cell->hide();
    cell->ParamType = param;
    const ColumnLook &look = Look[size_t(column)];
    cell->HasBevel = look.HB;
    cell->ValueLabWidth = look.LW;
    cell->CntType = look.CTM;
    const VyxProgClass *p = channel >= 0 && channel < qint64(Program_Banks_Module::VyxEDIT.size())
        ? Program_Banks_Module::VyxEDIT[size_t(channel)].get()
        : nullptr;
    // A channel out of range or without a program is planned from this default layer. It must
    // outlive the reference below, which may be bound to it.
    const LayerIntClass empty;
    const LayerIntClass &layer = p ? p->LAY_X[size_t(row)] : empty;
    const CellPlan plan = PrepareCell(layer, param);
    cell->SetMinMax(plan.min, plan.max);
    cell->Init();
    // The range is set on both sides of Init, so the planned limits are in force when the value is
    // loaded, whatever Init does to them.
    cell->SetMinMax(plan.min, plan.max);
    // A text of the parameter the cell showed before is no text of this one's.
    cell->ValueLabel.clear();
    if (plan.load)
        cell->SetValue(plan.value);
    cell->update();
    // What the other columns show can depend on this parameter, so giving it a column adjusts them
    // too, with no edit needed.
    if (param == kLayerFxMode)
        applyToOthers(column, row, layer, kLayerFxMode);
    // Visibility goes by the current program, even when the channel passed in is another one. With
    // UsedLayers() at 3, rows 0 to 2 can show and row 3 stays hidden.
    const VyxProgClass *shown = CurrentProgram();
    cell->setVisible(plan.shown && shown && row < shown->UsedLayers());
}

void LayMixWindow::UpdateOther(int column, int row, qint64 param)
{
    const VyxProgClass *p = CurrentProgram();
    if (p && row >= 0 && row < kRows)
        applyToOthers(column, row, p->LAY_X[size_t(row)], param);
}

// Carries a change of one parameter to the rest of its row. The plan for each column says
// separately whether to set the range, the value and the visibility, so a part it doesn't name
// stays as it was. The cells are used without a null check: row must be one the mixer has.
void LayMixWindow::applyToOthers(int column, int row, const LayerIntClass &layer, qint64 changed)
{
    for (int j = 0; j < kColumns; ++j) {
        if (j == column)
            continue;
        const OtherPlan plan
            = LayerMixerRules::UpdateOther(layer, changed, GEN_StrLayer_Module::PARAMLAY[size_t(j)]);
        LayMixCell *cell = ParL(j, row);
        // The range comes before the value, so that the value is loaded under its new limits.
        if (plan.setRange)
            cell->SetMinMax(plan.min, plan.max);
        if (plan.load)
            cell->SetValue(plan.value);
        if (plan.visibility != OtherPlan::Unchanged)
            cell->setVisible(plan.visibility == OtherPlan::Show);
        cell->update();
    }
}

// The route decides how far an edit goes: Drop stores nothing, PutAndUpdate stores it and adjusts
// the row's other columns, and any other route only stores it.
void LayMixWindow::ParV_ValueChanged(int column, int row, qint64 value)
{
    LayMixCell *cell = ParL(column, row);
    const qint64 param = cell->ParamType;
    const ColumnRoute route = ColumnEdit(param, LayerRoad::GlobalsOn());
    if (route != ColumnRoute::Drop)
        putLayerValue(row, param, value);
    if (route == ColumnRoute::PutAndUpdate)
        UpdateOther(column, row, param);
    // An edit the road refused leaves the control on the value the layer keeps.
    cell->SetValue(storedValue(row, param));
    cell->update();
}

void LayMixWindow::ParV_ShowMenu(int column, int row)
{
    LayMixCell *cell = ParL(column, row);
    const qint64 param = cell->ParamType;
    // A control ranging from 0 to 1 needs no menu: 0 becomes 1, and any other value becomes 0.
    if (cell->Min == 0 && cell->Max == 1) {
        putLayerValue(row, param, cell->Value() == 0 ? 1 : 0);
    } else {
        // The menu opens at the left edge of the value label: a cell at x 100, 80 wide with a
        // label of 30, gives 150 before mapping to the screen.
        const QPoint at
            = area().mapToGlobal(QPoint(cell->x() + cell->width() - int(cell->ValueLabWidth), cell->y()));
        Showpopup(param, row, at.x(), at.y(), cell->Value());
    }
    UpdateOther(column, row, param);
}

void LayMixWindow::Showpopup(qint64 param, int row, qint64 x, qint64 y, qint64 value)
{
    LayerRoad::Showpopup(param, row, x, y, value);
}

void LayMixWindow::LabP_ShowMenu(int column)
{
    LayMixCell *h = headers_[size_t(column)];
    const QPoint at = area().mapToGlobal(QPoint(h->x() + h->width() - int(h->ValueLabWidth), h->y()));
    const qint64 chosen
        = GEN_StrLayer_Module::PopLayParNo(Declaration_Module::CUR_CHANNEL, column, at.x(), at.y());
    // -1 means nothing was chosen, and the column keeps its parameter.
    if (chosen == -1)
        return;
    SetUpColumn(column, chosen);
}

void LayMixWindow::ParK_ShowMenu(int row, qint64 slot)
{
    LayMixCell *k = slot == 0 ? ParK1(row) : ParK2(row);
    // A layer's key map, whatever kind of program holds the layer.
    const QPoint at = area().mapToGlobal(QPoint(k->x() + k->width(), 50));
    // ShowMe is a hook that may be unset; the click then does nothing.
    if (KeyMSel::ShowMe)
        KeyMSel::ShowMe(row, false, slot, k->Value(), at.x(), at.y());
}

void LayMixWindow::ButC_Click(int index)
{
    if (index == kReceiveButton) {
        ReceiveData();
    } else if (index == kWriteButton) {
        Win_Manage_Module::Write_Program();
    } else if (index == kFavouritesButton) {
        // The favourites are read at the first click and kept in LFav. A failed read leaves the
        // flag off, so the next click tries again.
        if (!ReadWriteLayF_ON) {
            if (!GEN_StrLayer_Module::ReadWriteLayF(QStringLiteral("R"), LFav))
                return;
            ReadWriteLayF_ON = true;
        }
        const QPoint at = area().mapToGlobal(QPoint(
            buttons_[size_t(index)]->x(), buttons_[size_t(index)]->y() + buttons_[size_t(index)]->height()));
        ApplyARR(GEN_StrLayer_Module::PopLayFav(at.x(), at.y()));
    }
}

void LayMixWindow::ApplyARR(const QString &entry)
{
    // The entry is applied to a copy, so a refused favourite leaves PARAMLAY untouched.
    std::array<qint64, GEN_StrLayer_Module::kColumns> columns = GEN_StrLayer_Module::PARAMLAY;
    if (entry.isEmpty())
        return;
    if (!GEN_StrLayer_Module::FavouriteColumnsOver(entry, columns)) {
        Diagnostics::log(QStringLiteral("layer mixer: favourite \"%1\" refused, not layer parameters")
                             .arg(entry.left(40)));
        return;
    }
    // The whole set is stored before the first header takes its value, so code reading PARAMLAY
    // during the loop finds no mixture of old and new columns.
    GEN_StrLayer_Module::PARAMLAY = columns;
    for (int c = 0; c < kColumns; ++c)
        headers_[size_t(c)]->PutValue(columns[size_t(c)]);
}

void LayMixWindow::ReceiveData()
{
    M_REC_SM().ShowMe(QStringLiteral("LMix"), 205, Declaration_Module::CUR_CHANNEL, 0, 0, 0, 0);
}

// Returns true when the key is used up. On false, keyPressEvent ignores the event and Qt offers it
// to the parent widget. ActCnt picks the control that the key acts on, which may be none.
bool LayMixWindow::Event_KeyDown(const QByteArray &key)
{
    // The cast keeps bytes above 127 positive; an empty key becomes 0 and falls to the default
    // case.
    const int k = key.isEmpty() ? 0 : uchar(key[0]);
    const ActiveControl target = DecodeActCnt(ActCnt);
    LayMixCell *control = nullptr;
    switch (target.kind) {
    case ActiveControl::KeyMap1:
        control = ParK1(target.index);
        break;
    case ActiveControl::KeyMap2:
        control = ParK2(target.index);
        break;
    case ActiveControl::Stereo:
        control = ParS(target.index);
        break;
    case ActiveControl::Header:
        control = LabP(target.index);
        break;
    case ActiveControl::Column:
        control = ParL(target.column, target.index);
        break;
    case ActiveControl::None:
        break;
    }
    switch (k) {
    case 9:
        return false;
    case 3:
    case 13:
        // The menu opens for control types other than 1, yet the key still counts as unused.
        if (control && control->CntType != 1)
            control->PopCnt(*this);
        return false;
    case 28:
    case 31:
    case 29:
    case 30:
        if (control) {
            // Codes 29 and 30 step up by one, 28 and 31 down by one. They are used up even when no
            // control is active.
            const qint64 step = (k == 29 || k == 30) ? 1 : -1;
            control->Increment(step);
        }
        return true;
    default:
        return Win_Manage_Module::Win_Key_Down(this, 0, 0, key);
    }
}

void LayMixWindow::keyPressEvent(QKeyEvent *event)
{
    if (!Event_KeyDown(KeyText(*event)))
        event->ignore();
}

void LayMixWindow::SetValue(int layer, Control control, qint64 value)
{
    if (layer < 0 || layer >= kRows)
        return;
    LayMixCell *cell = nullptr;
    if (control == KeyMap1)
        cell = ParK1(layer);
    else if (control == KeyMap2)
        cell = ParK2(layer);
    else if (control == Stereo)
        cell = ParS(layer);
    else
        cell = ParL(int(control) - int(Column0), layer);
    if (cell) {
        cell->SetValue(value);
        cell->update();
    }
}

void LayMixWindow::SetKeyMap2Visible(int layer, bool visible)
{
    if (LayMixCell *k = ParK2(layer))
        k->setVisible(visible);
}

void LayMixWindow::SetSoloLight(int layer, qint64 state)
{
    if (LEDClass *led = SoloL(layer))
        led->SetValue(state);
}
