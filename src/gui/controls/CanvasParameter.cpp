/*
 * Draws one parameter control and turns mouse gestures on it into values; CntType chooses between
 * text, LED, knob, slider and value box. The place methods and SetMinMaxBase work out position,
 * scale and label picture, which painting and hit testing then share, so they have to run again
 * when size or limits change. A press decides whether the control takes the gesture, and drag and
 * release follow only if it did. A drag stores the new value in mValue and emits ValueChanged,
 * while nValue keeps the last value accepted through SetValue, which also schedules the repaint.
 */
#include "CanvasParameter.h"

#include <QHash>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "app/Folders.h"
#include "app/MacModule.h"
#include "controls/ControlInput.h"
#include "controls/ParControlRowMath.h"
#include "controls/SkinPictures.h"
#include "controls/ValuePopup.h"
#include "controls/Visual_Par_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// A knob film strip: 65 frames of 50 × 50 at a pitch of 51, the pointer turning through 290
// degrees clockwise from 35 degrees past straight down.
QImage knobStrip(const QColor &body)
{
    constexpr int pitch = CanvasParameter::kKnobPitch;
    QImage img(pitch * CanvasParameter::kKnobFrames, CanvasParameter::kKnobSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < CanvasParameter::kKnobFrames; ++k) {
        // Frame k is centred 25 pixels into its own cell, so frame 2 is centred at x = 127. The
        // radius of 21 plus the pen stays inside the 50 pixels and does not touch the next frame.
        const QPointF centre(k * pitch + 25.0, 25.0);
        QRadialGradient shade(centre - QPointF(6, 6), 26);
        shade.setColorAt(0, body.lighter(160));
        shade.setColorAt(1, body.darker(180));
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.5));
        p.setBrush(shade);
        p.drawEllipse(centre, 21, 21);
        // With y growing downwards, an angle of 0 points straight down and larger angles turn
        // clockwise. Frame 0 stands at 35 degrees, and frame 32 at 35 + 32 * 4.5 = 179, almost
        // straight up.
        const double theta = (35.0 + k * 4.5) * M_PI / 180.0;
        const QPointF dir(-std::sin(theta), std::cos(theta));
        p.setPen(QPen(QColor(0xF0, 0xF0, 0xF0), 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * 7, centre + dir * 18);
    }
    return img;
}

// Only the left and right columns get the edge colour; top and bottom stay open so that pieces can
// be stacked into a longer groove.
QImage piece(int w, int h, const QColor &colour, const QColor &edge)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour);
    QPainter p(&img);
    p.setPen(edge);
    p.drawLine(0, 0, 0, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    return img;
}

QImage sliderThumb(bool vertical)
{
    const int w = vertical ? 17 : 42;
    const int h = vertical ? 42 : 17;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    QLinearGradient shade(0, 0, vertical ? 0 : w, vertical ? h : 0);
    shade.setColorAt(0, QColor(0xD0, 0xD0, 0xD0));
    shade.setColorAt(0.5, QColor(0x90, 0x90, 0x90));
    shade.setColorAt(1, QColor(0x60, 0x60, 0x60));
    // A new QImage has undefined pixels; this fill over the whole picture gives them their first
    // values.
    p.fillRect(img.rect(), shade);
    p.setPen(QColor(0x20, 0x20, 0x20));
    p.drawRect(0, 0, w - 1, h - 1);
    p.setPen(QColor(0xFF, 0xFF, 0xFF));
    if (vertical)
        p.drawLine(2, h / 2, w - 3, h / 2);
    else
        p.drawLine(w / 2, 2, w / 2, h - 3);
    return img;
}

QImage drawnPicture(const QString &name)
{
    const QColor groove(0x08, 0x08, 0x0A);
    const QColor edge(0x50, 0x50, 0x55);
    if (name == QLatin1String("Knob_Halvorne_Filmstrip"))
        return knobStrip(QColor(0x55, 0x58, 0x60));
    if (name == QLatin1String("Knob_H_film"))
        return knobStrip(QColor(0x40, 0x50, 0x68));
    if (name == QLatin1String("Knob_H_Pan_film"))
        return knobStrip(QColor(0x68, 0x50, 0x40));
    if (name == QLatin1String("slidVP_C"))
        return piece(5, 1, groove, edge);
    if (name == QLatin1String("slidVP_T") || name == QLatin1String("slidVP_B"))
        return piece(5, 5, groove, edge);
    // In a piece one pixel wide both edge lines fall on the same column, so the groove colour is
    // passed as the edge too; another colour would hide the groove.
    if (name == QLatin1String("slidHP_C"))
        return piece(1, 5, groove, groove);
    if (name == QLatin1String("slidHP_L") || name == QLatin1String("slidHP_R"))
        return piece(5, 5, groove, edge);
    if (name == QLatin1String("slidVPX"))
        return sliderThumb(true);
    if (name == QLatin1String("slidHPX"))
        return sliderThumb(false);
    return SkinPictures::Get(name);
}

