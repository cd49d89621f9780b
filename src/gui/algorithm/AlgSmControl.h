#pragma once
#include <QByteArray>
#include <QImage>

#include "algorithm/AlgSmLayout.h"

// The small algorithm picture of the algorithm lists, the write dialog and the algorithm object
// image: paints the layout of an algorithm image into its own 110 x 22 picture, pipes in white
// over a near-black background and the blocks as grey boxes over the pipes.
class AlgSmControl
{
public:
    AlgSmControl();

    int width = 120;  // the clearing rectangle, larger than the picture
    int height = 30;
    QImage GG;  // (width - 10) x (height - 8)

    // Decodes the image and draws it. An empty image changes nothing (the lists skip empty
    // rows); an image too short for its structure leaves the blank background, so a reused
    // control never shows the previous row's algorithm for it.
    void SetMe(const QByteArray &image);

private:
    void paint(const std::vector<AlgSmRect> &rects);

    AlgSmLayout layout_;
};
