#pragma once
#include <QByteArray>
#include <QString>
#include <array>

#include "model/Vyx_File_Records.h"

class VyxClass;
class VyxProgClass;
class FXChainClass;
class EarlierRecords;

// The editor's data files: tagged records and bank sections, the data folder "VyxK Data" that
// keeps the object store between runs, the whole-instrument file, bank files and single-object
// files. Every file operation reads its whole file first and checks every record before the
// store takes any of it: a damaged or foreign file is refused as a whole with a message naming it.
// The tagged records (GET_DATA_FROM_FILE and its neighbours) are in model/Vyx_File_Records.h.
namespace Vyx_File_Module {

// --- bank sections of the object store

QByteArray S_Format_Vyx_Program_Bank(int bank);
// The bank written over a file: what would not read back keeps the file's earlier record.
QByteArray S_Format_Vyx_Program_Bank(int bank, EarlierRecords &earlier);
QByteArray S_Format_Vyx_Program_All();
QByteArray S_Format_Vyx_Setup_Bank();
QByteArray S_Format_Vyx_FX_Chain_Bank();
QByteArray S_Format_Vyx_Alg_Bank();
QByteArray S_Format_Vyx_Song_Bank();
QByteArray S_Format_Vyx_PatShift_Bank();
QByteArray S_Format_Vyx_PatVel_Bank();
QByteArray S_Format_Vyx_PatInt_Bank();
QByteArray S_Format_Vyx_KeyMap_Bank();
QByteArray S_Format_Vyx_Sample_Bank();
QByteArray S_Format_Vyx_FXPreset_Bank();
// The section of any kind code of a store, over IDs 1 to lastId (0: all the IDs the kind's files
// keep). For a whole-instrument file (wholeFile), objects holding a section's tag are left out too,
// and said: that file finds its sections by these tags. An object left out keeps the record the
// file about to be written over held for its ID (earlier; none: the text goes into no file).
QByteArray S_Format_Section(
    VyxClass &store, int kind, bool wholeFile = false, int lastId = 0, EarlierRecords *earlier = nullptr);

// --- the data folder and the whole-instrument file

QString Get_Active_folder();
QString Get_FIle_Separator();
// The path of a file in the data folder.
QString DataFilePath(const QString &fileName);
// Empty mode: writes the four shut-down files and returns empty; any other mode: writes nothing
// and returns the whole-instrument text.
QByteArray Save_ALL_Vyx(const QString &mode);
// Shut-down: writes the data folder's shut-down files, only when this run's store was loaded
// from it (an editor closed before its start-up load must not write an empty store over it).
void PreSave_App();
// The whole-instrument file, through the save dialog (kind 7) when asked or when the path is empty.
bool Save_All_As(bool showDialog, const QString &path);
// Writes the data file of one kind code (103, 112, 133, 151, 158, 163, 164) after a receive.
void FILE_OBJ_SAVE(int kind);
// Start-up: the data folder, the factory files for what is missing, then the extra factory ranges.
void PreLoad_Vyx();
void Load_ALL_Vyx();

// --- bank files

bool Save_Bank_Program(int bank, bool showDialog, const QString &path);
bool LoadTo_Bank_Program(int bank, bool showDialog, const QString &path, bool offerTransmit);
// The program bank text into the store's bank; fileName names the file in messages.
bool LoadTo_Bank_Program_Data(const QByteArray &text, int bank, bool offerTransmit, const QString &fileName);
bool Save_Bank_Obj(int dialogKind, bool showDialog, const QString &path);
bool LoadTo_Bank_Setup(bool showDialog, const QString &path, bool offerTransmit);
bool LoadTo_Bank_Alg_File(bool showDialog, const QString &path);
bool LoadTo_Bank_Obj(int dialogKind, VyxClass &store, bool showDialog, const QString &path);
// The program bank file's programs into the program library (the librarian's import command).
bool LoadTo_Bank_Program_Data_To_Lib(const QByteArray &text, const QString &fileName);
bool Import_Bank_To_Lib();

// --- algorithm texts and files

using ModArray = std::array<qint64, 15>;
struct AlgText
{
    QByteArray alg;
    ModArray a {}, b {}, c {}, d {};
};
QByteArray S_Format_vYx_AlgFun(
    const QByteArray &alg, const ModArray &a, const ModArray &b, const ModArray &c, const ModArray &d);
void U_Format_Vyx_AlgFun(const QByteArray &text, AlgText &out);
// Why the algorithm U_Format_Vyx_AlgFun read from a file cannot go into an edit message; empty
// when it can: no algorithm (the layer's own is sent again), or bytes under 80h up to a closing F7.
// Short MOD settings are no reason: the settings they lack read as 0.
QString AlgTextDamage(const AlgText &alg);
void U_Format_Vyx_Alg(const QByteArray &text, QByteArray &alg);
QByteArray U_Format_Vyx_Alg_One(const QByteArray &text, int id);
// The algorithm text of a layer of a channel's edit buffer: its packed algorithm and MOD settings.
QByteArray Layer_AlgText(int channel, int layer);
bool Save_Single_Alg(const QByteArray &text, bool showDialog, const QString &path);
// Sets the layer's MOD settings from the text, the four blocks' DSP functions among them, then
// sends the algorithm and the layer: an algorithm file and a paste with MOD settings alike.
void Apply_AlgText(int channel, int layer, const AlgText &text);
bool LoadTo_Single_Alg_Edit(int channel, int layer, bool showDialog, const QString &path);

// --- single programs, setups, layers and FX chains

bool Save_Single_Program(VyxProgClass &buffer, bool showDialog, const QString &path);
bool Save_Single_Program_ROM(int id, bool showDialog, const QString &path);
bool Save_Single_Setup_ROM(int id, bool showDialog, const QString &path);
bool Save_Single_Layer(VyxProgClass &buffer, int layer, bool showDialog, const QString &path);
QByteArray S_Format_Vyx_Layer(VyxProgClass &buffer, int layer);
QByteArray U_Format_Vyx_Layer(const QByteArray &text, int layer);
bool LoadTo_Single_Layer_Edit(int channel, int layer, bool showDialog, const QString &path);
bool Save_Single_FXChain(FXChainClass *chain, bool showDialog, const QString &path);
bool LoadTo_Single_FXChain_Edit(int context, bool showDialog, const QString &path);
// Saves an object just received again from the instrument through the save dialog: record type 5
// the stored program id, 205 the program of a channel, 9 the stored setup id, 502 the FX chain
// being edited.
void Save_Received(qint64 recType, qint64 channel, qint64 id);

}  // namespace Vyx_File_Module
