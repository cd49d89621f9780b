#pragma once
#include <QByteArray>
#include <QByteArrayView>

#include "MIDI_codec_Module.h"

// The tagged records of the editor's data files: what the object images read and write
// themselves. The rest of the data files is in files/Vyx_File_Module.h.
namespace Vyx_File_Module {

// The bytes between the first opening tag and the first closing tag found from byte 15 on (the
// closing tag of a record that starts the text); empty when either is missing or the closing tag
// comes first.
QByteArray GET_DATA_FROM_FILE(QByteArrayView open, QByteArrayView close, const QByteArray &text);
// The same cut searched from pos (the closing tag from pos + 15); a cut found moves pos to its
// closing tag, so one pass over records in ascending order reads the text once. Each pass keeps
// its own position.
QByteArray GET_DATA_FROM_FILE_fast(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype &pos);

// The contents of the blocks of a program record the editor writes, each of one length: a packed
// layer (F7 included), the name field with the packed common block, the packed organ block.
inline constexpr qsizetype kPackedLayerLength = MIDI_codec_Module::PackedSize(318);
inline constexpr qsizetype kPackedCommonLength = 20 + MIDI_codec_Module::PackedSize(133);
inline constexpr qsizetype kPackedOrganLength = MIDI_codec_Module::PackedSize(92);
// The cuts above for a block whose form fixes its content's length (a packed block): the packing
// may spell the block's own closing tag inside the content, so a closing tag standing right
// behind that length ends the block; a block without one is cut at its first closing tag, as the
// cuts above do. A block found moves *behind (when given) past its closing tag, unless it is past
// it already: where the blocks read so far end.
QByteArray GET_BLOCK_OF_LENGTH(QByteArrayView open, QByteArrayView close, const QByteArray &text,
    qsizetype length, qsizetype *behind = nullptr);
QByteArray GET_BLOCK_OF_LENGTH_fast(
    QByteArrayView open, QByteArrayView close, const QByteArray &text, qsizetype length, qsizetype &pos);
// The cut of GET_DATA_FROM_FILE with both tags searched from `from` on (the closing tag from byte
// 15 at the least): a block that follows others in a record is searched behind them, as their
// content may spell its tags. Where nothing is cut from there, the cut of the whole text. A block
// found moves *behind as GET_BLOCK_OF_LENGTH does.
QByteArray GET_DATA_FROM_FILE_BEHIND(QByteArrayView open, QByteArrayView close, const QByteArray &text,
    qsizetype from, qsizetype *behind = nullptr);

// What reads the length of a block's content from its own first bytes (its head or counts): the
// bytes from the block's opener's end to the end of the text. Negative where they give none.
using ContentLength = qsizetype (*)(QByteArrayView content);
// The content length of a block in the transfer form (a segment behind its four-byte head, the
// two packed together with the closing F7): what the packing takes of the length the head gives.
qsizetype TransferFormLength(QByteArrayView content);
// The cut of GET_DATA_FROM_FILE_BEHIND for a block whose content's length its own head or counts
// give (lengthOf): a closing tag standing right behind that length ends the block, wherever the
// content (a text the user typed, or its packing) spells that tag earlier; a block without one is
// cut at its first closing tag.
QByteArray GET_BLOCK_OF_FORM_BEHIND(QByteArrayView open, QByteArrayView close, const QByteArray &text,
    ContentLength lengthOf, qsizetype from, qsizetype *behind = nullptr);

// The number in the four bytes after the first tag; 0 when the tag is absent.
int Get_ID_Nu_File(const QByteArray &text, const QByteArray &tag);
// The number in the three bytes after the first "Prog*Bank>"; -1 when there is none.
int Get_File_Bank_No(const QByteArray &text);
// "D_a_t_a-->" data "<--D_a_t_a" for data longer than 20 bytes, else empty.
QByteArray Format_DATA(const QByteArray &data);
// The data between "D_a_t_a-->" and "<--D_a_t_a"; empty when the text has no such part. The
// wrapper standing behind a 20-byte name and ending the text, as the clipboards write it, is cut
// there: the name and the data may spell its tags.
QByteArray U_Format_DATA(const QByteArray &text);

}  // namespace Vyx_File_Module
