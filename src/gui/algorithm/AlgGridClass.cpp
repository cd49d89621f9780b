/*
 * Draws a scrolling list of numbered algorithm thumbnails and turns mouse, wheel and key input
 * into a selected row or a new scroll position. The input handlers change shared numbers such as
 * Row, IndexTop and Suv_Value and then ask for a repaint. RePaint reads them, fetches the visible
 * algorithms from the store and notes in HL whether it drew the selected row. It also works out
 * SFactor, which the scroll bar needs to place its thumb, so the list has to be painted before the
 * bar.
 */
#include "AlgGridClass.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "AlgSmControl.h"
#include "app/Declaration_Module.h"
#include "controls/ControlInput.h"
#include "controls/RoundedFrame.h"
#include "controls/SkinPictures.h"
#include "controls/WholePixel.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

constexpr int kBarWidth = 18;  // the rightmost columns are the scroll bar

}  // namespace

AlgGridClass::AlgGridClass(QWidget *parent)
    : QWidget(parent)
    , AlgGG(std::make_unique<AlgSmControl>())
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

AlgGridClass::~AlgGridClass() = default;

void AlgGridClass::SetStoreLook(qint64 rows)
{
    Rows = rows;
    RowHeight = 30;
    Cols = 2;
    TextSize = 12;
    StartAlg = 0;
    HeadHeight = 0;
    // QColor ignores the alpha part of a plain number like this one, so these 0xRRGGBB values give
    // opaque colours.
    ColorBack = QColor(0x0F0F0F);
    ColorSel = QColor(0x3E6088);
    ColorFore = QColor(0x80FFFF);
    ColorGrid = QColor(0x4E4E4E);
    ColorFixBack = QColor(0x414141);
    ColorFixFore = QColor(0x00F9F9);
    ColorHead = QColor(0xFFFFF0);
    ColorHeadFore = QColor(0x0000C6);
}

const QImage &AlgGridClass::SuvTmb()
{
    return SkinPictures::Get(QStringLiteral("SuvTmb"));
}

void AlgGridClass::setListIndex(qint64 value)
{
    Row = value < 0 ? -1 : value;
    if (value > Rows - 1)
        Row = Rows - 1;
    // HL dates from the last paint and tells whether the row selected then was in view. If it was
    // not, the new row is scrolled to the top: Row - 1 rows above the view make Row the first one
    // drawn.
    if (!HL)
        TopIndex(Row - 1, false);
    reDraw(false);
}

void AlgGridClass::TopIndex(qint64 t, bool redraw)
{
    if (t < 0)
        return;
    IndexTop = std::min(t, Rows - 1);
    // Whole rows that fit the view. A view 240 high with rows of 30 holds 8, so a list of 2560
    // rows scrolls no further than IndexTop 2552, which shows rows 2553 to 2560.
    const qint64 inView = RowHeight == 0 ? height() - HeadHeight : (height() - HeadHeight) / RowHeight;
    if (Rows - inView < IndexTop)
        IndexTop = Rows - inView;
    // A list shorter than the view makes the limit above negative; it then starts at its first
    // row.
    if (IndexTop < 0)
        IndexTop = 0;
    if (redraw)
        reDraw(false);
}

void AlgGridClass::reDraw(bool)
{
    update();
}

void AlgGridClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void AlgGridClass::PaintMe(QPainter &g)
{
    RePaint(g);
    Suv_Repaint(g);
}

