#pragma once
#include <QByteArray>
#include <random>

#include "model/LayerIntClass.h"

// The same made-up layer image for every benchmark that needs one: fixed bytes, so runs compare.
inline QByteArray sampleLayerImage()
{
    std::mt19937 gen(2024);
    QByteArray image(LayerIntClass::kImageSize, '\0');
    for (auto &b : image)
        b = char(gen() & 0xFF);
    return image;
}
