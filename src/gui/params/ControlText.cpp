/*
 * Draws and measures control texts through three caches that live as long as the program. Font
 * size and weight are packed into one number, which alone finds a font and together with the text
 * finds a shaped layout or a width. Draw and Width both take their font from Font, so a measured
 * width belongs to the text as drawn.
 */
#include "ControlText.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <memory>

namespace ControlText {

namespace {

// What is kept is bounded: texts that come and go (values while a knob turns) never pile up.
constexpr qsizetype kMostKept = 4096;

// Doubling leaves the lowest bit for the weight, so no two fonts share a key: 11 plain is 22, 11
// bold 23, 12 plain 24. Sizes below 1 count as 1, as in Font.
qint64 fontKey(qint64 pixelSize, bool bold)
{
    return qMax<qint64>(pixelSize, 1) * 2 + (bold ? 1 : 0);
}

// QTextLayout cannot be copied, so the hash entry holds it through a shared pointer.
struct Shaped
{
    std::shared_ptr<QTextLayout> layout;
    qreal ascent = 0;
};

using TextKey = QPair<qint64, QString>;

}  // namespace

// The reference points into the hash, so use or copy it before asking for another font, which may
// move the entries.
const QFont &Font(qint64 pixelSize, bool bold)
{
    static QHash<qint64, QFont> fonts;
    const qint64 key = fontKey(pixelSize, bold);
    if (const auto it = fonts.constFind(key); it != fonts.constEnd())
        return it.value();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(int(qMax<qint64>(pixelSize, 1)));
    font.setBold(bold);
    return fonts.insert(key, font).value();
}

void Draw(QPainter &p, QPointF at, const QString &text, qint64 pixelSize, bool bold)
{
    static QHash<TextKey, Shaped> shaped;
    const TextKey key(fontKey(pixelSize, bold), text);
    auto it = shaped.find(key);
    if (it == shaped.end()) {
        // The whole cache is emptied at the limit, before the insert, so the new entry survives.
        if (shaped.size() >= kMostKept)
            shaped.clear();
        Shaped s;
        s.layout = std::make_shared<QTextLayout>(text, Font(pixelSize, bold));
        s.layout->setCacheEnabled(true);
        // One line, left to right as the painter draws, spaces kept as they are.
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        s.layout->setTextOption(option);
        // Lines can be created only between beginLayout and endLayout.
        s.layout->beginLayout();
        QTextLine line = s.layout->createLine();
        if (line.isValid())
            line.setPosition(QPointF(0, 0));
        s.layout->endLayout();
        s.ascent = line.isValid() ? line.ascent() : 0;
        it = shaped.insert(key, std::move(s));
    }
    // The layout puts the baseline one ascent below its top.
    it->layout->draw(&p, QPointF(at.x(), at.y() - it->ascent));
}

double Width(const QString &text, qint64 pixelSize, bool bold)
{
    static QHash<TextKey, double> widths;
    const TextKey key(fontKey(pixelSize, bold), text);
    if (const auto it = widths.constFind(key); it != widths.constEnd())
        return it.value();
    if (widths.size() >= kMostKept)
        widths.clear();
    return widths.insert(key, QFontMetricsF(Font(pixelSize, bold)).horizontalAdvance(text)).value();
}

}  // namespace ControlText
