// Painting of knobs, sliders, LEDs, drawbars and routing buttons, and the value labels.
#include "QmSVirPRGCont.h"

#include <algorithm>

#include <QHash>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>
#include <functional>

#include "ParamArtwork.h"
#include "SliderScale.h"
#include "params/ParamControlMaths.h"
#include "params/RoutingButtons.h"

namespace M = ParamControlMaths;

namespace {

const QImage &Pic(const char *name) { return ParamArtwork::Picture(QString::fromLatin1(name)); }

// Real positions snap to the pixel at or before them, the same way in every painter. A position
// far outside any picture (a value far past its range) is held where it still fits an int.
int Snap(double v) { return int(std::clamp(std::floor(v), -1.0e6, 1.0e6)); }

// A slider's strip without its cap: the panel and the track, drawn by `draw` on a transparent
// strip 19 pixels across and `zone` long. It depends on the zone and on the control's extent
// along the strip (`extent`) only, and a track is drawn a pixel at a time, so each is made once
// and every slider of that size starts from a copy.
QImage SliderTrack(bool vertical, qint64 zone, qint64 extent, const std::function<void(QPainter &)> &draw)
{
    static QHash<quint64, QImage> made;
    const quint64 key
        = (quint64(vertical) << 63) | (quint64(quint32(zone) & 0x7FFFFFFF) << 32) | quint32(extent);
    if (const auto it = made.constFind(key); it != made.constEnd())
        return it.value();
    if (made.size() >= 64)
        made.clear();
    QImage strip(vertical ? 19 : int(zone), vertical ? int(zone) : 19, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter s(&strip);
        draw(s);
    }
    return made.insert(key, strip).value();
}

}  // namespace

void QmSVirPRGCont::Repaint()
{
    // A value below the range is held, not shown: the picture keeps the value shown last.
    const qint64 held = mValue;
    if (mValue < Min && nValue >= Min)
        mValue = nValue;
    const auto restore = qScopeGuard([this, held] { mValue = held; });
    switch (CntType) {
    case M::kValueField: ValueLab(ValueLabel); break;
    case M::kLed: PaintLed(); break;
    case M::kKnob: PaintKnob(); ValueLab(ValueLabel); break;
    case M::kSliderH: PaintSlidH(); ValueLab(ValueLabel); break;
    case M::kSliderV: PaintSlidV(); ValueLab(ValueLabel); break;
    case M::kDrawbar: PaintDrawBar(); ValueLab(ValueLabel); break;
    case M::kDragLabel: ValueLab(ValueLabel); break;
    default: break;
    }
}

void QmSVirPRGCont::PaintLed()
{
    if (ImageQ.isNull())
        return;
    QPainter p(&ImageQ);
    p.drawImage(int(KnLeft), int(KnTop), Pic(mValue == Min ? "iLedR_0" : "iLedR_1"));
}

void QmSVirPRGCont::PaintKnob()
{
    KnobIndex = M::KnobFrame(mValue, Min, Range);
    if (ImageQ.isNull())
        return;
    static const char *const kFilms[] = {"Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film"};
    if (KnobType < 0 || KnobType > 2)
        return;
    QPainter p(&ImageQ);
    p.drawImage(QRect(int(KnLeft), 14, 50, 50), Pic(kFilms[KnobType]), QRect(int(51 * KnobIndex), 0, 50, 50));
}

void QmSVirPRGCont::PaintSlidV()
{
    if (ImageQ.isNull() || SliderZone <= 0)
        return;
    QImage strip = SliderTrack(true, SliderZone, Height, [&](QPainter &s) {
        for (qint64 y = 0; y <= Height; y += 50)
            s.drawImage(0, int(y), Pic("MVPanelM"));
        for (qint64 y = 20; y <= SliderZone - 20; ++y)
            s.drawImage(7, int(y), Pic("slidVP_C"));
        s.drawImage(7, 15, Pic("slidVP_T"));
        s.drawImage(7, int(SliderZone - 20), Pic("slidVP_B"));
    });
    {
        QPainter s(&strip);
        // A value past the range moves the cap on past the track's end, where the strip clips it.
        s.drawImage(
            int(1 + DownB), Snap(M::CapOffsetV(mValue, Max, Range) + 1 + double(DownB)), Pic("slidVPX"));
    }
    QPainter p(&ImageQ);
    p.drawImage(int(KnLeft), int(KnTop), strip);
    const int g = int(std::trunc(double(KnTop) + 20.5 + 3));
    const float h = float(double(SliderZone - 40) / 16);
    const auto tick = [&](int j, int length) {
        const int y = Snap(g + double(j * h));
        p.drawLine(int(KnLeft + 19), y, int(KnLeft + 19 + length), y);
    };
    DrawSliderScale(p, 15, {0, 4, 12, 16}, tick);
}

