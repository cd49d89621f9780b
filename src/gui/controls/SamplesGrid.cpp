/*
 * Connects the grid's row logic to a Qt widget. Mouse and key events go into MouseDown, MouseDrag
 * and KeyDown, which change the state that painting reads, such as Row and IndexTop; the events
 * returned by a press or key are turned into signals by raise. Each paint draws header, rows and
 * scroll strip in turn from that state, asking Cell for the texts.
 */
#include "SamplesGrid.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "controls/ControlInput.h"
#include "controls/GridDoubleClick.h"
#include "controls/GuiState.h"
#include "controls/SkinPictures.h"

SamplesGrid::SamplesGrid(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    // The scroll arithmetic needs the height of the thumb picture that Suv_Repaint draws.
    ThumbHeight = SkinPictures::Get(QStringLiteral("SuvTmb")).height();
}

void SamplesGrid::reDraw(bool)
{
    update();
}

void SamplesGrid::SetTopIndex(qint64 index, bool redraw)
{
    TopIndex(index);
    if (redraw)
        reDraw(false);
}

void SamplesGrid::PutListIndex(qint64 value)
{
    SetListIndex(value);
    reDraw(false);
}

// Takes the width that ColDisplayWidth gives for n and keeps the height. A negative answer leaves
// the control as it is.
void SamplesGrid::ColDisplay(qint64 n)
{
    const qint64 w = ColDisplayWidth(n);
    if (w < 0)
        return;
    resize(int(w), height());
    if (isVisible())
        reDraw(false);
}

void SamplesGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The grid logic works with its own Width and Height, so they must follow each resize.
    Width = width();
    Height = height();
}

// Turns the logic's events into Qt signals, in their order. For a double click, GridDoubleClick is
// closed before the signal goes out, so handlers already find it closed.
void SamplesGrid::raise(const Events &events)
{
    for (const Event &e : events) {
        switch (e.kind) {
        case Event::ValueChanged:
            emit ValueChanged(e.row);
            break;
        case Event::Pop:
            emit Pop(e.row, e.column);
            break;
        case Event::DoubleClick:
            GridDoubleClick::Close();
            emit Double_Click();
            break;
        case Event::ArmDoubleClickTimer:
            GridDoubleClick::Open();
            break;
        }
    }
}

void SamplesGrid::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool contextual = ControlInput::IsContextualPress(event);
    const Press press = MouseDown(at.x(), at.y(), contextual, GuiState::Double_Click_ON);
    held_ = press.take;
    // repaint() draws at once, where update() would wait for the event loop: the new selection is
    // on screen before the handlers called by raise start their work.
    repaint();
    raise(press.events);
}

void SamplesGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Only a press that MouseDown took can drag, and only while a button is down. MouseDrag tells
    // whether a redraw is needed.
    if (held_ && event->buttons() != Qt::NoButton && MouseDrag(event->position().x(), event->position().y()))
        reDraw(false);
}

void SamplesGrid::mouseReleaseEvent(QMouseEvent *)
{
    held_ = false;
}

void SamplesGrid::wheelEvent(QWheelEvent *event)
{
    // A turn toward the user scrolls down, one row per event whatever its size.
    MouseWheel(-event->angleDelta().y());
    reDraw(false);
    // Left unaccepted, the turn also reaches the parent widget.
    event->ignore();
}

void SamplesGrid::keyPressEvent(QKeyEvent *event)
{
    // KeyDown takes the arrows as 28 to 31; any other key goes in as 0. What it does not handle
    // goes to QWidget, so the parent can still use it.
    int code = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        code = 28;
        break;
    case Qt::Key_Right:
        code = 29;
        break;
    case Qt::Key_Up:
        code = 30;
        break;
    case Qt::Key_Down:
        code = 31;
        break;
    default:
        break;
    }
    bool handled = false;
    const Events events = KeyDown(code, &handled);
    if (!handled)
        return QWidget::keyPressEvent(event);
    event->accept();
    reDraw(false);
    raise(events);
}

void SamplesGrid::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    HeaderPaint(g);
    RePaint(g);
    Suv_Repaint(g);
}

