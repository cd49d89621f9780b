#include "CommonPages.h"

#include <QList>
#include <QPainter>
#include <QPointer>

#include "app/Notify.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "params/ParamControlDefinition.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "program/CommonPageRules.h"
#include "program/ProgramCommonValues.h"
#include "program/ProgramCommonWindowRules.h"

namespace {

constexpr int kCommonDomain = 701;
// A shown value no control holds: the next value set is drawn whatever it is.
constexpr qint64 kRedrawAlways = -999;

QFont captionFont(const QString &family, int size, bool italic = false)
{
    QFont font(family);
    font.setBold(true);
    font.setItalic(italic);
    font.setPixelSize(size);
    return font;
}

// The controls every FX sends container shares: the sends, their modulation sources and their
// units, in the order a container lays them out.
constexpr int kSharedSends[] = { 86, 90, 176, 87, 91, 177 };

// The layout of the FX sends container made last, and the containers still open.
const ParamPage *sharedSendsLayout = nullptr;
QList<QPointer<CMN_FXCon>> &openSendsContainers()
{
    static QList<QPointer<CMN_FXCon>> open;
    return open;
}

}  // namespace

// --- the family

CommonPageCanvas::CommonPageCanvas(const ParamPage &page, QWidget *parent)
    : ParamPageCanvas(page, parent)
{
    SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .pressRepaints = false });
}

void CommonPageCanvas::Pressed(int index, bool pressed)
{
    const QmSVirPRGCont *c = At(index);
    if (!pressed || !c || (c->CntType != 1 && c->CntType != 11))
        return;
    // The control's picture as the press left it.
    repaint(QRect(int(c->Left), int(c->Top), c->ImageQ.width(), c->ImageQ.height()));
}

void CommonPageCanvas::Par_SetValue(int parameter)
{
    const QmSVirPRGCont *c = Control(parameter);
    if (c && c->Visible)
        RefreshParameter(kCommonDomain, parameter);
}

// --- common controls

CMN_ComCon::CMN_ComCon(const ParamPage &page, QWidget *parent)
    : CommonPageCanvas(page, parent)
{
    Notify &n = NOTIFY();
    connect(&n, &Notify::parameterChanged, this, [this](int domain, int channel, int, int number) {
        if (domain == kCommonDomain && channel == first() && (number == 102 || number == 104))
            ShowMonoGroup();
    });
    connect(&n, &Notify::programCommonChanged, this, [this](int channel) {
        if (channel == first())
            ShowMonoGroup();
    });
    ShowMonoGroup();
}

void CMN_ComCon::Par_SetVisible(int parameter, bool visible)
{
    QmSVirPRGCont *c = Control(parameter);
    if (!c || c->Visible == visible)
        return;
    c->Visible = visible;
    if (visible)
        RefreshParameter(kCommonDomain, parameter);
    // The control's place is drawn anew at once: the control, or the background where it stood.
    repaint(int(c->Left), int(c->Top), int(c->width), int(c->Height));
}

void CMN_ComCon::ShowMonoGroup()
{
    for (const ControlVisibility &s : monoGroup())
        Par_SetVisible(s.parameter, s.visible);
}

std::vector<ControlVisibility> CMN_ComCon::monoGroup() const
{
    if (first() < 0 || first() > 15)
        return {};
    const auto &values = New_ProgramModule::PRG_COM[size_t(first())];
    // What "Monophonic" decides covers the whole group.
    return ProgramCommonWindowRules::MonoRule(102, values[102], values[104]);
}

void CMN_ComCon::PaintBackdrop(QPainter &p)
{
    // This paint draws the whole page anyway.
    for (const ControlVisibility &s : monoGroup())
        if (QmSVirPRGCont *c = Control(s.parameter))
            c->Visible = s.visible;
    CommonPageCanvas::PaintBackdrop(p);
}

// --- FX sends

CMN_FXCon::CMN_FXCon(const ParamPage &page, QWidget *parent)
    : CommonPageCanvas(page, parent)
{
    // A send's text is in its unit: a new unit writes the send anew, whether its level moved or not.
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int channel, int, int number) {
        if (domain != kCommonDomain || channel != first() || (number != 176 && number != 177))
            return;
        if (QmSVirPRGCont *send = Control(number - 90)) {
            send->nValue = kRedrawAlways;
            RefreshParameter(kCommonDomain, number - 90);
        }
    });
    sendsLayout_ = &page;
    sharedSendsLayout = &page;
    QList<QPointer<CMN_FXCon>> &open = openSendsContainers();
    open.removeAll(nullptr);
    for (const QPointer<CMN_FXCon> &other : open)
        other->TakeSharedSends();
    open.append(this);
}

