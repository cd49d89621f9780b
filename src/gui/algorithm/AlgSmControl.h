#pragma once
#include <QByteArray>
#include <QImage>

// The small algorithm diagram of lists and menus: draws an algorithm image into a picture of its
// own, the blocks of its structure over a dark background and the lines that join them.
class AlgSmControl
{
public:
    AlgSmControl();

    int width = 120;
    int height = 30;
    QImage GG;   // (width - 10) x (height - 8), filled with 0B0B0Bh until SetMe draws

    // Decodes the image (structure from bytes 1-3, node inputs from bytes 5-14 where 10 means
    // not connected, group outputs from bytes 20-23) and draws it. An empty image draws nothing.
    void SetMe(const QByteArray &image);
};
