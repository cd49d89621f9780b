#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

// The state and arithmetic of the drawn grid list: rows, columns, the selected row or range, the
// scroll position and what a press, a drag, a key or a wheel step does to them. It holds no object
// data: a row stands for a value, its row number plus one (ModeX 0) or the ID at that row of the
// list last handed to ChangeMode (ModeX 1). The drawn control derives from it and raises the events
// that the input steps return; the list fills work on it directly.
class GridModel
{
public:
    virtual ~GridModel() = default;

    // What an input step asks the control to raise or do, in order.
    struct Event
    {
        enum Kind { ValueChanged, Pop, PopHeader, DoubleClick, StartDrag, ArmDoubleClickTimer };
        Kind kind;
        qint64 value = 0, column = 0, x = 0, y = 0;
    };
    using Events = QList<Event>;

    qint64 Rows = 0;
    qint64 RowHeight = 0;
    qint64 IndexTop = 0;
    qint64 Row = 0;
    qint64 TextSize = 0;
    qint64 Cols = 0;
    std::array<qint64, 51> ColWidth {};
    QString Heading;
    float SFactor = 0;
    qint64 HeadHeight = 0;
    qint64 xD = 0, yD = 0;  // the pixel of the press a second press there makes a double click of
    // Whether a press at the pixel is the second of a double click (the first was there).
    bool SecondClickAt(qint64 x, qint64 y) const { return x == xD && y == yD; }
    // A press at the pixel is the first of a double click.
    void NoteFirstClick(qint64 x, qint64 y)
    {
        TryOnce = false;
        xD = x;
        yD = y;
    }
    QList<qint64> UAU { 0, 0 };
    qint64 ModeX = 0;
    bool HL = false;
    QString iTalk;
    qint64 DisplayType = 0;
    bool DragON = false;
    qint64 Value = 0;
    qint64 Max = 0;
    bool MultiSelect = false;
    bool MultiSelectON = false;
    qint64 RowSel = 0;
    bool TryOnce = false;
    qint64 msX = 0;
    float Suv_Value = 0;
    // The control's size in pixels; the drawn control keeps them equal to its own.
    qint64 Height = 0, Width = 0;
    // Height of the scroll thumb picture.
    qint64 ThumbHeight = 0;

    void Initialize(qint64 w0, qint64 w1, qint64 w2, qint64 cols);
    // Loads a list. Mode 1 takes ids[1..count] as the rows' IDs (ids[0] is a placeholder); a count
    // beyond the list is cut to what the list holds.
    void ChangeMode(qint64 mode, const QList<qint64> &ids, qint64 count, const QString &heading);
    void SetValue(qint64 value, bool scroll);
    qint64 GetValue() const;
    // The value row r stands for; -1 for a row the ID list does not reach.
    qint64 RowValue(qint64 r) const;
    QList<qint64> Selected() const;
    void SelectAll();
    void setRow(qint64 r);
    void setRows(qint64 n);
    qint64 getRows() const { return Rows; }
    bool isSelected(qint64 r) const;
    qint64 GetCurRow(qint64 y) const;
    qint64 GetCurCol(qint64 x) const;
    // Fits the height to whole rows below the header, at least 5 pixels short of h.
    void ResizeMe(qint64 h, qint64 w);

    qint64 VisibleRows() const;
    bool i_ScrollON() const;
    float i_GetRatio() const;
    qint64 i_ThumbPosition() const { return 0; }
    qint64 i_TopRow() const { return 0; }
    void SetMax(bool repaint);
    void SetPosition(qint64 p, bool repaint);
    void Increase_n(qint64 d);
    void TopIndex(qint64 i, bool repaint);
    void setTopIndex_n(qint64 i, bool repaint);
    qint64 CalculateTopInd() const;
    qint64 CalculateTop() const;

    // Input. contextual: right button or control-click; shift: Shift held. A press returns whether
    // drag events follow (in dragFollows). A plain press at the pixel of the press before is a
    // double click while the double-click window the first one opened (ArmDoubleClickTimer) is
    // still open; the control keeps that window, one for all the grids, and tells it here.
    Events Press(
        qint64 x, qint64 y, bool contextual, bool shift, bool doubleClickOpen, bool *dragFollows = nullptr);
    void Drag(qint64 x, qint64 y, bool shift);
    void Move(qint64 x) { msX = x; }
    // The key's first byte: 28 left, 29 right, 30 up, 31 down. Returns whether it was handled.
    bool Key(const QByteArray &key, bool shift, Events &events);
    // dy < 0 scrolls toward the top over the rows and toward the end over the strip.
    void Wheel(qint64 dy);
    Events Increment(qint64 d);

    // Asks for a repaint of the whole control; the drawn control overrides it.
    virtual void PaintMe() { }

protected:
    // The drawn control applies a new height (ResizeMe).
    virtual void applyHeight(qint64) { }

private:
    bool MultiSelCom(qint64 x, qint64 y, bool contextual, bool shift, Events &events);
};
