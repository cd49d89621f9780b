#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "protocol/SendSpool.h"

class ProgressView;
class SpoolClass;
class VyxClass;

// Storing edit buffers into instrument IDs, writing segments into stored programs and setups,
// renames and main-category changes, and the send queue the object senders fill.
namespace Write_Module {

// Shown when a store or write names ID 0 (or below).
inline const QString kNoIdText = QStringLiteral("Cannot save object with ID# 0!");

// The check every store of a typed text makes before anything is stored or sent: true when the
// data-folder record of image, as object id of that kind code, gives the image back (and for a
// kind or an ID the data folder does not keep). Otherwise the user is told, naming the object
// ("Program 5 could not be written, as it would not read back: ..."), and nothing is to be
// stored or sent: the store, and the instrument, keep the object as it was.
bool ReadsBack(int kind, qint64 id, const QByteArray &image, const QString &word);
// That check for what a store command would have the instrument save, and the editor's store
// then hold: the channel's program (the setup, the slot's FX chain) edit buffer under the name.
// True, with nothing told, where the editor's buffer holds no whole object to check.
bool Prog_Obj_ReadsBack(const QByteArray &name, qint64 channel, qint64 id);
bool Setup_Obj_ReadsBack(const QByteArray &name, qint64 id);
bool FXChain_Obj_ReadsBack(const QByteArray &name, qint64 id, qint64 slot);

// Store commands: the instrument saves an edit buffer under id. The name travels cut to 16 bytes
// and NUL-padded to 18, then F7. A store whose object would not read back sends nothing.
void Write_Prog_Obj(const QByteArray &name, qint64 channel, qint64 id);
void Write_Setup_Obj(const QByteArray &name, qint64 id);
// Once the instrument has acknowledged the store of the channel's program under id, the editor's
// store holds what it saved, so the program change that follows shows the written program and
// not the slot as it was; the read-back then brings the instrument's own copy.
void Keep_Prog_Stored(const QByteArray &name, qint64 channel, qint64 id);
// Off line the editor's own store takes what the instrument would have saved: the channel's (the
// setup) edit buffer under id, with the name given. True when stored. An image the data folder
// would not give back (an edit buffer that never held a whole program) is refused with a message.
bool Store_Prog_OffLine(const QByteArray &name, qint64 channel, qint64 id);
bool Store_Setup_OffLine(const QByteArray &name, qint64 id);
// Also leaves FX box edit mode and arms the FX chain write dialog's read-back.
void Write_FXChain_Obj(const QByteArray &name, qint64 id, qint64 slot);
// Saves the layer's algorithm as id, makes the layer use it and reads it back.
void Write_Alg_As(qint64 channel, qint64 layer, qint64 id);
// Off line the editor's own store takes the layer's algorithm under id, and the layer then uses
// it. True when stored; a refused store leaves the store and the layer as they were.
bool Store_Alg_OffLine(qint64 channel, qint64 layer, qint64 id);

// Segment writes into a stored program or setup.
void Write_ProgCom(qint64 id, const QByteArray &payload);
// The info pages and the table (in their transfer form) go into the editor's copy of the program
// as well, when it holds one.
void Write_Prog_Info(qint64 id, const QByteArray &block);
void Write_Prog_VPS(qint64 id, const QByteArray &block);
// The store's setup image of id takes the record once the instrument has acknowledged it; a
// record that would leave a setup which does not read back is refused and nothing is sent.
void Write_SetupBase(qint64 id, const QByteArray &record);

// Renames and main categories of the edit buffers (sent as edit-buffer data) and of stored
// objects (sent into the stored object; the store changes once the instrument has taken it). A
// stored object renamed so that it would not read back is refused before anything is sent.
void Change_ProgNameEdit(qint64 channel, const QByteArray &name);
void Change_ProgCatMEdit(qint64 channel, qint64 category);
void Change_ProgLayerNameEdit(qint64 channel, qint64 layer, const QByteArray &name);
void Change_SetupNameEdit(const QByteArray &name);
void Change_ProgNameRom(qint64 id, const QByteArray &name);
void Change_ProgCatMRom(qint64 id, qint64 category);
void Change_SetupNameRom(qint64 id, const QByteArray &name);

// Bulk sends. Each fills a new send queue from the store and starts it last; the store passed in
// is only read, and the editor's store takes every object once the instrument has acknowledged
// it. With onlyChanged an object equal to the editor's is left out; an object used several times
// goes once. A bulk send refuses, with a message, while another queue is being built or sent.
void SpoolProgram_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolSetup_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolFXChain_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolAlg_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolSong_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolPattShift_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolPattVel_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolPattInt_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolKeyMap_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
void SpoolSample_ALL(VyxClass &store, qint64 from, qint64 to, bool onlyChanged);
// Everything the store holds, kind by kind: setups, programs, FX chains, key maps, samples,
// patterns, intonation tables, songs, algorithms last. FX presets and ID 0 are never sent.
void Spool_ALL(VyxClass &store, bool onlyChanged);
// Every user setup, program, FX chain and algorithm of the store, in that order, each to its own
// ID; objects flagged ROM (factory) are left out. An empty queue is not started.
void Spool_USER_ALL(VyxClass &store);
// Every program (setup) of the store, each followed by what it uses. The bar, when given, shows
// the ID being scanned.
void SpoolProgram_ALL_obj(VyxClass &store, ProgressView *bar, bool onlyChanged);
void SpoolSetup_ALL_obj(VyxClass &store, ProgressView *bar, bool onlyChanged);
// The same as lines of text: "SET 0007 name", "PRG 0007 name", "FXC 0012 name", "Alg ID# 1025",
// one line per use.
QStringList DisplayProgram_ALL_obj(VyxClass &store, ProgressView *bar);
QStringList DisplaylSetup_ALL_obj(VyxClass &store, ProgressView *bar);
// One object of such a listing: its kind code (setup, program, FX chain or algorithm) and ID.
struct Listed
{
    int kind = 0;
    qint64 id = 0;
};
// The objects of those listings in their order, without their lines: a table of tens of thousands
// of rows makes the line of a row only when it draws it.
QList<Listed> ListProgram_ALL_obj(VyxClass &store, ProgressView *bar);
QList<Listed> ListSetup_ALL_obj(VyxClass &store, ProgressView *bar);
// The listing line of an object as the store holds it now; empty for a kind without lines.
QString ListingLine(VyxClass &store, const Listed &object);
// Shown when a bulk send would replace a queue that another bulk send is still filling.
inline const QString kBusyText
    = QStringLiteral("Another transfer is still running. Please wait until it has ended.");
// True while a bulk send fills its queue.
inline bool SpoolBuilding = false;

}  // namespace Write_Module
