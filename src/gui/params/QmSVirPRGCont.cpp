// Definition calls, per-domain layout, range and caption of the drawn parameter control.
#include "QmSVirPRGCont.h"

#include <QPainter>

#include "ControlText.h"
#include "ParamArtwork.h"
#include "app/MacModule.h"
#include "controls/Global_Module_Theme.h"
#include "params/ParamControlMaths.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"

namespace M = ParamControlMaths;

namespace {

// A value label's picture without a bevel: 14 pixels high, at least one wide, all one colour.
QImage valueStrip(qint64 width, Qt::GlobalColor fill)
{
    QImage strip(int(qMax<qint64>(width, 1)), 14, QImage::Format_ARGB32_Premultiplied);
    strip.fill(fill);
    return strip;
}

}  // namespace

QmSVirPRGCont::~QmSVirPRGCont()
{
    // The keyboard target is held by address, and controls go while windows stay open: a page
    // closes, and a restart builds the shared tables anew under the open program windows.
    // Forgetting the target here, where every control ends, leaves no key to reach a freed one.
    if (New_ProgramModule::QMSACT == this) {
        New_ProgramModule::QMSACT = nullptr;
        New_ProgramModule::ACT_READY = false;
    }
}

void QmSVirPRGCont::InitBounds(qint64 left, qint64 top, qint64 w, qint64 h, bool visible, qint64 backStyle)
{
    Left = left;
    Top = top;
    width = w;
    Height = h;
    Visible = visible;
    ImageQ = QImage(int(qMax<qint64>(w, 0)), int(qMax<qint64>(h, 0)), QImage::Format_ARGB32_Premultiplied);
    bold_ = false;
    if (ImageQ.isNull() || BackdropLaidLater)
        return;
    ImageQ.fill(Qt::transparent);
    QPainter p(&ImageQ);
    if (backStyle == 0 || backStyle == 2) {
        const qint64 step = backStyle == 0 ? 50 : 100;
        const QImage &tile = ParamArtwork::Picture(backStyle == 0 ? QStringLiteral("MVPanelM")
                                                                  : QStringLiteral("MVPanelM_100"));
        for (qint64 x = 0; x <= width; x += step)
            for (qint64 y = 0; y <= Height; y += step)
                p.drawImage(int(x), int(y), tile);
    } else if (backStyle == 1) {
        p.fillRect(ImageQ.rect(), Global_Module::GetColor_EDIT());
    }
}

void QmSVirPRGCont::InitParams(qint64 parameter, const QByteArray &text, qint64 domainType, qint64 min, qint64 max,
                               qint64 domain, qint64, qint64, qint64 param, qint64 group, qint64)
{
    xIndex = parameter;
    caption = text;
    DomainType = domainType;
    Min = min;
    Max = max;
    Domain = domain;
    Param = param;
    Group = group;
    nValue = kNothingShown;
}

void QmSVirPRGCont::SetCont(qint64 parameter, const QByteArray &text, qint64 min, qint64 max, qint64 domainType,
                            qint64 group, qint64 nrpnS, qint64 nrpnI, qint64 nrpnP, qint64 param)
{
    xIndex = parameter;
    caption = text;
    Min = min;
    Max = max;
    DomainType = domainType;
    Group = group;
    NRPN_s = nrpnS;
    NRPN_i = nrpnI;
    NRPN_p = nrpnP;
    Param = param;
    nValue = kNothingShown;
}

void QmSVirPRGCont::InitApear(qint64 type, qint64 labelWidth, qint64 align, bool bevel, bool hasCaption,
                              qint64 sliderSize)
{
    CntType = type;
    ValueLabWidth = labelWidth;
    Align = align;
    HasBevel = bevel;
    HasCaption = hasCaption;
    SliderSize = sliderSize;
    // The virtual parameters have no core domain and are laid out as the program-common page's
    // value fields, with the arrow; a code of no page gets no layout, only its caption.
    constexpr qint64 kVirtualParameters = 799;
    const ParamDomain *domain = ParamDomain::Find(int(DomainType));
    const std::optional<ParamLayout> layout = domain ? std::optional(domain->Layout())
        : DomainType == kVirtualParameters           ? std::optional(ParamLayout::WithArrow)
                                                     : std::nullopt;
    if (layout && *layout != ParamLayout::Own)
        InitLayout(*layout == ParamLayout::WithArrow);
    SetCaption(caption);
}

