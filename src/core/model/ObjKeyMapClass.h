/*
 * Gives NamedObjImage what is particular to key maps: object kind, record tags, caption and store
 * lookup. An empty image does not count as sendable.
 */
#pragma once
#include <QByteArray>

#include "NamedObjImage.h"

struct KeyMapKind
{
    static constexpr int kKind = 133;
    static constexpr const char *kOpener = "KeyM*Dat*>";
    static constexpr const char *kCloser = "<KeyM*Dat*";
    static constexpr const char *kCaption = "Keymap: ";
    static constexpr bool kNameMakesImage = false;
    static bool Sendable(const QByteArray &image) { return !image.isEmpty(); }
    static ObjImage *Entry(int id);
};

// The image of one stored key map.
class ObjKeyMapClass : public NamedObjImage<KeyMapKind>
{
};
