/*
 * Connects the grid to Qt. Mouse and key handlers translate their events for Press, Drag, Move,
 * Wheel and Key; Press and Key answer with a list of events, which raise turns into signals, a
 * drag or the double-click wait. Painting goes through DrawMe, which lays down the header band,
 * the rows and the scroll strip in that order, using Width and Height as kept by resizeEvent.
 */
#include "QmsGridControl.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ControlInput.h"
#include "FocusRing.h"
#include "GridDoubleClick.h"
#include "GuiState.h"
#include "KeyText.h"
#include "QtColours.h"
#include "SkinPictures.h"
#include "app/MacModule.h"
#include "controls/Global_Module_Theme.h"
#include "listmode/Speech_Module.h"

QmsGridControl::QmsGridControl(QWidget *parent)
    : QWidget(parent)
{
    // Tracking delivers moves with no button held, which mouseMoveEvent passes to Move.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ThumbHeight = SkinPictures::Get(QStringLiteral("SuvTmb")).height();
    Height = height();
    Width = width();
}

// The order of the colours is fixed by SetGridColors. Entries 6 and 7 are kept as separate red,
// green and blue numbers, the others as colours. With repaint false the new colours show at the
// next paint.
void QmsGridControl::SetCustomColors(qint64 scheme, bool repaint)
{
    const Global_Module::GridColours c = Global_Module::SetGridColors(scheme);
    ColorFixBack = c[0];
    ColorFixFore = c[1];
    ColorBack = c[2];
    ColorFore = c[3];
    ColorForeCatM = c[4];
    ColorGrid = c[5];
    RGB_C[1] = { c[6].red(), c[6].green(), c[6].blue() };
    RGB_C[2] = { c[7].red(), c[7].green(), c[7].blue() };
    ColorSel = c[8];
    ColorForeSel = c[9];
    if (repaint)
        PaintMe();
}

void QmsGridControl::PaintMe()
{
    reDraw(false);
}

void QmsGridControl::reDraw(bool)
{
    update();
}

// Height is not set here; it follows when Qt delivers the resize event.
void QmsGridControl::applyHeight(qint64 h)
{
    resize(width(), int(h));
}

void QmsGridControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Height = height();
    Width = width();
}

// --- input

void QmsGridControl::raise(const Events &events)
{
    // Events are carried out in list order. A drag through QDrag returns only when it ends, so
    // events listed after it wait until then.
    for (const Event &e : events) {
        switch (e.kind) {
        case Event::ValueChanged:
            emit ValueChanged(e.value, e.column);
            break;
        case Event::Pop:
            emit Pop(e.value, e.column, e.x, e.y);
            break;
        case Event::PopHeader:
            emit PopHeader(e.value);
            break;
        case Event::DoubleClick:
            // Closed before the signal, so a slot that runs long or opens a window does not run
            // with the wait still open.
            GridDoubleClick::Close();
            emit Double_Click();
            break;
        case Event::StartDrag:
            StartDrag(e.x, e.y);
            break;
        case Event::ArmDoubleClickTimer:
            GridDoubleClick::Open();
            break;
        }
    }
}

void QmsGridControl::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool contextual = ControlInput::IsContextualPress(event);
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    bool follows = false;
    const Events events = Press(at.x(), at.y(), contextual, shift, GuiState::Double_Click_ON, &follows);
    // Set before raise, because a slot may open a menu with its own event loop: a release handled
    // there clears the flag, and setting it afterwards would revive the drag.
    dragging_ = follows;
    raise(events);
}

void QmsGridControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // The button check matters when the release never reached the grid, as after a QDrag: the flag
    // is then still set, but the move counts as a plain one.
    if (dragging_ && event->buttons() != Qt::NoButton)
        Drag(at.x(), at.y(), event->modifiers().testFlag(Qt::ShiftModifier));
    else
        Move(at.x());
}

void QmsGridControl::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
}

void QmsGridControl::wheelEvent(QWheelEvent *event)
{
    // The system counts a step toward the user as positive; Qt the other way round.
    Wheel(-event->angleDelta().y());
    // Accepting keeps the wheel from also scrolling a parent.
    event->accept();
}

bool QmsGridControl::event(QEvent *event)
{
    // Qt moves the focus on a Tab before the key handling sees it; a grid that takes tabs keeps it.
    if (QKeyEvent *tab = AcceptTabs ? FocusTabPress(event) : nullptr) {
        keyPressEvent(tab);
        // The Tab ends here even when Key has no use for it; passing it on to QWidget::event would
        // move the focus.
        return true;
    }
    return QWidget::event(event);
}

