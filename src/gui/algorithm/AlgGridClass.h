#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class AlgSmControl;

// The drawn list of stored algorithms: one row per ID with the ID (at least three digits) and a
// thumbnail of the algorithm the object store holds under it, a slim scroll bar with a picture
// thumb, scrolling by thumb drag, by dragging past the top or bottom edge and by the wheel. Rows
// count from 1; row r shows algorithm StartAlg + r. A click selects a row and raises
// ValueChanged; a contextual click raises Pop after it. The list never changes the store.
class AlgGridClass : public QWidget
{
    Q_OBJECT

public:
    explicit AlgGridClass(QWidget *parent = nullptr);
    ~AlgGridClass() override;

    qint64 Rows = 0;
    qint64 RowHeight = 30;
    QColor ColorBack, ColorSel, ColorGrid;
    qint64 IndexTop = 0;
    qint64 Row = -1;
    qint64 TextSize = 12;
    qint64 Cols = 2;
    std::array<qint64, 2> ColWidth { 40, 120 };
    QColor ColorFixBack, ColorFixFore;
    qint64 Suv_mValue = 0;
    qint64 Suv_Value = 0;
    qint64 DragType = 0;
    float SFactor = 0;
    bool HL = false;
    qint64 HeadHeight = 0;
    qint64 StartAlg = 0;
    // Set by the hosts; nothing here reads them.
    QColor ColorFore, ColorHead, ColorHeadFore, ColorForeCatM, ColorForeCatS;
    QString Heading;
    qint64 GIndex = 0, CatDisplayMode = 0, ModeX = 0, Suv_AValue = 0, Suv_PValue = 0;

    // The look both stored-algorithm lists share: `rows` rows of 30 pixels from algorithm 1,
    // no header band, and their colours.
    void SetStoreLook(qint64 rows);

    qint64 ListIndex() const { return Row; }
    // Selects a row without raising ValueChanged, scrolling it to the top when it was out of view.
    void setListIndex(qint64 value);
    // Scrolls so that t rows lie above the view; a negative t is ignored.
    void TopIndex(qint64 t, bool redraw);
    void reDraw(bool erase);
    void PaintMe(QPainter &g);
    void RePaint(QPainter &g);
    void Suv_Repaint(QPainter &g);
    void SuV_Drag(qint64 y);
    void ColDisplay(qint64 n);

    // The scroll thumb, the skin picture "SuvTmb" (its height is the thumb arithmetic's T).
    static const QImage &SuvTmb();

signals:
    void ValueChanged(qint64 row);
    void Pop(qint64 row, qint64 column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::unique_ptr<AlgSmControl> AlgGG;
};
