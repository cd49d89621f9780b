// Bank files: one program bank, or the whole section of another kind; and the import of a program
// bank into the program library.

#include <QFileInfo>

#include "EarlierRecords.h"
#include "FileKinds.h"
#include "Load_Obj_from_File_Module.h"
#include "Orf_FileM_Module.h"
#include "ProgramBankPositions.h"
#include "SectionReader.h"
#include "Vyx_File_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/Refusals.h"
#include "app/UserInterface.h"
#include "app/WindowRequests.h"
#include "librarian/Lib_Prg_Module.h"
#include "model/Loader_declar.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace Vyx_File_Module {

namespace {

using namespace ObjectKinds;

constexpr int kProgramBankDialog = 10;
using ProgramBankPositions::kBankSize;
using ProgramBankPositions::kGeneralMidiBank;
using ProgramBankPositions::ProgramId;
constexpr int kLastBank = (VyxClass::kStoreEntries - 1) / kBankSize - 1;  // 39

struct BankKind
{
    int dialogKind;
    int kind;
};
constexpr BankKind kBankKinds[] = { { 1, kAlgorithm }, { 3, kFXChain }, { 15, kSetup }, { 17, kKeyMap },
    { 18, kIntonation }, { 19, kShiftPattern }, { 20, kVelocityPattern }, { 21, kSong }, { 22, kSample } };

const FileKinds::Row *bankRow(int dialogKind)
{
    for (const BankKind &b : kBankKinds)
        if (b.dialogKind == dialogKind)
            return FileKinds::Find(b.kind);
    return nullptr;
}

// The IDs a bank file of the kind keeps. An FX chain bank file holds chains 1-2560 and only those
// are read from one; the data file keeps every chain of the store, so that none is lost between runs.
constexpr int kFXChainBankLast = 2560;
int bankLastId(const FileKinds::Row &row)
{
    return row.code == kFXChain ? kFXChainBankLast : row.lastId;
}

// What a load says of a file that holds no section of its kind at all.
enum class WithoutSection { Quiet, Refuse };

// Tells why a file was not read, unless it only lacks its kind's section and that is to pass quietly.
void refuse(const QString &fileName, const SectionReader::Result &read, WithoutSection withoutSection)
{
    if (!read.noSection || withoutSection == WithoutSection::Refuse)
        Orf_FileM_Module::Refuse(fileName, read.error);
}

// Reads a program bank file strictly and gives its programs by position; refuses it with a
// message when it is damaged. A file without a program bank section, or a well-formed one whose
// section holds no record of either numbering, gives no program and false, without a word: the
// load or import simply does not happen.
bool readProgramBank(const QByteArray &text, const QString &fileName, QList<SectionReader::Record> &programs)
{
    if (text.isEmpty())
        return false;
    const SectionReader::Result read = SectionReader::ReadFile(text, *FileKinds::Find(kProgram), true);
    if (!read.ok) {
        refuse(fileName, read, WithoutSection::Quiet);
        return false;
    }
    programs = ProgramBankPositions::ByPosition(read);
    return !programs.isEmpty();
}

// Reads a bank file of the dialog kind strictly into the store; false when the dialog was
// cancelled, there was nothing to read, or the file was refused (with a message, but for a file
// without the kind's section when that is to pass quietly).
bool loadBank(int dialogKind, VyxClass &store, bool showDialog, const QString &path, WithoutSection withoutSection)
{
    const FileKinds::Row *row = bankRow(dialogKind);
    QByteArray text;
    QString name;
    if (!row || !Orf_FileM_Module::ReadChosen(dialogKind, showDialog, path, text, name))
        return false;
    const SectionReader::Result read = SectionReader::ReadFile(text, *row);
    if (!read.ok) {
        refuse(name, read, withoutSection);
        return false;
    }
    Load_Obj_from_File_Module::LoadTo_All(store, row->code, read.records, 1, bankLastId(*row));
    return true;
}

}  // namespace

bool Save_Bank_Program(int bank, bool showDialog, const QString &path)
{
    // The General MIDI bank does not follow the bank numbering of the files.
    if (bank == kGeneralMidiBank || bank < 0 || bank > kLastBank)
        return false;
    const QString target = Orf_FileM_Module::WritePath(kProgramBankDialog, showDialog, path);
    if (target.isEmpty())
        return false;
    EarlierRecords earlier(target, true);
    const QByteArray text = S_Format_Vyx_Program_Bank(bank, earlier);
    return !text.isEmpty() && earlier.Write(text);
}

bool LoadTo_Bank_Program(int bank, bool showDialog, const QString &path, bool offerTransmit)
{
    QByteArray text;
    QString name;
    if (!Orf_FileM_Module::ReadChosen(kProgramBankDialog, showDialog, path, text, name))
        return false;
    return LoadTo_Bank_Program_Data(text, bank, offerTransmit, name);
}

bool LoadTo_Bank_Program_Data(const QByteArray &text, int bank, bool offerTransmit, const QString &fileName)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || bank < 0 || (bank > kLastBank && bank != kGeneralMidiBank))
        return false;
    QList<SectionReader::Record> programs;
    if (!readProgramBank(text, fileName, programs))
        return false;
    {
        // What the programs refuse as they are read is told once, after them all.
        const Refusals::Held refusals;
        for (const SectionReader::Record &p : programs)
            FileKinds::Take(*store, *FileKinds::Find(kProgram), ProgramId(bank, p.id), p.payload);
    }
    if (offerTransmit) {
        // Only the program grid draws the bank anew: the channels still play the programs they
        // played, and the browser's display keeps naming the current channel's one.
        emit NOTIFY().storeBankRewritten(kProgram, ProgramId(bank, 1), ProgramId(bank, kBankSize));
        const QString name = Program_Banks_Module::BankNameLG(bank);
        if (UI().Message(QStringLiteral("Transmit Program Data to ") + name
                + QString::fromLatin1(Declaration_Module::NL)
                + QStringLiteral("This will replace existing programs in ") + name + QLatin1Char('.'))
            == 1)
            WINDOWS().M_TRN_ShowMe(1, bank);
    }
    return true;
}

