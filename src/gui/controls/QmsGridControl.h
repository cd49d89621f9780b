#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

#include "controls/GridModel.h"

class QMimeData;

// The drawn grid list of the object browsers, selectors and libraries: rows under an optional
// header band, a scroll strip at the right edge and one of three row looks (DisplayType 0 text
// table, 1 text and pictures, 2 number column and shaded cells). It holds no object data: the host
// answers GetCaption (and the picture events) for each visible cell and acts on the events.
// Values are row values: the row number plus one (ModeX 0) or the row's ID (ModeX 1); -1 is none.
class QmsGridControl : public QWidget, public GridModel
{
    Q_OBJECT

public:
    explicit QmsGridControl(QWidget *parent = nullptr);

    QColor ColorBack, ColorSel, ColorFore, ColorGrid, ColorFixBack, ColorFixFore, ColorHeadFore,
        ColorForeCatM, ColorForeSel, ColorHead, ColorForeCatS;
    std::array<std::array<qint64, 3>, 6> RGB_C {};
    // The grid takes the Tab key itself, into its own key handling, where the focus would
    // otherwise move on to the next control.
    bool AcceptTabs = false;
    // Shows the platform's focus ring round the grid while it has the keyboard focus.
    bool FocusRing = false;

    // Host answers: cell text, the pictures of a display-type-1 cell, the text a row drag carries.
    std::function<QString(qint64 value, qint64 column)> GetCaption;
    std::function<QImage(qint64 value, qint64 column)> GetPicUp;
    std::function<QImage(qint64 value, qint64 column)> GetPicDn;
    std::function<QString()> GetDragType;

    // Takes colours 0-9 of a grid colour scheme.
    void SetCustomColors(qint64 scheme, bool repaint);
    void PaintMe() override;
    void reDraw(bool erase);
    // Paints header, rows and strip on g.
    void DrawMe(QPainter &g);
    void RePaint(QPainter &g);
    // Redraws the texts of the visible row showing value straight on g, in control coordinates.
    virtual void PaintRow(QPainter &g, qint64 value);
    void StartDrag(qint64 x, qint64 y);

    // Runs a row drag in place of the platform's (tests look at the data it carries).
    static inline std::function<void(QmsGridControl &, QMimeData *)> DragRunner;

signals:
    void ValueChanged(qint64 value, qint64 column);
    void Pop(qint64 value, qint64 column, qint64 x, qint64 y);
    void PopHeader(qint64 row);
    void Double_Click();

protected:
    bool event(QEvent *event) override;
    void applyHeight(qint64 h) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void raise(const Events &events);
    void HeaderPaint(QPainter &g);
    void Paint_Scroll(QPainter &g);
    void RePaintType(QPainter &g, qint64 type);
    void DrawRow0(QPainter &g, qint64 column, qint64 value, qint64 x, qint64 y, bool selected);
    void DrawRow2(QPainter &g, qint64 column, qint64 value, qint64 x, qint64 y, bool selected);
    void PicUp(QPainter &g, qint64 c, qint64 left, qint64 top, qint64 width, qint64 height);
    void PicDn(QPainter &g, qint64 c, qint64 left, qint64 top, qint64 width, qint64 height);
    QColor shade(qint64 c, qint64 d) const;
    QString caption(qint64 value, qint64 column) const;
    std::array<qint64, 51> columnStarts() const;

    bool dragging_ = false;
};
