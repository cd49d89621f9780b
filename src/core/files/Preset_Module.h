#pragma once
#include <QByteArray>
#include <QString>

class VyxClass;

// The bundle's data files and the factory objects they hold.
namespace Preset_Module {

// The whole text of a file of the resources folder, read on first use and kept for the run;
// empty when it cannot be read.
const QByteArray &Resource(const QString &fileName);
// Whether that file could be read: false when it is missing or unreadable, true for an empty one.
bool ResourceRead(const QString &fileName);
// Forgets every kept text, so the next use reads the files again (for a new resources folder).
void ForgetResources();

const QByteArray &VyxK_ProgramData();
const QByteArray &VyxK_SetupData();
const QByteArray &VyxK_AlgData();
const QByteArray &VyxK_FXChainData();
const QByteArray &VyxK_SongData();
const QByteArray &VyxK_KeyMapData();
const QByteArray &VyxK_PatVelData();
const QByteArray &VyxK_PatShiftData();
const QByteArray &VyxK_PatIntData();
const QByteArray &FXPresetData();
const QByteArray &InitialProgram();
const QByteArray &InitialQrn();
// Algorithm template of block structure n (0-7), variant N or S.
const QByteArray &algtemp(char variant, int n);

// Fills the store's images of one kind code (programs, setups, FX chains, algorithms, songs, key
// maps and the three pattern kinds) with the kind's factory objects (IDs 1 to the ID of
// the file's last record). False when the kind has no factory file or the file is damaged.
bool Load_Factory(VyxClass &store, int kind);
// The factory FX presets: the FX preset section of the bundle file.
bool Load_Factory_FXPresets(VyxClass &store);

// The factory objects outside the data-folder ranges, into the object store: programs
// 4096-4223 always; the expansion boards' programs, algorithms and setups when installed.
void Load_Extras();
void Load_Extra_VYK();

}  // namespace Preset_Module
