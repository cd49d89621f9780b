#pragma once
#include <QByteArray>
#include <QtGlobal>

// Pieces of the program write messages that the program images build themselves; built only,
// nothing is sent.
namespace WriteMessages {

// The transfer head of the info-page and virtual-parameter-table forms: 00, 00, then the
// block's length as 16 bits, high byte first.
QByteArray IPVP_Header(const QByteArray &block);

// Fillers that stand for an absent layer or organ segment when a program is sent segment by
// segment: a layer of 364 zero bytes, an organ segment of 106 (then F7), type 2, operation 3.
QByteArray Print_ZeroLayer(qint64 id, qint64 layer);
QByteArray Print_ZeroQrn(qint64 id);
QByteArray Print_Edit_ZeroLayer(qint64 channel, qint64 layer, qint64 op);
QByteArray Print_Edit_ZeroQrn(qint64 channel, qint64 op);

}  // namespace WriteMessages
