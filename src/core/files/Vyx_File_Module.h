#pragma once
#include <QByteArray>

// Cutting tagged sections out of data-file records.
namespace Vyx_File_Module {

// Search position of GET_DATA_FROM_FILE_fast, shared by the record readers.
inline qsizetype PosInString = 0;

// The bytes between the opening tag (searched from the start) and the closing tag (searched from
// byte 14); empty when either is missing or the closing tag comes first.
QByteArray GET_DATA_FROM_FILE(const QByteArray &open, const QByteArray &close, const QByteArray &text);
// The same, searching from PosInString (the closing tag 15 bytes further on); a section found
// moves PosInString to its closing tag.
QByteArray GET_DATA_FROM_FILE_fast(const QByteArray &open, const QByteArray &close, const QByteArray &text);

}  // namespace Vyx_File_Module
