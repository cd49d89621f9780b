#pragma once
#include <QByteArray>
#include <array>

// The FX algorithm definitions of the bundle: one 34-byte name record per FX algorithm in
// "FXAlgNameCDat.dat", found by the algorithm id written as five digits.
namespace FX_Module {

// The name record of an FX algorithm: the 34 bytes of the name table from the first
// occurrence of the id in five digits; fewer when the table ends first, empty when the
// table does not hold the id.
QByteArray GETFXNAME(int id);

// Caption of each box slot of the chain map: the upper-case category code of the box.
inline std::array<QByteArray, 16> ChainMapCaption;

// The whole name table, read once from the resources folder; empty when the file is missing.
const QByteArray &FXAlgNameCDat();

// The 45-byte parameter record of parameter index (from 0) of an FX algorithm, from the section
// "<FXPnnn" ... ">FXPnnn" of "FXAlgParDat.dat"; shorter or empty past the end of the section,
// empty when the table has no section for the id.
QByteArray GETFXPAR(int id, int index);

// The whole parameter table, read once from the resources folder; empty when the file is missing.
const QByteArray &FXAlgParDat();

}  // namespace FX_Module
