#pragma once
#include <QColor>
#include <QImage>
#include <array>

#include "params/LookPage.h"

// A row of up to 48 vertical step sliders: each value is a bar from the centre line, a value below
// Min is a switched-off step (a flat line), and the columns outside the tool range (X_From to
// X_To) are greyed. A drag or a wheel turn sets a step within Min to Max and reports it; a pointer
// move with no button down reports the step under it. The owner keeps the values of its pattern
// and hands them in through SetValue. One look on a page of the canvas, which hands it the pointer
// and the wheel.
class SliderGroupClass : public LookPage
{
    Q_OBJECT
public:
    explicit SliderGroupClass(QWidget *parent = nullptr);

    std::array<qint64, 48> Value {};
    float Range = 0;
    float ScaleY = 0;
    int Cur_Slid = 0;
    qint64 Max = 127;
    int grmode = 0;  // 1 free hand: a drag sets the step under the pointer
    qint64 Min = -127;
    QColor ColorBackG = QColor(0x00, 0x00, 0x17);
    QColor ColorFore = QColor(0xBF, 0x8B, 0x20);
    QColor ColorGrid = QColor(0x80, 0x80, 0x80);
    QColor ColorGrid2 = QColor(0xC0, 0xC0, 0xC0);
    int StepSize = 21;
    int SliderWd = 13;
    int Cols = 1;
    int X_From = 0;
    int X_To = 0;
    QColor ColorBackSel = QColor(0x3E, 0x41, 0x46);

    void PaintMe();
    void PaintStep(int step);
    void SetValue(int step, qint64 value);
    void Initialize();
    void Resized();
    void ChangeCols(int count);
    void Increment(int step, qint64 delta);
    void SetToFrom(int from, int to);
    void reDraw(bool erase);

    // The pictures, for tests that look at a column.
    const QImage &Picture() const { return GG; }

signals:
    void ValueChanged(int step, qint64 value);
    void MouseMoveAct(int step);

protected:
    void PaintLook(QPainter &p, int index) override;
    bool PressLook(int index, const QPoint &at, bool contextual) override;
    void DragLook(int index, const QPoint &at) override;
        void HoverLook(int index, const QPoint &at) override;
    bool WheelLook(int index, const QPoint &at, qint64 step) override;

private:
    void drag(int x, int y);
    int columnLeft(int step) const;

    QImage GG;
    QImage BUFF;
};
