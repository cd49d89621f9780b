#include "SamplesGridModel.h"

#include <algorithm>

void SamplesGridModel::Initialize(qint64 width0, qint64 width1, qint64 cols)
{
    Row = -1;
    Cols = cols;
    ColWidth[0] = width0;
    ColWidth[1] = width1;
}

bool SamplesGridModel::AddRow(qint64 number, const QString &text)
{
    if (Rows < 0 || Rows >= kCapacity)
        return false;
    if (cells_.size() <= Rows)
        cells_.resize(Rows + 1);
    cells_[Rows] = { QString::number(number), text };
    ++Rows;
    return true;
}

QString SamplesGridModel::Cell(qint64 row, qint64 column) const
{
    if (row < 0 || row >= cells_.size() || column < 0 || column > 1)
        return {};
    return cells_[row][size_t(column)];
}

qint64 SamplesGridModel::RowID(qint64 row) const
{
    return Cell(row, 0).toLongLong();
}

void SamplesGridModel::SetCell(qint64 row, qint64 column, const QString &text)
{
    if (row >= 0 && row < cells_.size() && column >= 0 && column <= 1)
        cells_[row][size_t(column)] = text;
}

qint64 SamplesGridModel::ColDisplayWidth(qint64 n) const
{
    if (n < 1 || n > Cols || n >= qint64(ColWidth.size()))
        return -1;
    qint64 w = 4;
    for (qint64 c = 1; c <= n; ++c)
        w += ColWidth[size_t(c)];
    return w;
}

qint64 SamplesGridModel::VisibleRows() const
{
    return RowHeight > 0 ? (Height - HeadHeight) / RowHeight : 0;
}

qint64 SamplesGridModel::HighestTop() const
{
    return std::max<qint64>(Rows - VisibleRows(), 0);
}

void SamplesGridModel::TopIndex(qint64 index)
{
    if (index < 0)
        return;
    IndexTop = std::min(index, Rows - 1);
    if (IndexTop > Rows - VisibleRows())
        IndexTop = Rows - VisibleRows();
    if (IndexTop < 0)
        IndexTop = 0;
}

void SamplesGridModel::SetListIndex(qint64 value)
{
    Row = std::min(std::max<qint64>(value, -1), Rows - 1);
    if (!HL)
        TopIndex(Row);
}

SamplesGridModel::Events SamplesGridModel::Increment(qint64 step)
{
    const qint64 r = Row + step;
    if (r < 0 || r > Rows - 1)
        return {};
    SetListIndex(r);
    return { Event { Event::ValueChanged, Row } };
}

SamplesGridModel::Press SamplesGridModel::MouseDown(qint64 x, qint64 y, bool contextual, bool doubleClickOpen)
{
    Press press;
    if (x == xD && y == yD && !contextual) {
        xD = -1;
        if (doubleClickOpen)
            press.events.append(Event { Event::DoubleClick });
        return press;
    }
    press.events.append(Event { Event::ArmDoubleClickTimer });
    xD = x;
    yD = y;
    DragType = 0;
    if (y < HeadHeight)
        return press;
    if (x >= 0 && x <= Width - 18) {
        DragType = 1;
        Row = RowHeight > 0 ? (y - HeadHeight) / RowHeight + IndexTop : IndexTop;
        Row = std::min(std::max<qint64>(Row, 0), Rows - 1);
        // Every press in the body chooses its row, a contextual one before the row's menu opens.
        press.events.append(Event { Event::ValueChanged, Row });
        if (!contextual) {
            press.take = true;
            return press;
        }
        qint64 column = 0, sum = 0;
        for (qint64 c = 0; c < Cols && c < qint64(ColWidth.size()); ++c) {
            sum += ColWidth[size_t(c)];
            if (sum < x)
                column = c + 1;
        }
        press.events.append(Event { Event::Pop, Row, column });
        return press;
    }
    DragType = 2;
    press.take = true;
    return press;
}

bool SamplesGridModel::MouseDrag(qint64, qint64 y)
{
    // A thumb drag redraws at every new thumb value, also where the list's top row no longer
    // moves (the last stretch of the track), so the thumb follows the pointer to its end.
    const qint64 before = IndexTop, thumbBefore = Suv_mValue;
    if (DragType == 1) {
        if (y > Height)
            TopIndex(IndexTop + 1);
        if (y < 0)
            TopIndex(IndexTop - 1);
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
    return IndexTop != before || Suv_mValue != thumbBefore;
}

SamplesGridModel::Events SamplesGridModel::KeyDown(int code, bool *handled)
{
    *handled = code >= 28 && code <= 31;
    if (code == 28 || code == 30)
        return Increment(-1);
    if (code == 29 || code == 31)
        return Increment(1);
    return {};
}

void SamplesGridModel::MouseWheel(qint64 deltaY)
{
    if (deltaY < 0)
        TopIndex(IndexTop - 1);
    else if (deltaY > 0)
        TopIndex(IndexTop + 1);
    xD = -999;
}

qint64 SamplesGridModel::ThumbTrack() const
{
    return Height - HeadHeight - ThumbHeight;
}

void SamplesGridModel::SuV_Drag(qint64 y)
{
    const qint64 track = ThumbTrack();
    // A strip shorter than its thumb has no travel to follow.
    if (track <= 0)
        return;
    SFactor = float(Rows) / float(track);
    const qint64 p = std::clamp<qint64>(qint64((y - HeadHeight) - ThumbHeight / 2), 0, track);
    Suv_Value = qint64(float(p) * SFactor);
    if (Suv_Value == Suv_mValue)
        return;
    Suv_mValue = Suv_Value;
    TopIndex(std::min(Suv_Value, Rows - VisibleRows()));
}

bool SamplesGridModel::ScrollStripShown() const
{
    return Rows * RowHeight >= Height - HeadHeight;
}

qint64 SamplesGridModel::ThumbY() const
{
    // The thumb shows where the last thumb drag left it (Suv_Value, in rows); the wheel, the keys
    // and the owner's scrolling do not move it. A shorter list shown since then keeps it on its
    // strip rather than drawing it below the strip's end.
    const qint64 track = ThumbTrack();
    if (track <= 0 || Rows <= 0)
        return HeadHeight;
    const float factor = float(Rows) / float(track);
    return HeadHeight + std::clamp<qint64>(qint64(float(Suv_Value) / factor), 0, track);
}
