/*
 * Paints a row of like cells and turns presses, drags, wheel turns and keys into value reports.
 * Initialize derives the layout from CntType, and painting and hit tests then read the places it
 * left. A press stores the cell in CUR, with its starting value or point where the kind needs one,
 * and drag and release work from that. A gesture writes mValue and emits ValueChanged, while
 * nValue keeps the value last shown and moves on only in SetValue. The host therefore has to
 * answer a report with SetValue before the value text follows.
 */
#include "ParControlRow.h"
#include "SliderScale.h"

#include <QPainter>
#include <algorithm>

#include "app/MacModule.h"
#include "controls/CanvasParameterArt.h"
#include "controls/ParControlRowMath.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "params/StoreObjectNames.h"
#include "shell/Win_Manage_Module.h"

using namespace ParControlRowMath;

namespace {

constexpr int kKnobSize = 50;
// Frames lie 51 pixels apart in the film strip though 50 are drawn: frame 3 starts at x = 153.
constexpr int kKnobPitch = 51;
constexpr int kStripTop = 13;
constexpr QRgb kBack = 0x141618;

// Counts UTF-8 bytes, not characters, for the width estimates below; a letter outside ASCII counts
// as two or more.
qint64 bytes(const QString &text)
{
    return text.toUtf8().size();
}

// Empty when the store has no name for the chain; otherwise a zero byte after the first character
// ends the text.
QString chainName(qint64 id)
{
    const auto name = StoreObjectNames().name(ObjectNames::Kind::FXChain, id);
    if (!name)
        return {};
    const qsizetype end = name->indexOf('\0');
    return QString::fromLatin1(end > 0 ? name->left(end) : *name);
}

// The size is in pixels, not points, so text keeps its proportion to the fixed pixel offsets used
// here.
QFont arial(qint64 size)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(size));
    return f;
}

}  // namespace

ParControlRow::ParControlRow(QWidget *parent)
    : LookPage(parent)
{
    ValueLabWidth = 50;
    LayParCntFontSize = 11;
    // Marks every cell as not shown yet, so that a first SetValue with 0 is not taken for a
    // repeat.
    nValue.fill(-999);
    // Without tracking Qt reports moves only while a button is held, and the row would get no
    // hover.
    setMouseTracking(true);
}

QImage ParControlRow::DrawBevel(qint64 w, qint64 h)
{
    return CanvasParameterArt::DrawBevel(w, h);
}

