// The window's form, its layout at every size and what the overlays do to the bars and the grid.
#include <QLabel>
#include <QLineEdit>

#include "VinfoP.h"
#include "controls/Button_Class.h"
#include "controls/QtColours.h"
#include "controls/RenameContainer.h"
#include "controls/ShadedFace.h"
#include "controls/WidgetPlacement.h"
#include "protocol/DumpReq_Module.h"
#include "vpt/ModEditCont.h"
#include "vpt/VPTClass.h"
#include "vpt/VPTWindowRules.h"
#include "vpt/VPaddCont.h"
#include "vpt/VptGridControl.h"

namespace {

// Bounds are relative to the parent, so a button on a bar moves and hides with that bar.
// Visibility is set explicitly because a child left alone would appear together with its parent;
// one hidden here stays hidden when the window opens.
Button_Class *button(QWidget *parent, const QString &caption, qint64 style, QRect bounds, bool shown)
{
    auto *b = new Button_Class(parent);
    b->Caption = caption;
    b->Style = style;
    b->FontSize = 11;
    b->TextColor = HexColour(0xEFEFEF);
    b->TextColor_alt = HexColour(0x000001);
    b->RC = b->GC = b->BC = 35;
    b->setGeometry(bounds);
    b->setVisible(shown);
    return b;
}

QWidget *bar(QWidget *parent, QRect bounds)
{
    auto *w = new QWidget(parent);
    w->setAttribute(Qt::WA_TranslucentBackground);
    w->setGeometry(bounds);
    return w;
}

// clang-format off
// Where the window puts its widgets: the two button bars along the bottom (their buttons at
// places on the bar), the parameter grid, its column captions and the request buttons.
struct VirtualParameterPlaces
{
    // The members stand in the order in which kPlaces names them, because designated initializers
    // must follow the declaration order.
    WidgetPlace detailBar, ok, write, functionBar, remove, down, up, add, editMods, grid;
    WidgetPlace getBuffer, getRom, sendBuffer;
};
// These are starting places. ResizeMe later moves both bars and sets the grid's height, while the
// grid's left, top and width stay as given here. Button places count from their bar's corner: OK
// is at 741 - 634 = 107 and Write at 679 - 634 = 45, so Write ends at 97 and leaves 10 pixels
// before OK.
constexpr VirtualParameterPlaces kPlaces{
    .detailBar =   {.left = 634, .top = 447, .width = 201, .height = 40},
    // On the detail bar: the window position less the bar's.
    .ok =          {.left = 741 - 634, .top = 10, .width = 52, .height = 20},
    .write =       {.left = 679 - 634, .top = 10, .width = 52, .height = 20},
    .functionBar = {.left = 0, .top = 447, .width = 466, .height = 40},
    .remove =      {.left = 370, .top = 10, .width = 69, .height = 20},
    .down =        {.left = 210, .top = 10, .width = 69, .height = 20},
    .up =          {.left = 290, .top = 10, .width = 69, .height = 20},
    .add =         {.left = 50, .top = 10, .width = 69, .height = 20},
    .editMods =    {.left = 130, .top = 10, .width = 69, .height = 20},
    .grid =        {.left = 10, .top = VPTWindowRules::kGridTop, .width = 860, .height = 397},
    .getBuffer =   {.left = 897, .top = 42, .width = 87, .height = 20},
    .getRom =      {.left = 897, .top = 65, .width = 87, .height = 20},
    .sendBuffer =  {.left = 897, .top = 88, .width = 87, .height = 20},
};
// The column captions, by their index in Cap (4 has none).
struct CaptionPlace
{
    int index;
    WidgetPlace place;
};
// The order is by index, not by screen position: caption 3 at left 413 stands before caption 2 at
// left 503.
constexpr CaptionPlace kCaptions[] = {
    {0, {.left = 10, .top = 3, .width = 94, .height = 18}},
    {1, {.left = 136, .top = 3, .width = 214, .height = 18}},
    {2, {.left = 503, .top = 3, .width = 134, .height = 18}},
    {3, {.left = 413, .top = 3, .width = 77, .height = 18}},
    {5, {.left = 649, .top = 3, .width = 186, .height = 18}},
};
// clang-format on

}  // namespace