QString fileOf(const QString &name)
{
    return name == QLatin1String("Knob_Halvorne_Filmstrip") ? name + QStringLiteral(".png") : name + QStringLiteral(".bmp");
}

}  // namespace

CanvasParameter::CanvasParameter(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

// Looks for a skin file first and falls back to the drawn picture, then keeps the result for the
// life of the program, so a file changed later is not read again. The reference points into the
// hash, and a call with a new name may move its entries: use it at once or copy it.
const QImage &CanvasParameter::Picture(const QString &name)
{
    static QHash<QString, QImage> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        QImage fromFile(Folders::resources() + QStringLiteral("/skins/") + fileOf(name));
        it = pictures.insert(name, fromFile.isNull() ? drawnPicture(name)
                                                     : fromFile.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return *it;
}

void CanvasParameter::setValue(qint64 v)
{
    mValue = v;
    SetValue(v);
}

// The comparison is with nValue, not mValue: a drag has already put the new value into mValue, and
// the host's answering call must still count as a change and repaint. A value below Min is stored
// in mValue but neither becomes nValue nor asks for a repaint.
void CanvasParameter::SetValue(qint64 v)
{
    mValue = v;
    if (v < Min || v == nValue)
        return;
    nValue = v;
    reDraw(false);
}

void CanvasParameter::reDraw(bool)
{
    update();
}

void CanvasParameter::initCommon()
{
    LayParCntColor = QColor(0xE8, 0xE8, 0xE8);
    LayParLabColor = QColor(0xBB, 0xF3, 0xFD);
    LayParCaptionColor = QColor(0xCB, 0xCB, 0xCB);
    LayParCntFontSize = MacModule::MACX ? 10 : 11;
    // A start value outside the usual limits makes the first SetValue count as a change.
    nValue = -999;
    // The LED pictures are shared by all controls and loaded by the first one that finds them
    // missing. placeLed needs them, since it reads their size.
    if (Visual_Par_Module::LedRd[0].isNull())
        Visual_Par_Module::LoadLEDs();
}

// The width of LabP is more than looks: with Align 1, press takes the last LabP.width() pixels of
// the control as the place that reacts to a click.
void CanvasParameter::makeTextLabel()
{
    LabP = DrawBevel(ValueLabWidth, 18);
    QPainter p(&LabP);
    p.drawImage(LabP.width() - 14, 5, SkinPictures::Get(QStringLiteral("SmallArr")));
}

// Sets the corner that both PaintLed and the hit tests use. An Align other than 0 or 1 leaves the
// earlier position in place.
void CanvasParameter::placeLed()
{
    const qint64 w = width();
    const qint64 ledWidth = ledSize().width();
    if (Align == 0) {
        KnTop = 15;
        KnLeft = qint64((double(w + ledWidth) / 2.0) - double(ledWidth) / 2.0);
    } else if (Align == 1) {
        KnTop = 4;
        KnLeft = w - ledWidth;
    }
}

void CanvasParameter::placeKnob()
{
    // Passing the control's own limits back in changes none of them for a knob; it recomputes
    // Range and Offset from the present limits and width.
    SetMinMaxBase(Min, Max);
    if (HasBevel)
        LabP = DrawBevel(ValueLabWidth, 14);
    KnLeft = (width() - kKnobSize) / 2;
}

void CanvasParameter::placeValueBox()
{
    if (HasBevel) {
        LabP = DrawBevel(ValueLabWidth, 14);
    } else {
        // Without a bevel the label is a plain black box, at least one pixel wide so that the
        // picture is valid. LabP is needed either way, because boxLabel draws it and press may
        // test its width.
        LabP = QImage(int(qMax<qint64>(ValueLabWidth, 1)), 14, QImage::Format_ARGB32_Premultiplied);
        LabP.fill(Qt::black);
    }
    KnLeft = 0;
    if (Align == 0) {
        KnTop = 13;
    } else if (Align == 1) {
        KnLeft = width() - ValueLabWidth;
        KnTop = 0;
    }
}

// Estimates the text as 6 pixels per UTF-8 byte instead of measuring it. With a label of 50, "100"
// starts at (50 - 18) / 2 = 16. A character outside ASCII counts two bytes or more and moves the
// text left, and text longer than the label gives a negative start.
qint64 CanvasParameter::centredText(const QString &text) const
{
    return qint64((double(ValueLabWidth) - 6.0 * double(text.toUtf8().size())) / 2.0);
}

void CanvasParameter::rightTextLabel(QPainter &g, const QString &text, bool bold)
{
    const qint64 x = width() - LabP.width();
    g.drawImage(int(x), 0, LabP);
    drawValueText(g, x + 5, 13, text, LayParLabColor, 11, bold);
}

// The label's rows tie in with the input code: drag ignores presses from row 64 down, and release
// opens the value list for rows 64 to 75. Moving the label means changing those numbers as well.
void CanvasParameter::knobLabel(QPainter &g, const QString &text)
{
    if (HasBevel)
        g.drawImage(QPointF(double(width() - LabP.width()) / 2.0, 63), LabP);
    drawValueText(g, centredText(text) + Offset, 74, text, LayParCntColor, LayParCntFontSize);
}

void CanvasParameter::boxLabel(QPainter &g, const QString &text)
{
    g.drawImage(int(KnLeft), int(KnTop + 2), LabP);
    drawValueText(g, centredText(text) + KnLeft, KnTop + 13, text, LayParCntColor, LayParCntFontSize);
}

void CanvasParameter::SetMinMaxBase(qint64 min, qint64 max)
{
    Min = min;
    Max = max;
    // Left edge of a label centred in the control, in whole pixels: a width of 60 and a label of
    // 35 give 30 - 17 = 13.
    Offset = width() / 2 - ValueLabWidth / 2;
    const auto perPixel = [this] {
        // The thumb is 42 pixels long and starts one pixel in, so 43 pixels of the zone are no
        // travel. A zone of 143 with limits 0 and 200 leaves 100 pixels at 2 values each. A zone
        // too short for any travel gives 0, which the painters test before dividing.
        const qint64 travel = SliderZone - 43;
        return travel > 0 ? float(double(Max - Min) / double(travel)) : 0.0f;
    };
    switch (CntType) {
    case kLed:
        // An LED has two states, whatever limits the caller passes.
        Min = 0;
        Max = 1;
        break;
    case kKnob:
        // For a knob Range is the whole span of values; for the sliders it is values per pixel.
        Range = float(Max - Min);
        break;
    case kSliderV:
        // Reads KnTop and the height, so both must be set before this call. The 16 rows left under
        // the track hold the strip where a press and release open the value list.
        SliderZone = height() - KnTop - 16;
        Range = perPixel();
        break;
    case kSliderH:
        SliderZone = SliderSize;
        Range = perPixel();
        break;
    default:
        break;
    }
}

ValueListBuilders::Owner CanvasParameter::listOwner() const
{
    ValueListBuilders::Owner owner;
    owner.Min = Min;
    owner.Max = Max;
    owner.mValue = mValue;
    owner.ValueLabel = ValueLabel;
    return owner;
}

void CanvasParameter::openValueList(bool built, const ValueList &list, const QRect &place, QWidget *window)
{
    // The popup may report a choice after this control has been destroyed; the guarded pointer
    // then drops it.
    QPointer<CanvasParameter> self(this);
    ValuePopup::CntCnt().open(
        built, list, [self](qint64 v) {
            if (self)
                self->PutValue(v);
        },
        place, window);
}

// A step that would pass a limit is refused whole, not shortened: from 98 with Max 100, a step of
// 5 leaves 98. It changes mValue alone, so the caller has to act on a true result by telling the
// host and repainting.
bool CanvasParameter::stepValue(qint64 step)
{
    const qint64 v = mValue + step;
    if (v < Min || v > Max || v == mValue)
        return false;
    mValue = v;
    return true;
}

void CanvasParameter::popValueList(
    ListMaker make, const ValueListBuilders::Owner &owner, qint64 param, const QRect &place, QWidget *window)
{
    if (CntType == kLed)
        return;
    ValueList list;
    const bool built = make(list, owner, param, ValueListBuilders::Context::editor());
    openValueList(built, list, place, window);
}

QSize CanvasParameter::ledSize() const
{
    return Visual_Par_Module::LedRd[0].size();
}

QImage CanvasParameter::DrawBevel(qint64 w, qint64 h)
{
    // A bevel depends on its size alone, and a window has many controls of a few sizes: each size
    // is drawn once and shared (a control that draws on its copy gets a copy of its own).
    static QHash<QPair<qint64, qint64>, QImage> drawn;
    const QPair<qint64, qint64> key(w, h);
    if (const auto kept = drawn.constFind(key); kept != drawn.constEnd())
        return *kept;
    // Clearing drops the cache's own references only; controls keep the pictures they already hold
    // in LabP.
    if (drawn.size() >= 64)
        drawn.clear();
    return drawn.insert(key, drawBevelPicture(w, h)).value();
}

QImage CanvasParameter::drawBevelPicture(qint64 w, qint64 h)
{
    QImage img(int(qMax<qint64>(w, 1)), int(qMax<qint64>(h, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The grey is brightest at row 10 and fades both ways. The first loop goes from 32 at row 10
    // down to 2 at row 20, the second climbs from 5 at row 0 to 35 at row 10, drawing that row
    // again. The second loop starts from the value the first one leaves, so their order matters.
    // Rows past the height are clipped, and below row 20 nothing but the border is drawn.
    int g = 35;
    const auto row = [&](int y) { p.setPen(QColor(g, g, g)); p.drawLine(0, y, int(w), y); };
    for (int y = 10; y <= 20; ++y) {
        g -= 3;
        row(y);
    }
    for (int y = 0; y <= 10; ++y) {
        g += 3;
        row(y);
    }
    const QColor dark(0x46, 0x3E, 0x40);
    const QColor light(0x76, 0x67, 0x6B);
    p.setPen(dark);
    p.drawLine(0, 0, int(w), 0);
    p.drawLine(0, 0, 0, int(h));
    p.drawPoint(1, 1);
    p.drawPoint(1, int(h - 2));
    p.setPen(light);
    p.drawLine(0, int(h - 1), int(w), int(h - 1));
    p.drawLine(int(w - 1), 0, int(w - 1), int(h));
    p.drawPoint(int(w - 2), int(h - 2));
    // The painter has to end before the pixels are set directly on the picture below.
    p.end();
    for (const QPoint corner : {QPoint(0, 0), QPoint(int(w - 1), 0), QPoint(int(w - 1), int(h - 1)), QPoint(0, int(h - 1))})
        if (img.rect().contains(corner))
            img.setPixelColor(corner, Qt::transparent);
    return img;
}

qint64 CanvasParameter::knobFrame(qint64 value, qint64 min, float range)
{
    return ParControlRowMath::KnobFrame(value, min, range);
}

qint64 CanvasParameter::knobAngleValue(qint64 x, qint64 y, qint64 c, float range)
{
    return ParControlRowMath::KnobOffset(x, y, c, range);
}

qint64 CanvasParameter::sliderSteps(qint64 p, float range)
{
    return ParControlRowMath::SliderSteps(p, range);
}

// Gives an offset from Min, which drag adds itself; GetValueH and GetValueV return finished
// values.
qint64 CanvasParameter::GetValueK(qint64 x, qint64 y) const
{
    return knobAngleValue(x, y, width() / 2, Range);
}

qint64 CanvasParameter::GetValueH(qint64 p) const
{
    return Min + sliderSteps(p, Range);
}

// Counts down from Max because the top of a vertical slider is its highest value.
qint64 CanvasParameter::GetValueV(qint64 p) const
{
    return Max - sliderSteps(p, Range);
}

// --- input

void CanvasParameter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        emit Right_Click();
        // A right press also ends a gesture in progress: the moves and the release after it are
        // passed over. The event is ignored so that the parent receives it too.
        pressed_ = false;
        event->ignore();
        return;
    }
    // The answer decides who owns the gesture: a refused press goes on to the parent, and drag and
    // release are not called for it.
    pressed_ = press(qint64(event->position().x()), qint64(event->position().y()));
    if (pressed_)
        event->accept();
    else
        event->ignore();
}

void CanvasParameter::mouseMoveEvent(QMouseEvent *event)
{
    if (pressed_)
        drag(qint64(event->position().x()), qint64(event->position().y()));
}

void CanvasParameter::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed_)
        return;
    // Cleared before release, whose signals can run host code.
    pressed_ = false;
    release(qint64(event->position().x()), qint64(event->position().y()));
}

void CanvasParameter::wheelEvent(QWheelEvent *event)
{
    if (const qint64 step = ControlInput::WheelStep(event))
        wheel(step);
    // Left unaccepted even when a step was used, so the parent gets the wheel event as well.
    event->ignore();
}

// Notes the starting point and returns whether the control takes the gesture. Cur_X and Cur_Y are
// set even for a refused press; drag and release use them to tell where the gesture began.
bool CanvasParameter::press(qint64 x, qint64 y)
{
    Cur_X = x;
    Cur_Y = y;
    const qint64 w = width();
    switch (CntType) {
    case kText:
        // Everything outside the caption area counts as a click on the value: below row 14 with
        // Align 0, over the label with Align 1. It acts on the press, so there is no gesture to
        // follow and the result is false.
        if (!((Align == 0 && y < 14) || (Align == 1 && x < w - LabP.width())))
            textValueClicked();
        return false;
    case kLed: {
        const QSize led = isLayerControl() ? QSize(19, 12) : ledSize();
        if (x < KnLeft || x > KnLeft + led.width() || y < KnTop || y > KnTop + led.height())
            return false;
        if (!isLayerControl())
            repaint();
        return true;
    }
    case kSliderH:
        if (x < KnLeft || y < KnTop)
            return false;
        repaint();
        // While it is 1, the painters draw the thumb one pixel further right and down; release
        // sets it back.
        DownB = 1;
        return true;
    case kKnob: {
        // Mode 0 drags relative to the value at the press, mode 1 follows the angle of the pointer
        // around the knob. Any other mode leaves the knob without mouse control.
        const qint64 mode = Win_Manage_Module::Pref_Control[2];
        if (mode != 0 && mode != 1)
            return false;
        if (isLayerControl() && (x < KnLeft || x > KnLeft + kKnobSize))
            return false;
        if (mode == 0)
            BackValue = mValue;
        return true;
    }
    case kSliderV:
        if (y < KnTop)
            return false;
        // A press under the track is still taken, without the pressed look, because release needs
        // it to open the value list. With a height of 200 and KnTop 14 the track ends at row 184
        // and the strip starts below row 186.
        if (y <= KnTop + SliderZone) {
            repaint();
            DownB = 1;
        }
        return true;
    case kValueBox:
        if (!((Align == 0 && y > KnTop) || (Align == 1 && x > KnLeft)))
            return false;
        if (isLayerControl() && (x < KnLeft || x > KnLeft + LabP.width()))
            return false;
        BackValue = mValue;
        // For a value box KnobIndex holds the x of the press; for a knob it is the film frame, set
        // by PaintKnob.
        KnobIndex = x;
        return true;
    default:
        return false;
    }
}

void CanvasParameter::drag(qint64 x, qint64 y)
{
    qint64 v = 0;
    const qint64 mode = Win_Manage_Module::Pref_Control[2];
    switch (CntType) {
    case kKnob:
        // The press began on the value label, so moving does not turn the knob.
        if (Cur_Y >= 64)
            return;
        if (mode == 1) {
            v = Min + GetValueK(x, y);
        } else if (mode == 0) {
            // Pixels per step, chosen by Max: small limits need longer moves. With Max 127, moving
            // 10 up and 5 right adds 15. With Max 10 the same move adds nothing, since each
            // direction is truncated by itself and neither reaches 15 pixels.
            const double d = Max < 15 ? 15.0 : (Max < 60 ? 2.0 : 1.0);
            v = BackValue - qint64(std::trunc(double(y - Cur_Y) / d)) + qint64(std::trunc(double(x - Cur_X) / d));
        } else {
            return;
        }
        break;
    case kSliderH:
        v = GetValueH(x - KnLeft);
        break;
    case kSliderV:
        if (Cur_Y > height() - 14)
            return;
        v = GetValueV(y - KnTop);
        break;
    case kValueBox:
        if (x == Cur_X && y == Cur_Y)
            return;
        // A point no release will match marks the box as dragged. Even if the pointer comes back
        // to where it started, release then reports Mouse_UP instead of opening the list.
        Cur_X = 10000;
        Cur_Y = 10000;
        v = BackValue + (x - KnobIndex);
        break;
    default:
        return;
    }
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    // Until the host hands the value back through SetValue, nValue stays old and further moves may
    // send the same value again. The knob in mode 0 avoids that by also comparing with mValue.
    if (v == nValue)
        return;
    if (CntType == kKnob && mode == 0 && v == mValue)
        return;
    if (CntType == kKnob && mode == 1) {
        // Stops the knob from jumping across the gap between its two ends. With limits 0 and 100
        // and nValue at 100, a pointer position worth 30 is ignored while 60 is accepted, so the
        // way back leads through the upper half.
        const double middle = double(Max + Min) / 2.0;
        if ((nValue == Max && double(v) < middle) || (nValue == Min && double(v) > middle))
            return;
    }
    // Stored before the signal so that a handler reading mValue sees the new value.
    mValue = v;
    emit ValueChanged(v);
}

void CanvasParameter::release(qint64 x, qint64 y)
{
    // Reset before the repaints below, which then draw the thumb in its resting place.
    DownB = 0;
    const qint64 w = width();
    const qint64 h = height();
    switch (CntType) {
    case kKnob:
        // Both the press and the release must lie on the label; sliding off it cancels the click.
        if (Cur_Y >= 64 && y >= 64 && y <= 75 && x >= 1 && x <= w - 1)
            emit Pop_Cnt();
        break;
    case kValueBox:
        if (x == Cur_X && y == Cur_Y)
            emit Pop_Cnt();
        else
            emit Mouse_UP(mValue);
        break;
    case kLed: {
        const QSize led = ledSize();
        // The LED switches on release, and only if the pointer is still on it; leaving it cancels.
        // A value below 1 steps up, any other steps down.
        if (x >= KnLeft && x <= KnLeft + led.width() && y >= KnTop && y <= KnTop + led.height())
            Increment(mValue < 1 ? 1 : -1);
        else
            repaint();
        break;
    }
    case kSliderH:
        repaint();
        break;
    case kSliderV:
        if (Cur_Y > h - 14 && y < h && x >= 1 && x <= w - 1)
            emit Pop_Cnt();
        repaint();
        break;
    default:
        break;
    }
}

// --- painting

void CanvasParameter::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Repaint(g);
}