void AlgGridClass::RePaint(QPainter &g)
{
    const int W = width(), H = height();
    // Rows per pixel of thumb travel; the thumb's own height is taken off because its top edge
    // cannot move through that part.
    SFactor = float(double(Rows) / double(H - HeadHeight - SuvTmb().height()));
    // The 24 columns left out hold the 3 pixel left margin and the scroll bar. The lower limit of
    // 1 keeps the image valid in a tiny widget, as QPainter cannot paint on a null image.
    QImage P(std::max(1, W - 24), std::max(1, H - 1), QImage::Format_ARGB32);
    P.fill(ColorBack);
    QPainter p(&P);
    p.fillRect(0, 0, int(ColWidth[0]), H - 1, ColorFixBack);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(int(TextSize));
    p.setFont(font);
    p.setPen(ColorFixFore);
    HL = false;
    // Index of the last row slot to draw: a height of 240 with rows of 30 gives 239 / 30 = 7, so
    // slots 0 to 7. An empty list gives -1 and both row loops are skipped.
    const qint64 c = RowHeight > 0 ? std::min(Rows - 1, qint64((H - 1) / RowHeight)) : 0;
    for (qint64 i = 0; i <= c; ++i) {
        const qint64 r = IndexTop + 1 + i;
        if (r > Rows)
            break;
        // Padded with zeros to three digits, so 7 reads "007", while 1234 keeps its four digits.
        const QString label = QStringLiteral("%1").arg(r + StartAlg, 3, 10, QLatin1Char('0'));
        const int baseline = int(i * RowHeight + 20);
        if (r != Row) {
            p.drawText(4, baseline, label);
            continue;
        }
        HL = true;
        p.fillRect(0, int(i * RowHeight), W, int(RowHeight - 1), ColorSel);
        p.setPen(ColorFixFore);
        QFont bold = font;
        bold.setBold(true);
        p.setFont(bold);
        p.drawText(4, baseline, label);
        p.setFont(font);
    }
    // The thumbnails come in a second pass, over the selection bar drawn above. Without a store
    // the rows keep their numbers and get no pictures.
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    for (qint64 i = 0; store && i <= c; ++i) {
        const qint64 r = IndexTop + 1 + i;
        const qint64 id = r + StartAlg;
        if (r > Rows)
            break;
        // Rows beyond the store's algorithms show their number only.
        if (id < 1 || id >= VyxClass::kStoreEntries)
            continue;
        const ObjAlgClass &alg = store->Alg(int(id));
        if (!alg.OK())
            continue;
        // One small renderer serves all rows, so its picture must be copied into P before the next
        // row calls SetMe.
        AlgGG->SetMe(alg.DATA);
        p.drawImage(int(ColWidth[0] + 4), int(i * RowHeight + 4), AlgGG->GG);
    }
    p.setPen(ColorGrid);
    // The running sum starts with the number column: widths 40 and 120 put the single line of a
    // two-column list at x 160.
    qint64 x = ColWidth[0];
    for (qint64 j = 1; j <= Cols - 1 && j < qint64(ColWidth.size()); ++j) {
        x += ColWidth[size_t(j)];
        p.drawLine(int(x), 0, int(x), H - 1);
    }
    // The outline on the picture's own edge pixels (a stroke of W - 24 x H - 1 would lose its
    // bottom line below the picture).
    p.drawRect(0, 0, W - 25, H - 2);
    for (qint64 k = 1; k <= c; ++k)
        p.drawLine(0, int(k * RowHeight), W - 24, int(k * RowHeight));
    p.end();
    g.drawImage(3, int(HeadHeight), P);
}

void AlgGridClass::Suv_Repaint(QPainter &g)
{
    const int W = width(), H = height();
    // No bar is drawn when all rows fit in the view.
    if (Rows * RowHeight < H - HeadHeight)
        return;
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(W - kBarWidth + i, int(HeadHeight), W - kBarWidth + i, H);
    }
    g.setPen(QColor(0x38, 0x3A, 0x41));
    RoundedFrame::Outline(g, QRect(W - kBarWidth, int(HeadHeight), 16, int(H - HeadHeight)), 2, 2);
    // The reverse of the drag arithmetic: a row number divided by rows per pixel gives the thumb's
    // offset below the header.
    const double top = SFactor > 0 ? double(Suv_Value) / double(SFactor) : 0.0;
    g.drawImage(WholePixel::At(W - 17, double(HeadHeight) + top), SuvTmb());
}

