/*
 * Keeps a display's labels in parallel arrays, where one index below Count describes one label,
 * and redraws the whole panel from them. Text changes go into Caption and schedule a paint. A
 * paint composes skin picture, texts and edge lines in BackPic and then copies that to the widget.
 * Mouse releases are matched against the same label rectangles and reported through Click.
 */
#include "LCDClass.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/Diagnostics.h"
#include "controls/SkinPictures.h"

LCDClass::LCDClass(QWidget *parent) : QWidget(parent)
{
    TextColors.fill(QColor(0, 0, 0));
}

void LCDClass::Add_Label(qint64 left, qint64 top, qint64 width, qint64 height, bool centred, qint64 textSize,
                         bool bold, const QColor &colour)
{
    if (Count >= kLabels) {
        Diagnostics::log(QStringLiteral("LCD display: no room for a seventh label"));
        return;
    }
    const size_t i = size_t(Count);
    CapLeft[i] = left;
    capTop[i] = top;
    CapWidth[i] = width;
    CapHeight[i] = height;
    Centered[i] = centred;
    FontSize[i] = textSize;
    Bold[i] = bold;
    TextColors[i] = colour;
    ++Count;
}

void LCDClass::SetCaption(qint64 index, const QString &text)
{
    // The name is not drawn, so storing it needs no repaint.
    if (index < 0) {
        nameCap = text;
        return;
    }
    if (index >= kLabels) {
        Diagnostics::log(QStringLiteral("LCD display: no label %1").arg(index));
        return;
    }
    // An index not yet added is accepted too: Add_Label leaves Caption alone, so the text appears
    // once that label exists.
    Caption[size_t(index)] = text;
    reDraw(false);
}

void LCDClass::SetCaptions(const QStringList &texts)
{
    // A shorter list leaves the remaining labels with their old texts.
    for (qsizetype i = 0; i < texts.size() && i < kLabels; ++i)
        Caption[size_t(i)] = texts[i];
    // Six labels are all there are: the texts beyond them have no place.
    if (texts.size() > kLabels)
        Diagnostics::log(QStringLiteral("LCD texts %1 to %2 not shown: the display has %3 labels")
                             .arg(kLabels + 1)
                             .arg(texts.size())
                             .arg(kLabels));
    reDraw(false);
}

void LCDClass::reDraw(bool)
{
    // The paint covers the whole control, so erasing first changes nothing.
    update();
}

qint64 LCDClass::labelAt(qint64 x, qint64 y) const
{
    if (x < 1 || y < 1)
        return -1;
    for (qint64 i = 0; i < Count; ++i) {
        const size_t k = size_t(i);
        // Borders do not count: a label at left 10 with width 50 is hit from x 11 to 59. Where
        // labels overlap, the lowest index wins.
        if (CapLeft[k] < x && x < CapLeft[k] + CapWidth[k] && capTop[k] < y && y < capTop[k] + CapHeight[k])
            return i;
    }
    return -1;
}

void LCDClass::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes this widget the mouse grabber, so the release comes here.
    event->accept();
}

void LCDClass::mouseReleaseEvent(QMouseEvent *event)
{
    const qint64 hit = labelAt(qint64(event->position().x()), qint64(event->position().y()));
    if (hit >= 0)
        emit Click(hit);
}

void LCDClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    PaintMe(g);
}

void LCDClass::DrawLCD()
{
    QPainter p(&BackPic);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(0, 0, width(), height()), SkinPictures::Get(QStringLiteral("LCD_pic")), QRect(0, 0, 160, 38));
}

void LCDClass::PaintMe(QPainter &g)
{
    const int w = width();
    const int h = height();
    // At least one pixel each way, because a painter cannot open on an empty image.
    BackPic = QImage(qMax(w, 1), qMax(h, 1), QImage::Format_ARGB32_Premultiplied);
    BackPic.fill(Qt::transparent);
    // DrawLCD's painter has closed by the time it returns; an image takes one painter at a time,
    // so this must come before the next one opens.
    DrawLCD();
    QPainter p(&BackPic);
    QFont font(QStringLiteral("Arial"));
    for (qint64 i = 0; i < Count; ++i) {
        const size_t k = size_t(i);
        font.setBold(Bold[k]);
        font.setPixelSize(int(qMax<qint64>(FontSize[k], 1)));
        p.setFont(font);
        p.setPen(TextColors[k]);
        // The point is the text's baseline: top 2 and size 11 put it at y 14.
        p.drawText(QPoint(int(CapLeft[k] + 4), int(capTop[k] + FontSize[k] + 1)), Caption[k]);
    }
    p.setPen(QColor(0xD3, 0xD3, 0xD3));
    p.drawLine(w - 1, 0, w - 1, h);
    p.drawLine(0, h - 1, w, h - 1);
    p.end();
    g.drawImage(0, 0, BackPic);
}
