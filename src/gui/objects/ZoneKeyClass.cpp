/*
 * Holds a low and a high key, draws them as a lit strip between two name plates and edits them by
 * drag or wheel. A press chooses the end and notes its value and x; each drag computes the new key
 * from that start, and step applies it only while the ends stay in order. KeyL and KeyR are drawn,
 * mValueL and mValueR are where presses and wheel turns start, and Set_Zone keeps the pairs equal.
 * The wheel depends on the last hover, which notes the plate in LorR.
 */
#include "ZoneKeyClass.h"

#include <QPainter>
#include <algorithm>

#include "controls/KeyRangeGeometry.h"
#include "controls/KeyStrip.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "performance/Key_Piano_Module.h"

namespace {

constexpr int kStripLeft = 33;
constexpr int kRightPlate = 304;
const QColor kNameColour(255, 255, 240);

}  // namespace

ZoneKeyClass::ZoneKeyClass(QWidget *parent)
    : LookPage(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    LabP = Visual_Par_Module::DrawBevelGlobal(32, 14);
}

void ZoneKeyClass::Set_Zone(qint64 low, qint64 high)
{
    KeyL = mValueL = low;
    KeyR = mValueR = high;
    reDraw(false);
}

void ZoneKeyClass::PutValue(qint64 end, qint64 value)
{
    // Unlike step, this checks neither order nor range; an end other than 0 or 1 changes nothing.
    if (end == 0) {
        Set_Zone(value, KeyR);
        emit ValueChangedL(value);
    } else if (end == 1) {
        Set_Zone(KeyL, value);
        emit ValueChangedR(value);
    }
}

void ZoneKeyClass::reDraw(bool)
{
    update();
}

QImage ZoneKeyClass::SetKeyZone() const
{
    QImage strip(269, 18, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.drawImage(0, 0, SkinPictures::Get(QStringLiteral("uOct127drk")));
    // The stored keys are drawn as they are: past 127 the lit part runs off the strip's end, a
    // range wholly past it lights nothing. Only keys far beyond any column are held back, so
    // the columns stay within int.
    const qint64 low = KeyRangeGeometry::ClampOffStrip(KeyL), high = KeyRangeGeometry::ClampOffStrip(KeyR);
    const KeyStrip::Span span = KeyStrip::KeyRange(low, high);
    // Source and target share the same x, so the lit keys land on the columns they have in their
    // own picture.
    if (span.bright)
        p.drawImage(QPoint(int(span.left), 0), SkinPictures::Get(QStringLiteral("uOct127")),
            QRect(int(span.left), 0, int(span.right - span.left), 18));
    return strip;
}

void ZoneKeyClass::Set_KeyZone(QPainter &g, qint64 low, qint64 high)
{
    // Painting passes KeyL and KeyR back in, so a key written straight to those fields reaches
    // mValueL and mValueR here.
    KeyL = mValueL = low;
    KeyR = mValueR = high;
    g.drawImage(kStripLeft, 0, SetKeyZone());
    g.drawImage(0, 0, LabP);
    g.drawImage(kRightPlate, 0, LabP);
    QFont f = g.font();
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(kNameColour);
    g.drawText(3, 11, Key_Piano_Module::KEYLIST(KeyL));
    g.drawText(307, 11, Key_Piano_Module::KEYLIST(KeyR));
}

void ZoneKeyClass::PaintLook(QPainter &g, int)
{
    // Set_KeyZone changes the font and pen; restoring them keeps that out of whatever is painted
    // next.
    g.save();
    Set_KeyZone(g, KeyL, KeyR);
    g.restore();
}

void ZoneKeyClass::step(bool right, qint64 v)
{
    // A move past the other end is dropped whole, not shortened: with KeyL 60 and KeyR 64, a jump
    // to 59 leaves KeyR at 64.
    if (right && v >= KeyL) {
        mValueR = v;
        emit ValueChangedR(v);
        // KeyL is read after the signal, so a low key changed by a directly connected slot is
        // kept.
        Set_Zone(KeyL, v);
    } else if (!right && v <= KeyR) {
        mValueL = v;
        emit ValueChangedL(v);
        Set_Zone(v, KeyR);
    }
}

bool ZoneKeyClass::PressLook(int, const QPoint &at, bool contextual)
{
    held_ = false;
    const qint64 x = at.x();
    if (contextual) {
        emit Pop();
        return false;
    }
    if (x >= 0 && x <= 32)
        Rone = false;
    else if (x >= 303 && x <= 335)
        Rone = true;
    else {
        emit Click();
        return false;
    }
    BackValue = Rone ? mValueR : mValueL;
    // The value of the last drag step is kept: a new grab's first step onto it announces nothing.
    knobindex = x;
    held_ = true;
    return true;
}

void ZoneKeyClass::DragLook(int, const QPoint &at)
{
    if (!held_)
        return;
    // Measured from the grab, not from the previous move: grabbed at x 10 with key 40, the pointer
    // at x 25 gives 40 + 15 = 55.
    const qint64 v = std::clamp<qint64>(BackValue + (at.x() - knobindex), 0, 127);
    if (v == nValue)
        return;
    nValue = v;
    step(Rone, v);
}

void ZoneKeyClass::HoverLook(int, const QPoint &at)
{
    const qint64 x = at.x(), y = at.y();
    if (x >= 0 && x <= 30) {
        setCursor(Qt::SizeHorCursor);
        LorR = QStringLiteral("L");
        emit MoveL(x, y);
    } else if (x >= 307 && x <= 337) {
        setCursor(Qt::SizeHorCursor);
        LorR = QStringLiteral("R");
        emit MoveR(x, y);
    } else {
        // With LorR empty, a wheel turn away from the plates moves neither end.
        LorR.clear();
        unsetCursor();
    }
}

void ZoneKeyClass::ReleaseLook(int, const QPoint &)
{
    held_ = false;
}

// The end whose plate the pointer rests on; the turn goes on to the host.
bool ZoneKeyClass::WheelLook(int, const QPoint &, qint64 s)
{
    if (LorR == QLatin1String("R"))
        step(true, std::clamp<qint64>(mValueR + s, 0, 127));
    else if (LorR == QLatin1String("L"))
        step(false, std::clamp<qint64>(mValueL + s, 0, 127));
    return false;
}
