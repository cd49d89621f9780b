/*
 * Draws a piano with one key-range row per channel and lets the mouse move the low and high key of
 * a range. PressLook puts the row and handle into CurIndex and HL, DragLook moves that handle and
 * ReleaseLook lets it go. With nothing held, a drag falls back to HoverLook, which also stores the
 * position WheelLook takes its row from. ValueL and ValueR hold the current keys; the m and n
 * copies hold what the setters and the drag last handled, and serve to skip repeats.
 */
#include "KeyZoneClass.h"

#include <QPainter>
#include <algorithm>

#include "controls/KeyRangeGeometry.h"
#include "controls/SkinPictures.h"
#include "performance/Key_Piano_Module.h"

using namespace KeyRangeGeometry;

KeyZoneClass::KeyZoneClass(QWidget *parent)
    : LookPage(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    Initialize();
}

// Has to run again after ChannelCount changes: it limits the count to kRows, pulls CurIndex back
// into range and recomputes the fixed height. It also resets the high keys of the rows in use to
// 127 but leaves their low keys alone.
void KeyZoneClass::Initialize()
{
    ChannelCount = std::clamp<qint64>(ChannelCount, 0, kRows);
    PP = kPianoLeft;
    for (qint64 i = 0; i < ChannelCount; ++i)
        ValueR[size_t(i)] = 127;
    CurIndex = std::min(CurIndex, std::max<qint64>(ChannelCount - 1, 0));
    setFixedSize(int(kControlWidth), int(PianoControlHeight(ChannelCount)));
}

// Sets both ends as given: no signal is raised and the order of the two keys is not checked.
void KeyZoneClass::SetValueLR(qint64 index, qint64 high, qint64 low)
{
    if (index < 0 || index >= kRows)
        return;
    ValueR[size_t(index)] = high;
    ValueL[size_t(index)] = low;
    reDraw(false);
}

// A low key above the high key pushes the high key along: range 40-60 with a new low key of 70
// becomes 70-70. The nested SetValueR stops there, since the ends are then equal. Only the pushed
// end is announced here; announcing the key that was set is left to the caller, as Increment does.
void KeyZoneClass::SetValueL(qint64 index, qint64 key)
{
    if (index < 0 || index >= kRows)
        return;
    const size_t i = size_t(index);
    ValueL[i] = key;
    if (mValueL[i] == ValueL[i] && mValueR[i] == ValueR[i])
        return;
    mValueL[i] = ValueL[i];
    if (ValueR[i] < ValueL[i]) {
        SetValueR(index, ValueL[i]);
        emit ValueChangedR(index);
    }
    reDraw(false);
}

void KeyZoneClass::SetValueR(qint64 index, qint64 key)
{
    if (index < 0 || index >= kRows)
        return;
    const size_t i = size_t(index);
    ValueR[i] = key;
    if (mValueL[i] == ValueL[i] && mValueR[i] == ValueR[i])
        return;
    mValueR[i] = ValueR[i];
    if (ValueR[i] < ValueL[i]) {
        SetValueL(index, ValueR[i]);
        emit ValueChangedL(index);
    }
    reDraw(false);
}

// A step that would leave 0-127 is dropped, not clipped: 125 plus 5 changes nothing. The value is
// set before its signal, so a listener already reads the new key.
void KeyZoneClass::Increment(bool moveLeft, bool moveRight, qint64 index, qint64 delta)
{
    if (index < 0 || index >= kRows)
        return;
    const size_t i = size_t(index);
    if (moveLeft) {
        const qint64 v = ValueL[i] + delta;
        if (v >= 0 && v <= 127) {
            SetValueL(index, v);
            emit ValueChangedL(index);
        }
    }
    if (moveRight) {
        const qint64 v = ValueR[i] + delta;
        if (v >= 0 && v <= 127) {
            SetValueR(index, v);
            emit ValueChangedR(index);
        }
    }
}

