#include "MixComp.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <stdexcept>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/SkinPictures.h"
#include "fx/FXSelect.h"
#include "mixer/MixerStrip.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/ParamControlMaths.h"
#include "params/ParamDomain.h"
#include "params/QmSVirPRGCont.h"
#include "program/ProgramCommonHandlers.h"

namespace {

namespace M = ParamControlMaths;
constexpr int kCommonDomain = 701;

// The strip's placements on the common domain: the LED and output buttons flip on a click, the
// FX chain names open the chain selector, the knobs and the slider are dragged.
constexpr ParamLook lookOf(const MixerStrip::Control &c)
{
    switch (c.kind) {
    case MixerStrip::kKnob:
        return { .kind = M::kKnob, .caption = false, .knobType = c.knobType };
    case MixerStrip::kSlider:
        return { .kind = M::kSliderV, .caption = false };
    default:
        return c.max > 1
            ? ParamLook { .kind = M::kValueField, .labelWidth = c.width, .align = 1, .caption = false }
            : ParamLook { .kind = M::kRouting, .caption = false };
    }
}

constexpr std::array<ParamPlace, MixerStrip::kControls> kStripPlaces = [] {
    std::array<ParamPlace, MixerStrip::kControls> places {};
    for (const MixerStrip::Control &c : MixerStrip::kStrip)
        places[size_t(c.index)] = { .number = c.parameter,
            .left = c.left,
            .top = c.top,
            .width = c.width,
            .height = c.height,
            .look = lookOf(c) };
    return places;
}();

// A value caption: 54 x 11 at the strip's left, under its knob or slider.
constexpr int kCaptionWidth = 54, kCaptionHeight = 11;
QRect captionArea(int y)
{
    return QRect(2, y, kCaptionWidth, kCaptionHeight);
}

const QImage &pic(const char *name)
{
    return SkinPictures::Get(QString::fromLatin1(name));
}

QString chainName(qint64 id)
{
    if (!Vyx_Program_Setup_Module::VyxOBJ())
        return {};
    try {
        return QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(int(id)).Name());
    } catch (const std::out_of_range &) {
        return {};
    }
}

}  // namespace

// Sixteen strips open at once, each set to its channel as it is made: a strip makes its controls
// and takes their values only as it is first painted (or a control of it is asked for), once.
MixComp::MixComp(QWidget *parent)
    : ParamPageCanvas(kCommonDomain, kStripPlaces, parent, Deferred {})
{
    // The strip is worked with the mouse alone: presses, drags and releases. The wheel goes on to
    // the mixer, no key reaches a strip control, and the pointer passing over a strip leaves the
    // keys with the control the user last hovered in another window.
    SetPointerRules({ .strictFirst = true,
        .contextualPress = false,
        .takesWheel = false,
        .takesKeys = false,
        .hoverTargets = false });
    setMouseTracking(false);
    // A value put on unsent gives way to the buffer's as soon as the buffer's changes.
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int channel, int, int number) {
        if (domain == kCommonDomain && channel == ChanNo)
            forgetUnsent(number);
    });
}

void MixComp::ControlsMade()
{
    // The strip's ranges: the sends to 100, pan and gain as the strip travels.
    for (const MixerStrip::Control &c : MixerStrip::kStrip)
        if (QmSVirPRGCont *control = Held(c.index); control && c.kind != MixerStrip::kClick)
            control->SetMinMax(c.min, c.max);
}

void MixComp::SetChannel(qint64 channel)
{
    ChanNo = channel;
    SetContext(channel, 0);
    update();
}

qint64 MixComp::CommonValue(int parameter) const
{
    const ParamDomain *domain = ParamDomain::Find(kCommonDomain);
    if (!domain)
        return 0;
    return domain->Value(ParamAt { .channel = int(ChanNo) }, parameter).value_or(0);
}

int MixComp::unsentSlot(int parameter)
{
    if (parameter == MixerStrip::kSendType1)
        return MixerStrip::kControls;
    if (parameter == MixerStrip::kSendType2)
        return MixerStrip::kControls + 1;
    return MixerStrip::ControlOf(parameter);
}

qint64 MixComp::ShownValue(int parameter) const
{
    const int slot = unsentSlot(parameter);
    if (slot >= 0 && unsent_[size_t(slot)])
        return *unsent_[size_t(slot)];
    return CommonValue(parameter);
}

void MixComp::ShowUnsent(int parameter, qint64 value)
{
    const int slot = unsentSlot(parameter);
    if (slot < 0)
        return;
    unsent_[size_t(slot)] = value;
    update();
}

void MixComp::ShowBuffer()
{
    unsent_ = {};
    update();
}

