#pragma once
#include <QByteArrayView>

// The tags of a program's file record and of its sections, as the program reader looks for them
// (ObjProgramRecords.cpp), and the least it reads: shared with ProgramWindows, which reads the
// same records where they stand in a larger text.
namespace ProgramRecordTags {

// The record's own opener, ahead of its four-digit ID; the whole form's image opener stands right
// behind them when they open the record or stand behind a clipboard entry's head.
inline constexpr QByteArrayView kRecordOpener("Prog*Dat*>");
inline constexpr qsizetype kLatestRecordOpener = 21;
inline constexpr QByteArrayView kWholeOpener("Prog_Dat*>");
inline constexpr QByteArrayView kWholeCloser("<Prog_Dat*");
inline constexpr QByteArrayView kCommonOpener("Prog*Comm>");
inline constexpr QByteArrayView kCommonCloser("<Prog*Comm");
inline constexpr QByteArrayView kOrganOpener("Qrn**Data>000");
inline constexpr QByteArrayView kOrganCloser("<Qrn**Data000");
// A layer's tags carry its number in three digits behind them.
inline constexpr QByteArrayView kLayerOpener("Layer*Dat>");
inline constexpr QByteArrayView kLayerCloser("<Layer*Dat");
inline constexpr QByteArrayView kInfoOpener("<InfoPages");
inline constexpr QByteArrayView kInfoCloser("InfoPages>");
inline constexpr QByteArrayView kTableOpener("<VirParTab");
inline constexpr QByteArrayView kTableCloser("VirParTab>");

// A closer is looked for from this byte of the record on, as the plain cutter looks for it.
inline constexpr qsizetype kCloserFrom = 14;
inline constexpr qsizetype kShortestRecord = 100;
inline constexpr qsizetype kShortestCommonSection = 100;

}  // namespace ProgramRecordTags
