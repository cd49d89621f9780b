#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

// The state and arithmetic of the drawn two-column object list (ID and name under a header band,
// a scroll strip of its own on the right): rows, the selected row, the scroll position, and what a
// press, a drag, a key or a wheel step does to them. The drawn control holds one, sets its size
// and raises the events the input steps return.
class SamplesGridModel
{
public:
    struct Event
    {
        enum Kind { ValueChanged, Pop, DoubleClick, ArmDoubleClickTimer };
        Kind kind;
        qint64 row = 0, column = 0;
    };
    using Events = QList<Event>;

    static constexpr qint64 kCapacity = 16384;

    qint64 Rows = 0;
    qint64 RowHeight = 18;
    qint64 IndexTop = 0;
    qint64 Row = -1;
    qint64 Cols = 0;
    std::array<qint64, 51> ColWidth {};
    QString Heading;
    qint64 Suv_mValue = 0;
    qint64 Suv_Value = 0;
    qint64 DragType = 0;  // 0 nothing, 1 the list, 2 the thumb
    float SFactor = 0;
    bool HL = false;
    qint64 HeadHeight = 20;
    qint64 xD = 0, yD = 0;
    // The control's size and the thumb picture's height.
    qint64 Width = 0, Height = 0, ThumbHeight = 0;

    void Initialize(qint64 width0, qint64 width1, qint64 cols);
    // Appends a row; false (nothing changed) on a full grid.
    bool AddRow(qint64 number, const QString &text);
    QString Cell(qint64 row, qint64 column) const;
    // The ID a row stands for: its column 0 as a number.
    qint64 RowID(qint64 row) const;
    void SetCell(qint64 row, qint64 column, const QString &text);

    // The width that shows columns 1 to n (column 0 not counted) and a 4-pixel margin; -1 for an n
    // outside 1 to Cols.
    qint64 ColDisplayWidth(qint64 n) const;
    qint64 VisibleRows() const;
    qint64 HighestTop() const;
    void TopIndex(qint64 index);
    qint64 ListIndex() const { return Row; }
    void SetListIndex(qint64 value);
    Events Increment(qint64 step);

    // A press at (x, y); take tells whether the drag events that follow come to this control.
    struct Press
    {
        Events events;
        bool take = false;
    };
    // A plain press at the pixel of the press before is a double click while the double-click
    // window, which the control keeps, is open (as for GridModel::Press).
    Press MouseDown(qint64 x, qint64 y, bool contextual, bool doubleClickOpen);
    // A drag to (x, y); true when the list scrolled or the thumb took a new value: the grid redraws.
    bool MouseDrag(qint64 x, qint64 y);
    // Arrow keys by their codes 28-31; handled tells whether the key was one of them.
    Events KeyDown(int code, bool *handled);
    void MouseWheel(qint64 deltaY);
    void SuV_Drag(qint64 y);

    // The scroll strip shows while the rows do not all fit.
    bool ScrollStripShown() const;
    // The thumb's top: where the last thumb drag put it; the strip's top when the list is empty or
    // the strip is too short for the thumb.
    qint64 ThumbY() const;
    qint64 ThumbTrack() const;

private:
    QList<std::array<QString, 2>> cells_;
};
