/*
 * Draws a table of fixed-height rows through an off-screen picture and turns mouse, wheel and key
 * input into a selected row, a first visible row and signals to the host. Initialize lays out the
 * columns and sizes their cell pictures by RowHeight, so RowHeight has to be set before it.
 * Painting starts at row IndexTop and asks the host's callbacks for the cell contents. Row and
 * IndexTop are the state the handlers share: they change them and then request a paint. A press
 * sets DragType and DragRow, which decide what later moves and the release do.
 */
#include "VptGridControl.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/ControlInput.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"
#include "listmode/Speech_Module.h"
#include "protocol/ClockWin.h"

namespace {

const QImage &thumb()
{
    static const QImage picture = SkinPictures::Get(QStringLiteral("SuvTmb"));
    return picture;
}

}  // namespace

VptGridControl::VptGridControl(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

// Lays the columns side by side, so widths 100 and 50 give ColLeft 0, 100, 150, and clears the
// selection.
void VptGridControl::Initialize(const QList<qint64> &widths, qint64 count)
{
    Row = -1;
    ColLeft[0] = 0;
    // ColLeft needs one entry more than there are columns, for the right edge of the last one.
    // With 51 entries at most 50 columns fit, or ColLeft[k + 1] would be written past the end.
    Cols = qBound<qint64>(0, count, qint64(kMaxColumns - 1));
    for (qint64 i = 0; i < Cols; ++i) {
        const size_t k = size_t(i);
        ColWidth[k] = i < widths.size() ? widths[int(i)] : 0;
        ColLeft[k + 1] = ColLeft[k] + ColWidth[k];
        CellPic[k] = ColWidth[k] > 0 ? ShadedFace::NewPicture(int(ColWidth[k]), int(RowHeight))
                                     : ShadedFace::NewPicture(10, 10);
    }
}

// Selects a row for the host without emitting ValueChanged; a row outside 0 to Rows - 1 clears the
// selection, so Rows has to be set first.
void VptGridControl::SetValue(qint64 row, bool scroll)
{
    Row = row >= 0 && row <= Rows - 1 ? row : -1;
    if (scroll)
        TopIndex(CalculateTopInd());
    reDraw(false);
}

void VptGridControl::SetRow(qint64 row)
{
    Row = row;
    reDraw(false);
}

// Uses only the height and fits it to whole rows: 412 less 5 is 407, which at 40 a row gives 10
// rows and 400 pixels.
void VptGridControl::ResizeMe(qint64 height, qint64 width)
{
    Q_UNUSED(width)
    resize(this->width(), int(RowHeight * ((height - 5) / RowHeight)));
    reDraw(false);
}

void VptGridControl::reDraw(bool erase)
{
    Q_UNUSED(erase)
    update();
}

qint64 VptGridControl::PageRows() const
{
    return RowHeight > 0 ? height() / RowHeight : 0;
}

qint64 VptGridControl::thumbHeight() const
{
    return thumb().height();
}

QString VptGridControl::caption(qint64 row, qint64 column) const
{
    return GetCaption ? GetCaption(row, column) : QString();
}

void VptGridControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The strip between the rows and the scroll bar, the bar's right edge and the line under the
    // rows are left to what lies behind the grid: it is not opaque, so they show its host.
    RePaint(g);
    Suv_Repaint(g);
}

