#pragma once
#include <array>

#include "params/LookPage.h"

// Key ranges over a small piano: one row per range under the piano, each row a strip with a low
// (left) and a high (right) handle, a bar between them and the two keys' names. The piano shows
// the current row's range. Dragging a handle moves it to the key under the pointer, stopping at
// the other end; the wheel moves the low key in the left half of the control and the high key in
// the right half, pushing the other end along. Hosts fill rows with SetValueLR (no event) and read
// ValueL/ValueR when a row reports a change. One look on a page of the canvas, which hands it the
// pointer and the wheel.
class KeyZoneClass : public LookPage
{
    Q_OBJECT
public:
    explicit KeyZoneClass(QWidget *parent = nullptr);

    static constexpr int kRows = 33;
    using RowArray = std::array<qint64, kRows>;

    RowArray ValueL {};
    RowArray ValueR {};
    RowArray mValueL {};
    RowArray mValueR {};
    qint64 CurIndex = 0;
    qint64 ChannelCount = 1;
    qint64 PP = 35;
    qint64 HL = 0;
    RowArray PoLValue {};
    RowArray PoRValue {};
    RowArray nValueL {};
    RowArray nValueR {};
    qint64 NN = 0;
    qint64 msY = 0;
    qint64 msX = 0;

    // Sizes the control for ChannelCount rows (at most 33) and opens every row's high end.
    void Initialize();
    // Shows one row's range, high key first; raises nothing.
    void SetValueLR(qint64 index, qint64 high, qint64 low);
    void SetValueL(qint64 index, qint64 key);
    void SetValueR(qint64 index, qint64 key);
    void Increment(bool moveLeft, bool moveRight, qint64 index, qint64 delta);
    static qint64 GetPos(qint64 key);
    void reDraw(bool erase);

signals:
    void ValueChangedL(qint64 index);
    void ValueChangedR(qint64 index);
    void ZonePointer(qint64 state, qint64 x);

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
        void ReleaseLook(int index, const QPoint &at) override;
    void HoverLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

private:
    bool validRow(qint64 index) const { return index >= 0 && index < ChannelCount && index < kRows; }
    bool overHandle(qint64 x) const;
    void PaintRange(QPainter &g, qint64 index);
    void PaintPiano(QPainter &g);
    bool held_ = false;
};
