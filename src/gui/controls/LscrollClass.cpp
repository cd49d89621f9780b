/*
 * A drawn scroll bar, vertical or horizontal, that can be tied to a list widget through LSB.
 * Presses, drags and wheel turns all end in SetPosition, which limits the position, raises Changed
 * and scrolls the list. With a list attached, SetMax derives the range, the bar's height and its
 * visibility from the list's rows. The paint and the hit tests both place the thumb from Value and
 * step(), so they agree on where it is.
 */
#include "LscrollClass.h"

#include <QFontMetrics>
#include <QHash>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "app/Folders.h"

namespace {

// A stand-alone 16 by 16 arrow button; forward means down on a vertical bar and right on a
// horizontal one.
QImage arrow(bool vertical, bool forward)
{
    QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
    img.fill(QColor(0x3A, 0x3A, 0x3A));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x22, 0x22, 0x22));
    p.drawRect(QRectF(0.5, 0.5, 15, 15));
    QPolygonF tip;
    if (vertical)
        tip = forward ? QPolygonF({{4, 6}, {12, 6}, {8, 11}}) : QPolygonF({{4, 10}, {12, 10}, {8, 5}});
    else
        tip = forward ? QPolygonF({{6, 4}, {6, 12}, {11, 8}}) : QPolygonF({{10, 4}, {10, 12}, {5, 8}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC8, 0xC8, 0xC8));
    p.drawPolygon(tip);
    return img;
}

QImage thumb(bool vertical)
{
    const QSize size = vertical ? QSize(16, 42) : QSize(42, 16);
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    // The shade runs across the bar's thickness, not along its length.
    QLinearGradient shade(0, 0, vertical ? 16 : 0, vertical ? 0 : 16);
    shade.setColorAt(0, QColor(0x9A, 0x9A, 0x9A));
    shade.setColorAt(1, QColor(0x6A, 0x6A, 0x6A));
    p.fillRect(img.rect(), shade);
    p.setPen(QColor(0x30, 0x30, 0x30));
    p.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return img;
}

QImage drawn(const QString &name)
{
    if (name == QLatin1String("Top_Ver"))
        return arrow(true, false);
    if (name == QLatin1String("Bottom_Ver"))
        return arrow(true, true);
    if (name == QLatin1String("Left_Hor"))
        return arrow(false, false);
    if (name == QLatin1String("right_Hor"))
        return arrow(false, true);
    // Any name that is not one of the arrows gets a thumb, and all but Thumb_Ver get the
    // horizontal one.
    return thumb(name == QLatin1String("Thumb_Ver"));
}

}  // namespace

LscrollClass::LscrollClass(QWidget *parent) : QWidget(parent) {}

const QImage &LscrollClass::Picture(const QString &name)
{
    // Each name is loaded or drawn once and kept for the run, so a changed skin file is not picked
    // up. Use the returned reference at once: a call with a new name can move the stored entries.
    static QHash<QString, QImage> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        QImage fromFile(Folders::resources() + QStringLiteral("/skins/") + name + QStringLiteral(".bmp"));
        it = pictures.insert(name, fromFile.isNull() ? drawn(name)
                                                     : fromFile.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    return *it;
}

float LscrollClass::step() const
{
    // No range means no travel; callers that divide by the step must check for 0 first.
    if (Max <= 0)
        return 0.0f;
    // Pixels of thumb travel per position: 200 pixels of travel and a Max of 50 give 4, so
    // position 10 sits 40 pixels along. A bar shorter than its arrows and thumb gives a negative
    // step.
    return float(double(length() - (2 * kArrow + kThumb)) / double(Max));
}

qint64 LscrollClass::thumbOffset() const
{
    // The step is kept in single precision but the product is taken in double, so a position whose
    // step rounds a hair low stays a pixel short of the whole number.
    return qint64(double(Value) * double(step()));
}

qint64 LscrollClass::CalculateTop() const
{
    // The arrow is added before the truncation; that tells only on a bar too short for its thumb,
    // whose step is negative.
    return qint64(double(Value) * double(step()) + kArrow);
}

void LscrollClass::SetPosition(qint64 position, bool repaint)
{
    if (position == Value)
        return;
    // The inner maximum matters for a negative Max, which would otherwise let the position fall
    // below 0.
    const qint64 v = qMax<qint64>(0, qMin(position, qMax<qint64>(Max, 0)));
    if (v == Value)
        return;
    // Stored before the signal, so a handler reads the new position, and one that sets the same
    // position again returns at once instead of looping.
    Value = v;
    emit Changed();
    if (LSB) {
        // The list may have lost rows since the last call. SetMax can lower Value, so it has to
        // run before the list is scrolled to it.
        SetMax(false);
        LSB->verticalScrollBar()->setValue(int(Value));
    }
    if (repaint)
        reDraw(false);
}

void LscrollClass::SetMax(bool repaint)
{
    if (LSB) {
        // An empty list has no size hint for row 0, so the font height stands in; the minimum of 1
        // keeps the division below from failing.
        const qint64 rowHeight = qMax(1, LSB->sizeHintForRow(0) > 0 ? LSB->sizeHintForRow(0)
                                                                     : LSB->fontMetrics().height());
        const qint64 rows = LSB->height() / rowHeight;
        // Hidden while every row fits; the range runs one row past the last full page.
        const qint64 last = qint64(LSB->count()) - 1;
        // A list 200 pixels high with rows of 20 holds 10 rows: 10 items hide the bar and 11 show
        // it. With 30 items Max is 29 - 10 + 2 = 21, while the last full page starts at 20.
        setVisible(last >= rows);
        Max = last - rows + 2;
        // This correction raises no Changed and does not scroll the list.
        if (Value > Max)
            Value = qMax<qint64>(Max, 0);
        resize(width(), LSB->height());
    }
    if (repaint)
        reDraw(false);
}

void LscrollClass::Increase(qint64 step)
{
    const qint64 v = Value + step;
    if (v < 0)
        SetPosition(0, true);
    else if (v <= Max)
        SetPosition(v, true);
    else
        SetPosition(Max, true);
}

void LscrollClass::reDraw(bool)
{
    update();
}

void LscrollClass::mousePressEvent(QMouseEvent *event)
{
    dragging_ = false;
    // Refreshes the range first, since the thumb's place and the hit tests below depend on Max and
    // on the bar's height.
    if (LSB)
        SetMax(true);
    const qint64 x = qint64(event->position().x());
    const qint64 y = qint64(event->position().y());
    const qint64 w = width();
    const qint64 h = height();
    const qint64 top = CalculateTop();
    if (vertical()) {
        // The arrows are taken to be as long as the bar is thick: on a bar 16 wide and 200 high, y
        // below 16 is the upper one and y above 184 the lower one. They move by LargeChange here,
        // but by 1 on a horizontal bar.
        if (y < w || y > h - w)
            Increase(y < w ? -LargeChange : LargeChange);
        else if (y < top)
            Increase(-LargeChange);
        else if (y > top + kThumb)
            Increase(LargeChange);
        else
            dragging_ = true;
    } else {
        if (x < h || x > w - h)
            Increase(x < h ? -1 : 1);
        else if (x < top)
            Increase(-LargeChange);
        else if (x > top + kThumb)
            Increase(LargeChange);
        else
            dragging_ = true;
    }
    event->accept();
}

void LscrollClass::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    const float f = step();
    // Without travel the only position is 0, and the division below would fail or turn the
    // direction round.
    if (f <= 0.0f) {
        SetPosition(0, true);
        return;
    }
    const qint64 p = qint64(vertical() ? event->position().y() : event->position().x());
    // Turns thumbOffset round: 21 is half of the 42-pixel thumb, so the thumb's middle follows the
    // pointer, wherever it was gripped. At 4 pixels per position, a pointer 80 pixels beyond the
    // middle's starting point gives position 20. Results outside the range are limited by
    // SetPosition.
    const float position = float(p - 21 - kArrow) / f;
    SetPosition(qint64(position), true);
}