void VptGridControl::RePaint(QPainter &g)
{
    const int pw = qMax(1, width() - 24);
    const int ph = qMax(1, height() - 1);
    QImage picBuf = ShadedFace::NewPicture(pw, ph);
    QPainter buf(&picBuf);
    buf.fillRect(0, 0, pw, ph, Color_BackGrd);
    buf.fillRect(0, 0, int(ColWidth[0]), ph, Color_Back[0]);
    // The division rounds down but the loop includes last, so a row cut off at the bottom is drawn
    // too. With no rows last is -1 and both row loops do nothing.
    const qint64 last = qMin<qint64>(ph / RowHeight, Rows - 1);
    // The colour arrays hold kColours entries while there may be up to 50 columns; without this
    // cap DrawCell would index past their end.
    const qint64 drawn = qMin<qint64>(Cols, kColours);
    for (qint64 j = 0; j <= last; ++j) {
        const qint64 r = IndexTop + j;
        if (r > Rows - 1)
            break;
        for (qint64 k = 0; k < drawn; ++k)
            if (ColWidth[size_t(k)] > 0)
                DrawCell(buf, k, r, r == Row, j * RowHeight);
    }
    buf.setPen(ColorGrid);
    for (qint64 k = 1; k < Cols; ++k) {
        const int x = int(ColLeft[size_t(k + 1)]);
        buf.drawLine(x, 0, x, ph);
    }
    // The outline is that of the pw x ph picture itself: a pen rectangle's far edges lie at
    // width - 1 and height - 1.
    buf.setBrush(Qt::NoBrush);
    buf.drawRect(0, 0, pw - 1, ph - 1);
    for (qint64 j = 0; j <= last; ++j) {
        const int y = int(RowHeight * (j + 1));
        buf.drawLine(0, y, pw, y);
    }
    buf.end();
    g.drawImage(0, 0, picBuf);
}

void VptGridControl::drawText(
    QPainter &g, const QString &text, int x, int baseline, const QColor &colour, bool bold)
{
    g.setPen(colour);
    g.setFont(ShadedFace::ArialFont(qreal(TextSize), bold));
    g.drawText(x, baseline, text);
}

// Each column has one picture that serves all its rows: it is filled afresh, drawn, then copied to
// the buffer before the next row overwrites it.
void VptGridControl::DrawCell(QPainter &buf, qint64 column, qint64 row, bool selected, qint64 top)
{
    const size_t k = size_t(column);
    if (ColType[k] == 1) {
        DrawSliderH(buf, column, row, top);
        return;
    }
    QImage &cell = CellPic[k];
    {
        QPainter g(&cell);
        g.fillRect(0, 0, int(ColWidth[k]), int(RowHeight), selected ? Color_BackSel[k] : Color_Back[k]);
        const QString text = caption(row, column);
        // Set before measuring, because the selected row's bold text has another width and would
        // otherwise be centred wrongly.
        g.setFont(ShadedFace::ArialFont(qreal(TextSize), selected));
        const int x
            = ColCentred[k] ? int((ColWidth[k] - QFontMetrics(g.font()).horizontalAdvance(text)) / 2) : 5;
        // The baseline for text centred by its size: with RowHeight 40 and TextSize 12 it is 14 +
        // 12 = 26.
        const int y = int((RowHeight - TextSize) / 2 + TextSize);
        drawText(g, text, x, y, selected ? Color_ForeSel[k] : Color_Fore[k], selected);
    }
    buf.drawImage(int(ColLeft[k]), int(top), cell);
}

// Slider cells do not show the selection. Nothing clears the picture here, so whatever GetPicture
// leaves unpainted still shows the row drawn before.
void VptGridControl::DrawSliderH(QPainter &buf, qint64 column, qint64 row, qint64 top)
{
    const size_t k = size_t(column);
    QImage &cell = CellPic[k];
    {
        QPainter g(&cell);
        if (GetPicture)
            GetPicture(g, column, row);
        const QString text = caption(row, column);
        g.setFont(ShadedFace::ArialFont(qreal(TextSize), false));
        const int x = int((ColWidth[k] - QFontMetrics(g.font()).horizontalAdvance(text)) / 2);
        drawText(g, text, x, int(22 + TextSize), Color_Fore[k], false);
    }
    buf.drawImage(int(ColLeft[k]), int(top), cell);
}

void VptGridControl::Suv_Repaint(QPainter &g)
{
    const int x0 = width() - 18;
    const int h = height();
    if (Rows * RowHeight < h) {
        g.fillRect(x0, 0, 17, h, Color_BackGrd);
        return;
    }
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(x0 + i, 0, x0 + i, h);
    }
    g.setPen(QColor(56, 58, 65));
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(x0, 0, 16 - 1, h - 1, 1, 1);  // 16 x h on the pixels, corners of 2 x 2
    SFactor = float(Rows) / float(qMax<qint64>(1, h - thumbHeight()));
    g.drawImage(x0, int(double(Suv_Value) / double(SFactor)), thumb());
}

