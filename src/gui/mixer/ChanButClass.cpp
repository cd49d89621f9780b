/*
 * Paints a button with two press zones, a number and a two-line name, and reports a click through
 * one signal per zone. A press sets DownBOn for the top right corner or DownAOn for the rest, and
 * the flag holds until the same mouse button is released. InitializeMe and SetCaptions supply the
 * font, colour and texts that PaintMe draws with.
 */
#include "ChanButClass.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "controls/ControlInput.h"
#include "controls/SkinPictures.h"
#include "mixer/ChanButText.h"

ChanButClass::ChanButClass(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

// The first argument is ignored and no repaint is requested, so new settings show at the next
// paint. The size is in pixels.
void ChanButClass::InitializeMe(
    const QString &, const QString &font, qint64 size, QColor colour, bool bold, qint64 justification)
{
    TextFont = font;
    FontSize = size;
    ForeColor = colour;
    Bold = bold;
    Justif = justification;
}

void ChanButClass::SetCaptions(qint64 number, const QString &name)
{
    nCaption = name.trimmed();
    const ChanButText::Lines lines = ChanButText::FilterText(name);
    xCaptionT = lines.top;
    xCaptionB = lines.bottom;
    xNum = QString::number(number);
    reDraw(false);
}

void ChanButClass::reDraw(bool)
{
    update();
}

void ChanButClass::paintEvent(QPaintEvent *)
{
    QImage buffer(size(), QImage::Format_ARGB32_Premultiplied);
    buffer.fill(Qt::transparent);
    {
        // The painter must be finished before the buffer is drawn to the widget, hence the inner
        // scope.
        QPainter g(&buffer);
        PaintMe(g);
    }
    QPainter(this).drawImage(0, 0, buffer);
}

void ChanButClass::PaintMe(QPainter &g)
{
    const int w = width(), h = height();
    g.drawImage(0, 0, SkinPictures::Get(QStringLiteral("MixLab")));
    g.drawImage(w - 15, 0, SkinPictures::Get(QStringLiteral("Edsmbut")));
    const QColor light(0xCC, 0xCC, 0xCC);
    if (DownBOn) {
        g.setPen(Qt::black);
        g.drawLine(w - 14, 0, w - 1, 0);
        g.drawLine(w - 15, 1, w - 15, 15);
        g.setPen(light);
        g.drawLine(w - 14, 15, w - 1, 15);
        g.drawLine(w - 1, 1, w - 1, 16);
    }
    QFont font(TextFont);
    font.setPixelSize(int(FontSize));
    font.setBold(Bold);
    g.setFont(font);
    // A press on the main zone moves the texts down one pixel: the number's baseline goes from 12
    // to 13, the last line's from 38 to 39.
    const int shift = DownAOn ? 1 : 0;
    if (DownAOn) {
        g.setPen(Qt::black);
        g.drawLine(1, 0, w - 1, 0);
        g.drawLine(0, 1, 0, h - 1);
        g.setPen(light);
        g.drawLine(1, h - 1, w - 1, h - 1);
        g.drawLine(w - 1, 1, w - 1, h);
    }
    g.setPen(QColor(0xEA, 0xEA, 0xEA));
    g.drawText(4, 12 + shift, xNum);
    g.setPen(ForeColor);
    // The pressed first line sits at 26, one below its usual 25, and is not wrapped.
    if (DownAOn) {
        g.drawText(4, 26, xCaptionT);
    } else {
        // Unpressed, the first line wraps at 50 pixels onto further lines below it.
        const int pitch = QFontMetrics(font).lineSpacing();
        int baseline = 25;
        for (const QString &line : Wrapped(xCaptionT, font, 50)) {
            g.drawText(4, baseline, line);
            baseline += pitch;
        }
    }
    g.drawText(4, 38 + shift, xCaptionB);
}

QStringList ChanButClass::Wrapped(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it must be set before the line's
        // range is read or the next line is created.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

void ChanButClass::mousePressEvent(QMouseEvent *event)
{
    // One press at a time: a further button neither moves nor adds a pressed zone.
    if (ControlInput::IsFurtherPress(pressed_, event))
        return;
    pressed_ = event->button();
    const QPoint at = event->position().toPoint();
    // With a width of 60 the corner zone is x 45 to 59 and y 0 to 15, starting at the column where
    // PaintMe puts the corner picture.
    if (at.x() > width() - 16 && at.y() < 16)
        DownBOn = true;
    else
        DownAOn = true;
    reDraw(false);
}

void ChanButClass::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != pressed_)
        return;
    pressed_ = Qt::NoButton;
    const QPoint at = event->position().toPoint();
    if (at.x() > 0 && at.x() < width() && at.y() > 0 && at.y() < height()) {
        // The zone pressed picks the signal, wherever inside the button the release falls. A
        // release outside emits nothing but still clears both flags.
        if (DownAOn)
            emit showPRBanks();
        if (DownBOn)
            emit showEdit();
    }
    DownAOn = false;
    DownBOn = false;
    reDraw(false);
}
