#pragma once
#include <QImage>
#include <QWidget>
#include <array>

class QmSVirPRGCont;

// The layer window's level page: the layer's output fader (layer control 76) on a group-box skin.
// It hands the pointer to the fader and redraws it when the window reports a new level.
class LRC_LevelCon : public QWidget
{
public:
    explicit LRC_LevelCon(QWidget *parent = nullptr);

    qint64 CapLeft = 26;
    QString Caption;
    qint64 CapTop = 21;
    std::array<qint64, 21> CntP {};  // layer control numbers, in hit-test and paint order
    qint64 CntPCount = 0;  // last used entry of CntP
    qint64 Cur_Cnt = -1;  // the control the last press went to, -1 none
    qint64 Textsize = 12;
    qint64 GlassAmt = 64;
    qint64 msX = 0, msY = 0;  // where the pointer last moved
    QImage Pic;  // background: skin, control backdrops, caption
    QImage BUFF;

    // The layer control under a page point (edges excluded), or -1.
    qint64 FindControl(qint64 x, qint64 y) const;
    void Par_SetValueL(qint64 index);
    void Par_SetVisibleL(qint64 index, bool visible);
    void Punch(int w, int h, bool flag);
    void AddGlass();
    void PaintBUFF();
    void reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool erase);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    static QmSVirPRGCont *control(qint64 index);
    bool dragging_ = false;
};