void MixComp::forgetUnsent(int parameter)
{
    std::vector<int> gone { parameter };
    // A send level and its unit go together: a level without its own unit would be captioned in
    // one the buffer does not hold.
    for (const auto &[level, unit] :
        { std::pair { 86, MixerStrip::kSendType1 }, std::pair { 87, MixerStrip::kSendType2 } })
        if (parameter == level || parameter == unit)
            gone = { level, unit };
    bool shown = false;
    for (const int p : gone)
        if (const int slot = unsentSlot(p); slot >= 0 && unsent_[size_t(slot)]) {
            unsent_[size_t(slot)].reset();
            shown = true;
        }
    if (shown)
        update();
}

QString MixComp::Caption(int control) const
{
    if (control < 0 || control >= MixerStrip::kControls)
        return {};
    const MixerStrip::Control &c = MixerStrip::kStrip[size_t(control)];
    if (c.kind == MixerStrip::kClick)
        return {};
    const int sendType = MixerStrip::SendTypeOf(control);
    return MixerStrip::CaptionText(
        c.captionKind, ShownValue(c.parameter), sendType ? ShownValue(sendType) : 0);
}

bool MixComp::SendParameter(int parameter, qint64 value)
{
    ParamDomain *domain = ParamDomain::Find(kCommonDomain);
    return domain && domain->Change(ParamAt { .channel = int(ChanNo) }, parameter, value);
}

qint64 MixComp::shown(int index) const
{
    return MixerStrip::Clamp(index, ShownValue(MixerStrip::kStrip[size_t(index)].parameter));
}

void MixComp::mousePressEvent(QMouseEvent *event)
{
    down_ = event->position().toPoint();
    DownCntr = MixerStrip::FindControl(down_.x(), down_.y());
    DragOn = false;
    if (DownCntr < 0) {
        event->ignore();  // not taken: no drag or release follows
        return;
    }
    const MixerStrip::Control &c = MixerStrip::kStrip[size_t(DownCntr)];
    if (c.kind == MixerStrip::kClick) {
        held_ = DownCntr;
        update(c.left, c.top, c.width + 1, c.height + 1);
    } else {
        // The press itself changes nothing: the drags move the value from here.
        DragOn = true;
        bValue_ = shown(DownCntr);
    }
    event->accept();
}

void MixComp::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        event->ignore();
        return;
    }
    if (DownCntr < 0 || !DragOn)
        return;
    const MixerStrip::Control &c = MixerStrip::kStrip[size_t(DownCntr)];
    const QPoint at = event->position().toPoint();
    const double step = c.max < 15 ? 15 : 1;
    qint64 v = 0;
    if (c.kind == MixerStrip::kKnob)
        // Up and right both raise the value, measured from the press.
        v = bValue_ - qint64(std::trunc((at.y() - down_.y()) / step))
            + qint64(std::trunc((at.x() - down_.x()) / step));
    else
        v = MixerStrip::GetValueV(at.y() - c.top);
    v = MixerStrip::Clamp(DownCntr, v);
    if (v != shown(DownCntr))
        SendParameter(c.parameter, v);
}

void MixComp::mouseReleaseEvent(QMouseEvent *event)
{
    DragOn = false;
    held_ = -1;
    const int d = DownCntr;
    if (d < 0)
        return;
    const MixerStrip::Control &c = MixerStrip::kStrip[size_t(d)];
    update(c.left, c.top, c.width + 1, c.height + 1);
    const QPoint at = event->position().toPoint();
    // Only a release over the control pressed is a click; the knobs and the slider were reported
    // while they were dragged.
    if (c.kind != MixerStrip::kClick || MixerStrip::FindControl(at.x(), at.y()) != d)
        return;
    if (c.max > 1) {
        // An FX chain name asks for the chain selector for the strip's channel, on chain 0.
        const int context = New_ProgramModule::ChainContext(c.parameter);
        if (context >= 0 && FXSelect::ShowMe)
            FXSelect::ShowMe(context, ChanNo, 0, 0);
        return;
    }
    SendParameter(c.parameter, shown(d) == 0 ? 1 : 0);
}

void MixComp::PaintBackdrop(QPainter &g)
{
    g.fillRect(0, height() - 10, width(), 10, Qt::black);
    g.drawImage(0, 0, pic("MixChan"));
}

