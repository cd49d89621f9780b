/*
 * Keeps the selection and scroll position of a list and changes them on presses, drags, keys and
 * wheel steps. Row and RowSel are the two ends of the selection and coincide for a single row.
 * IndexTop is the row directly below the header, while Value is the scroll position: SetPosition
 * moves both, but TopIndex moves IndexTop alone. SetPosition limits to Max as it stands, so SetMax
 * has to run after Rows or Height change. Events go back to the caller, and repaints go through
 * PaintMe.
 */
#include "GridModel.h"

#include <algorithm>
#include <cmath>

namespace {

// The strip at the right edge: presses from here on belong to it.
constexpr qint64 kStripPress = 18;
// The wheel counts the pointer as over the strip right of this distance from the edge.
constexpr qint64 kStripWheel = 20;

}  // namespace

void GridModel::Initialize(qint64 w0, qint64 w1, qint64 w2, qint64 cols)
{
    setRow(-1);
    Cols = cols;
    ColWidth[0] = w0;
    ColWidth[1] = w1;
    ColWidth[2] = w2;
}

void GridModel::ChangeMode(qint64 mode, const QList<qint64> &ids, qint64 count, const QString &heading)
{
    ModeX = mode;
    count = std::max<qint64>(count, 0);
    if (mode == 1) {
        // Entry 0 is the placeholder; a count the list does not hold would read past its end.
        count = std::min<qint64>(count, std::max<qint64>(ids.size() - 1, 0));
        // Dropping the placeholder lets row 0 match UAU[0]: ids {0, 7, 9} with count 5 gives count
        // 2 and UAU {7, 9}.
        UAU = ids.mid(1, count);
    }
    Heading = heading;
    Rows = count;
    setRow(-1);
    IndexTop = 0;
    Suv_Value = 0;
    PaintMe();
}

qint64 GridModel::RowValue(qint64 r) const
{
    if (ModeX == 0)
        return r + 1;
    return r >= 0 && r < UAU.size() ? UAU[r] : -1;
}

qint64 GridModel::GetValue() const
{
    // A negative Row is returned as it is, because in mode 0 RowValue would turn -1 into the value
    // 0.
    return Row < 0 ? Row : RowValue(Row);
}

void GridModel::SetValue(qint64 value, bool scroll)
{
    qint64 found = -1;
    if (ModeX != 0) {
        // setRows changes Rows without touching UAU, so the search stops at the shorter of the
        // two. Of duplicate IDs the first is taken, and a value not found clears the selection.
        const qint64 n = std::min<qint64>(Rows, UAU.size());
        for (qint64 i = 0; i < n; ++i)
            if (UAU[i] == value) {
                found = i;
                break;
            }
    } else if (value >= 1 && value <= Rows) {
        found = value - 1;
    }
    setRow(found);
    if (scroll)
        TopIndex(CalculateTopInd(), true);
    else
        PaintMe();
}

QList<qint64> GridModel::Selected() const
{
    QList<qint64> values;
    for (qint64 i = 0; i < Rows; ++i)
        if (isSelected(i))
            values.append(RowValue(i));
    return values;
}

void GridModel::SelectAll()
{
    if (Rows <= 0)
        return;
    Row = 0;
    RowSel = Rows - 1;
    MultiSelectON = true;
    PaintMe();
}

void GridModel::setRow(qint64 r)
{
    Row = r;
    RowSel = r;
}

void GridModel::setRows(qint64 n)
{
    Rows = n;
    PaintMe();
}

bool GridModel::isSelected(qint64 r) const
{
    // Either end may be the smaller, since dragging upward leaves RowSel above Row. With both at
    // -1 no real row matches.
    return r >= std::min(Row, RowSel) && r <= std::max(Row, RowSel);
}

qint64 GridModel::GetCurRow(qint64 y) const
{
    if (Rows <= 0 || RowHeight <= 0)
        return -1;
    // With HeadHeight 20, RowHeight 16 and IndexTop 3, y 55 gives 35 / 16 + 3 = row 5. A y below
    // the last row counts as the last row.
    const qint64 r = std::max<qint64>((y - HeadHeight) / RowHeight + IndexTop, 0);
    return std::min(r, Rows - 1);
}

