#pragma once
#include <QImage>
#include <QString>

// Skin pictures of the algorithm window, the librarians and the setup common page, drawn by the
// editor where the skins folder holds no file of their name, at the sizes the windows rely on: the
// block-structure slot
// "AlgBlockUp"/"AlgBlockDn" (50 x 16) and its stage patterns "AlgBlock1111" ... "AlgBlock4"
// (46 x 12, drawn at (2, 2)); the diagram's pipes "PipeH" (1 x 3) and "PipeV" (3 x 1) and box
// pieces "AlgBoxLeft", "AlgBoxMid", "AlgBoxRight" (4, 70 and 4 x 22); the arrows "Arrowright_Lib"
// (12 x 11), "ArrowRedLeft" (24 x 10), "Arrowright" and "Arrowleft" (28 x 22) and "Arrowright_X"
// (40 x 12); the ribbon controller "RibbonPic" under the ribbon's section rows (380 x 20, its three
// sections marked).
namespace SkinPicturesWindows {

// A null image for a name that is not one of these.
QImage Draw(const QString &name);

// The stage pattern of block structure 0-7 ("AlgBlock1111" for 0 ... "AlgBlock4" for 7).
QString PatternName(int structure);

}  // namespace SkinPicturesWindows
