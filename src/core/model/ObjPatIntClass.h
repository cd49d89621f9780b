/*
 * Gives NamedObjImage what is particular to intonation tables: object kind, record tags, caption
 * and store lookup. An empty image does not count as sendable.
 */
#pragma once
#include <QByteArray>

#include "NamedObjImage.h"

struct PatIntKind
{
    static constexpr int kKind = 103;
    static constexpr const char *kOpener = "IntT*Dat*>";
    static constexpr const char *kCloser = "<IntT*Dat*";
    static constexpr const char *kCaption = "Intonation Table: ";
    static constexpr bool kNameMakesImage = false;
    static bool Sendable(const QByteArray &image) { return !image.isEmpty(); }
    static ObjImage *Entry(int id);
};

// The image of one stored intonation table.
class ObjPatIntClass : public NamedObjImage<PatIntKind>
{
};
