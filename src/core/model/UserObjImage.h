#pragma once
#include <QByteArray>

#include "ObjImage.h"

// What the program and setup images share: whether a loader holds them as factory objects, the
// copy of what was last sent as a user object, and the whole-image helpers.
class UserObjImage : public ObjImage
{
public:
    bool ROM = false;     // set by the loaders that hold factory objects; nothing here reads it
    QByteArray mDATA;     // a copy of what was last sent as a user object

    bool OK() const { return !DATA.isEmpty(); }
    static QByteArray Empty() { return {}; }
    void mCopyFrom(const QByteArray &block) { mDATA = block; }
    // The image becomes the second block followed by the first (name, then body).
    void PUT(const QByteArray &first, const QByteArray &second) { DATA = second + first; }
};