// Paints in layers, with the caption first, then the moving part and the value label on top. A
// layer control shows no value label for an LED or an unknown type.
void CanvasParameter::Repaint(QPainter &g)
{
    g.setFont(QFont(QStringLiteral("Arial")));
    switch (CntType) {
    case kText:
    case kValueBox:
        SetCaption(g, captionText());
        ValueLab(g, valueLabelText());
        break;
    case kLed:
        SetCaption(g, captionText());
        PaintLed(g);
        if (!isLayerControl())
            ValueLab(g, valueLabelText());
        break;
    case kSliderH:
        SetCaption(g, captionText());
        PaintSlidH(g);
        ValueLab(g, valueLabelText());
        break;
    case kKnob:
        SetCaption(g, captionText());
        PaintKnob(g);
        ValueLab(g, valueLabelText());
        break;
    case kSliderV:
        SetCaption(g, captionText());
        PaintSlidV(g);
        ValueLab(g, valueLabelText());
        break;
    default:
        if (!isLayerControl())
            ValueLab(g, valueLabelText());
        break;
    }
}

void CanvasParameter::PaintLed(QPainter &g)
{
    // The LED set has three pictures; a value outside them shows the nearest one.
    const qint64 state = qBound<qint64>(0, mValue, qint64(Visual_Par_Module::LedRd.size()) - 1);
    g.drawImage(int(KnLeft), int(KnTop), Visual_Par_Module::LedRd[size_t(state)]);
}