void LscrollClass::mouseReleaseEvent(QMouseEvent *)
{
    dragging_ = false;
}

void LscrollClass::wheelEvent(QWheelEvent *event)
{
    // The bar steps against the turn: a turn towards the user (a negative angle here) takes it one
    // position back, a turn away one position on, whatever the size of the turn.
    const int delta = event->angleDelta().y();
    if (delta > 0)
        Increase(1);
    else if (delta < 0)
        Increase(-1);
    // Left unaccepted, so the parent widget gets the turn as well.
    event->ignore();
}

QImage LscrollClass::Scroll_Ver() const
{
    const int h = height() - 2 * kArrow;
    // The height is kept above 0 so that the painter always has a valid image to open on.
    QImage track(16, h < 0 ? 10 : qMax(h, 1), QImage::Format_ARGB32_Premultiplied);
    track.fill(QColor(0x53, 0x53, 0x53));
    QPainter p(&track);
    // The offset carries no arrow length, because paintEvent places the whole track below the
    // upper arrow.
    p.drawImage(0, int(thumbOffset()), Picture(QStringLiteral("Thumb_Ver")));
    return track;
}

QImage LscrollClass::Scroll_Hor() const
{
    // A bar too narrow for a track still gets a one-pixel picture rather than an invalid one.
    QImage track(qMax(width() - 2 * kArrow, 1), 16, QImage::Format_ARGB32_Premultiplied);
    // Only the outline is drawn, so what lies behind the bar shows through the horizontal track.
    track.fill(Qt::transparent);
    QPainter p(&track);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(0, 0, track.width() - 1, 15);
    const int t = int(thumbOffset());
    p.drawImage(t, 0, Picture(QStringLiteral("Thumb_Hor")));
    // The caption source is optional; without one the thumb stays blank.
    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(11);
        p.setFont(font);
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        // Centres the text on the thumb: one 20 pixels narrower than the thumb starts 10 pixels
        // in, and a wider one sticks out on both sides.
        p.drawText(QPoint(t + (kThumb - QFontMetrics(font).horizontalAdvance(caption)) / 2, 12), caption);
    }
    return track;
}

void LscrollClass::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (vertical()) {
        p.drawImage(0, 0, Picture(QStringLiteral("Top_Ver")));
        p.drawImage(0, height() - kArrow, Picture(QStringLiteral("Bottom_Ver")));
        p.drawImage(0, kArrow, Scroll_Ver());
    } else {
        p.drawImage(0, 0, Picture(QStringLiteral("Left_Hor")));
        p.drawImage(width() - kArrow, 0, Picture(QStringLiteral("right_Hor")));
        p.drawImage(kArrow, 0, Scroll_Hor());
    }
}
