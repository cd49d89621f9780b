#pragma once
#include <QImage>
#include <QWidget>
#include <array>

// A row of value labels, one per step, on the step sliders' column grid: white text in a black
// box of 16 × 11 pixels, cut at the box's edge. A label lives only as pixels of the row's picture.
class SlidLabClass : public QWidget
{
    Q_OBJECT
public:
    explicit SlidLabClass(QWidget *parent = nullptr);

    std::array<QString, 49> Caption;
    int TextSize = 8;
    int StepSize = 21;
    int Cols = 1;

    void SetCaption(int step, const QString &text);
    void ChangeCols(int count);
    void reDraw(bool erase);

    const QImage &Picture() const { return GG; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage GG;
    QImage GS;
};
