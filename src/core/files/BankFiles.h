#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "files/Vyx_File_Module.h"

// Loading and saving whole banks as files, as the bank menus ask for them. The menus reach them
// through the registry (ViewRegistry), so a test can register bank files of its own that watch
// what they ask for without file dialogs; the shell installs the data files' own (DataBankFiles)
// at start-up.
class BankFiles
{
public:
    virtual ~BankFiles() = default;
    // A program bank file into the bank's IDs; ask: offer to transmit the bank afterwards.
    virtual bool LoadTo_Bank_Program(qint64 bank, bool showDialog, const QByteArray &path, bool ask) = 0;
    // The bank as a program bank file (nothing for the General MIDI bank).
    virtual bool Save_Bank_Program(qint64 bank, bool showDialog, const QByteArray &path) = 0;
    // A setup bank file over the stored setups it holds.
    virtual bool LoadTo_Bank_Setup(bool showDialog, const QByteArray &path, bool ask) = 0;
    // Every stored setup as a setup bank file (dialog kind 15).
    virtual bool Save_Bank_Obj(qint64 dialogKind, bool showDialog, const QByteArray &path) = 0;
};

// The bank files of the data files.
class DataBankFiles : public BankFiles
{
public:
    bool LoadTo_Bank_Program(qint64 bank, bool showDialog, const QByteArray &path, bool ask) override
    {
        return Vyx_File_Module::LoadTo_Bank_Program(int(bank), showDialog, QString::fromLatin1(path), ask);
    }
    bool Save_Bank_Program(qint64 bank, bool showDialog, const QByteArray &path) override
    {
        return Vyx_File_Module::Save_Bank_Program(int(bank), showDialog, QString::fromLatin1(path));
    }
    bool LoadTo_Bank_Setup(bool showDialog, const QByteArray &path, bool ask) override
    {
        return Vyx_File_Module::LoadTo_Bank_Setup(showDialog, QString::fromLatin1(path), ask);
    }
    bool Save_Bank_Obj(qint64 dialogKind, bool showDialog, const QByteArray &path) override
    {
        return Vyx_File_Module::Save_Bank_Obj(int(dialogKind), showDialog, QString::fromLatin1(path));
    }
};
