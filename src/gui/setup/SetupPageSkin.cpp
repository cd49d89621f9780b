/*
 * Turns skin table entries into painter calls. Paint draws the frames first and the captions after
 * them, so captions lie on top where they meet.
 */
#include "SetupPageSkin.h"

#include <QPainter>

#include "controls/RoundedFrame.h"

namespace SetupPageSkin {

QColor Colour(unsigned rgb)
{
    // The colour is packed as 0xRRGGBB: 0xBBF3FD gives 187, 243, 253.
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

void Frame(QPainter &g, const New_SetupModule::SkinFrame &frame)
{
    g.save();
    g.setPen(Colour(New_SetupModule::kSkinFrameColour));
    RoundedFrame::Outline(g, QRect(frame.left, frame.top, frame.width, frame.height), 16, 16);
    g.restore();
}

void Text(QPainter &g, const New_SetupModule::SkinText &text, const QString &caption)
{
    // The font and pen stay set on the painter afterwards, unlike in Frame; a caller that needs
    // its own back must save and restore around the call.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(text.size);
    font.setBold(text.bold);
    g.setFont(font);
    g.setPen(Colour(text.colour));
    g.drawText(QPoint(text.x, text.baseline), caption);
}

void Text(QPainter &g, const New_SetupModule::SkinText &text)
{
    Text(g, text, QString::fromLatin1(text.text));
}

void Paint(QPainter &g, std::span<const New_SetupModule::SkinFrame> frames,
    std::span<const New_SetupModule::SkinText> texts)
{
    for (const auto &f : frames)
        Frame(g, f);
    for (const auto &t : texts)
        Text(g, t);
}

}  // namespace SetupPageSkin
