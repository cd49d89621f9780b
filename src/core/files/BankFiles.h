#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <functional>

// Loading and saving whole banks as files, as the bank menus ask for them. The file formats
// install these; until they do, a menu choice only notes in the log that it is not available.
namespace BankFiles {

// A program bank file into the bank's IDs; ask: offer to transmit the bank afterwards.
inline std::function<bool(qint64 bank, bool showDialog, const QByteArray &path, bool ask)>
    LoadTo_Bank_Program;
// The bank as a program bank file (nothing for the General MIDI bank).
inline std::function<bool(qint64 bank, bool showDialog, const QByteArray &path)> Save_Bank_Program;
// A setup bank file over the stored setups it holds.
inline std::function<bool(bool showDialog, const QByteArray &path, bool ask)> LoadTo_Bank_Setup;
// Every stored setup as a setup bank file (dialog kind 15).
inline std::function<bool(qint64 dialogKind, bool showDialog, const QByteArray &path)> Save_Bank_Obj;

}  // namespace BankFiles