// Puts the thumb's centre at the pointer. With 95 rows, a height of 400 and a thumb of 20, travel
// is 380 and SFactor 0.25, so y 200 gives p 190 and row 47.
void VptGridControl::SuV_Drag(qint64 y)
{
    const qint64 travel = qMax<qint64>(1, height() - thumbHeight());
    SFactor = float(Rows) / float(travel);
    const qint64 p = qBound<qint64>(0, qint64(double(y) - double(thumbHeight()) / 2.0), travel);
    Suv_Value = qint64(double(p) * double(SFactor));
    if (Suv_Value == Suv_mValue)
        return;
    Suv_mValue = Suv_Value;
    // The cap keeps the last page full: with 95 rows and 10 to a page, IndexTop goes no further
    // than 85.
    TopIndex(qMin<qint64>(Suv_Value, Rows - height() / RowHeight));
}

// A negative row is dropped, which is what stops the wheel at the top.
void VptGridControl::TopIndex(qint64 top)
{
    if (top < 0)
        return;
    IndexTop = top;
    reDraw(false);
}

// Gives the first row of the page that holds Row: the integer division drops the place within the
// page, so with 10 rows a page row 23 gives 20.
qint64 VptGridControl::CalculateTopInd() const
{
    const qint64 n = PageRows();
    return n > 0 ? n * (Row / n) : 0;
}

// One step past the last row is let through and cut back, so Down on the last row emits
// ValueChanged again with the same row. With nothing selected, +1 leads to row 0.
void VptGridControl::Increment(qint64 step)
{
    const qint64 n = Row + step;
    if (n < 0 || n > Rows)
        return;
    Row = qMin(n, Rows - 1);
    emit ValueChanged(Row);
    TopIndex(CalculateTopInd());
}

void VptGridControl::mousePressEvent(QMouseEvent *event)
{
    ClockWin().TW_Cancel_DnlCick().start();
    DragRow = -1;
    DragType = 0;
    const qint64 x = event->position().toPoint().x();
    const qint64 y = event->position().toPoint().y();
    if (x >= 0 && x <= width() - 18) {
        DragType = 1;
        const qint64 slot = y / RowHeight;
        const qint64 r = IndexTop + slot;
        for (qint64 k = 0; k < Cols; ++k) {
            const size_t c = size_t(k);
            if (ColType[c] == 1 && ColLeft[c] < x && x < ColLeft[c] + ColWidth[c]) {
                // Slider cells come before row selection: Row stays as it is and no ValueChanged
                // goes out. The point is sent relative to the cell's corner.
                DragRow = r;
                Cur_C = k;
                emit Mouse_Down(r, k, x - ColLeft[c], y - RowHeight * slot);
                event->accept();
                return;
            }
        }
        if (r == Row) {
            for (qint64 k = 0; k < Cols; ++k) {
                const size_t c = size_t(k);
                if (ColLeft[c] < x && x < ColLeft[c] + ColWidth[c]) {
                    emit PopCell(Row, k, RowHeight * slot);
                    break;
                }
            }
            event->ignore();
            return;
        }
        Row = Rows > 0 ? qBound<qint64>(0, r, Rows - 1) : -1;
        emit ValueChanged(Row);
        // repaint() draws at once, so the new selection is visible before Pop goes out; update()
        // would wait for the event loop.
        repaint();
        if (ControlInput::IsContextualPress(event)) {
            qint64 column = 0;
            // Counts the right edges left of x: with edges at 100 and 150, x 120 gives column 1.
            // Past the last column the result equals Cols.
            for (qint64 k = 0; k < Cols; ++k)
                if (ColLeft[size_t(k + 1)] < x)
                    ++column;
            emit Pop(Row, column, x, y);
        }
        event->accept();
        return;
    }
    if (y >= 0) {
        DragType = 2;
        event->accept();
        return;
    }
    event->ignore();
}