void SamplesGrid::HeaderPaint(QPainter &g)
{
    // The picture is 6 narrower and 5 lower than the header, so smaller sizes would leave it empty
    // and impossible to paint on.
    if (width() <= 6 || HeadHeight <= 5)
        return;
    QImage pic(width() - 6, int(HeadHeight - 5), QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    // Brightest at line 10, darker towards the top and the bottom.
    for (int y = 10; y <= 20; ++y) {
        const int k = y - 10;
        p.setPen(QColor(89 - 8 * k, 110 - 8 * k, 148 - 8 * k));
        p.drawLine(0, y, pic.width(), y);
    }
    for (int y = 0; y <= 10; ++y) {
        p.setPen(QColor(17 + 8 * y, 38 + 8 * y, 76 + 8 * y));
        p.drawLine(0, y, pic.width(), y);
    }
    QFont f = p.font();
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    p.setPen(ColorHeadFore);
    p.drawText(7, 13, Heading);
    p.end();
    g.drawImage(3, 2, pic);
}

// Draws the visible rows into a picture and copies it below the header. The picture ends 21 pixels
// before the right edge, clear of the strip, which starts at 18.
void SamplesGrid::RePaint(QPainter &g)
{
    const int w = width() - 24, h = height() - 1;
    if (w <= 0 || h <= 0 || RowHeight <= 0)
        return;
    const qint64 track = ThumbTrack();
    // Rows per pixel of thumb travel: 100 rows over a track of 200 give 0.5. Without a track it is
    // 0, which avoids the division by zero.
    SFactor = track > 0 ? float(Rows) / float(track) : 0;
    QImage pic(w, h, QImage::Format_ARGB32_Premultiplied);
    pic.fill(ColorBack);
    QPainter p(&pic);
    p.fillRect(0, 0, int(ColWidth[0]), h, ColorFixBack);
    QFont plain(QStringLiteral("Arial"));
    plain.setPixelSize(int(TextSize));
    QFont bold = plain;
    bold.setBold(true);
    HL = false;
    qint64 drawn = 0;
    // Includes a row cut off at the bottom: h 299 and RowHeight 18 allow i up to 16. The second
    // test ends the loop at the last row and skips it for an empty grid.
    for (qint64 i = 0; i <= h / RowHeight && IndexTop + i <= Rows - 1; ++i) {
        const qint64 r = IndexTop + i;
        const int base = int(i * RowHeight + 14);
        if (r == Row) {
            HL = true;
            // Filled before the texts, or it would cover them. It starts one pixel below the row's
            // top, where the separating line runs.
            p.fillRect(0, int(i * RowHeight + 1), width(), int(RowHeight - 1), ColorSel);
        }
        p.setPen(ColorFixFore);
        p.setFont(r == Row ? bold : plain);
        p.drawText(4, base, Cell(r, 0));
        p.setPen(ColorFore);
        p.drawText(int(4 + ColWidth[0]), base, Cell(r, 1));
        ++drawn;
    }
    p.setPen(ColorGrid);
    // Starting from the width of column 0 puts the first line at the right edge of column 1:
    // widths 30 and 120 give a line at 150. The loop also stops at the end of ColWidth if Cols is
    // larger.
    qint64 x = ColWidth[0];
    for (qint64 j = 1; j < Cols && j < qint64(ColWidth.size()); ++j) {
        x += ColWidth[size_t(j)];
        p.drawLine(int(x), 0, int(x), h);
    }
    p.drawRect(0, 0, w - 1, h - 1);
    // Lines only between drawn rows: five rows get four lines, and the space below the last row
    // stays plain.
    for (qint64 k = 1; k < drawn; ++k)
        p.drawLine(0, int(k * RowHeight), w, int(k * RowHeight));
    p.end();
    g.drawImage(3, int(HeadHeight), pic);
}

void SamplesGrid::Suv_Repaint(QPainter &g)
{
    if (!ScrollStripShown())
        return;
    const int w = width(), h = height(), top = int(HeadHeight);
    // Seventeen vertical lines, each 3 darker than the one to its left: red goes from 53 down to
    // 5.
    for (int i = 0; i <= 16; ++i) {
        g.setPen(QColor(53 - 3 * i, 53 - 3 * i, 62 - 3 * i));
        g.drawLine(w - 18 + i, top, w - 18 + i, h);
    }
    // The outline, 16 wide and down to the bottom edge, with corners of 2 by 2 pixels: each
    // corner pixel is left out and the edges meet across it.
    g.setPen(QColor(56, 58, 65));
    const int left = w - 18, right = left + 15, bottom = h - 1;
    g.drawLine(left + 1, top, right - 1, top);
    g.drawLine(left + 1, bottom, right - 1, bottom);
    g.drawLine(left, top + 1, left, bottom - 1);
    g.drawLine(right, top + 1, right, bottom - 1);
    // Drawn last so the thumb lies over the groove, one pixel inside the outline's left edge.
    g.drawImage(w - 17, int(ThumbY()), SkinPictures::Get(QStringLiteral("SuvTmb")));
}