// Centres the thumb on the pointer and scrolls to match. Taking a thumb 40 high in a view of 240
// without header, L is 200 and 2560 rows make 12.8 rows per pixel; y 120 gives p 100 and v 1280.
void AlgGridClass::SuV_Drag(qint64 y)
{
    const int H = height();
    const qint64 T = SuvTmb().height();
    const qint64 L = H - (HeadHeight + T);
    if (L <= 0)
        return;
    SFactor = float(double(Rows) / double(L));
    qint64 p = qint64(double(y - HeadHeight) - double(T) / 2);
    p = std::clamp(p, qint64(0), L);
    const qint64 v = qint64(double(p) * double(SFactor));
    Suv_Value = v;
    // Pointer moves that end on the same row are dropped, which saves a repaint. m is the last
    // useful top row, so the bottom of the bar shows a full view of rows.
    if (v != Suv_mValue) {
        Suv_mValue = v;
        const qint64 m
            = RowHeight > 0 ? qint64(double(Rows) - double(H - HeadHeight) / double(RowHeight)) : 0;
        TopIndex(std::min(m, v), false);
        reDraw(false);
    }
}

void AlgGridClass::ColDisplay(qint64 n)
{
    if (n < 1 || n > Cols)
        return;
    qint64 w = 4;
    for (qint64 j = 1; j <= n && j < qint64(ColWidth.size()); ++j)
        w += ColWidth[size_t(j)];
    resize(int(w), height());
    if (isVisible())
        reDraw(false);
}

void AlgGridClass::mousePressEvent(QMouseEvent *event)
{
    const int x = int(event->position().x()), y = int(event->position().y());
    DragType = 0;
    if (x <= width() - kBarWidth) {
        DragType = 1;
        // With IndexTop 10 and rows of 30, a press at y 65 selects 10 + 1 + 2 = 13.
        Row = IndexTop + 1 + (RowHeight > 0 ? y / RowHeight : 0);
        Row = std::clamp(Row, qint64(0), Rows);
        emit ValueChanged(Row);
        // Painted at once instead of scheduled, so the new selection is on screen before a Pop
        // handler runs.
        repaint();
        if (ControlInput::IsContextualPress(event)) {
            qint64 column = 0;
            qint64 edge = 0;
            // Counts the column edges left of the press: with widths 40 and 120, x 30 is column 0
            // and x 100 is column 1.
            for (qint64 j = 0; j < qint64(ColWidth.size()); ++j) {
                edge += ColWidth[size_t(j)];
                if (edge < x)
                    ++column;
            }
            emit Pop(Row, column);
            // The drag ends here, so pointer moves after the menu request do not scroll the list.
            DragType = 0;
        }
        return;
    }
    if (y >= HeadHeight)
        DragType = 2;
}

void AlgGridClass::mouseMoveEvent(QMouseEvent *event)
{
    // The press that set DragType gets its drags, whichever button made it.
    if (event->buttons() == Qt::NoButton)
        return;
    const int y = int(event->position().y());
    // One row per move event past an edge. At the top of the list IndexTop - 1 is negative, which
    // TopIndex ignores.
    if (DragType == 1) {
        if (y > height())
            TopIndex(IndexTop + 1, true);
        if (y < 0)
            TopIndex(IndexTop - 1, true);
    } else if (DragType == 2) {
        SuV_Drag(y);
    }
}

void AlgGridClass::wheelEvent(QWheelEvent *event)
{
    const int d = event->angleDelta().y();
    // Turning the wheel towards the user moves the list on, one row per event.
    if (d > 0)
        TopIndex(IndexTop - 1, true);
    else if (d < 0)
        TopIndex(IndexTop + 1, true);
    // Ignoring the event lets Qt offer it to the parent widget as well.
    event->ignore();
}

void AlgGridClass::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // Keys move the selection without raising ValueChanged, so a host that forwards keys has
        // to read ListIndex itself.
        setListIndex(Row - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        setListIndex(Row + 1);
        break;
    default:
        break;
    }
    event->ignore();
}
