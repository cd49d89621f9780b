#pragma once
#include <QByteArray>
#include <QString>
#include <array>

// The FX algorithm definitions of the bundle: one 34-byte name record per FX algorithm in
// "FXAlgNameCDat.dat", found by the algorithm id written as five digits.
namespace FX_Module {

// The name record of an FX algorithm: the 34 bytes of the name table from the first record that
// begins with the id in five digits (records are 34 bytes back to back); fewer when the table
// ends first, empty when no record holds the id.
QByteArray GETFXNAME(int id);

// Caption of each box slot of the chain map: the upper-case category code of the box.
inline std::array<QByteArray, 16> ChainMapCaption;

// The whole name table, read once from the resources folder; empty when the file is missing.
const QByteArray &FXAlgNameCDat();

// The 45-byte parameter record of parameter index (from 0) of an FX algorithm, from the section
// "<FXPnnn" ... ">FXPnnn" of "FXAlgParDat.dat" (the closing tag is the first one after the
// opening tag); shorter or empty past the end of the section, empty when the table has no
// section for the id.
QByteArray GETFXPAR(int id, int index);

// The whole parameter table, read once from the resources folder; empty when the file is missing.
const QByteArray &FXAlgParDat();

// The two lookups on a table of their own (the lookups above use the bundle's).
QByteArray NameRecordIn(const QByteArray &table, qint64 id);
QByteArray ParameterRecordIn(const QByteArray &table, qint64 id, qint64 index);
// A file of the resources folder, whole; empty, with a line in the diagnostics log, when it
// cannot be read.
QByteArray LoadResource(const QString &name);

}  // namespace FX_Module
