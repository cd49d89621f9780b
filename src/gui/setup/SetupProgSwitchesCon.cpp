/*
 * Holds the controls of all eight program switches on one page and shows four by setting their
 * Visible flags. A button click runs Initilize, which changes the group, the list and the flags,
 * and then Refresh. PaintOverlay derives the row numbers from the same group, so captions and
 * controls change together.
 */
#include "SetupProgSwitchesCon.h"

#include <QPainter>
#include <algorithm>

#include "SetupPageSkin.h"
#include "controls/Button_Class.h"
#include "params/QmSVirPRGCont.h"
#include "setup/SetupSwitchDefinitions.h"

SetupProgSwitchesCon::SetupProgSwitchesCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page.domain, New_SetupModule::kProgramSwitchPage, parent)
{
    setObjectName(QString::fromLatin1(page.name));
    if (page.width > 0 && page.height > 0)
        resize(page.width, page.height);
    SetSkin(New_SetupModule::kProgramSwitchFrames, {});
    for (int i = 0; i < 2; ++i) {
        const New_SetupModule::SkinButton &b = New_SetupModule::kProgramSwitchHalfButtons[i];
        auto *button = new Button_Class(this);
        button->setObjectName(QStringLiteral("Butt%1").arg(i));
        button->Caption = QString::fromLatin1(b.caption);
        button->Style = 3;
        button->FontSize = 11;
        button->setGeometry(b.left, b.top, b.width, b.height);
        // Both are reached by Tab, first "Switchas 1-4", then "Switches 5-8".
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &Button_Class::Click, this, [this, i] { Butt_Click(i); });
        butt_[size_t(i)] = button;
    }
    Initilize(0);
}

void SetupProgSwitchesCon::Initilize(qint64 group)
{
    // The group indexes kProgramSwitchLists below, so anything but 0 or 1 leaves the shown half as
    // it is.
    if (group != 0 && group != 1)
        return;
    SwGrp = group;
    SetList(New_SetupModule::kProgramSwitchLists[group]);
    // The list set above decides visibility here and also makes Par_SetValueS ignore parameters of
    // the other half.
    for (int i = 0; i < count(); ++i) {
        QmSVirPRGCont &c = *At(i);
        c.Visible = Lists(int(c.xIndex));
    }
}

void SetupProgSwitchesCon::Butt_Click(int index)
{
    Initilize(index);
    // Initilize only changes state; this call brings the newly shown half up to date.
    Refresh();
}

void SetupProgSwitchesCon::PaintOverlay(QPainter &g)
{
    using namespace New_SetupModule;
    SetupPageCon::PaintOverlay(g);
    for (int k = 0; k < 4; ++k) {
        const SkinText row {
            .text = nullptr, .x = kProgramSwitchCaptionX, .baseline = kProgramSwitchCaptionBaselines[k]
        };
        // Half 1 captions its rows 5 to 8: the last row gives 1 * 4 + 3 + 1 = 8.
        SetupPageSkin::Text(
            g, row, QString::fromLatin1(kProgramSwitchCaption) + QString::number(SwGrp * 4 + k + 1));
    }
}