qint64 KeyZoneClass::GetPos(qint64 key)
{
    return PianoKeyX(key);
}

void KeyZoneClass::reDraw(bool)
{
    update();
}

// Tests the row in CurIndex alone. When both handles share one place every x counts, matching
// PressLook, which then grabs a handle wherever the press falls in the row.
bool KeyZoneClass::overHandle(qint64 x) const
{
    const size_t i = size_t(std::clamp<qint64>(CurIndex, 0, kRows - 1));
    const qint64 posL = GetPos(ValueL[i]), posR = GetPos(ValueR[i]);
    return posL == posR || (posL + PP < x && x < posL + PP + 6) || (posR + PP < x && x < posR + PP + 6);
}

// Any button grabs the handle under the press in its row.
bool KeyZoneClass::PressLook(int, const QPoint &at, bool)
{
    held_ = false;
    const qint64 x = at.x(), row = PianoRowAt(at.y());
    if (row < 0 || !validRow(row))
        return false;
    CurIndex = row;
    const size_t i = size_t(row);
    // When both handles share one place the high one is taken, so that the range can open upwards,
    // except at 127, where only the low one can still move. Otherwise the press must fall 1 to 5
    // pixels right of a handle's left edge, and the low handle is tested first.
    const qint64 posL = GetPos(ValueL[i]), posR = GetPos(ValueR[i]);
    if (posL == posR)
        HL = ValueL[i] == 127 ? 0 : 1;
    else if (posL + PP < x && x < posL + PP + 6)
        HL = 0;
    else if (posR + PP < x && x < posR + PP + 6)
        HL = 1;
    else
        return false;
    held_ = true;
    return true;
}

void KeyZoneClass::DragLook(int index, const QPoint &at)
{
    if (!held_ || !validRow(CurIndex)) {
        HoverLook(index, at);
        return;
    }
    const qint64 key = PianoKeyAt(at.x() - PP);
    if (key == NN)
        return;
    // Remembering the key makes further moves within the same key do nothing.
    NN = key;
    const size_t i = size_t(CurIndex);
    if (HL == 1) {
        // A dragged handle stops at the other one instead of pushing it along as the setters do.
        if (key < ValueL[i])
            return;
        ValueR[i] = key;
        if (nValueR[i] != key)
            emit ValueChangedR(CurIndex);
        nValueR[i] = key;
    } else {
        if (key > ValueR[i])
            return;
        ValueL[i] = key;
        if (nValueL[i] != key)
            emit ValueChangedL(CurIndex);
        nValueL[i] = key;
    }
    repaint();
    // Adding x() turns the handle's place into the parent's coordinates. The first argument is 1
    // during a drag and 0 on release.
    emit ZonePointer(1, GetPos(key) + this->x() + PP);
}

void KeyZoneClass::HoverLook(int, const QPoint &at)
{
    const qint64 x = at.x(), y = at.y();
    msX = x;
    msY = y;
    if (overHandle(x))
        setCursor(Qt::SizeHorCursor);
    else
        unsetCursor();
    const qint64 row = PianoRowAt(y);
    if (ChannelCount >= 2 && row >= 0 && row != CurIndex && row <= ChannelCount - 1) {
        CurIndex = row;
        reDraw(false);
    }
}

void KeyZoneClass::ReleaseLook(int, const QPoint &)
{
    if (!held_)
        return;
    held_ = false;
    emit ZonePointer(0, PP);
    repaint();
}

// The row under the last move; the left half moves the low key, the right half the high key.
// The turn goes on to the host.
bool KeyZoneClass::WheelLook(int, const QPoint &at, qint64 s)
{
    const qint64 row = PianoRowAt(msY);
    if (row < 0 || row > ChannelCount - 1 || s == 0)
        return false;
    const double x = at.x(), half = width() / 2.0;
    if (x >= 0 && x <= half)
        Increment(true, false, row, s);
    else if (x >= half && x <= width())
        Increment(false, true, row, s);
    return false;
}

