#pragma once
#include <QByteArray>
#include <QString>

// The words of the traffic monitor's third column: what kind of message a SysEx message is, read
// from its first 20 bytes (the whole message when shorter) the way the receive dispatcher tells
// the kinds apart. The line is eleven fields, each followed by one blank; empty fields keep their
// blank, so columns line up from row to row.
namespace TrafficDescription {

// A received message: reply code, kind, stored object ("ROM") or edit buffer ("BUF"), sub-block
// and index. Fewer than 12 bytes give the empty text.
QString getRecDesc(const QByteArray &head);
// A sent message: the editor's own requests and writes need no words, so the text is empty.
QString getTrnDesc(const QByteArray &head);

}  // namespace TrafficDescription
