#pragma once
#include <QImage>
#include <QWidget>

// A row of arrow buttons, one per step, on the step sliders' column grid: Orient 0 up arrows, any
// other down arrows. A press shows the arrow pressed and reports its step (Click); the release
// shows it normal again and reports the same step (MouseUpAct), wherever the pointer is then.
class SlidButClass : public QWidget
{
    Q_OBJECT
public:
    explicit SlidButClass(QWidget *parent = nullptr);

    int StepSize = 21;
    int Cols = 1;
    int Orient = 0;
    int CurBut = 0;
    int gWidth = 0;
    int gHeight = 0;

    void PaintMe();
    void ChangeCols(int count);
    void PaintStep(int step, bool pressed, bool show);
    void reDrawRect(int x, int y, int width, int height, bool erase);

    const QImage &Buffer() const { return BUFF; }

signals:
    void Click(int step);
    void MouseUpAct(int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void rebuild();
    QImage BUFF;
};
