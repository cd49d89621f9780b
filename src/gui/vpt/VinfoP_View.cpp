// The window's side of its grid: each row's texts, its value slider and its pick menus, read
// afresh from the current channel's table on every call.
#include <QCursor>
#include <QFontMetrics>
#include <QPainter>

#include "VinfoP.h"
#include "app/Declaration_Module.h"
#include "controls/RenameContainer.h"
#include "controls/ShadedFace.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "vpt/VPTClass.h"
#include "vpt/VPTMenu.h"
#include "vpt/VPTWindowRules.h"
#include "vpt/VptGridControl.h"

namespace {

// Each row's value control sits 140 pixels left of the cell, so the cell shows its slider only.
constexpr int kSliderShift = 140;

QmSVirPRGCont *rowControl(qint64 row)
{
    const qint64 n = 200 + row;
    if (row < 0 || n >= qint64(New_ProgramModule::QMSCOM.size()))
        return nullptr;
    return New_ProgramModule::QMSCOM[size_t(n)].get();
}

}  // namespace

QString VinfoP::IPT_GetCaption(qint64 row, qint64 column) const
{
    const VPTClass &t = Model();
    if (row < 0 || row >= VPTClass::kSlots)
        return {};
    const size_t r = size_t(row);
    switch (column) {
    case 1:
        return QString::number(t.vp_control_id[r]);
    case 2:
        return QString::fromLatin1(t.Description_Info(row));
    case 3:
        return t.Get_SubSystem(row);
    case 4:
        return t.Description(row);
    case 5:
        return QStringLiteral("# %1").arg(t.vp_midi_cc[r]);
    default:
        return {};
    }
}

void VinfoP::IPT_PopCell(qint64 row, qint64 column, qint64 top)
{
    Q_UNUSED(top)
    VPTClass &t = Model();
    if (t.Item_Count_IP == 0 || row < 0 || row >= VPTClass::kSlots)
        return;
    if (column == 2) {
        // The rename edits the description the row shows: the entry that names the row's control,
        // not the one that shares the row's index, whose text describes another control.
        const qint64 entry = VPTWindowRules::DescribingEntry(t, row);
        if (entry < 0)
            return;
        Cur_R = entry;
        RenameCon->ShowMe(QStringLiteral("VirDesc"), QString::fromLatin1(t.ip_String[size_t(Cur_R)]), 0, 0,
            width(), height(), Cur_R, 500);
    } else if (column == 5) {
        const QPoint at = QCursor::pos();
        const qint64 cc = t.Pop_MidiCC_VP(at.x(), at.y());
        if (cc == VPTMenu::kNoChoice)
            return;
        t.vp_midi_cc[size_t(row)] = cc;
        t.Send_NRPN_VPT(Declaration_Module::CUR_CHANNEL, 200 + row, cc, 2);
        IPT->reDraw(false);
    }
}

void VinfoP::drawSliderCell(QPainter &g, qint64 column, qint64 row)
{
    const VPTClass &t = Model();
    const size_t k = size_t(column);
    QmSVirPRGCont *control = rowControl(row);
    if (row >= t.Item_Count_VP || !control) {
        // A row without an entry shows an empty cell, not the slider drawn last into the picture.
        g.fillRect(0, 0, int(IPT->ColWidth[k]), int(IPT->RowHeight), IPT->Color_Back[k]);
        return;
    }
    g.drawImage(-kSliderShift, 0, control->ImageX(Declaration_Module::CUR_CHANNEL, 0));
    g.setPen(IPT->Color_Fore[k]);
    g.setFont(ShadedFace::ArialFont(qreal(IPT->TextSize), false));
    const QString text = t.Get_vpValue(row);
    g.drawText(int((IPT->ColWidth[k] - QFontMetrics(g.font()).horizontalAdvance(text)) / 2), 30, text);
}

void VinfoP::IPT_GetPicture(QPainter &g, qint64 column, qint64 row)
{
    drawSliderCell(g, column, row);
}

void VinfoP::IPT_Mouse_Down(qint64 row, qint64 column, qint64 x, qint64 y)
{
    Q_UNUSED(column)
    // Only a row the table holds, with a control behind it, takes a press.
    sliderTaken_ = VPTWindowRules::SliderRowTakes(Model(), row);
    if (sliderTaken_)
        rowControl(row)->EH_MouseDown(Declaration_Module::CUR_CHANNEL, 0, x + kSliderShift, y);
}

void VinfoP::IPT_Mouse_Up(qint64 row, qint64 column, qint64 x, qint64 y)
{
    Q_UNUSED(column)
    if (!sliderTaken_)
        return;
    sliderTaken_ = false;
    // A table without info pages moves its values by dragging only: the release, which may open
    // the value pop-up, is not passed on.
    if (Model().Item_Count_IP == 0)
        return;
    if (QmSVirPRGCont *control = rowControl(row)) {
        control->Host = this;
        control->EH_MouseUp(Declaration_Module::CUR_CHANNEL, 0, x + kSliderShift, y);
    }
}

void VinfoP::IPT_Mouse_Drag(qint64 row, qint64 column, qint64 x, qint64 y)
{
    VPTClass &t = Model();
    if (!sliderTaken_ || !VPTWindowRules::SliderRowTakes(t, row))
        return;
    QmSVirPRGCont *control = rowControl(row);
    control->EH_MouseDrag(Declaration_Module::CUR_CHANNEL, 0, x + kSliderShift, y);
    if (control->mValue < 0)
        control->mValue = 255;
    control->nValue = control->mValue;
    t.vp_Value[size_t(row)] = control->mValue;
    const size_t k = size_t(column);
    {
        QPainter g(&IPT->CellPic[k]);
        drawSliderCell(g, column, row);
        g.setPen(IPT->ColorGrid);
        g.drawRect(0, 0, int(IPT->ColWidth[k]) + 1, int(IPT->RowHeight) + 1);
    }
    IPT->update(int(IPT->ColLeft[k]), int((row - IPT->IndexTop) * IPT->RowHeight), IPT->CellPic[k].width(),
        IPT->CellPic[k].height());
}
