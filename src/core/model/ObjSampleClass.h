/*
 * Sample settings get their kind number, opener and closer texts, caption and send test from one
 * traits struct, which the NamedObjImage template turns into the image class.
 */
#pragma once
#include <QByteArray>

#include "NamedObjImage.h"

struct SampleKind
{
    static constexpr int kKind = 158;
    static constexpr const char *kOpener = "Samp*Dat*>";
    static constexpr const char *kCloser = "<Samp*Dat*";
    static constexpr const char *kCaption = "Sample Setting: ";
    static constexpr bool kNameMakesImage = false;
    static bool Sendable(const QByteArray &image) { return !image.isEmpty(); }
    static ObjImage *Entry(int id);
};

// The image of one stored sample setting.
class ObjSampleClass : public NamedObjImage<SampleKind>
{
};
