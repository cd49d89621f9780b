#pragma once
#include <QImage>
#include <QWidget>
#include <array>

// A grid of step lights, one column per step (the pattern editor uses one row): state 0 off,
// 1 and 2 lit, in picture set A (green, orange) or, for a column marked in FL, set B (orange,
// yellow). A press reports its row (0 the bottom one) and step and is not claimed.
class PatGridClass : public QWidget
{
    Q_OBJECT
public:
    explicit PatGridClass(QWidget *parent = nullptr);

    std::array<std::array<int, 48>, 48> xValue {};
    std::array<bool, 48> FL {};
    int StepSize = 21;
    int Rows = 1;
    int Cols = 1;

    void SetValue(int row, int column, int state);
    void ChangeCols(int count);
    void PaintMe(QPainter &g);
    void PaintStep(QPainter &g, int row, int column);
    void reDraw(bool erase);

signals:
    void Click(int row, int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