void QmsGridControl::keyPressEvent(QKeyEvent *event)
{
    const QByteArray key = KeyText(*event);
    Events events;
    const bool handled = Key(key, event->modifiers().testFlag(Qt::ShiftModifier), events);
    // Raised whether or not the key counts as handled; an unhandled key goes on to QWidget, which
    // leaves it to the parent.
    raise(events);
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void QmsGridControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (FocusRing)
        update();
    Speech_Module::Talk(iTalk.toLatin1());
}

void QmsGridControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (FocusRing)
        update();
}

void QmsGridControl::StartDrag(qint64 x, qint64 y)
{
    auto *data = new QMimeData;
    const QString type = GetDragType ? GetDragType() : QString();
    // A drop target has to read the same form: a "Panel" entry in UTF-8 on macOS, plain text
    // elsewhere. Without GetDragType the text is empty.
    if (MacModule::MACX)
        data->setData(QStringLiteral("Panel"), type.toUtf8());
    else
        data->setText(type);
    if (DragRunner) {
        // The runner only borrows the data, which is deleted here; on the normal path QDrag takes
        // ownership of it.
        DragRunner(*this, data);
        delete data;
        return;
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // One row high, centred on the pointer.
    QPixmap row(std::max(1, width()), std::max<int>(1, int(RowHeight)));
    row.fill(QColor(255, 255, 255, 60));
    drag->setPixmap(row);
    drag->setHotSpot(QPoint(int(x), int(RowHeight / 2)));
    Q_UNUSED(y);
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

// --- painting of the frame: header band and scroll strip

void QmsGridControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), ColorBack);
    DrawMe(g);
    // The ring goes on last, or the header and rows would cover it.
    if (FocusRing && hasFocus())
        DrawFocusRing(g, *this);
}

void QmsGridControl::DrawMe(QPainter &g)
{
    HeaderPaint(g);
    SetMax(false);
    RePaint(g);
    Paint_Scroll(g);
}

void QmsGridControl::RePaint(QPainter &g)
{
    // Any other display type paints no rows, only the frame.
    if (DisplayType >= 0 && DisplayType <= 2)
        RePaintType(g, DisplayType);
}

namespace {

QColor rgb(qint64 r, qint64 g, qint64 b)
{
    return ToQColor(ColourMath::Make(r, g, b));
}

}  // namespace

void QmsGridControl::HeaderPaint(QPainter &g)
{
    // The picture is 5 pixels lower than the band, so a band of 5 or less would leave it no
    // height.
    if (HeadHeight <= 5 || Width <= 0)
        return;
    QImage pic(int(Width), int(HeadHeight - 5), QImage::Format_RGB32);
    pic.fill(ColorBack);
    QPainter p(&pic);
    const int base[3] = { 21, 34, 50 };
    for (int y = 0; y <= 20; ++y) {
        // The band brightens by 5 a row down to row 14 and then darkens by 10: the offset is -25
        // at row 0, 45 at row 14 (giving 66, 79, 95) and -15 at row 20. Rows below that keep
        // ColorBack.
        const int c = y <= 14 ? 5 * (y + 1) - 30 : 45 - 10 * (y - 14);
        p.setPen(rgb(base[0] + c, base[1] + c, base[2] + c));
        p.drawLine(0, y, int(Width), y);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ColorHeadFore);
    p.drawText(QPointF(7, 16), Heading);
    p.end();
    g.drawImage(3, 2, pic);
}

void QmsGridControl::Paint_Scroll(QPainter &g)
{
    const qint64 h = Height - HeadHeight;
    if (h <= 0)
        return;
    QImage pic(18, int(h), QImage::Format_RGB32);
    if (i_ScrollON()) {
        pic.fill(ColorBack);
        QPainter p(&pic);
        // The shade falls from 53, 53, 62 at the left to 5, 5, 14 at column 16.
        for (int x = 0; x <= 16; ++x) {
            p.setPen(rgb(53 - 3 * x, 53 - 3 * x, 62 - 3 * x));
            p.drawLine(x, 0, x, int(h));
        }
        p.setPen(QColor(0x38, 0x3A, 0x41));
        p.setBrush(Qt::NoBrush);
        // 16 pixels wide and the strip's height (a pen of one pixel strokes one beyond the size).
        p.drawRoundedRect(QRect(0, 0, 15, int(h) - 1), 1, 1);
        // CalculateTop counts from the top of the strip, not of the widget, since the thumb is
        // drawn into the strip's own picture.
        p.drawImage(0, int(CalculateTop()), SkinPictures::Get(QStringLiteral("SuvTmb")));
    } else {
        pic.fill(ColorBack);
    }
    // The strip is drawn even without scrolling, so it covers whatever the rows painted in the
    // last 17 columns. The picture's 18th column falls outside the widget.
    g.drawImage(int(Width - 17), int(HeadHeight), pic);
}
