#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "files/Vyx_File_Module.h"

// Loading and saving whole banks as files, as the bank menus ask for them. The menus go through
// these so that a test can watch what they ask for without file dialogs.
namespace BankFiles {

// A program bank file into the bank's IDs; ask: offer to transmit the bank afterwards.
inline std::function<bool(qint64 bank, bool showDialog, const QByteArray &path, bool ask)> LoadTo_Bank_Program
    = [](qint64 bank, bool showDialog, const QByteArray &path, bool ask) {
          return Vyx_File_Module::LoadTo_Bank_Program(int(bank), showDialog, QString::fromLatin1(path), ask);
      };
// The bank as a program bank file (nothing for the General MIDI bank).
inline std::function<bool(qint64 bank, bool showDialog, const QByteArray &path)> Save_Bank_Program
    = [](qint64 bank, bool showDialog, const QByteArray &path) {
          return Vyx_File_Module::Save_Bank_Program(int(bank), showDialog, QString::fromLatin1(path));
      };
// A setup bank file over the stored setups it holds.
inline std::function<bool(bool showDialog, const QByteArray &path, bool ask)> LoadTo_Bank_Setup
    = [](bool showDialog, const QByteArray &path, bool ask) {
          return Vyx_File_Module::LoadTo_Bank_Setup(showDialog, QString::fromLatin1(path), ask);
      };
// Every stored setup as a setup bank file (dialog kind 15).
inline std::function<bool(qint64 dialogKind, bool showDialog, const QByteArray &path)> Save_Bank_Obj
    = [](qint64 dialogKind, bool showDialog, const QByteArray &path) {
          return Vyx_File_Module::Save_Bank_Obj(int(dialogKind), showDialog, QString::fromLatin1(path));
      };

}  // namespace BankFiles