bool Save_Bank_Obj(int dialogKind, bool showDialog, const QString &path)
{
    const FileKinds::Row *row = bankRow(dialogKind);
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // Sample bank files are read, never written.
    if (!row || !store || row->code == kSample)
        return false;
    const QString target = Orf_FileM_Module::WritePath(dialogKind, showDialog, path);
    if (target.isEmpty())
        return false;
    EarlierRecords earlier(target);
    return earlier.Write(S_Format_Section(*store, row->code, false, bankLastId(*row), &earlier));
}

bool LoadTo_Bank_Setup(bool showDialog, const QString &path, bool offerTransmit)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // Without a setup section nothing was loaded, and asking to transmit would offer to replace
    // the instrument's setups with the editor's unchanged ones as if the file had been read: the
    // file is refused with a message instead.
    if (!store || !loadBank(15, *store, showDialog, path, WithoutSection::Refuse))
        return false;
    // The setup grid draws the IDs it shows anew, as after emptying the setups.
    emit NOTIFY().storeBankRewritten(kSetup, 1, Loader_declar::FILErange_Stp);
    if (offerTransmit
        && UI().Message(QStringLiteral("Transmit Multi Data?") + QString::fromLatin1(Declaration_Module::NL)
                        + QStringLiteral("This may replace existing Multis."))
            == 1)
        WINDOWS().M_TRN_ShowMe(8, 0);
    return true;
}

bool LoadTo_Bank_Alg_File(bool showDialog, const QString &path)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    // As for setups: no question after a file that held no algorithms, but a message.
    if (!store || !loadBank(1, *store, showDialog, path, WithoutSection::Refuse))
        return false;
    emit NOTIFY().storeKindReloaded(kAlgorithm);
    if (VIEWS().IsOpen(OpenViews::ALGBank)
        && UI().Message(QStringLiteral("Transmit Alg User Data?") + QString::fromLatin1(Declaration_Module::NL)
                        + QStringLiteral("This may replace existing User Algs."))
            == 1)
        WINDOWS().M_TRN_ShowMe(200, 0);
    return true;
}

bool LoadTo_Bank_Obj(int dialogKind, VyxClass &store, bool showDialog, const QString &path)
{
    const FileKinds::Row *row = bankRow(dialogKind);
    // The panel simply stays as it was when the file holds no section of its kind.
    return row && row->code != kSetup && loadBank(dialogKind, store, showDialog, path, WithoutSection::Quiet);
}

bool LoadTo_Bank_Program_Data_To_Lib(const QByteArray &text, const QString &fileName)
{
    // A file without programs of its bank imports nothing and asks nothing.
    QList<SectionReader::Record> records;
    if (!readProgramBank(text, fileName, records))
        return false;
    QList<ObjProgramClass> programs;
    {
        const Refusals::Held refusals;
        for (const SectionReader::Record &r : records) {
            ObjProgramClass image;
            image.U_Format_PRG(r.payload);
            if (!image.isEmpty())
                programs.append(image);
        }
    }
    const bool sort
        = UI().confirm(QStringLiteral("Sort bank programs into corresponding library categories?"));
    // The programs join the library held in memory. Only a library never read in this run is read
    // first, so that shut-down writes back the user's programs beside the bank's instead of the
    // bank's alone; a library emptied as a new one stays empty of the old programs.
    if (!Lib_Prg_Module::LIB_PRG_On && !Lib_Prg_Module::LIB_PRG_Loaded)
        Lib_Prg_Module::Load_Preferences_Library();
    const int shown = qBound(0, Lib_Prg_Module::Cur_LPrgCat, Lib_Prg_Module::kShownRows - 1);
    QStringList refused;
    for (const ObjProgramClass &p : programs) {
        // A category byte the librarian has no row for goes to the first row.
        const int category = int(p.CatM());
        const int row = !sort ? shown : category >= 0 && category < Lib_Prg_Module::kShownRows ? category : 0;
        QString why;
        if (!Lib_Prg_Module::Append(row, p, &why))
            refused << QStringLiteral("\"%1\": %2").arg(QString::fromLatin1(p.Name()).trimmed(), why);
    }
    if (Lib_Prg_Module::Win_Lib > 0)
        Lib_Prg_Module::RefreshAll();
    if (!refused.isEmpty())
        UI().message(QStringLiteral("%1 programs were not imported into the library: %2.")
                         .arg(refused.size())
                         .arg(refused.mid(0, 12).join(QStringLiteral("; "))));
    return true;
}

bool Import_Bank_To_Lib()
{
    QByteArray text;
    QString name;
    if (!Orf_FileM_Module::ReadChosen(kProgramBankDialog, true, QString(), text, name))
        return false;
    if (!LoadTo_Bank_Program_Data_To_Lib(text, name))
        return false;
    Lib_Prg_Module::LIB_PRG_On = true;
    return true;
}

}  // namespace Vyx_File_Module