void CMN_FXCon::TakeSharedSends()
{
    if (!sharedSendsLayout || sendsLayout_ == sharedSendsLayout)
        return;
    sendsLayout_ = sharedSendsLayout;
    const ParamDomain *domain = ParamDomain::Find(kCommonDomain);
    for (const int number : kSharedSends) {
        QmSVirPRGCont *c = Control(number);
        const ParamDef *def = domain ? domain->Definition(number) : nullptr;
        if (!c || !def)
            continue;
        for (const ParamPlace &place : sharedSendsLayout->places)
            if (place.number == number) {
                ParamControlDefinition::Bounds(*c, *def, place);
                ParamControlDefinition::Look(*c, *def, place);
                break;
            }
        c->nValue = kRedrawAlways;
        RefreshParameter(kCommonDomain, number);
    }
    update();
}

void CMN_FXCon::Initialize(bool skinned)
{
    skinned_ = skinned;
    pic_ = QImage();
    if (!skinned)
        return;
    pic_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    pic_.fill(Global_Module::GetColor_EDIT());
    Graphics_Module::PunchGroupSkin(pic_, 0, 2);
    QPainter p(&pic_);
    p.setFont(captionFont(font().family(), 12));
    p.setPen(QColor(0xE0E0E0));
    p.drawText(40, 17, QStringLiteral("Insert FX"));
    p.drawText(308, 17, QStringLiteral("Aux 1 FX"));
    p.drawText(580, 17, QStringLiteral("Aux 2 FX"));
    update();
}

void CMN_FXCon::PaintBackdrop(QPainter &p)
{
    CommonPageCanvas::PaintBackdrop(p);
    if (skinned_)
        p.drawImage(0, 0, pic_);
}

void CMN_FXCon::PaintOverlay(QPainter &p)
{
    if (skinned_)
        return;
    // The plain look writes its captions itself, a little higher and darker than the skin's.
    p.setFont(captionFont(font().family(), 12));
    p.setPen(QColor(0xD3D3D3));
    p.drawText(40, 15, QStringLiteral("Insert FX"));
    p.drawText(308, 15, QStringLiteral("Aux 1 FX"));
    p.drawText(580, 15, QStringLiteral("Aux 2 FX"));
}

// --- sliders

CMN_Sliders::CMN_Sliders(const ParamPage &page, QWidget *parent)
    : CommonPageCanvas(page, parent)
{
    Punch(width(), height());
}

void CMN_Sliders::Punch(int width, int height)
{
    using namespace New_ProgramModule;
    pic_ = QImage(QSize(width, height).expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    pic_.fill(QColor(0x191A1C));
    Graphics_Module::PunchGroupSkin(pic_, 0, 2);

    // Sliders A to I share one black value label background.
    if (QmSVirPRGCont *a = Control(41); a && !a->LabP.isNull()) {
        QImage black(a->LabP.size(), QImage::Format_ARGB32);
        black.fill(Qt::black);
        for (int n = 41; n <= 49; ++n)
            if (QmSVirPRGCont *c = Control(n)) {
                c->LabP = black;
                c->Repaint();
            }
    }

    QImage strip(kLetterCellPitch * kLetterCells, 13, QImage::Format_ARGB32);
    strip.fill(QColor(0x191A1C));
    QPainter s(&strip);
    for (int k = 0; k < kLetterCells; ++k)
        s.fillRect(kLetterCellPitch * k + 1, 0, kLetterCellWidth, 15, QColor(0x353243));
    s.setFont(captionFont(QStringLiteral("Arial"), 10, true));
    s.setPen(QColor(0xB7B3C6));
    for (int k = 0; k < kLetterCells; ++k)
        s.drawText(kLetterCellPitch * k + 22, 10, SliderLetter(k));
    s.end();
    QPainter(&pic_).drawImage(kLetterStrip, strip);
    update();
}

void CMN_Sliders::PaintBackdrop(QPainter &p)
{
    p.drawImage(0, 0, pic_);
}
