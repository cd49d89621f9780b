#pragma once
#include <QColor>
#include <span>

#include "setup/SetupPageSkins.h"

class QPainter;

// Draws what a setup page's skin table holds: rounded frames stroked in the frame colour, captions
// in "Arial" at their baselines.
namespace SetupPageSkin {

QColor Colour(unsigned rgb);
void Frame(QPainter &g, const New_SetupModule::SkinFrame &frame);
void Text(QPainter &g, const New_SetupModule::SkinText &text);
void Text(QPainter &g, const New_SetupModule::SkinText &text, const QString &caption);
void Paint(QPainter &g, std::span<const New_SetupModule::SkinFrame> frames,
    std::span<const New_SetupModule::SkinText> texts);

}  // namespace SetupPageSkin
