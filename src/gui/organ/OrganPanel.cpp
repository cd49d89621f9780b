/*
 * Builds one panel of the organ editor: its kind decides the controls, the size and the skin.
 * Punch composes the skin into Pic, and painting then shows Pic with the image of each drawn
 * control on top. Organ, common and layer parameters share the canvas, so the refresh methods look
 * a control up by number and domain together. The texts and frames drawn on the skin are also
 * recorded in labels_ and frames_. Follow moves the panel to the current channel and layer.
 */
#include "OrganPanel.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/Declaration_Module.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/RoundedFrame.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"
#include "params/ParamControlDefinition.h"
#include "params/ParamGlass.h"
#include "params/QmSVirPRGCont.h"

namespace {

using OrganWindowRules::Panel;

constexpr int kLayerDomain = 709;
constexpr int kOrganDomain = 707;
constexpr int kCommonDomain = 701;

// Entry j is written above control 72 + j, so the order here must follow that of the drawbars,
// controls 72 to 80.
const char *const kFootages[] = { "16'", "5 1/3'", "8'", "4'", "2 2/3'", "2'", "1 3/5'", "1 1/3'", "1'" };

// The row labels of the percussion knob grid, one per row of knobs 52-55.
const char *const kPercussionRows[] = { "Loud+Fast ->", "Loud+Slow ->", "Soft+Fast ->", "Soft+Slow ->" };

}  // namespace

OrganPanel::OrganPanel(Panel panel, QWidget *parent)
    : ParamPageCanvas(kOrganDomain, OrganWindowRules::Places(panel), parent)
    , spec_(OrganWindowRules::Spec(panel))
{
    setObjectName(QString::fromLatin1(spec_.name));
    // The borrowed common and layer controls take the captions and ranges of the organ layout.
    const std::vector<ParamPlace> places = OrganWindowRules::Places(panel);
    // Control i is paired with place i, which relies on the canvas holding its controls in the
    // order of Places. Places with domain 0 keep the definition they already have.
    for (int i = 0; i < count() && i < int(places.size()); ++i)
        if (places[size_t(i)].domain != 0)
            if (const ParamDef *def
                = OrganWindowRules::BorrowedDefinition(places[size_t(i)].domain, places[size_t(i)].number))
                ParamControlDefinition::Define(*At(i), places[size_t(i)].domain, *def, places[size_t(i)]);
    resize(spec_.width, spec_.height);
    SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .wheelPassesUntaken = !spec_.wheelTaken });
    SetContext(qMax(Declaration_Module::CUR_CHANNEL, 0), Declaration_Module::CUR_LAYER);
    // Comes after the definitions and the context, because the skin takes text positions from the
    // controls and lays glass on them.
    Punch();
}

void OrganPanel::Follow()
{
    const int channel = qMax(Declaration_Module::CUR_CHANNEL, 0), layer = Declaration_Module::CUR_LAYER;
    // Setting the context only on a real change lets Follow be called often at little cost. A
    // negative current channel counts as 0.
    if (first() != channel || second() != layer)
        SetContext(channel, layer);
}

void OrganPanel::Initialize()
{
    // The constructor has already composed the skin once; this run picks up where the controls
    // stand now and, on the percussion panel, which of them are visible.
    Punch();
    Initialized = true;
    update();
}

qint64 OrganPanel::FindControl(qint64 x, qint64 y) const
{
    const QmSVirPRGCont *c = At(ControlAt(QPoint(int(x), int(y))));
    // The answer is the control's own xIndex, not its position on the canvas; -1 means no control
    // at that point.
    return c ? c->xIndex : -1;
}

void OrganPanel::Pressed(int index, bool)
{
    // A press beside the controls comes with a negative index and must not reach At; it resets
    // Cur_Cnt to -1.
    Cur_Cnt = index < 0 ? -1 : At(index)->xIndex;
}

bool OrganPanel::Hittable(const QmSVirPRGCont &control) const
{
    // The drawbar panel hides the drawbars a mode does not use; the other panels' controls never
    // hide themselves, and a shared control hidden by another window stays usable here.
    return spec_.panel == Panel::DrawBar || spec_.panel == Panel::ModWin ? control.Visible : true;
}

bool OrganPanel::Drawn(const QmSVirPRGCont &control) const
{
    // Drawing and hit testing share one rule, so a control that is not drawn cannot be grabbed
    // either.
    return Hittable(control);
}

void OrganPanel::redraw(int domain, qint64 parameter, bool skipHidden)
{
    QmSVirPRGCont *c = Control(int(parameter), domain);
    // A parameter with no control on this panel is ignored, so callers need not know which panel
    // shows it.
    if (!c || (skipHidden && !c->Visible))
        return;
    RefreshParameter(domain, int(parameter));
}

