#pragma once
#include <QImage>

#include "algorithm/AlgControl.h"

// The algorithm diagram as a picture: every drawing pass of its AlgControl paints the background,
// the pipe runs and the captioned boxes into GG, 440 x 82 pixels. Windows only show GG.
class AlgControlImage : public AlgControlPicture
{
public:
    AlgControlImage();

    QImage GG;

    void Paint(const AlgControl &alg) override;

    // Makes every new AlgControl paint its picture (registers the maker).
    static void Install();
    // The picture of a diagram; a blank one when it has none.
    static const QImage &Of(const AlgControl &alg);

    // The five skin pictures the diagram is built from, taken by name: horizontal and vertical
    // pipe (3 pixels thick), and the left end, body tile and right end of a box (22 high).
    static const QImage &PipeH();
    static const QImage &PipeV();
    static const QImage &AlgBoxLeft();
    static const QImage &AlgBoxMid();
    static const QImage &AlgBoxRight();
};