void ParControlRow::Initialize()
{
    LayParCntColor = QColor(0xE8, 0xE8, 0xE8);
    LayParLabColor = QColor(0xBB, 0xF3, 0xFD);
    LayParCaptionColor = QColor(0xCB, 0xCB, 0xCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    nValue.fill(-999);
    // Without a bevel LabP is left as it is and only the request goes out; valueLab still draws
    // whatever LabP holds.
    const auto labelBox = [this] {
        if (HasBevel)
            LabP = DrawBevel(ValueLabWidth, 14);
        else
            emit MakeEraser(ValueLabWidth, 14);
    };
    switch (CntType) {
    case 0:
        LabP = DrawBevel(ValueLabWidth, 18);
        {
            QPainter p(&LabP);
            p.drawImage(LabP.width() - 14, 5, SkinPictures::Get(QStringLiteral("SmallArr")));
        }
        // Centres the caption at an estimated 5.5 pixels a byte: six bytes in a 52 pixel cell
        // leave 19, so it starts at 9.
        CapLeft = qint64(CWidth - 5.5 * double(bytes(Caption))) / 2;
        break;
    case 1:
        SetMinMax(Min, Max, false);
        break;
    case 3:
        SetMinMax(Min, Max, false);
        labelBox();
        KnLeft = (CWidth - kKnobSize) / 2;
        CapLeft = (CWidth - 5 * bytes(Caption)) / 2;
        break;
    case 4:
        // KnTop has to be set before SetMinMax, which measures the slider's track from it.
        KnTop = 16;
        KnLeft = (CWidth - 19) / 2;
        SetMinMax(Min, Max, false);
        CapLeft = (CWidth - 5 * bytes(Caption)) / 2;
        labelBox();
        break;
    case 5:
        labelBox();
        CapLeft = qint64(CWidth - 5.5 * double(bytes(Caption))) / 2;
        // Align 1 puts the box at the cell's right edge, level with the caption; otherwise it sits
        // at the left, below it.
        KnLeft = Align == 1 ? CWidth - ValueLabWidth : 0;
        KnTop = Align == 1 ? 0 : 13;
        break;
    case 6:
        CapLeft = (CWidth - 5 * bytes(Caption)) / 2;
        break;
    default:
        break;
    }
}

// Sets the bounds and the scale derived from them. An LED has 0 and 1 whatever is passed.
void ParControlRow::SetMinMax(qint64 min, qint64 max, bool redraw)
{
    Min = min;
    Max = max;
    Offset = CWidth / 2 - ValueLabWidth / 2;
    if (CntType == 1) {
        Min = 0;
        Max = 1;
    } else if (CntType == 3) {
        Range = float(Max - Min);
    } else if (CntType == 4) {
        // Measured from the height at this moment, 68 for a height of 100 and KnTop 16; a new
        // height needs another call.
        SliderZone = height() - KnTop - 16;
        // Here Range is value units per pixel of travel, whereas for a knob it is the whole span
        // from Min to Max.
        Range = float(SliderRange(min, max, SliderZone));
    }
    if (redraw)
        update();
}

void ParControlRow::SetValue(qint64 index, qint64 value)
{
    if (!valid(index))
        return;
    const auto i = size_t(index);
    // Stored before the checks, so the next gesture starts from the host's value even when nothing
    // is redrawn.
    mValue[i] = value;
    // Compared with nValue, not mValue: a drag has already put its value in mValue, and the host's
    // answer must still build the text.
    if (value < Min || nValue[i] == value)
        return;
    nValue[i] = value;
    // For other types the text in ValueLabel stays, and the owner has to fill it. The repaint is
    // only scheduled, so text set right after this call is still drawn.
    if (ParamType >= 0 && ParamType <= 3)
        ValueLabel[i] = ValueText(ParamType, value, percent(index));
    reDrawCell(index);
}

// Changes no stored value itself; the cell shows the new one only if a listener calls SetValue.
void ParControlRow::PutValue(qint64 index, qint64 value)
{
    if (!valid(index) || value < Min || value > Max)
        return;
    emit ValueChanged(index, value);
    reDrawCell(index);
}

void ParControlRow::Increment(qint64 index, qint64 step)
{
    if (!valid(index))
        return;
    const auto i = size_t(index);
    const qint64 v = mValue[i] + step;
    // A step past a bound is dropped, not shortened: from 126 with Max 127, a step of 4 leaves
    // 126. Percent cells end at 100 whatever Max is.
    if (v < Min || v > (percent(index) ? 100 : Max) || v == mValue[i])
        return;
    // Stored before the report, so a listener reading the row already finds the new value.
    mValue[i] = v;
    emit ValueChanged(index, v);
    update();
}

void ParControlRow::SetFXCaption(qint64 index, qint64 id)
{
    if (!valid(index))
        return;
    // Only the number is kept; the name is looked up at each paint, so a renamed chain needs no
    // more than a repaint.
    FXVal[size_t(index)] = id;
    reDrawCell(index);
}

qint64 ParControlRow::FindIndex(qint64 x) const
{
    return ParControlRowMath::FindIndex(x, Cwspace);
}

qint64 ParControlRow::GetValueK(qint64 index, qint64 x, qint64 y) const
{
    // The result counts from zero, and drag adds Min for cells that are not percent. x is relative
    // to the cell, not the row.
    return KnobOffset(x, y, CWidth / 2, percent(index) ? 100.0f : Range);
}

qint64 ParControlRow::GetValueV(qint64 y) const
{
    // y grows downwards while values grow upwards, so the steps are taken off Max.
    return Max - SliderSteps(y, Range);
}

void ParControlRow::reDrawCell(qint64 index)
{
    update(int(index * Cwspace), 0, int(Cwspace), height());
}

// --- painting

void ParControlRow::PaintLook(QPainter &g, int)
{
    g.save();
    g.fillRect(rect(), QColor(kBack));
    for (int i = 0; i <= NumbOfControls && i < kCells; ++i)
        cell(g, i);
    const int h = height();
    // Runs one past the last cell to give it a right edge. At a spacing of 59 the first divider
    // has grey at 55, black at 56 and the second grey at 57.
    for (int j = 0; j <= NumbOfControls + 1; ++j) {
        const int x = int(j * Cwspace);
        if (j <= NumbOfControls) {
            g.setPen(QColor(0, 0, 0));
            g.drawLine(x - 3, 0, x - 3, h);
            g.setPen(QColor(0x64, 0x64, 0x64));
            g.drawLine(x - 4, 0, x - 4, h);
        }
        if (j >= 1) {
            g.setPen(QColor(0x5B, 0x5B, 0x5B));
            g.drawLine(x - 2, 0, x - 2, h);
        }
    }
    g.setPen(QColor(0x5B, 0x5B, 0x5B));
    g.drawLine(0, 0, 0, h);
    if (HasBottom)
        g.drawLine(0, h - 1, width(), h - 1);
    if (HadTop)
        g.drawLine(0, 0, width(), 0);
    g.restore();
}

void ParControlRow::cell(QPainter &g, int i)
{
    const int x0 = int(i * Cwspace);
    g.setFont(arial(11));
    g.setPen(LayParCaptionColor);
    if (CntType != 1)
        g.drawText(int(x0 + CapLeft), 11, Caption);
    else if (Align == 0 || Align == 1)
        g.drawText(int(x0 + CapLeft), Align == 0 ? 8 : int(KnTop + 5), Caption);
    const auto v = size_t(i);
    if ((CntType == 3 || CntType == 6) && ifAux > 0) {
        // Painted into its own image first, so that a long chain name is cut at the strip's edge.
        QImage strip(54, 12, QImage::Format_ARGB32_Premultiplied);
        strip.fill(QColor(0xB0, 0xB0, 0xB4));
        QPainter p(&strip);
        p.drawImage(0, 0, SkinPictures::Get(QStringLiteral("MixChanFX")));
        QFont small = font();
        small.setPixelSize(9);
        p.setFont(small);
        p.setPen(Qt::black);
        p.drawText(3, 9, chainName(FXVal[v]));
        p.end();
        g.drawImage(x0, kStripTop, strip);
    }
    switch (CntType) {
    case 1: {
        const auto &leds = Visual_Par_Module::LedRd;
        // The value picks the picture, held within those loaded; with none loaded the LED is left
        // out.
        if (!leds.empty())
            g.drawImage(
                x0 + 19, int(KnTop), leds[size_t(std::clamp<qint64>(mValue[v], 0, qint64(leds.size()) - 1))]);
        break;
    }
    case 3: {
        static const char *const kStrips[] = { "Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film" };
        // Percent cells turn over 0 to 100, independent of the row's Min and Range.
        KnobIndex = percent(i) ? KnobFrame(mValue[v], 0, 100.0f) : KnobFrame(mValue[v], Min, Range);
        if (KnobType >= 0 && KnobType <= 2)
            g.drawImage(QRect(int(x0 + KnLeft), int(ifAux + 14), kKnobSize, kKnobSize),
                CanvasParameterArt::Picture(QLatin1String(kStrips[KnobType])),
                QRect(int(kKnobPitch * KnobIndex), 0, kKnobSize, kKnobSize));
        valueLab(g, i);
        break;
    }
    case 4: {
        // A row too low for a track has no image to paint on, so only its value text is drawn.
        if (SliderZone > 0) {
            QImage track(19, int(SliderZone), QImage::Format_ARGB32_Premultiplied);
            track.fill(SliderColor);
            QPainter p(&track);
            for (int y = 20; y <= SliderZone - 20; ++y)
                p.drawImage(7, y, CanvasParameterArt::Picture(QStringLiteral("slidVP_C")));
            p.drawImage(7, 15, CanvasParameterArt::Picture(QStringLiteral("slidVP_T")));
            p.drawImage(7, int(SliderZone - 20), CanvasParameterArt::Picture(QStringLiteral("slidVP_B")));
            // With Max 127, value 27 and Range 2 the handle sits 50 pixels down. A Range of 0
            // would divide by zero and puts it at the top instead.
            const double travel = Range > 0 ? double(Max - mValue[v]) / double(Range) : 0;
            // DownB is 1 while the slider is held, which moves the handle one pixel right and
            // down.
            p.drawImage(int(DownB + 1), int(travel + 1 + double(DownB)),
                CanvasParameterArt::Picture(QStringLiteral("slidVPX")));
            p.end();
            g.drawImage(int(x0 + KnLeft), int(KnTop), track);
            sliderScale(g, i);
        }
        valueLab(g, i);
        break;
    }
    case 0:
    case 5:
        valueLab(g, i);
        break;
    default:
        break;
    }
}

// Sixteen steps down the right side of a slider, longer at the quarters, the middle one orange.
void ParControlRow::sliderScale(QPainter &g, int i)
{
    const int s = int(i * Cwspace + KnLeft + 19);
    const int top = int(double(KnTop) + 23.5);
    // The scale leaves out the 20 pixels at each end of the track: a zone of 200 gives steps of
    // 10.
    const float step = float(SliderZone - 40) / 16.0f;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    const auto tick = [&](int j, int length) {
        const int y = int(float(top) + float(j) * step);
        g.drawLine(s, y, s + length, y);
    };
    DrawSliderScale(g, 14, { 0, 4, 12, 15 }, tick);
    g.restore();
}

void ParControlRow::valueLab(QPainter &g, int i)
{
    const int x0 = int(i * Cwspace);
    const QString &text = ValueLabel[size_t(i)];
    // Centres the text at about 6 pixels a byte: "127" in a box of 50 starts 16 in.
    const int t = int((ValueLabWidth - 6 * bytes(text)) / 2);
    // The drop-down has its own font and colour and sets its text 5 pixels into the box instead of
    // centring it.
    if (CntType == 0) {
        g.setFont(arial(11));
        g.setPen(LayParLabColor);
        const int b = Align == 1 ? int(x0 + CWidth - LabP.width()) : x0;
        if (Align == 0 || Align == 1) {
            g.drawImage(b, Align == 1 ? 0 : 14, LabP);
            g.drawText(b + 5, Align == 1 ? 13 : 27, text);
        }
        return;
    }
    g.setFont(arial(LayParCntFontSize));
    g.setPen(LayParCntColor);
    const int boxLeft = x0 + int((CWidth - LabP.width()) / 2);
    switch (CntType) {
    case 3:
        // ifAux moves the label down by the room the chain strip takes, as cell does for the knob:
        // 13 puts the box at 73.
        g.drawImage(boxLeft, int(ifAux + 60), LabP);
        g.drawText(int(x0 + Offset + t), int(ifAux + 72), text);
        break;
    case 4:
        g.drawImage(boxLeft, height() - 15, LabP);
        g.drawText(int(x0 + Offset + t), height() - 4, text);
        break;
    case 5:
        g.drawImage(int(x0 + KnLeft), int(KnTop + 2), LabP);
        g.drawText(int(x0 + KnLeft + t), int(KnTop + 13), text);
        break;
    default:
        break;
    }
}

// --- input

bool ParControlRow::pressed(qint64 x, qint64 y, bool contextual)
{
    // Kept for drag and release, and for later keys. A press outside the cells leaves an invalid
    // index, which drag checks for.
    CUR = FindIndex(x);
    if (!valid(CUR))
        return false;
    const auto c = size_t(CUR);
    switch (CntType) {
    case 0:
        if ((Align == 0 && y < 14) || (Align == 1 && x < width() - LabP.width()))
            return false;
        emit ShowMenu();
        return false;
    case 1: {
        const auto &leds = Visual_Par_Module::LedRd;
        const QSize led = leds.empty() ? QSize() : leds[0].size();
        return x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height();
    }
    case 3:
    case 6:
        if (ifAux == 13 && y > 13 && y < 23) {
            // Keeps drag from turning the knob and lets release report the click, if the pointer
            // is still on the strip then.
            ClickFX = true;
            return true;
        }
        // With 1 the knob follows the pointer's position and needs no starting point. With 0 it
        // moves by the distance from the press, so the point and value are saved below. Other
        // settings ignore the press.
        if (Win_Manage_Module::Pref_Control[2] == 1)
            return true;
        if (Win_Manage_Module::Pref_Control[2] != 0)
            return false;
        Cur_X = x;
        Cur_Y = y;
        BackValue[c] = mValue[c];
        return true;
    case 4: {
        if (y < KnTop || y > KnTop + SliderZone)
            return false;
        if (contextual) {
            // Steps towards the pointer, judged from the handle's middle. With KnTop 16, Max 127,
            // value 27 and Range 2, top is 67 and the middle 87.5: a press at y 80 raises the
            // value, one at 90 lowers it.
            const qint64 top = Range > 0 ? qint64((Max - mValue[c]) / double(Range) + 1) + KnTop : KnTop;
            Increment(CUR, top + 20.5 > double(y) ? 1 : -1);
            return false;
        }
        // The press shows at once as it stands; the handle is drawn pressed from the next paint.
        repaint();
        DownB = 1;
        return true;
    }
    case 5:
        if ((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)) {
            BackValue[c] = mValue[c];
            // For this kind KnobIndex holds the x of the press, not a film frame; drag measures
            // from it.
            KnobIndex = x;
            return true;
        }
        return false;
    default:
        return false;
    }
}

// CUR must be valid, which drag checks first. nValue is left alone so that the host's SetValue
// still counts as a change.
void ParControlRow::apply(qint64 value)
{
    mValue[size_t(CUR)] = value;
    emit ValueChanged(CUR, value);
}

void ParControlRow::drag(qint64 x, qint64 y)
{
    if (!valid(CUR))
        return;
    const auto c = size_t(CUR);
    const qint64 shown = nValue[c];
    if (CntType == 3 && !ClickFX) {
        const bool pc = percent(CUR);
        const qint64 lo = pc ? 0 : Min;
        const qint64 hi = pc ? 100 : Max;
        if (Win_Manage_Module::Pref_Control[2] == 1) {
            const qint64 e
                = std::clamp(GetValueK(CUR, x - CUR * Cwspace, y - ifAux) + (pc ? 0 : Min), lo, hi);
            // A knob shown at one end never jumps into the far half in one move.
            const double middle = double(lo + hi) / 2;
            // Between 0 and 127 the middle is 63.5: a knob shown at 127 ignores a move that gives
            // 10 but takes one that gives 70.
            if (e == shown || (shown == hi && double(e) < middle) || (shown == lo && double(e) > middle))
                return;
            apply(e);
        } else if (Win_Manage_Module::Pref_Control[2] == 0) {
            // Worked out from the press each time, so rounding does not add up over a long drag.
            const qint64 e = std::clamp(VerticalDrag(BackValue[c], x - Cur_X, y - Cur_Y, Max), lo, hi);
            // The second test stops a repeated report of a value the host has not answered yet.
            if (e == shown || e == mValue[c])
                return;
            apply(e);
        }
    } else if (CntType == 4) {
        const qint64 e = std::clamp(GetValueV(y - KnTop), Min, Max);
        if (e != shown)
            apply(e);
    } else if (CntType == 5) {
        // Two pixels make one unit: from 64, a drag of 20 pixels to the right gives 74.
        const qint64 e = std::clamp(qint64(double(BackValue[c]) - double(KnobIndex - x) / 2), Min, Max);
        if (e != shown)
            apply(e);
    }
}

void ParControlRow::release(qint64 x, qint64 y)
{
    DownB = 0;
    if ((CntType == 3 || CntType == 6) && ifAux == 13 && y > 13 && y < 23 && ClickFX)
        emit Click_FX(CUR);
    // Cleared wherever the button comes up, or the next knob drag would be ignored.
    ClickFX = false;
    if (CntType == 1 && valid(CUR)) {
        const auto &leds = Visual_Par_Module::LedRd;
        const QSize led = leds.empty() ? QSize() : leds[0].size();
        if (x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height())
            Increment(CUR, mValue[size_t(CUR)] > 0 ? -1 : 1);
        else
            repaint();
    } else if (CntType == 4) {
        // Draws the handle back in its resting place now that DownB is 0.
        repaint();
    }
}

bool ParControlRow::PressLook(int, const QPoint &at, bool contextual)
{
    return pressed(at.x(), at.y(), contextual);
}

void ParControlRow::DragLook(int, const QPoint &at)
{
    drag(at.x(), at.y());
}

void ParControlRow::HoverLook(int, const QPoint &at)
{
    // A local index, so hovering does not change the cell that drags and keys act on.
    const qint64 i = FindIndex(at.x());
    if (i >= 0 && i <= NumbOfControls)
        emit Pop_Cnt(i);
}

void ParControlRow::ReleaseLook(int, const QPoint &at)
{
    release(at.x(), at.y());
}

// The cell under the turn; the turn goes on to the host.
bool ParControlRow::WheelLook(int, const QPoint &at, qint64 step)
{
    // The wheel moves CUR too, so keys afterwards act on the cell last turned.
    CUR = FindIndex(at.x());
    if (valid(CUR) && step != 0)
        Increment(CUR, step);
    return false;
}

// Left and up step the cell last pressed down, right and down step it up, as the wheel's default
// raises a value when turned down; the keys go on to the host too.
bool ParControlRow::KeyLook(int, const QByteArray &key)
{
    // Drop-downs, value labels and plain chain strips take no keys. The empty key is ruled out
    // before its first byte is read.
    if (CntType < 1 || CntType > 4 || !valid(CUR) || key.isEmpty())
        return false;
    switch (uchar(key.at(0))) {
    case 28:
    case 30:
        Increment(CUR, -1);
        break;
    case 29:
    case 31:
        Increment(CUR, 1);
        break;
    default:
        break;
    }
    return false;
}
