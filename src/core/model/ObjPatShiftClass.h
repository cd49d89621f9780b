#pragma once
#include <QByteArray>

#include "NamedObjImage.h"

struct PatShiftKind
{
    static constexpr int kKind = 163;
    static constexpr const char *kOpener = "PatS*Dat*>";
    static constexpr const char *kCloser = "<PatS*Dat*";
    static constexpr const char *kCaption = "Shift Pattern: ";
    static constexpr bool kNameMakesImage = false;
    static bool Sendable(const QByteArray &image) { return !image.isEmpty(); }
    static ObjImage *Entry(int id);
};

// The image of one stored shift pattern.
class ObjPatShiftClass : public NamedObjImage<PatShiftKind>
{
public:
    // The pattern body for the pattern editors: the bytes from 20 on of an image longer than 22
    // bytes, the image itself otherwise.
    QByteArray Get_Data() const { return DATA.size() > 22 ? DATA.mid(NamedImage::kNameLength) : DATA; }
};
