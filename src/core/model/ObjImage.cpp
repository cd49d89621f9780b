/*
 * Cuts an image's name at its first NUL; a full-length name needs none.
 */
#include "ObjImage.h"

QByteArray ObjImage::Name() const
{
    if (DATA.size() < kNameLength)
        return {};
    QByteArray name = DATA.left(kNameLength);
    const qsizetype nul = name.indexOf('\0');
    return nul < 0 ? name : name.left(nul);
}