// The constructor must run this before ResizeMe, which uses the bars, the grid and the three
// overlays without checking for null.
void VinfoP::CreateControls()
{
    DBar = bar(this, RectOf(kPlaces.detailBar));
    ExitC = button(DBar, QStringLiteral("OK"), 5, RectOf(kPlaces.ok), true);
    ButF[0] = button(DBar, QStringLiteral("Write"), 90, RectOf(kPlaces.write), true);
    FBar = bar(this, RectOf(kPlaces.functionBar));
    ButF[1] = button(FBar, QStringLiteral("Remove"), 100, RectOf(kPlaces.remove), false);
    ButF[2] = button(FBar, QStringLiteral("Down"), 100, RectOf(kPlaces.down), false);
    ButF[3] = button(FBar, QStringLiteral("Up"), 100, RectOf(kPlaces.up), false);
    ButF[4] = button(FBar, QStringLiteral("Add"), 100, RectOf(kPlaces.add), true);
    ButF[5] = button(FBar, QStringLiteral("Edit Mods"), 100, RectOf(kPlaces.editMods), true);
    IPT = new VptGridControl(this);
    Place(*IPT, kPlaces.grid);
    // A provisional count: Display_VP_FromDump replaces it with the model's MostCount once a table
    // arrives.
    IPT->Rows = 50;
    // Also provisional, since IPT_Open sets the row height from the window rules at the end of
    // this method.
    IPT->RowHeight = 40;
    IPT->TextSize = 12;
    IPT->ColorGrid = HexColour(0x727272);
    IPT->Color_BackGrd = HexColour(0x000000);
    // The empty fifth text keeps the list in step with Cap, so "Entry Value" can be read at index
    // 5. No caption place has index 4, and Cap[4] therefore stays null.
    const std::array<QString, 6> texts { QStringLiteral("Unique ID#"), QStringLiteral("Virtual Parameter"),
        QStringLiteral("Assigned to"), QStringLiteral("Sub System"), {}, QStringLiteral("Entry Value") };
    for (const auto &[index, place] : kCaptions) {
        auto *label = new QLabel(texts[size_t(index)], this);
        Place(*label, place);
        label->setFont(ShadedFace::ArialFont(12, false));
        label->setStyleSheet(QStringLiteral("color:#DFDFDF; background:transparent"));
        Cap[size_t(index)] = label;
    }
    // The overlays are created after the bars and the grid, which stacks them above those
    // siblings. Each is hidden at once, or it would show together with the window.
    RenameCon = new RenameContainer(this);
    RenameCon->hide();
    VPadd = new VPaddCont(this);
    VPadd->hide();
    ModEdit = new ModEditCont(this);
    ModEdit->hide();
    bReqGB = button(this, QStringLiteral("Get Buffer"), 3, RectOf(kPlaces.getBuffer), false);
    bReqGR = button(this, QStringLiteral("Get Rom"), 3, RectOf(kPlaces.getRom), false);
    bReqSB = button(this, QStringLiteral("Send Buffer"), 3, RectOf(kPlaces.sendBuffer), false);

    connect(ExitC, &Button_Class::Click, this, &QDialog::close);
    // The index is captured by value, so each button keeps its own number after the loop has moved
    // on.
    for (int i = 0; i < int(ButF.size()); ++i)
        connect(ButF[size_t(i)], &Button_Class::Click, this, [this, i] { ButF_Click(i); });
    // Captions and pictures are callbacks rather than signals because the grid needs an answer
    // during the call. Mind the argument order: GetCaption takes row then column, GetPicture
    // column then row.
    IPT->GetCaption = [this](qint64 row, qint64 column) { return IPT_GetCaption(row, column); };
    IPT->GetPicture = [this](QPainter &g, qint64 column, qint64 row) { IPT_GetPicture(g, column, row); };
    connect(IPT, &VptGridControl::PopCell, this, &VinfoP::IPT_PopCell);
    connect(IPT, &VptGridControl::Mouse_Down, this, &VinfoP::IPT_Mouse_Down);
    connect(IPT, &VptGridControl::Mouse_Drag, this, &VinfoP::IPT_Mouse_Drag);
    connect(IPT, &VptGridControl::Mouse_Up, this, &VinfoP::IPT_Mouse_Up);
    connect(RenameCon, &RenameContainer::RenameObj, this, &VinfoP::RenameCon_RenameObj);
    // The rename editor takes away the bars only; the two panels below hide the grid as well.
    connect(RenameCon, &RenameContainer::OnShow, this, [this] { setBarsVisible(false); });
    connect(RenameCon, &RenameContainer::OnHide, this, [this] { setBarsVisible(true); });
    connect(VPadd, &VPaddCont::OnShow, this, [this] { showOverlayHidingGrid(true); });
    connect(VPadd, &VPaddCont::OnHide, this, [this] { showOverlayHidingGrid(false); });
    connect(VPadd, &VPaddCont::AddVP, this, &VinfoP::VPadd_AddVP);
    connect(ModEdit, &ModEditCont::OnShow, this, [this] { showOverlayHidingGrid(true); });
    connect(ModEdit, &ModEditCont::OnHide, this, [this] { showOverlayHidingGrid(false); });
    connect(bReqGB, &Button_Class::Click, this, [this] { DumpReq_Module::ASK_PROGRAM_COMM(0, CHN); });
    connect(bReqGR, &Button_Class::Click, this, [this] { DumpReq_Module::ASK_PROGRAM_COMM(PNO, 0); });
    connect(bReqSB, &Button_Class::Click, this, [this] { Function_SendBuffer(); });
    IPT_Open();
}

