#pragma once
#include <QColor>
#include <QWidget>

#include "controls/SamplesGridModel.h"

// The drawn object list of the key-map selector: an ID column and a name column under a header
// band, with a scroll strip of its own whose thumb follows the scroll position. A press on a row
// raises ValueChanged (and Pop after it for a contextual press), a second plain press at the same
// pixel within the shared double-click window raises Double_Click; the arrow keys move the
// selection, the wheel scrolls a row per step.
class SamplesGrid : public QWidget, public SamplesGridModel
{
    Q_OBJECT
public:
    explicit SamplesGrid(QWidget *parent = nullptr);

    QColor ColorBack = QColor(15, 15, 15);
    QColor ColorSel = QColor(0, 0, 0);
    QColor ColorFore = QColor(198, 198, 0);
    QColor ColorGrid = QColor(64, 64, 64);
    QColor ColorFixBack = QColor(49, 49, 49);
    QColor ColorFixFore = QColor(192, 192, 192);
    QColor ColorHeadFore = QColor(221, 221, 221);
    qint64 TextSize = 12;

    void reDraw(bool erase);
    void SetTopIndex(qint64 index, bool redraw);
    void PutListIndex(qint64 value);
    // Narrows or widens the list to show columns 1 to n.
    void ColDisplay(qint64 n);

signals:
    void ValueChanged(qint64 row);
    void Pop(qint64 row, qint64 column);
    void Double_Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void raise(const Events &events);
    void HeaderPaint(QPainter &g);
    void RePaint(QPainter &g);
    void Suv_Repaint(QPainter &g);
    bool held_ = false;
};