void QmSVirPRGCont::PaintSlidH()
{
    if (ImageQ.isNull() || SliderZone <= 0)
        return;
    QImage strip = SliderTrack(false, SliderZone, width, [&](QPainter &s) {
        for (qint64 x = 0; x <= width; x += 50)
            s.drawImage(int(x), 0, Pic("MVPanelM"));
        for (qint64 x = 20; x <= SliderZone - 20; ++x)
            s.drawImage(int(x), 7, Pic("slidHP_C"));
        s.drawImage(15, 7, Pic("slidHP_L"));
        s.drawImage(int(SliderZone - 20), 7, Pic("slidHP_R"));
    });
    {
        QPainter s(&strip);
        s.drawImage(
            Snap(M::CapOffsetH(mValue, Min, Range) + 1 + double(DownB)), int(1 + DownB), Pic("slidHPX"));
    }
    QPainter p(&ImageQ);
    p.drawImage(int(KnLeft), int(KnTop), strip);
}

void QmSVirPRGCont::PaintDrawBar()
{
    if (ImageQ.isNull())
        return;
    QPainter p(&ImageQ);
    p.fillRect(ImageQ.rect(), QColor(0x16, 0x16, 0x16));
    const char *bar = nullptr;
    switch (xIndex) {
    case 72: case 73: bar = "Drawbar_Brown"; break;
    case 74: case 75: case 77: case 80: bar = "Drawbar_White"; break;
    case 76: case 78: case 79: bar = "Drawbar_Black"; break;
    default: break;
    }
    if (bar)
        p.drawImage(6, Snap(M::DrawbarOffset(Max, mValue)), Pic(bar));
    p.drawImage(0, 0, AddShadow(width, 18, 150, 10, 18));
}

QImage QmSVirPRGCont::AddShadow(qint64 w, qint64 h, qint64 startLevel, qint64 steps, qint64 step) const
{
    QImage img(int(qMax<qint64>(w, 0)), int(qMax<qint64>(h, 0)), QImage::Format_ARGB32);
    const std::vector<int> rows = M::ShadowMaskRows(img.height(), startLevel, steps, step);
    // Whole rows at a time: a page builds hundreds of these pictures.
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        std::fill(line, line + img.width(), qRgba(0, 0, 0, 255 - rows[size_t(y)]));
    }
    return img;
}

void QmSVirPRGCont::DrawBevel(qint64 w, qint64 h)
{
    // A page makes hundreds of value fields of a few sizes: each bevel is drawn once and shared,
    // and a control that draws on its own (the arrow) gets a copy of its own as it does.
    static QHash<QPair<qint64, qint64>, QImage> drawn;
    const QPair<qint64, qint64> key(w, h);
    if (const auto it = drawn.constFind(key); it != drawn.constEnd()) {
        LabP = it.value();
        return;
    }
    if (drawn.size() >= 256)
        drawn.clear();
    LabP = QImage(int(qMax<qint64>(w, 1)), int(qMax<qint64>(h, 1)), QImage::Format_ARGB32);
    const int W = LabP.width(), H = LabP.height();
    const std::vector<int> greys = M::BevelRowGreys(H);
    for (int y = 0; y < H; ++y) {
        auto *line = reinterpret_cast<QRgb *>(LabP.scanLine(y));
        std::fill(line, line + W, qRgb(greys[size_t(y)], greys[size_t(y)], greys[size_t(y)]));
    }
    const QRgb dark = qRgb(0x46, 0x3E, 0x40), light = qRgb(0x76, 0x67, 0x6B);
    const auto set = [&](int x, int y, QRgb c) {
        if (x >= 0 && y >= 0 && x < W && y < H)
            LabP.setPixel(x, y, c);
    };
    for (int x = 0; x < W; ++x)
        set(x, 0, dark);
    for (int y = 0; y < H; ++y)
        set(0, y, dark);
    set(1, 1, dark);
    set(1, H - 2, dark);
    for (int x = 0; x < W; ++x)
        set(x, H - 1, light);
    for (int y = 0; y < H; ++y)
        set(W - 1, y, light);
    set(W - 2, H - 2, light);
    for (const QPoint c : {QPoint(0, 0), QPoint(W - 1, 0), QPoint(W - 1, H - 1), QPoint(0, H - 1)})
        LabP.setPixel(c, qRgba(0, 0, 0, 0));
    drawn.insert(key, LabP);
}