void OrganPanel::Par_SetValueK(qint64 parameter)
{
    redraw(kOrganDomain, parameter, spec_.refreshSkipsHidden);
}

void OrganPanel::Par_SetValueC(qint64 parameter)
{
    // Common and layer controls are refreshed even while not Visible, since that flag does not
    // keep a shared control from being used here.
    redraw(kCommonDomain, parameter, false);
}

void OrganPanel::Par_SetValueL(qint64 parameter)
{
    redraw(kLayerDomain, parameter, false);
}

void OrganPanel::Par_SetVisibleK(qint64 parameter, bool visible)
{
    QmSVirPRGCont *c = Control(int(parameter), kOrganDomain);
    if (!c)
        return;
    // Painting and hit testing heed this flag only on the drawbar and pitch-and-amp panels.
    // Elsewhere it still counts for refreshes that skip hidden controls and for the percussion
    // glass.
    c->Visible = visible;
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

// --- painting

void OrganPanel::Punch()
{
    // label and frame append to these lists, so without clearing them a second Punch would record
    // each entry twice.
    labels_.clear();
    frames_.clear();
    // The tone wheel's frame runs 30 pixels past its right edge: the EQ beside it continues it.
    const int extra = spec_.panel == Panel::ToneWheel ? 30 : 0;
    Pic = ShadedFace::NewPicture(spec_.width + extra, spec_.height);
    switch (spec_.panel) {
    case Panel::ToneWheel:
        Graphics_Module::PunchGroupSkin(Pic, 0, 0);
        break;
    case Panel::Perc:
        Graphics_Module::PunchGroupSkin(Pic, 0, 2);
        // The controls take their backdrops from the bare frame, before the texts and lines.
        AddGlass();
        break;
    case Panel::EQ:
    case Panel::Misc:
    case Panel::ModWin:
        Graphics_Module::PunchSkinPBR(Pic);
        break;
    case Panel::DrawBar: {
        QImage right = ShadedFace::NewPicture(743, spec_.height);
        Graphics_Module::PunchGroupSkin(right, 0, 2);
        QImage left = ShadedFace::NewPicture(191, spec_.height);
        Graphics_Module::PunchGroupSkin(left, 0, 2);
        QPainter g(&Pic);
        // The left box covers x 0 to 190 and the right one starts at 195, so this fill shows in
        // the gap from 191 to 194.
        g.fillRect(190, 0, 20, spec_.height, QColor(0x191A1C));
        g.drawImage(195, 0, right);
        g.drawImage(0, 0, left);
        break;
    }
    default:
        break;
    }
    {
        // The block ends this painter before AddGlass below works with Pic.
        QPainter g(&Pic);
        g.setRenderHint(QPainter::TextAntialiasing);
        paintSkin(g);
    }
    // The tone-wheel and drawbar panels lay their controls on the finished skin; the EQ, misc and
    // pitch-and-amp panels give them none, and the percussion panel takes its slices mid-skin.
    if (spec_.panel != Panel::EQ && spec_.panel != Panel::ModWin && spec_.panel != Panel::Perc
        && spec_.panel != Panel::Misc)
        AddGlass();
}

void OrganPanel::AddGlass()
{
    for (int i = 0; i < count(); ++i) {
        QmSVirPRGCont &c = *At(i);
        // The percussion panel leaves a hidden control the backdrop it had.
        if (spec_.panel == Panel::Perc && !c.Visible)
            continue;
        Global_Module::LayParamGlass(Pic, c);
    }
}

void OrganPanel::label(QPainter &g, int x, int y, const QString &s, const QColor &c, int size, bool bold,
    bool italic, const QString &family)
{
    QFont f = family.isEmpty() ? QFont(font().family()) : QFont(family);
    f.setPixelSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    g.setFont(f);
    g.setPen(c);
    g.drawText(x, y, s);
    const QFontMetrics m(f);
    // The text is placed by its baseline, so the recorded box starts one ascent higher: y 21 with
    // an ascent of 11 gives a top of 10.
    labels_.append({ s, f, c, QPoint(x, y),
        QRect(x, y - m.ascent(), m.horizontalAdvance(s), m.ascent() + m.descent()) });
}

void OrganPanel::frame(QPainter &g, const QRect &r, int corner, const QColor &c)
{
    g.save();
    g.setPen(c);
    RoundedFrame::Outline(g, r, corner, corner);
    g.restore();
    frames_.append({ r, corner, c });
}

void OrganPanel::paintSkin(QPainter &g)
{
    const QColor caption = Global_Module::GetGrpCaptionColor();
    // A control the panel lacks counts as x 0, so the skin can still be drawn without it.
    const auto left = [this](int n) { return Control(n) ? int(Control(n)->Left) : 0; };
    switch (spec_.panel) {
    case Panel::ToneWheel:
        label(g, 26, 21, QString::fromLatin1(spec_.caption), caption, 12, true);
        break;
    case Panel::Misc:
        label(g, 30, 22, QString::fromLatin1(spec_.caption), caption, 12, true);
        break;
    case Panel::ModWin:
        label(g, 10, 22, QString::fromLatin1(spec_.caption), caption, 12, true);
        // The two group headings are written in the application's own font, not the skin's.
        label(g, 22, 27 + 12, QStringLiteral("Pitch"), QColor(0xD8D8D8), 12, true, false, QString());
        label(g, 332, 27 + 12, QStringLiteral("Level"), QColor(0xD8D8D8), 12, true, false, QString());
        break;
    case Panel::EQ: {
        const int y = Control(28) ? int(Control(28)->Top) - 8 : 22;
        const std::pair<int, const char *> bands[]
            = { { 28, "Low Shelf" }, { 30, "Para Mid" }, { 33, "Para Mid" }, { 36, "High Shelf" } };
        for (const auto &[n, name] : bands)
            label(g, left(n) + 10, y, QString::fromLatin1(name), caption, 11, false);
        g.setPen(QColor(0x727272));
        // Three lines part the four bands, each 15 pixels left of the first control of the band it
        // opens; the first band needs none.
        for (int n : { 30, 33, 36 })
            g.drawLine(left(n) - 15, y, left(n) - 15, 180);
        break;
    }
    case Panel::DrawBar: {
        label(g, 26, 21, QStringLiteral("OUTPUT"), caption, 12, true);
        label(g, left(8), 21, QStringLiteral("DRAWBARS"), caption, 12, true);
        // The drawbars sit in a well framed by the panel edges in swapped places.
        const int b = left(72) - 26;
        g.fillRect(b, 22, 520, 176, QColor(0x161616));
        const QImage bottom = SkinPictures::Get(QStringLiteral("MVPanelB")),
                     top = SkinPictures::Get(QStringLiteral("MVPanelT")),
                     leftEdge = SkinPictures::Get(QStringLiteral("MVPanelL")),
                     rightEdge = SkinPictures::Get(QStringLiteral("MVPanelR"));
        for (int i = 0; i <= 11; ++i) {
            g.drawImage(b + 40 * i, 22, bottom);
            g.drawImage(b + 40 * i, 198, top);
        }
        // The closing tile starts at 470, not at the next 40-pixel stride of 480, so the row ends
        // ten pixels sooner.
        g.drawImage(b + 470, 22, bottom);
        g.drawImage(b + 470, 198, top);
        for (int y : { 24, 74, 120, 150 }) {
            g.drawImage(b, y, rightEdge);
            g.drawImage(b + 520, y, leftEdge);
        }
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(10);
        f.setBold(true);
        f.setItalic(true);
        // These metrics must match the size and style passed to label below, or the texts drift
        // off centre. A text 16 pixels wide is set (40 - 16) / 2 = 12 pixels into its drawbar's
        // column.
        const QFontMetrics m(f);
        for (int j = 0; j < 9; ++j) {
            const QString footage = QString::fromLatin1(kFootages[j]);
            label(g, left(72 + j) + (40 - m.horizontalAdvance(footage)) / 2, 17, footage, QColor(0xB7B3C6),
                10, true, true);
        }
        break;
    }
    case Panel::Perc: {
        label(g, 24, 22, QStringLiteral("Percussion"), caption, 12, true);
        label(g, 580, 39, QStringLiteral("Key Click"), caption, 12, true);
        // The four row labels share one x, taken from control 52, while each takes its height from
        // its own knob in 52 to 55.
        const int x = left(52) - 70;
        for (int row = 0; row < 4; ++row) {
            const int top = Control(52 + row) ? int(Control(52 + row)->Top) : 0;
            label(g, x, top + 50, QString::fromLatin1(kPercussionRows[row]), QColor(0xE5E5E5), 11, false);
        }
        frame(g, QRect(525, 23, 165, 254), 10, QColor(0x035874));
        break;
    }
    default:
        break;
    }
}

void OrganPanel::PaintBackdrop(QPainter &p)
{
    // Drawn unscaled from the corner, so the tone wheel's 30 extra pixels fall outside the panel's
    // own width.
    p.drawImage(0, 0, Pic);
}

void OrganPanel::PaintFace(QPainter &p, QmSVirPRGCont &c)
{
    // Only layer controls depend on the current layer; organ and common ones ask for their image
    // with layer 0.
    const qint64 layer = c.DomainType == kLayerDomain ? Declaration_Module::CUR_LAYER : 0;
    p.drawImage(int(c.Left), int(c.Top), c.ImageX(qMax(Declaration_Module::CUR_CHANNEL, 0), layer));
}
