/*
 * Cuts the bytes between two tags out of a text, searching from its start or onward from the
 * shared PosInString.
 */
#include "Vyx_File_Module.h"

namespace Vyx_File_Module {

namespace {

QByteArray section(const QByteArray &open, const QByteArray &close, const QByteArray &text, qsizetype from,
                   qsizetype closeFrom, qsizetype *closeAt)
{
    const qsizetype start = text.indexOf(open, from);
    if (start < 0)
        return {};
    const qsizetype end = text.indexOf(close, closeFrom);
    const qsizetype body = start + open.size();
    // The closer search starts at closeFrom, not after the opener, so a closer found before the
    // body gives empty.
    if (end < 0 || end < body)
        return {};
    if (closeAt)
        *closeAt = end;
    return text.mid(body, end - body);
}

}  // namespace

QByteArray GET_DATA_FROM_FILE(const QByteArray &open, const QByteArray &close, const QByteArray &text)
{
    // With a ten-byte opener at 0, a closer at 14 yields four bytes.
    return section(open, close, text, 0, 14, nullptr);
}

QByteArray GET_DATA_FROM_FILE_fast(const QByteArray &open, const QByteArray &close, const QByteArray &text)
{
    qsizetype end = -1;
    QByteArray found = section(open, close, text, PosInString, PosInString + 15, &end);
    // Moves onto the closer, not past it; a failed search leaves the position unchanged.
    if (end >= 0)
        PosInString = end;
    return found;
}

}  // namespace Vyx_File_Module
