/*
 * Paints one line of text and nothing behind it; a fixed text is wrapped in a function too, so
 * paintEvent has a single way to read it.
 */
#include "AlgLabel.h"

#include <QPainter>

AlgLabel::AlgLabel(std::function<QString()> text, QWidget *parent)
    : QWidget(parent)
    , text_(std::move(text))
{
    // Presses pass through to whatever lies beneath the caption.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

AlgLabel::AlgLabel(const QString &text, QWidget *parent)
    : AlgLabel([text] { return text; }, parent)
{
}

void AlgLabel::SetText(const QString &text)
{
    text_ = [text] { return text; };
    update();
}

void AlgLabel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    QFont f = g.font();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    g.setFont(f);
    g.setPen(color);
    // Read once per paint, so that the measured and the drawn text are the same.
    const QString text = Text();
    const int x = centred ? (width() - g.fontMetrics().horizontalAdvance(text)) / 2 : 0;
    g.drawText(x, baseline, text);
}
