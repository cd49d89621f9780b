/*
 * Lets the user pick a controller, see which layer parameters already use it, and add it under a
 * typed description. ShowMe rebuilds the controller list for the current channel before revealing
 * the panel. Selecting a controller fills ParamNo and LayerNo, from which the second grid draws
 * its rows. ExecuteMe checks the input and emits AddVP; the panel closes only if Taken is still
 * set afterwards.
 */
#include "VPaddCont.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/ControlInput.h"
#include "controls/QmsGridControl.h"
#include "controls/ShadedFace.h"
#include "controls/TextLength.h"
#include "controls/WidgetPlacement.h"
#include "model/ModToVP_module.h"
#include "model/Program_Banks_Module.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VPTWindowRules.h"
#include "vpt/VP_Module.h"

namespace {

// Gives the zero-based index of the last layer in the current channel's edit buffer: 4 layers give
// 3. Without a buffer it is -1. The channel is clamped to 0 to 15 so that it always indexes the
// array.
qint64 lastLayer()
{
    const auto &buffer
        = Program_Banks_Module::VyxEDIT[size_t(qBound(0, Declaration_Module::CUR_CHANNEL, 15))];
    return buffer ? buffer->ProgramLayerNo - 1 : -1;
}

// clang-format off
// Where the panel puts its captions, grids, name field and buttons on its frame.
struct AddPanelPlaces
{
    WidgetPlace available, controllers, parameters, description, name, cancel, add;
};
constexpr AddPanelPlaces kPlaces{
    .available =   {.left = 19, .top = 8, .width = 183, .height = 18},
    .controllers = {.left = 19, .top = 38, .width = 280, .height = 400},
    .parameters =  {.left = 322, .top = 38, .width = 280, .height = 320},
    .description = {.left = 322, .top = 370, .width = 183, .height = 18},
    .name =        {.left = 323, .top = 391, .width = 279, .height = 22},
    .cancel =      {.left = 479, .top = 420, .width = 52, .height = 18},
    .add =         {.left = 543, .top = 420, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

VPaddCont::VPaddCont(QWidget *parent)
    : VPTPanel(parent, 926)
{
    StaticText1 = label(QStringLiteral("Available Controllers"), kPlaces.available);
    CntGrid = grid(kPlaces.controllers, true);
    ParGrid = grid(kPlaces.parameters, false);
    StaticText2 = label(QStringLiteral("New Parameter Description:"), kPlaces.description);
    EditF = new QLineEdit(BarCan4);
    Place(*EditF, kPlaces.name);
    TakeAnyLength(*EditF);
    EditF->setFont(ShadedFace::ArialFont(14, false));
    EditF->setStyleSheet(QStringLiteral("color:#000000; background:#FFFFFF"));
    // While the field has focus, key presses go to it first; the filter lets Return or Enter there
    // act like the Add button.
    EditF->installEventFilter(this);
    ExitCancel = button(QStringLiteral("Cancel"), 91, kPlaces.cancel);
    ExitOK = button(QStringLiteral("Add"), 5, kPlaces.add);
    // The closing-button style names itself "Close" when it opens; this one adds.
    connect(ExitOK, &Button_Class::OpenMe, this, [this] { ExitOK->Caption = QStringLiteral("Add"); });
    connect(ExitOK, &Button_Class::Click, this, &VPaddCont::ExecuteMe);
    connect(ExitCancel, &Button_Class::Click, this, &VPaddCont::HideMe);
    CntGrid->Initialize(40, 160, 70, 3);
    CntGrid->SetCustomColors(1, false);
    ParGrid->Initialize(30, 170, 70, 3);
    ParGrid->SetCustomColors(1, false);
    CntGrid->GetCaption = [this](qint64 row, qint64 column) { return CntGrid_GetCaption(row, column); };
    ParGrid->GetCaption = [this](qint64 row, qint64 column) { return ParGrid_GetCaption(row, column); };
    connect(CntGrid, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) {
        // Row 1 is AvailCont[0]; a value outside the list leaves the parameter grid as it was.
        if (value >= 1 && value <= AvailCont.size())
            DisplayPar(AvailCont[int(value - 1)]);
    });
    setTabOrder(CntGrid, ParGrid);
    setTabOrder(ParGrid, EditF);
}

void VPaddCont::ShowMe(const QString &kind, qint64 left, qint64 top, qint64 width, qint64 height)
{
    Q_UNUSED(left)
    Q_UNUSED(top)
    TypeX = kind;
    // On the 618 wide frame Cancel lands at 478 and ends at 530, which leaves 12 pixels before the
    // Add button at 542.
    ExitCancel->move(BarCan4->width() - 140, ExitCancel->y());
    ExitOK->move(BarCan4->width() - 76, ExitOK->y());
    ExitOK->Caption = QStringLiteral("Add");
    ExitCancel->Caption = QStringLiteral("Cancel");
    coverHost(width, height);
    // Runs before reveal() so that the panel never appears with the list of the channel it was
    // last opened for.
    InitializeMe();
    reveal();
}

void VPaddCont::InitializeMe()
{
    // The list depends on the current channel's entry in INFOVP, so it is computed anew at each
    // ShowMe.
    AvailCont = VPTWindowRules::AvailableControls(
        VP_Module::INFOVP[size_t(qBound(0, Declaration_Module::CUR_CHANNEL, 15))]);
    CntGrid->Rows = AvailCont.size();
}

QString VPaddCont::CntGrid_GetCaption(qint64 row, qint64 column) const
{
    if (row < 1 || row > AvailCont.size())
        return {};
    const qint64 source = AvailCont[int(row - 1)];
    switch (column) {
    case 0:
        return QString::number(row);
    case 1:
        return QStringLiteral("  ") + ModToVP_module::GetMIDIContr(source);
    case 2: {
        // Local lists are used because only the count matters here; filling ParamNo and LayerNo
        // instead would change the rows of the other grid while this one paints. Three assignments
        // show as " 3", none as "---".
        QList<qint64> targets, layers;
        ModToVP_module::isAssigned(source, lastLayer(), targets, layers);
        return targets.isEmpty() ? QStringLiteral("---") : QStringLiteral(" %1").arg(targets.size());
    }
    default:
        return {};
    }
}

void VPaddCont::DisplayPar(qint64 source)
{
    // ParamNo and LayerNo run in parallel: entry i of both describes row i + 1. They are emptied
    // and refilled together, before fitGrid repaints the grid from them. A source without
    // assignments leaves them empty, which hides the grid.
    ParamNo.clear();
    LayerNo.clear();
    ModToVP_module::isAssigned(source, lastLayer(), ParamNo, LayerNo);
    fitGrid(*ParGrid, ParamNo.size());
}

QString VPaddCont::ParGrid_GetCaption(qint64 row, qint64 column) const
{
    // Only ParamNo is checked, so LayerNo must have at least as many entries.
    if (row < 1 || row > ParamNo.size())
        return {};
    switch (column) {
    case 0:
        return QString::number(row);
    case 1:
        return QStringLiteral("  ") + ModToVP_module::GetModDescriprion(ParamNo[int(row - 1)]);
    case 2:
        // Layers are stored from 0 and shown from 1: a stored 2 reads "Layer 3".
        return QStringLiteral(" Layer %1").arg(LayerNo[int(row - 1)] + 1);
    default:
        return {};
    }
}

// Either failed check shows a message and returns with the panel still open, so the user can
// correct the input. The description is tested first, so with both missing only that message
// appears.
void VPaddCont::ExecuteMe()
{
    const QString text = EditF->text();
    if (text.isEmpty()) {
        UI().message(QStringLiteral("Enter Parameter Description."));
        return;
    }
    // The grid's value is a one-based row, so anything below 1 means there is no usable row.
    const qint64 v = CntGrid->GetValue();
    if (v < 1 || v > AvailCont.size()) {
        UI().message(QStringLiteral("Select Valid Parameter."));
        return;
    }
    // Preset to true, so the panel closes unless a receiver of AddVP clears it to refuse the
    // entry. As it is read right after the emit, the receiver must be connected directly; a queued
    // one would answer too late.
    Taken = true;
    emit AddVP(text, AvailCont[int(v - 1)]);
    if (Taken)
        HideMe();
}

bool VPaddCont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditF && event->type() == QEvent::KeyPress
        && ControlInput::IsClickKey(static_cast<QKeyEvent *>(event))) {
        ExecuteMe();
        // Returning true ends the key here; passed on, it could climb from the field to the
        // panel's keyPressEvent and run ExecuteMe a second time.
        return true;
    }
    return VPTPanel::eventFilter(watched, event);
}