// One layout for every domain; only the arrow of a value field differs.
void QmSVirPRGCont::InitLayout(bool withArrow)
{
    LayParCntColor = 0xE8E8E8;
    LayParLabColor = 0xBBF3FD;
    LayParCaptionColor = 0xCBCBCB;
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    if (ImageQ.isNull())
        return;

    const M::LayoutResult r = M::Layout({CntType, Align, width, M::TextBytes(caption), ValueLabWidth, SliderSize,
                                         KnLeft, KnTop, CapLeft},
                                        HasBevel);
    KnLeft = r.knLeft;
    KnTop = r.knTop;
    CapLeft = r.capLeft;
    if (r.setsRange)
        SetMinMax(Min, Max);

    switch (CntType) {
    case M::kValueField:
        DrawBevel(ValueLabWidth, 18);
        arrow_ = withArrow;
        if (withArrow && !LabP.isNull()) {
            QPainter p(&LabP);
            p.drawImage(LabP.width() - 14, 5, ParamArtwork::Picture(QStringLiteral("SmallArr")));
        }
        break;
    case M::kSliderH:
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = valueStrip(ValueLabWidth, Qt::transparent);
            QPainter p(&LabP);
            p.drawImage(0, 0, ParamArtwork::ValueBackground(BackValue));
        }
        break;
    case M::kDragLabel:
        if (HasBevel) {
            DrawBevel(ValueLabWidth, 14);
        } else {
            LabP = valueStrip(ValueLabWidth, Qt::black);
        }
        break;
    default:
        if (r.labelHeight == 14)
            DrawBevel(ValueLabWidth, 14);
        break;
    }
}

void QmSVirPRGCont::SetMinMax(qint64 min, qint64 max)
{
    const M::RangeGeometry g = M::SetMinMax({CntType, min, max, width, Height, KnTop, SliderSize, ValueLabWidth});
    Min = g.min;
    Max = g.max;
    Offset = g.offset;
    if (g.rangeSet)
        Range = g.range;
    if (g.zoneSet)
        SliderZone = g.sliderZone;
}

void QmSVirPRGCont::SetCaption(const QByteArray &text)
{
    caption = text;
    if (!HasCaption || ImageQ.isNull() || BackdropLaidLater)
        return;
    double x = 0, y = 0;
    switch (CntType) {
    case M::kValueField:
    case M::kLed:
    case M::kDragLabel:
    case M::kFXModulated:
        if (Align == 0)
            x = double(CapLeft), y = 8;
        else if (Align == 1)
            x = 0, y = 13;
        else
            return;
        break;
    case M::kSliderH:
        if (Align == 0)
            x = double(CapLeft + 5), y = 8;
        else if (Align == 1)
            x = 0, y = 13;
        else
            return;
        break;
    case M::kKnob:
    case M::kSliderV:
    case M::kDrawbar:
        x = double(CapLeft), y = 8;
        break;
    default:
        return;
    }
    DrawText(x, y, caption, 11, LayParCaptionColor);
}

void QmSVirPRGCont::DrawText(double x, double y, const QByteArray &text, qint64 size, quint32 colour)
{
    if (ImageQ.isNull() || text.isEmpty())
        return;
    QPainter p(&ImageQ);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor::fromRgb(colour));
    ControlText::Draw(p, QPointF(x, y), QString::fromUtf8(text), size, bold_);
}

double QmSVirPRGCont::ValueRoom() const
{
    constexpr double kArrowRoom = 16;  // the arrow and its gap at the box's right end
    return double(LabP.width()) - (arrow_ ? kArrowRoom : 0);
}

std::pair<double, double> QmSVirPRGCont::fitValue(double box)
{
    ValueLabSize = 11;
    double w = TextWidth(ValueLabel, ValueLabSize);
    // Centred on the whole box a value may run under the arrow: it is centred beside the arrow
    // then, and drawn smaller where even that room is too narrow. A field without an arrow draws
    // its value at size 11, centred on the box, whatever its length.
    if (!arrow_ || (box + w) / 2 <= ValueRoom())
        return { w, box };
    ValueLabSize = FittingSize(ValueLabel, ValueLabSize, ValueRoom());
    w = TextWidth(ValueLabel, ValueLabSize);
    return { w, ValueRoom() };
}

qint64 QmSVirPRGCont::FittingSize(const QByteArray &text, qint64 size, double room) const
{
    constexpr qint64 kSmallest = 7;
    while (size > kSmallest && TextWidth(text, size) > room)
        --size;
    return size;
}

double QmSVirPRGCont::TextWidth(const QByteArray &text, qint64 size) const
{
    return ControlText::Width(QString::fromUtf8(text), size, bold_);
}