void MixComp::PaintFace(QPainter &g, QmSVirPRGCont &control)
{
    const int i = MixerStrip::ControlOf(int(control.xIndex));
    if (i < 0)
        return;
    const MixerStrip::Control &c = MixerStrip::kStrip[size_t(i)];
    const qint64 v = ShownValue(c.parameter);
    const bool down = held_ == i;
    switch (i) {
    case 0:
        g.drawImage(30, 3, pic(down ? "IledR2m" : v != 0 ? "ILedR1m" : "IledR0m"));
        break;
    case 2:
    case 5:
    case 9:
        g.drawImage(9, c.top,
            pic(down         ? (v != 0 ? "MixerOUTSdn" : "MixerOUTMdn")
                    : v != 0 ? "MixerOUTSup"
                             : "MixerOUTMup"));
        break;
    case 6:
    case 10:
        g.drawImage(i == 6 ? 37 : 36, c.top, pic(down ? "MixerOUTP2" : v != 0 ? "MixerOUTP1" : "MixerOUTP0"));
        break;
    case 1:
    case 3:
    case 7:
        ValueFXCaption(g, c.left, c.top, chainName(v));
        if (down) {
            const int l = c.left, t = c.top, w = c.width, h = c.height;
            g.setPen(Qt::black);
            g.drawLine(l + 1, t, l + w - 1, t);
            g.drawLine(l, t + 1, l, t + h - 1);
            g.setPen(QColor(0xCC, 0xCC, 0xCC));
            g.drawLine(l + 1, t + h - 1, l + w - 1, t + h - 1);
            g.drawLine(l + w - 1, t + 1, l + w - 1, t + h);
        }
        break;
    case 12:
        g.drawImage(c.left, c.top, pic("Suv_Area"));
        g.drawImage(c.left, c.top + MixerStrip::MoveSlider(MixerStrip::Clamp(i, v)), pic("Suv_Thumb"));
        ValueCaption(g, 2, c.top + c.height + 1, Caption(i));
        break;
    default: {  // the knobs
        static const char *const kFilms[] = { "Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film" };
        const int frame = MixerStrip::GetValueK(i, MixerStrip::Clamp(i, v));
        g.drawImage(c.left, c.top,
            SkinPictures::Frame(QString::fromLatin1(kFilms[c.knobType]), frame,
                QRect(MixerStrip::kFramePitch * frame, 0, MixerStrip::kFrameSize, MixerStrip::kFrameSize)));
        ValueCaption(g, 2, c.top + 46, Caption(i));
        break;
    }
    }
}

// A new value shows again where the strip draws it: a knob's frame and the caption under it, the
// slider's track, thumb and caption, an FX chain name's label.
QRegion MixComp::FaceArea(const QmSVirPRGCont &control) const
{
    const int i = MixerStrip::ControlOf(int(control.xIndex));
    if (i < 0)
        return ParamPageCanvas::FaceArea(control);
    const MixerStrip::Control &c = MixerStrip::kStrip[size_t(i)];
    const auto sized
        = [](int x, int y, const QImage &picture) { return QRect(QPoint(x, y), picture.size()); };
    switch (c.kind) {
    case MixerStrip::kKnob:
        return QRegion(c.left, c.top, MixerStrip::kFrameSize, MixerStrip::kFrameSize)
            + captionArea(c.top + 46);
    case MixerStrip::kSlider: {
        // The thumb's whole travel: at its foot it reaches a row below the track.
        const QImage &thumb = pic("Suv_Thumb");
        return QRegion(sized(c.left, c.top, pic("Suv_Area")))
            + QRect(c.left, c.top, thumb.width(), MixerStrip::MoveSlider(c.min) + thumb.height())
            + captionArea(c.top + c.height + 1);
    }
    default:
        if (c.max > 1)
            return QRegion(sized(c.left, c.top, pic("MixChanFX"))) + ParamPageCanvas::FaceArea(control);
        return ParamPageCanvas::FaceArea(control);
    }
}

void MixComp::ValueCaption(QPainter &g, int x, int y, const QString &text) const
{
    g.save();
    g.fillRect(x, y, kCaptionWidth, kCaptionHeight, QColor(0x0F, 0x14, 0x17));
    static const QFont font = [] {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(10);
        return f;
    }();
    g.setFont(font);
    g.setPen(QColor(0xEE, 0xEE, 0xEE));
    g.setClipRect(x, y, kCaptionWidth, kCaptionHeight);
    // Sixteen strips show the same few value texts: each text is measured once.
    static QHash<QString, qreal> widths;
    auto known = widths.constFind(text);
    if (known == widths.constEnd())
        known = widths.insert(text, g.fontMetrics().horizontalAdvance(text));
    const qreal w = *known;
    g.drawText(QPointF(x + (kCaptionWidth - w) / 2, y + kCaptionHeight), text);
    g.restore();
}

void MixComp::ValueFXCaption(QPainter &g, int x, int y, const QString &text) const
{
    const QImage &back = pic("MixChanFX");
    g.save();
    g.drawImage(x, y, back);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(8);
    g.setFont(font);
    g.setPen(Qt::black);
    g.setClipRect(x, y, back.width(), back.height());
    g.drawText(x + 3, y + 9, text);
    g.restore();
}