qint64 GridModel::GetCurCol(qint64 x) const
{
    qint64 left = -1;
    const qint64 cols = std::min<qint64>(Cols, qint64(ColWidth.size()));
    for (qint64 c = 0; c < cols; ++c) {
        if (left < x && x < left + ColWidth[size_t(c)])
            return c;
        left += ColWidth[size_t(c)];
    }
    return 0;
}

void GridModel::ResizeMe(qint64 h, qint64)
{
    if (RowHeight <= 0)
        return;
    // For h 200, HeadHeight 20 and RowHeight 16, 175 / 16 gives 10 whole rows and a height of 180.
    Height = HeadHeight + RowHeight * ((h - HeadHeight - 5) / RowHeight);
    applyHeight(Height);
    PaintMe();
}

qint64 GridModel::VisibleRows() const
{
    return RowHeight > 0 ? std::max<qint64>((Height - HeadHeight) / RowHeight, 0) : 0;
}

bool GridModel::i_ScrollON() const
{
    return Height - HeadHeight < Rows * RowHeight;
}

float GridModel::i_GetRatio() const
{
    const qint64 total = Rows * RowHeight;
    return total != 0 ? float(double(Height - HeadHeight - ThumbHeight) / double(total)) : 0.0f;
}

void GridModel::SetMax(bool repaint)
{
    Max = Rows - 1;
    // For 100 rows, Height 180 and RowHeight 16, k is 11 and Max becomes 99 - 11 + 2 = 90.
    const qint64 k = RowHeight > 0 ? Height / RowHeight : 0;
    if (Max >= k)
        Max = Max - k + 2;
    if (repaint)
        PaintMe();
}

void GridModel::SetPosition(qint64 p, bool repaint)
{
    if (p == Value)
        return;
    // The outer max matters for an empty list, whose Max can be -1: the position still ends at 0.
    p = std::max<qint64>(std::min(std::max<qint64>(p, 0), Max), 0);
    if (p == Value)
        return;
    Value = p;
    TopIndex(p, false);
    if (repaint)
        PaintMe();
}

void GridModel::Increase_n(qint64 d)
{
    SetPosition(std::max<qint64>(std::min(std::max<qint64>(Value + d, 0), Max), 0), false);
    PaintMe();
}

void GridModel::TopIndex(qint64 i, bool repaint)
{
    if (i < 0)
        return;
    IndexTop = i;
    if (repaint)
        PaintMe();
}

void GridModel::setTopIndex_n(qint64 i, bool repaint)
{
    const qint64 k = RowHeight > 0 ? Height / RowHeight : 0;
    if (Rows < k || i < 0) {
        TopIndex(0, false);
        SetMax(false);
    } else if (i > Rows - k + 1) {
        TopIndex(Rows - k + 1, false);
        SetMax(false);
    } else {
        TopIndex(i, false);
        SetMax(false);
        if (repaint)
            PaintMe();
    }
}

qint64 GridModel::CalculateTopInd() const
{
    const qint64 n = VisibleRows();
    // Scrolls by whole pages: row 23 with 10 visible rows gives top row 20.
    return n > 0 ? n * (Row / n) : 0;
}

qint64 GridModel::CalculateTop() const
{
    // A list that cannot scroll further (Max 0 or less) keeps its thumb at the top.
    if (Max <= 0)
        return 0;
    const float s = float(double(Height - HeadHeight - ThumbHeight) / double(Max));
    return qint64(std::trunc(float(Value) * s));
}

