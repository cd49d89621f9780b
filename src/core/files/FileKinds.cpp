#include "FileKinds.h"

#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

namespace FileKinds {

using namespace Loader_declar;
using namespace ObjectKinds;

const Row kRows[11] = {
    { kProgram, "Prog*Dat*", "Prog*Bank", FILErange_Prg, "Program Data.dat", "programs" },
    { kSetup, "Set**Dat*", "Set**Bank", FILErange_Stp, "Setup Data.dat", "setups" },
    { kFXChain, "FX***Data", "FX***Bank", FILErange_Fxc, "FX Chain Data.dat", "FX chains" },
    { kAlgorithm, "Alg**Data", "Alg**Bank", FILErange_alg, "Alg Data.dat", "algorithms" },
    { kSong, "Song*Dat*", "Song*Bank", FILErange_Song, "Song Data.dat", "songs" },
    { kShiftPattern, "PatS*Dat*", "PatS*Bank", FILErange_PatShift, "Pat Shift Data.dat", "shift patterns" },
    { kVelocityPattern, "PatV*Dat*", "PatV*Bank", FILErange_PatVel, "Pat Vel Data.dat", "velocity patterns" },
    { kIntonation, "IntT*Dat*", "IntT*Bank", FILErange_PatInt, "Pat Int Data.dat", "intonation tables" },
    { kKeyMap, "KeyM*Dat*", "KeyM*Bank", FILErange_KeyM, "KeyMap Data.dat", "key maps" },
    { kSample, "Samp*Dat*", "Samp*Bank", FILErange_Sample, "Sample Data.dat", "samples" },
    { kFXPreset, "FXps*Dat*", "FXpr*Bank", FILErange_FXPreset, "FX Preset Data.dat", "FX presets" },
};

const Row *Find(int code)
{
    for (const Row &row : kRows)
        if (row.code == code)
            return &row;
    return nullptr;
}

QByteArray RecordOpener(const Row &row)
{
    return QByteArray(row.record) + '>';
}
QByteArray RecordCloser(const Row &row)
{
    return '<' + QByteArray(row.record);
}
QByteArray BankOpener(const Row &row)
{
    return QByteArray(row.bank) + '>';
}
QByteArray BankCloser(const Row &row)
{
    return '<' + QByteArray(row.bank);
}

QByteArray Digits(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

QByteArray Record(VyxClass &store, const Row &row, int id)
{
    switch (row.code) {
    case kProgram:
        return store.Program(id).Format_PRG(id);
    case kSetup:
        return store.Setup(id).Format_STP(id);
    case kFXChain:
        return store.FXXChain(id).Format_FXC(id);
    case kAlgorithm:
        return store.Alg(id).Format_Alg(id);
    case kSong:
        return store.Song(id).Format_ME(id);
    case kShiftPattern:
        return store.Patt_Shift(id).Format_ME(id);
    case kVelocityPattern:
        return store.Patt_Vel(id).Format_ME(id);
    case kIntonation:
        return store.Patt_Int(id).Format_ME(id);
    case kKeyMap:
        return store.KeyMap(id).Format_ME(id);
    case kSample:
        return store.Sample(id).Format_ME(id);
    case kFXPreset:
        return store.FXpreset(id).Format_ME(id);
    default:
        return {};
    }
}

bool Present(VyxClass &store, const Row &row, int id)
{
    switch (row.code) {
    case kProgram:
        return !store.Program(id).isEmpty();
    case kSetup:
        return !store.Setup(id).isEmpty();
    case kFXChain:
        return !store.FXXChain(id).isEmpty();
    case kAlgorithm:
        return !store.Alg(id).isEmpty();
    case kSong:
        return !store.Song(id).isEmpty();
    case kShiftPattern:
        return !store.Patt_Shift(id).isEmpty();
    case kVelocityPattern:
        return !store.Patt_Vel(id).isEmpty();
    case kIntonation:
        return !store.Patt_Int(id).isEmpty();
    case kKeyMap:
        return !store.KeyMap(id).isEmpty();
    case kSample:
        return !store.Sample(id).isEmpty();
    case kFXPreset:
        return !store.FXpreset(id).isEmpty();
    default:
        return false;
    }
}

void Take(VyxClass &store, const Row &row, int id, const QByteArray &payload)
{
    if (payload.isEmpty())
        return;
    switch (row.code) {
    case kProgram:
        store.Program(id).U_Format_PRG(payload);
        break;
    case kSetup:
        store.Setup(id).U_Format_STP(payload);
        break;
    case kFXChain:
        store.FXXChain(id).U_Format_FXC(payload);
        break;
    case kAlgorithm:
        // Anything this short cannot hold an algorithm, packed or not.
        if (payload.size() > 15)
            store.Alg(id).CopyFrom(payload);
        break;
    case kSong:
        store.Song(id).CopyFrom(payload);
        break;
    case kShiftPattern:
        store.Patt_Shift(id).CopyFrom(payload);
        break;
    case kVelocityPattern:
        store.Patt_Vel(id).CopyFrom(payload);
        break;
    case kIntonation:
        store.Patt_Int(id).CopyFrom(payload);
        break;
    case kKeyMap:
        store.KeyMap(id).CopyFrom(payload);
        break;
    case kSample:
        store.Sample(id).CopyFrom(payload);
        break;
    case kFXPreset:
        store.FXpreset(id).CopyFrom(payload);
        break;
    default:
        break;
    }
}

}  // namespace FileKinds