const char *QmSVirPRGCont::drawFace(const char *state)
{
    const char *face = RoutingButtons::Face(DomainType, xIndex, mValue);
    if (!face || ImageQ.isNull())
        return nullptr;
    QPainter p(&ImageQ);
    const QString name = QStringLiteral("Com%1%2").arg(QLatin1String(face), QLatin1String(state));
    p.drawImage(0, 0, ParamArtwork::Picture(name));
    return face;
}

void QmSVirPRGCont::PicDn() { drawFace("dn"); }

void QmSVirPRGCont::PicUp()
{
    if (const char *face = drawFace("up"))
        ValueLabel = face;
}

void QmSVirPRGCont::ValueLab(const QByteArray &text)
{
    ValueLabel = text;
    const std::optional<ParamShowing> showing = Showing();
    if (!showing)
        return;
    switch (showing->form) {
    case ParamShowing::Form::Layer:
        ValueLabForm(true, true);
        break;
    case ParamShowing::Form::Rack:
        ValueLabFXR();
        break;
    case ParamShowing::Form::Program:
        ValueLabForm(false, true);
        break;
    case ParamShowing::Form::Plain:
        ValueLabForm(false, false);
        break;
    }
}

// The value label of every page family: layerForm is the form of the layer and FX pages (centred
// value fields, bold for the first two parameters, the yellow heading form); drawbarText draws
// the value under a drawbar.
void QmSVirPRGCont::ValueLabForm(bool layerForm, bool drawbarText)
{
    if (ImageQ.isNull())
        return;
    const qint64 n = M::TextBytes(ValueLabel);
    const double lw = LabP.width();
    const auto drawLab = [this](double x, double y) {
        if (LabP.isNull())
            return;
        QPainter p(&ImageQ);
        p.drawImage(Snap(x), Snap(y), LabP);
    };
    switch (CntType) {
    case M::kValueField:
        if (Align == 0) {
            drawLab(0, 14);
            const auto [w, box] = fitValue(lw);
            const double x = layerForm ? (box - w) / 2 + std::trunc((double(width) - lw) / 2) : (box - w) / 2;
            ValueLabEnd = (box + w) / 2;
            DrawText(x, 27, ValueLabel, ValueLabSize, LayParLabColor);
        } else if (Align == 1) {
            if (layerForm && xIndex < 2)
                bold_ = true;
            drawLab(double(width) - lw, 0);
            const auto [w, box] = fitValue(lw);
            ValueLabEnd = (box + w) / 2;
            DrawText(double(width) - lw + (box - w) / 2, 13, ValueLabel, ValueLabSize, LayParLabColor);
            if (layerForm)
                bold_ = false;
        } else if (Align == 2 && layerForm) {
            bold_ = true;
            const qint64 d = (width - qint64(lw)) / 2;
            drawLab(double(d), 0);
            DrawText(double(d + 5), 13, ValueLabel, 11, 0xFFFF00);
        }
        break;
    case M::kKnob:
        if (HasBevel)
            drawLab((double(width) - lw) / 2, 63);
        DrawText(double(M::CentredTextX(Offset, ValueLabWidth, n)), 74, ValueLabel, LayParCntFontSize,
                 LayParCntColor);
        break;
    case M::kSliderH:
        drawLab(double(CapLeft), double(KnTop + 2));
        DrawText(double(M::SliderHTextX(CapLeft, ValueLabWidth, n)), double(KnTop + 13), ValueLabel,
                 LayParCntFontSize, LayParCntColor);
        break;
    case M::kDrawbar:
        if (!drawbarText)
            break;
        [[fallthrough]];
    case M::kSliderV:
        if (HasBevel) {
            drawLab((double(width) - lw) / 2, double(Height - 14));
        } else {
            QPainter p(&ImageQ);
            p.drawImage(0, int(Height - 14), ParamArtwork::ValueBackground(BackValue));
        }
        DrawText(double(M::CentredTextX(Offset, ValueLabWidth, n)), double(Height - 3), ValueLabel,
                 LayParCntFontSize, LayParCntColor);
        break;
    case M::kDragLabel: {
        drawLab(double(KnLeft), double(KnTop + 2));
        const double w = TextWidth(ValueLabel, LayParCntFontSize);
        DrawText(double(KnLeft) + std::trunc((double(ValueLabWidth) - w) / 2), double(KnTop + 13), ValueLabel,
                 LayParCntFontSize, LayParCntColor);
        break;
    }
    default:
        break;
    }
}
