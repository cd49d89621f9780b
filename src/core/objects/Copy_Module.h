#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

// The clipboards of programs, setups, layers, zones and algorithms.
namespace Copy_Module {

// Copied programs and setups, entry 0 first; entry 0 is empty while nothing is copied.
inline QList<QByteArray> Copy_Program { QByteArray() };
inline QList<QByteArray> Copy_Setup { QByteArray() };
// The layer clipboard: empty until a layer is copied; then the layer's name as a 20-byte field
// (NUL-padded), followed by the layer data between "D_a_t_a-->" and "<--D_a_t_a".
inline QByteArray Copy_Layer;
inline QByteArray Copy_Zone;
inline QByteArray Copy_Alg;

// Copies a layer of a channel's edit buffer from the instrument (mode 0 only).
void CALL_Layer_Copy(qint64 mode, qint64 channel, qint64 layer);
// Copies a zone of the setup edit buffer from the instrument (mode 0 only).
void CALL_Zone_Copy(qint64 mode, qint64 zone);

}  // namespace Copy_Module
