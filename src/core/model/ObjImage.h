#pragma once
#include <QByteArray>

// The raw bytes of one stored object as the instrument keeps them. Empty means no object is
// stored under this ID. Named kinds keep their name in the first 20 bytes.
class ObjImage
{
public:
    QByteArray DATA;

    bool isEmpty() const { return DATA.isEmpty(); }
    // DATA becomes a copy of the given bytes.
    void CopyFrom(const QByteArray &block) { DATA = block; }
    // The first 20 bytes up to the first NUL; empty when the image is shorter than 20 bytes.
    QByteArray Name() const;

    static constexpr int kNameLength = 20;
};