GridModel::Events GridModel::Press(
    qint64 x, qint64 y, bool contextual, bool shift, bool doubleClickOpen, bool *dragFollows)
{
    Events events;
    bool follows = false;
    DragON = false;
    if (y < HeadHeight) {
        events.append({ Event::PopHeader, Row });
    } else if (SecondClickAt(x, y) && !contextual) {
        // Forgets the pixel, so a third press there starts a new first click instead of another
        // double click.
        xD = -1;
        if (doubleClickOpen)
            events.append(Event { Event::DoubleClick });
    } else if (!(MultiSelect && MultiSelCom(x, y, contextual, shift, events))) {
        NoteFirstClick(x, y);
        events.append(Event { Event::ArmDoubleClickTimer });
        if (x < Width - kStripPress) {
            setRow(GetCurRow(y));
            PaintMe();
            // With Shift held, setRow has just fixed the anchor and a drag may extend the range,
            // so no single value is announced.
            if (MultiSelectON) {
                follows = true;
            } else {
                const qint64 column = GetCurCol(x);
                events.append({ Event::ValueChanged, GetValue(), column });
                if (contextual)
                    events.append({ Event::Pop, GetValue(), column, x, y });
            }
        } else {
            DragON = true;
            follows = true;
        }
    }
    if (dragFollows)
        *dragFollows = follows;
    return events;
}

bool GridModel::MultiSelCom(qint64 x, qint64 y, bool contextual, bool shift, Events &events)
{
    MultiSelectON = shift;
    if (shift)
        return false;
    if (contextual) {
        events.append({ Event::Pop, GetValue(), GetCurCol(x), x, y });
        return true;
    }
    if (x >= Width - kStripPress)
        return false;
    if (isSelected(GetCurRow(y))) {
        // The first press on a selected row starts a drag and sets TryOnce. The next one returns
        // false, so Press selects the row normally and NoteFirstClick clears the flag.
        if (TryOnce)
            return false;
        TryOnce = true;
        events.append({ Event::StartDrag, 0, 0, x, y });
        return true;
    }
    return false;
}

void GridModel::Drag(qint64, qint64 y, bool shift)
{
    if (MultiSelect)
        MultiSelectON = shift;
    if (MultiSelectON) {
        // Only RowSel follows the pointer; Row stays as the anchor.
        RowSel = GetCurRow(y);
        PaintMe();
    } else if (DragON && i_ScrollON()) {
        SetMax(false);
        if (Max <= 0)
            return;
        // Centres the thumb on the pointer. With Height 180, ThumbHeight 20, HeadHeight 20 and Max
        // 70, one step is 2 pixels, so y 70 gives 40 / 2 = position 20.
        const float a = float(double(y) - double(ThumbHeight) / 2 - double(HeadHeight));
        const float b = float(double(Height - ThumbHeight - HeadHeight) / double(Max));
        if (b == 0.0f)
            return;
        SetPosition(qint64(std::trunc(a / b)), false);
        PaintMe();
    }
}

bool GridModel::Key(const QByteArray &key, bool shift, Events &events)
{
    // In multi-select mode a key only updates the Shift state; it counts as handled but moves
    // nothing.
    if (MultiSelect) {
        MultiSelectON = shift;
        return true;
    }
    if (key.isEmpty())
        return false;
    switch (key.at(0)) {
    case 28:
    case 30:
        events += Increment(-1);
        return true;
    case 29:
    case 31:
        events += Increment(+1);
        return true;
    default:
        return false;
    }
}

GridModel::Events GridModel::Increment(qint64 d)
{
    const qint64 t = Row + d;
    if (t < 0 || t > Rows)
        return {};
    setRow(std::min(t, Rows - 1));
    Events events { { Event::ValueChanged, GetValue(), 1 } };
    TopIndex(CalculateTopInd(), false);
    PaintMe();
    return events;
}

void GridModel::Wheel(qint64 dy)
{
    if (!i_ScrollON())
        return;
    if (Width - kStripWheel < msX) {
        if (dy < 0)
            Increase_n(+1);
        else if (dy > 0)
            Increase_n(-1);
        return;
    }
    if (dy < 0)
        TopIndex(IndexTop - 1, false);
    else if (dy > 0 && RowHeight > 0
        && double(IndexTop) < double(Rows) - double(Height) / double(RowHeight) + 2)
        TopIndex(IndexTop + 1, false);
    // Brings Value into line with IndexTop; if the limit Max cuts the position, IndexTop is
    // normally pulled back with it.
    SetPosition(IndexTop, false);
    PaintMe();
    // The rows may have moved under the pointer, so the remembered press must not pair with the
    // next one.
    xD = -999;
}
