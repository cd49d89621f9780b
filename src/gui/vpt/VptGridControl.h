#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

// The drawn table of the virtual parameter table window: rows of fixed height, columns of fixed
// width, text cells the host names and slider cells the host paints, and a scroll lane with a
// picture thumb at the right edge. It keeps none of the table: every paint asks the host again.
class VptGridControl : public QWidget
{
    Q_OBJECT
public:
    explicit VptGridControl(QWidget *parent = nullptr);

    static constexpr int kColours = 21;
    static constexpr int kMaxColumns = 51;

    qint64 Rows = 0;
    qint64 RowHeight = 40;
    qint64 IndexTop = 0;
    qint64 Row = -1;
    qint64 TextSize = 12;
    qint64 Cols = 0;
    qint64 Suv_Value = 0;
    qint64 Suv_mValue = 0;
    // Rows per pixel of thumb travel, in single precision: a drag lands on the row that rounding
    // gives, one further down where the exact quotient would fall just short of a whole row.
    float SFactor = 0;
    qint64 DragType = 0;
    qint64 DragRow = -1;
    qint64 Cur_C = 0;
    QString iTalk;
    QColor ColorGrid { 0x72, 0x72, 0x72 };
    QColor Color_BackGrd { 0, 0, 0 };
    std::array<QColor, kColours> Color_Back {}, Color_BackSel {}, Color_Fore {}, Color_ForeSel {};
    std::array<qint64, kMaxColumns> ColWidth {}, ColLeft {}, ColType {};
    std::array<bool, kMaxColumns> ColCentred {};
    std::array<QImage, kMaxColumns> CellPic;
    // The colour sets of the button faces PicUp and PicDn: set 0-5, components red, green, blue.
    static constexpr int kFaceSets = 6;
    std::array<std::array<qint64, 3>, kFaceSets> RGB_C {};

    // Host answers: a cell's text, and the painting of a slider cell into its column's picture.
    std::function<QString(qint64 row, qint64 column)> GetCaption;
    std::function<void(QPainter &g, qint64 column, qint64 row)> GetPicture;

    void Initialize(const QList<qint64> &widths, qint64 count);
    void SetValue(qint64 row, bool scroll);
    qint64 GetValue() const { return Row; }
    void SetRow(qint64 row);
    void ResizeMe(qint64 height, qint64 width);
    void reDraw(bool erase);
    void RePaint(QPainter &g);
    // A raised or a pressed button face of w x h pixels at (x, y), in colour set `set`, for a host
    // to draw into a cell; the grid draws none itself. A set outside 0-5 draws nothing.
    void PicUp(QPainter &g, qint64 set, qint64 x, qint64 y, qint64 w, qint64 h) const;
    void PicDn(QPainter &g, qint64 set, qint64 x, qint64 y, qint64 w, qint64 h) const;
    // Rows shown in one page of the control.
    qint64 PageRows() const;

signals:
    void ValueChanged(qint64 row);
    void Pop(qint64 row, qint64 column, qint64 x, qint64 y);
    void PopCell(qint64 row, qint64 column, qint64 top);
    void Mouse_Down(qint64 row, qint64 column, qint64 x, qint64 y);
    void Mouse_Drag(qint64 row, qint64 column, qint64 x, qint64 y);
    void Mouse_Up(qint64 row, qint64 column, qint64 x, qint64 y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void DrawCell(QPainter &buf, qint64 column, qint64 row, bool selected, qint64 top);
    void DrawSliderH(QPainter &buf, qint64 column, qint64 row, qint64 top);
    void Suv_Repaint(QPainter &g);
    void SuV_Drag(qint64 y);
    void TopIndex(qint64 top);
    void Increment(qint64 step);
    qint64 CalculateTopInd() const;
    qint64 thumbHeight() const;
    QString caption(qint64 row, qint64 column) const;
    void drawText(QPainter &g, const QString &text, int x, int baseline, const QColor &colour, bool bold);
};
