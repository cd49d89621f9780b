/*
 * Lists modulation targets in the left grid and, for the selected one, the value each layer holds
 * in the right grid. A row selected on the left goes through DisplayMods, which stores the target
 * in ModType and sizes the right grid to the current channel's edit buffer. The caption callbacks
 * fetch their text from ModToVP_module when asked, so the panel keeps no copy of the assignments.
 * A row picked on the right is passed on as target, channel and layer, after which the grid is
 * repainted.
 */
#include "ModEditCont.h"

#include "app/Declaration_Module.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "model/ModToVP_module.h"
#include "model/Program_Banks_Module.h"
#include "vpt/ModToVP_Lookup.h"
#include "vpt/VPTWindowRules.h"

namespace {

// clang-format off
// Where the panel puts its captions, grids and button on its frame.
struct ModulationPanelPlaces
{
    WidgetPlace sourcesCaption, sources, assignmentCaption, assignment, add;
};
constexpr ModulationPanelPlaces kPlaces{
    .sourcesCaption =    {.left = 30, .top = 8, .width = 183, .height = 18},
    .sources =           {.left = 19, .top = 31, .width = 244, .height = 400},
    .assignmentCaption = {.left = 355, .top = 8, .width = 183, .height = 18},
    .assignment =        {.left = 355, .top = 31, .width = 240, .height = 320},
    .add =               {.left = 543, .top = 414, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

ModEditCont::ModEditCont(QWidget *parent)
    : VPTPanel(parent, 795)
{
    StaticText1 = label(QStringLiteral("Modulation Sources:"), kPlaces.sourcesCaption);
    ModGrid = grid(kPlaces.sources, true);
    StaticText2 = label(QStringLiteral("Current Assignment:"), kPlaces.assignmentCaption);
    ParGrid = grid(kPlaces.assignment, false);
    ExitOK = button(QStringLiteral("Add"), 5, kPlaces.add);
    // ExecuteMe only hides this panel, so the button has to read "Close" although it is built with
    // "Add"; the caption is set again whenever the button opens.
    connect(ExitOK, &Button_Class::OpenMe, this, [this] { ExitOK->Caption = QStringLiteral("Close"); });
    connect(ExitOK, &Button_Class::Click, this, &ModEditCont::ExecuteMe);
    ModGrid->Initialize(24, 200, 0, 2);
    ModGrid->SetCustomColors(1, false);
    ParGrid->Initialize(60, 160, 0, 2);
    ParGrid->SetCustomColors(1, false);
    ModGrid->GetCaption = [this](qint64 row, qint64 column) { return ModGrid_GetCaption(row, column); };
    ParGrid->GetCaption = [this](qint64 row, qint64 column) { return ParGrid_GetCaption(row, column); };
    connect(ModGrid, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) {
        // Grid rows count from 1 and the list from 0: row 3 shows AvailMods[2]. A value outside
        // the list leaves the right grid on its previous target.
        if (value >= 1 && value <= AvailMods.size())
            DisplayMods(AvailMods[int(value - 1)]);
    });
    connect(ParGrid, &QmsGridControl::ValueChanged, this,
        [this](qint64 value, qint64) { ParGrid_ValueChanged(value); });
    setTabOrder(ModGrid, ParGrid);
    for (int target : VPTWindowRules::kModRows)
        AvailMods << target;
    // The list is filled before the row count is set, since the captions are looked up in it by
    // row.
    ModGrid->Rows = AvailMods.size();
}

void ModEditCont::ShowMe(
    const QString &kind, qint64 left, qint64 top, qint64 width, qint64 height, qint64 dim)
{
    Q_UNUSED(left)
    Q_UNUSED(top)
    AmtDim = dim;
    // AmtDim and TypeX are set before reveal(), which emits OnShow, so a directly connected
    // receiver already sees the new values.
    TypeX = kind;
    // On the 618 wide frame this gives x = 542; the 52 wide button then ends 24 pixels short of
    // the right edge.
    ExitOK->move(BarCan4->width() - 76, ExitOK->y());
    ExitOK->Caption = QStringLiteral("Close");
    coverHost(width, height);
    reveal();
}

void ModEditCont::ExecuteMe()
{
    HideMe();
}

void ModEditCont::DisplayMods(qint64 target)
{
    // Set before fitGrid, because the repaint there asks ParGrid_GetCaption, which reads ModType.
    ModType = target;
    const auto &buffer
        = Program_Banks_Module::VyxEDIT[size_t(qBound(0, Declaration_Module::CUR_CHANNEL, 15))];
    // Without an edit buffer the row count is 0, and fitGrid hides the grid.
    fitGrid(*ParGrid, buffer ? buffer->UsedLayers() : 0);
}

QString ModEditCont::ModGrid_GetCaption(qint64 row, qint64 column) const
{
    if (row < 1 || row > AvailMods.size())
        return {};
    if (column == 0)
        return QString::number(row);
    if (column == 1)
        return QStringLiteral("  ") + ModToVP_module::GetModDescriprion(AvailMods[int(row - 1)]);
    return {};
}

QString ModEditCont::ParGrid_GetCaption(qint64 row, qint64 column) const
{
    if (row < 1)
        return {};
    if (column == 0)
        return QStringLiteral("Layer %1").arg(row);
    if (column == 1)
        return QStringLiteral("  ") + ModToVP_module::Get_ModAssignedValue(ModType, row - 1);
    return {};
}

void ModEditCont::ParGrid_ValueChanged(qint64 value)
{
    if (ParGrid->Rows < 1 || value < 1)
        return;
    // Rows are one-based and layers zero-based: picking "Layer 3" edits layer 2.
    ModToVP_module::ChangeModValue(ModType, Declaration_Module::CUR_CHANNEL, value - 1, 0, 0);
    ParGrid->PaintMe();
}
