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

}  // namespace FX_Module
