#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace M_BAR_PN_Module {
struct Request;
}

// The editor's own clipboards: programs, setups, FX chains, layers, zones, program common blocks,
// setup effects and algorithms. They start empty, live for the run and are replaced by each copy.
namespace Copy_Module {

// Copied programs, setups and FX chains, entry 0 first; the paste commands read entry 0.
inline constexpr qsizetype kListSlots = 1001;
inline constexpr qsizetype kChainSlots = 2561;
inline QList<QByteArray> Copy_Program;
inline QList<QByteArray> Copy_Setup;
inline QList<QByteArray> Copy_FXChain;
inline QByteArray Copy_ProgCom;
// A 20-byte name followed by the data between "D_a_t_a-->" and "<--D_a_t_a"; empty when nothing is copied.
inline QByteArray Copy_Layer;
inline QByteArray Duplicate_Layer;
inline QByteArray Copy_Zone;
inline QByteArray Copy_SetEQ;
inline QByteArray Copy_Alg;

// Empties every clipboard.
void Reset();

// Entries: the name field (space-padded to 20 bytes), the category byte (programs only), the record.
// ID 0 takes the edit buffer (of the channel, of the chain context); another ID the stored object.
QByteArray Format_Program_Fun(qint64 channel, qint64 id);
QByteArray Format_Setup_Fun(qint64 id);
QByteArray Format_FXChain_Fun(qint64 context, qint64 id);
void Copy_Program_Fun(qint64 channel, qint64 id, bool restart);
void Copy_Setup_Fun(qint64 id, bool restart);
void Copy_FXChain_Fun(qint64 context, qint64 id, bool restart);
void Copy_ProgCom_Fun(const QByteArray &text);

// A layer or zone entry: the name NUL-padded or cut to 20 bytes, then the wrapped data (nothing
// for data of 20 bytes or less).
QByteArray ClipText(const QByteArray &name, const QByteArray &data);
void Copy_Layer_Fun(const QByteArray &name, const QByteArray &data);
void Duplicate_Layer_Fun(const QByteArray &name, const QByteArray &data);
void Copy_Zone_Fun(const QByteArray &name, const QByteArray &data);

// The setup FX block in packed form: of the setup edit buffer for (0, 0), else of stored setup
// bank * 128 + number.
QByteArray Copy_SetFX_Fun(qint64 bank, qint64 number);

// Copies a layer of a channel's edit buffer, fetched anew from the instrument (mode 0 only).
void CALL_Layer_Copy(qint64 mode, qint64 channel, qint64 layer);
// Fetches the layer, then appends a copy of it to the program (mode 0 only).
void CALL_Layer_Duplicate(qint64 mode, qint64 channel, qint64 layer);
// Copies a zone of the setup edit buffer, fetched anew from the instrument (mode 0 only).
void CALL_Zone_Copy(qint64 mode, qint64 zone);

// The step the transfer progress window runs once the data it asked for is in: the copies, the
// duplicate, the layer removal and the addition of a stored program to the program library. False
// when the action code is none of these.
bool ProgressAction(const M_BAR_PN_Module::Request &request);
// The FX box clipboard takes a box of the chain being edited (action 1013); the FX area installs
// it at start-up (ViewRegistry).
class FXBoxClipboard
{
public:
    virtual ~FXBoxClipboard() = default;
    virtual void CopyFXBox(qint64 box) = 0;
};

}  // namespace Copy_Module