void CanvasParameter::PaintKnob(QPainter &g)
{
    // Worked out afresh from mValue on each paint. Frame 10 is cut from the strip at x = 510,
    // because the pitch is 51 although a frame is 50 wide.
    KnobIndex = knobFrame(mValue, Min, Range);
    static const char *const kStrips[] = {"Knob_Halvorne_Filmstrip", "Knob_H_film", "Knob_H_Pan_film"};
    if (KnobType < 0 || KnobType > 2)
        return;
    g.drawImage(QRect(int(KnLeft), 14, kKnobSize, kKnobSize), Picture(QLatin1String(kStrips[KnobType])),
                QRect(int(kKnobPitch * KnobIndex), 0, kKnobSize, kKnobSize));
}

void CanvasParameter::PaintSlidV(QPainter &g)
{
    if (SliderZone <= 0)
        return;
    QImage track(19, int(SliderZone), QImage::Format_ARGB32_Premultiplied);
    track.fill(SliderColor);
    {
        QPainter p(&track);
        for (qint64 y = 20; y <= SliderZone - 20; ++y)
            p.drawImage(7, int(y), Picture(QStringLiteral("slidVP_C")));
        // The end caps go on after the repeated middle rows and cover their ends; the thumb comes
        // last, over the groove.
        p.drawImage(7, 15, Picture(QStringLiteral("slidVP_T")));
        p.drawImage(7, int(SliderZone - 20), Picture(QStringLiteral("slidVP_B")));
        // The reverse of GetValueV. With Max 200 and 2 values per pixel, a value of 50 puts the
        // thumb at 150 / 2 + 1 = 76. A Range of 0 would divide by zero, so the thumb then rests at
        // the top.
        const double thumbY = Range != 0.0f ? double(Max - mValue) / double(Range) + 1 + DownB : 1.0 + DownB;
        p.drawImage(QPointF(1 + DownB, thumbY), Picture(QStringLiteral("slidVPX")));
    }
    g.drawImage(int(KnLeft), int(KnTop), track);
    const qint64 top = KnTop + 23;
    // Spaces the scale marks over the zone less 40 pixels. A zone of 200 gives 10 per mark, which
    // puts mark 8, the middle one, 103 rows below KnTop.
    const float step = float(double(SliderZone - 40) / 16.0);
    const auto mark = [&](int n, qint64 length) {
        const double y = double(top) + n * double(step);
        g.drawLine(QPointF(double(KnLeft + 19), y), QPointF(double(KnLeft + 19 + length), y));
    };
    g.setPen(QColor(0xE0, 0xE0, 0xE0));
    for (int n = 1; n <= 14; ++n)
        mark(n, 3);
    // Marks 4 and 12 are drawn over their short versions and made longer; mark 8 follows below in
    // its own colour.
    for (int n : {0, 4, 12, 15})
        mark(n, 6);
    g.setPen(QColor(0xFF, 0xA7, 0x4F));
    mark(8, 6);
}