void VinfoP::IPT_Open()
{
    IPT->RowHeight = VPTWindowRules::kRowHeight;
    IPT->Initialize(QList<qint64>(VPTWindowRules::kColumnWidths.begin(), VPTWindowRules::kColumnWidths.end()),
        VPTWindowRules::kColumns);
    const QColor light(234, 234, 234);
    // Every column first gets the same look. The exceptions after the loop must stay after it, or
    // the loop would overwrite them.
    for (int k = 0; k < VPTWindowRules::kColumns; ++k) {
        IPT->Color_Back[size_t(k)] = QColor(0, 0, 0);
        IPT->Color_Fore[size_t(k)] = light;
        IPT->Color_BackSel[size_t(k)] = QColor(64, 64, 64);
        IPT->Color_ForeSel[size_t(k)] = light;
        IPT->ColCentred[size_t(k)] = true;
    }
    IPT->Color_BackGrd = QColor(0, 0, 0);
    // Columns 2 and 4 hold the description texts and are not centred, unlike the others.
    IPT->ColCentred[2] = false;
    IPT->ColCentred[4] = false;
    IPT->ColType[VPTWindowRules::kSliderColumn] = 1;
    // Column 3, the sub system, keeps its grey in a selected row too.
    IPT->Color_Fore[3] = IPT->Color_ForeSel[3] = QColor(129, 129, 129);
    IPT->SetRow(0);
}

// Runs once from the constructor and again on every resize event. The function bar keeps its left
// edge and the grid its width; only the detail bar also moves sideways.
void VinfoP::ResizeMe()
{
    const VPTWindowRules::Layout at = VPTWindowRules::LayoutFor(width(), height());
    FBar->move(FBar->x(), at.barTop);
    DBar->move(at.dBarLeft, at.barTop);
    IPT->resize(IPT->width(), at.gridHeight);
    // An open panel was sized for the old window, so it is shown again at the new size. The
    // visibility test matters: without it, any resize would open the panel.
    if (ModEdit->isVisible())
        ModEdit->ShowMe(QStringLiteral("VirDesc"), 0, 0, width(), height(), 64);
    if (VPadd->isVisible())
        VPadd->ShowMe(QStringLiteral("VirDesc"), 0, 0, width(), height());
    // The typed text is read before ShowMe, which is handed the stored description again, and put
    // back afterwards. Cur_R still holds the entry chosen in IPT_PopCell, so the rename continues
    // on the same description.
    if (RenameCon->isVisible()) {
        // Shown again at the new size with what the user has typed so far.
        const QString typed = RenameCon->EditF->text();
        RenameCon->ShowMe(QStringLiteral("VirDesc"), QString::fromLatin1(Model().ip_String[size_t(Cur_R)]), 0,
            0, width(), height(), Cur_R, 500);
        RenameCon->EditF->setText(typed);
    }
}

// The command buttons are children of the bars, so hiding the bars also keeps Write, Add, Edit
// Mods and OK from being clicked while an overlay is open.
void VinfoP::setBarsVisible(bool visible)
{
    DBar->setVisible(visible);
    FBar->setVisible(visible);
}

// The flag speaks of the grid and bars, not of the overlay: a panel's OnShow passes true and its
// OnHide passes false, which brings both back.
void VinfoP::showOverlayHidingGrid(bool hidden)
{
    setBarsVisible(!hidden);
    IPT->setVisible(!hidden);
}