void VptGridControl::mouseMoveEvent(QMouseEvent *event)
{
    // A followed press gets its drags, whichever button made it.
    if (event->buttons() == Qt::NoButton)
        return;
    const qint64 x = event->position().toPoint().x();
    const qint64 y = event->position().toPoint().y();
    // The point may lie outside the cell, even at negative values, once the pointer has left it.
    // DragRow - IndexTop is the row's present slot, so y stays relative to the row after a scroll.
    if (DragRow >= 0)
        emit Mouse_Drag(DragRow, Cur_C, x - ColLeft[size_t(Cur_C)], y - (DragRow - IndexTop) * RowHeight);
    else if (DragType == 2)
        SuV_Drag(y);
}

void VptGridControl::mouseReleaseEvent(QMouseEvent *event)
{
    const qint64 x = event->position().toPoint().x();
    const qint64 y = event->position().toPoint().y();
    if (DragRow >= 0)
        emit Mouse_Up(DragRow, Cur_C, x - ColLeft[size_t(Cur_C)], y - (DragRow - IndexTop) * RowHeight);
}

void VptGridControl::wheelEvent(QWheelEvent *event)
{
    event->accept();
    const int dy = event->angleDelta().y();
    // One row per turn whatever its size. The wheel turned towards the user scrolls down with no
    // stop at the last row, so the rows may scroll out of sight; turning back brings them again.
    if (dy > 0)
        TopIndex(IndexTop - 1);
    else if (dy < 0)
        TopIndex(IndexTop + 1);
}

void VptGridControl::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        Increment(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        Increment(+1);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void VptGridControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    Speech_Module::Talk(iTalk.toUtf8());
}

// --- button faces

namespace {

// The 21 shaded rows both faces start with: the set's colour plus 32 - 3i on row i.
void faceRows(QPainter &g, const ShadedFace::Tint &t, int x, int y, int w)
{
    for (int i = 0; i <= 20; ++i)
        ShadedFace::Line(g, x, y + i, x + w, y + i, t.plus(32 - 3 * i));
}

}  // namespace

void VptGridControl::PicUp(QPainter &g, qint64 set, qint64 x, qint64 y, qint64 w, qint64 h) const
{
    if (set < 0 || set >= kFaceSets)
        return;
    const auto &c = RGB_C[size_t(set)];
    const ShadedFace::Tint t { c[0], c[1], c[2] };
    const int X = int(x), Y = int(y), W = int(w), H = int(h);
    faceRows(g, t, X, Y, W);
    ShadedFace::Line(g, X, Y + H - 2, X + W - 2, Y + H - 2, t.plus(-64));
    ShadedFace::Line(g, X + W - 2, Y + 1, X + W - 2, Y + H - 2, t.plus(-64));
    const QColor outline(39, 39, 39);
    ShadedFace::Line(g, X + 1, Y + H - 1, X + W - 2, Y + H - 1, outline);
    ShadedFace::Line(g, X + W - 1, Y + 1, X + W - 1, Y + H - 2, outline);
    ShadedFace::Line(g, X, Y + 1, X, Y + H - 2, outline);
    ShadedFace::Line(g, X + 1, Y + 1, X + 1, Y + H - 3, t.plus(64));
    ShadedFace::Line(g, X + 1, Y, X + W - 2, Y, t.plus(96));
}

void VptGridControl::PicDn(QPainter &g, qint64 set, qint64 x, qint64 y, qint64 w, qint64 h) const
{
    if (set < 0 || set >= kFaceSets)
        return;
    const auto &c = RGB_C[size_t(set)];
    const ShadedFace::Tint t { c[0], c[1], c[2] };
    const int X = int(x), Y = int(y), W = int(w), H = int(h);
    faceRows(g, t, X, Y, W);
    // The flat +12 covers the shading except on the one-pixel border, and the edge lines then
    // cover that border apart from its corners.
    g.fillRect(X + 1, Y + 1, W - 2, H - 2, t.plus(12));
    ShadedFace::Line(g, X + 1, Y + H - 1, X + W - 2, Y + H - 1, t.plus(96));
    ShadedFace::Line(g, X + W - 1, Y + 1, X + W - 1, Y + H - 2, t.plus(96));
    // Dark top and left edges against light bottom and right ones, the reverse of PicUp, make the
    // face look pressed in.
    ShadedFace::Line(g, X, Y + 1, X, Y + H - 2, t.plus(-96));
    ShadedFace::Line(g, X + 1, Y, X + W - 2, Y, t.plus(-96));
}
