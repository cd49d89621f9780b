#pragma once
#include <QWidget>

// The algorithm diagram view: a sunken frame around the shared diagram picture of
// Alg_Fun_Module::AlgCnt(). A click on a box asks the host for that box's function menu; every
// display tells the host which blocks 1-3 begin a box. It keeps no state of its own.
class AlgClass : public QWidget
{
    Q_OBJECT

public:
    // Where the diagram picture sits inside the frame.
    static constexpr QPoint kPictureAt { 4, 3 };

    explicit AlgClass(QWidget *parent = nullptr);

    // Marks the view for repainting and reports the box flags of the last drawing pass.
    void DisplayAlg();
    void reDraw(bool erase);

signals:
    void ShowMenu(int x, int block);
    void SetEvent(bool box1, bool box2, bool box3);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};
