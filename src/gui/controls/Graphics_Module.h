#pragma once
#include <QImage>

class QPainter;

// Painters of the skinned panel frames: the middle and edges laid as tiles, the corners last,
// nothing stretched. Each fills a host's backdrop picture at the picture's own size.
namespace Graphics_Module {

void PunchSkin_PB(QImage &target);
// The same full frame; the glass amount and style change nothing.
void PunchGroupSkin(QImage &target, qint64 glass, qint64 style);
// That frame at a size laid on a painter, the pieces that meet the area alone: within the area
// the same pixels as PunchGroupSkin's picture once its opaque middle tiles cover what is under it.
void PaintGroupSkin(QPainter &g, QSize size, QRect area);
// Whether PunchGroupSkin leaves every pixel of its picture opaque: its middle tiles, laid first
// over the whole picture, are (the drawn skin's are; a skin file's may not be).
bool GroupSkinOpaque();
void PunchSkinPBL(QImage &target);
void PunchSkinPBR(QImage &target);
void PunchFxcSkin(QImage &target);

}  // namespace Graphics_Module
