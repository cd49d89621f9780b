#pragma once
#include <QList>

#include "SectionReader.h"

// A program bank file holds the 128 programs of one bank, each record at a position 1-128: a bank
// file is loaded into whichever bank the user chooses, position by position.
namespace ProgramBankPositions {

inline constexpr int kGeneralMidiBank = 32;
inline constexpr int kBankSize = 128;

// Program ID of position j (1-128) of a bank: the General MIDI bank holds 4096-4223.
constexpr int ProgramId(int bank, int j)
{
    return bank == kGeneralMidiBank ? j + 4095 : bank * kBankSize + j;
}

// The position 1-128 of a program ID in its bank, for the numbered banks 0-39 (the files the editor
// saves; the General MIDI bank is never saved).
constexpr int PositionOf(int id)
{
    return (id - 1) % kBankSize + 1;
}

// The programs of a bank file read by SectionReader, each record under its position: records
// numbered as the bank the file names, or else records numbered 0001-0128 whatever bank it names.
QList<SectionReader::Record> ByPosition(const SectionReader::Result &read);

}  // namespace ProgramBankPositions
