// The bank sections of the store: one kind's records in ascending ID order between its bank tags.

#include "EarlierRecords.h"
#include "FileKinds.h"
#include "Loader_Functions.h"
#include "Vyx_File_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/ObjectKinds.h"

namespace Vyx_File_Module {

namespace {

constexpr int kBank = 128;

// Records of ids from..to, gathered a bank of 128 at a time so the long text grows in few steps.
// An object whose record would not give its image back (the image holds a record's tags, is of a
// size its kind cannot be read with, or would be cut short) is not written, and said: written, it
// would make the whole file damaged. So is a program or setup whose image ends inside the layers
// or zones its count gives, which no reader of a section takes. In a whole-instrument file, whose
// sections are found by their tags, so is one holding a section's tag. The file keeps what it held
// for that ID (earlier).
QByteArray records(VyxClass &store, const FileKinds::Row &row, int from, int to, bool onlyPresent,
    EarlierRecords &earlier, bool wholeFile = false)
{
    QByteArray body;
    QStringList left;
    for (int first = from; first <= to; first += kBank) {
        QByteArray bank;
        for (int id = first; id <= qMin(to, first + kBank - 1); ++id) {
            const bool present = FileKinds::Present(store, row, id);
            if (onlyPresent && !present)
                continue;
            QByteArray record = FileKinds::Record(store, row, id);
            if (present) {
                QString why = FileKinds::SectionDamage(
                    row, FileKinds::Image(store, row, id), FileKinds::Payload(record));
                if (const QByteArray tag
                    = wholeFile ? Loader_Functions::SectionTagIn(FileKinds::Payload(record)) : QByteArray();
                    why.isEmpty() && !tag.isEmpty())
                    why = QStringLiteral("it holds the section tag \"%1\"").arg(QString::fromLatin1(tag));
                if (!why.isEmpty()) {
                    Diagnostics::log(QStringLiteral("%1 %2 not written: %3").arg(QLatin1String(row.plural)).arg(id).arg(why));
                    left << QString::number(id);
                    record = earlier.Instead(row, id, onlyPresent);
                }
            }
            bank += record;
        }
        body += bank;
    }
    if (!left.isEmpty())
        UI().message(QStringLiteral("These %1 could not be written, as they would not read back: %2.")
                         .arg(QLatin1String(row.plural), left.join(QStringLiteral(", "))));
    return body;
}

QByteArray ofStore(int kind)
{
    return Vyx_Program_Setup_Module::VyxOBJ() ? S_Format_Section(*Vyx_Program_Setup_Module::VyxOBJ(), kind)
                                              : QByteArray();
}

}  // namespace

QByteArray S_Format_Section(VyxClass &store, int kind, bool wholeFile, int lastId, EarlierRecords *earlier)
{
    EarlierRecords none;
    const FileKinds::Row *row = FileKinds::Find(kind);
    if (!row)
        return {};
    // Only algorithms leave out what the store does not hold.
    const bool onlyPresent = kind == ObjectKinds::kAlgorithm;
    const int last = lastId > 0 ? qMin(lastId, row->lastId) : row->lastId;
    return FileKinds::BankOpener(*row) + records(store, *row, 1, last, onlyPresent, earlier ? *earlier : none, wholeFile)
        + FileKinds::BankCloser(*row);
}

QByteArray S_Format_Vyx_Program_Bank(int bank)
{
    EarlierRecords none;
    return S_Format_Vyx_Program_Bank(bank, none);
}

QByteArray S_Format_Vyx_Program_Bank(int bank, EarlierRecords &earlier)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    const FileKinds::Row &row = *FileKinds::Find(ObjectKinds::kProgram);
    if (!store || bank < 0 || (bank + 1) * kBank > VyxClass::kStoreEntries - 1)
        return {};
    const QByteArray n = FileKinds::Digits(bank, 3);
    return "Prog*Bank>" + n + records(*store, row, bank * kBank + 1, bank * kBank + kBank, false, earlier)
        + "<Prog*Bank" + n;
}

QByteArray S_Format_Vyx_Program_All()
{
    return ofStore(ObjectKinds::kProgram);
}
QByteArray S_Format_Vyx_Setup_Bank()
{
    return ofStore(ObjectKinds::kSetup);
}
QByteArray S_Format_Vyx_FX_Chain_Bank()
{
    return ofStore(ObjectKinds::kFXChain);
}
QByteArray S_Format_Vyx_Alg_Bank()
{
    return ofStore(ObjectKinds::kAlgorithm);
}
QByteArray S_Format_Vyx_Song_Bank()
{
    return ofStore(ObjectKinds::kSong);
}
QByteArray S_Format_Vyx_PatShift_Bank()
{
    return ofStore(ObjectKinds::kShiftPattern);
}
QByteArray S_Format_Vyx_PatVel_Bank()
{
    return ofStore(ObjectKinds::kVelocityPattern);
}
QByteArray S_Format_Vyx_PatInt_Bank()
{
    return ofStore(ObjectKinds::kIntonation);
}
QByteArray S_Format_Vyx_KeyMap_Bank()
{
    return ofStore(ObjectKinds::kKeyMap);
}
QByteArray S_Format_Vyx_Sample_Bank()
{
    return ofStore(ObjectKinds::kSample);
}
QByteArray S_Format_Vyx_FXPreset_Bank()
{
    return ofStore(ObjectKinds::kFXPreset);
}

}  // namespace Vyx_File_Module