void CanvasParameter::PaintSlidH(QPainter &g)
{
    if (SliderZone <= 0)
        return;
    QImage track(int(SliderZone), 19, QImage::Format_ARGB32_Premultiplied);
    track.fill(SliderColor);
    {
        QPainter p(&track);
        for (qint64 x = 20; x <= SliderZone - 20; ++x)
            p.drawImage(int(x), 7, Picture(QStringLiteral("slidHP_C")));
        p.drawImage(15, 7, Picture(QStringLiteral("slidHP_L")));
        p.drawImage(int(SliderZone - 20), 7, Picture(QStringLiteral("slidHP_R")));
        // The reverse of GetValueH, counted from Min at the left; the vertical slider counts from
        // Max at the top.
        const double thumbX = Range != 0.0f ? double(mValue - Min) / double(Range) + 1 + DownB : 1.0 + DownB;
        p.drawImage(QPointF(thumbX, 1 + DownB), Picture(QStringLiteral("slidHPX")));
    }
    g.drawImage(int(KnLeft), int(KnTop), track);
}

void CanvasParameter::drawValueText(QPainter &g, qint64 x, qint64 y, const QString &text, const QColor &colour,
                                    qint64 size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Qt accepts only pixel sizes above 0, so a size of 0 or less is raised to 1.
    font.setPixelSize(int(qMax<qint64>(size, 1)));
    font.setBold(bold);
    g.setFont(font);
    g.setPen(colour);
    // The point is the left end of the text's baseline, not its top corner, so callers pass a y
    // near the bottom of the label.
    g.drawText(QPoint(int(x), int(y)), text);
}
