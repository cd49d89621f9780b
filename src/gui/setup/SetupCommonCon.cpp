/*
 * Keeps the setup-wide controls in step with row 0 of the setup values. A changed setup parameter
 * re-evaluates just the rows that depend on it, a new setup base redraws the main controls, and a
 * master MIDI change redraws the tempo group. Visibility is decided by SetupPageRules::CommonShown
 * from the current values of 1015, 1026 and 1020.
 */
#include "SetupCommonCon.h"

#include <QPainter>

#include "app/Notify.h"
#include "controls/Global_Module_Theme.h"
#include "controls/SkinPictures.h"
#include "setup/New_SetupModule.h"
#include "setup/SetupPageRules.h"
#include "setup/SetupPageSkin.h"

namespace {

qint64 base(int parameter)
{
    return New_SetupModule::STP_PAR[0][size_t(parameter)];
}

}  // namespace

SetupCommonCon::SetupCommonCon(const ParamPage &page, QWidget *parent)
    : SetupPageCon(page, parent)
{
    resize(786, 400);
    // The qualified call goes past this class's own SetContext, so construction neither touches
    // ZIndex nor runs UpdateCM.
    SetupPageCon::SetContext(0, XUR_Zone);
    // The zone in the notification is ignored: an edit in another zone only repeats the same
    // result, because follow reads row 0.
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        if (domain == kSetupDomain)
            follow(number);
    });
    connect(&NOTIFY(), &Notify::setupBaseChanged, this, [this] { UpdateCM(); });
    connect(&NOTIFY(), &Notify::masterMidiChanged, this, [this] { DisplayTEMPO(); });
}

void SetupCommonCon::SetContext(qint64, qint64 second)
{
    ZIndex = second;
    SetupPageCon::SetContext(0, XUR_Zone);
    UpdateCM();
}

void SetupCommonCon::follow(int parameter)
{
    switch (parameter) {
    case 1015:
        for (int p : SetupPageRules::kSectionControls)
            Par_SetVisibleS(p, SetupPageRules::CommonShown(p, base(1015), base(1026), base(1020)));
        break;
    case 1020:
        Par_SetVisibleS(1021, SetupPageRules::CommonShown(1021, base(1015), base(1026), base(1020)));
        break;
    case 1026:
        for (int p : { 1025, 1027 })
            Par_SetVisibleS(p, SetupPageRules::CommonShown(p, base(1015), base(1026), base(1020)));
        break;
    default:
        break;
    }
}

void SetupCommonCon::UpdateCM()
{
    for (int p : { 1015, 1003, 1004, 1005, 1007, 1008, 1009, 1011, 1012, 1013 })
        Par_SetValueS(p);
    // No edit notification is involved here, so the section rows are shown or hidden explicitly
    // from the value of 1015.
    follow(1015);
    for (int p : { 1016, 1020, 1024, 1022 })
        Par_SetValueS(p);
}

void SetupCommonCon::DisplayTEMPO()
{
    // 1026 decides whether 1025 and 1027 are shown, so their visibility is settled before their
    // values are set.
    Par_SetValueS(1026);
    follow(1026);
    Par_SetValueS(1025);
    Par_SetValueS(1027);
}

void SetupCommonCon::PaintBackdrop(QPainter &g)
{
    g.fillRect(rect(), QColor(0x14, 0x16, 0x18));
    SetupPageSkin::Frame(g, { 100, 10, 450, 54 });
    SetupPageSkin::Frame(g, { 100, 70, 450, 76 });
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Global_Module::GetGrpCaptionColor());
    g.drawText(21, 22, QStringLiteral("Common"));
    g.drawText(21, 172, QStringLiteral("Ribbon Configuration"));
    // The caption at y 227 and the ribbon picture at y 302 start inside this frame (y 210 to 334),
    // so the frame is painted before them.
    SetupPageSkin::Frame(g, { 100, 210, 450, 124 });
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(QColor(0xCB, 0xCB, 0xCB));
    g.drawText(203, 227, QStringLiteral("Position Mode"));
    g.drawImage(140, 302, SkinPictures::Get(QStringLiteral("RibbonPic")));
}