void KeyZoneClass::PaintLook(QPainter &g, int)
{
    g.save();
    PaintPiano(g);
    for (qint64 i = 0; i < ChannelCount && i < kRows; ++i)
        PaintRange(g, i);
    g.restore();
}

void KeyZoneClass::PaintRange(QPainter &g, qint64 index)
{
    const size_t i = size_t(index);
    QImage row(int(2 * PP + kPianoWidth), 16, QImage::Format_ARGB32_Premultiplied);
    row.fill(Qt::transparent);
    QPainter p(&row);
    p.setPen(Qt::black);
    p.setBrush(QColor(21, 85, 124));
    p.drawRect(int(PP), 0, int(kPianoWidth) - 1, 15);
    // Keys outside 0-127 are drawn at the piano's ends.
    const qint64 poL = GetPos(ValueL[i]) + PP, poR = GetPos(ValueR[i]) + PP;
    PoLValue[i] = poL;
    PoRValue[i] = poR;
    if (poR >= poL) {
        p.setBrush(QColor(70, 186, 255));
        p.drawRect(int(poL), 6, int(poR - poL + 4) - 1, 5);
    }
    p.setBrush(QColor(255, 127, 0));
    // Qt's outline makes a rectangle one pixel larger than the size given, so this handle covers 6
    // pixels in width.
    p.drawRect(int(poL), 0, 5, 15);
    p.drawRect(int(poR), 0, 4, 15);
    // The boxes for the key names are filled after the handles and so cover any part of a handle
    // that reaches them.
    p.fillRect(0, 0, 33, 15, Qt::black);
    p.fillRect(int(PP + 528), 0, 33, 15, Qt::black);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(QColor(255, 255, 240));
    p.drawText(3, 12, Key_Piano_Module::KEYLIST(ValueL[i]));
    p.drawText(int(PP + 531), 12, Key_Piano_Module::KEYLIST(ValueR[i]));
    p.end();
    g.drawImage(0, int(kRowsTop + kRowPitch * index), row);
}

void KeyZoneClass::PaintPiano(QPainter &g)
{
    // The piano needs the current row's handle places, which its row's paint stores.
    const size_t cur = size_t(std::clamp<qint64>(CurIndex, 0, kRows - 1));
    // Worked out from the values and not taken from PoLValue and PoRValue, because PaintLook
    // paints the piano before PaintRange refreshes those.
    const qint64 poL = GetPos(ValueL[cur]) + PP, poR = GetPos(ValueR[cur]) + PP;
    QImage a(int(kPianoWidth), int(kPianoHeight), QImage::Format_ARGB32_Premultiplied);
    QImage b = a;
    a.fill(Qt::transparent);
    b.fill(Qt::transparent);
    {
        // Image b holds the second set of octave pictures, and its strips outside the current
        // row's range are copied over a. The inner scope ends both painters before a is drawn.
        QPainter pa(&a), pb(&b);
        for (int x = 0; x < 521; x += int(kOctave)) {
            pa.drawImage(x, 0, SkinPictures::Get(QStringLiteral("OctaveSM12")));
            pb.drawImage(x, 0, SkinPictures::Get(QStringLiteral("OctaveSM12D")));
        }
        // Left of the low key and from the high key on, the keys lie outside the range.
        const int leftEnd = int(poL - 36), rightStart = int(poR - 35);
        if (leftEnd >= 0)
            pa.drawImage(QPoint(0, 0), b, QRect(0, 0, leftEnd + 1, int(kPianoHeight)));
        if (rightStart < kPianoWidth)
            pa.drawImage(QPoint(std::max(rightStart, 0), 0), b,
                QRect(std::max(rightStart, 0), 0, int(kPianoWidth) - std::max(rightStart, 0),
                    int(kPianoHeight)));
    }
    g.drawImage(int(kPianoLeft), 0, a);
}
