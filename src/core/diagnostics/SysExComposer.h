#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The rows and requests of the two SysEx composers of the developer menu. Every selector offers
// 128 rows and row n stands for the byte n, so a selection is simply a row number (-1: none).
namespace SysExComposer {

inline constexpr int kRows = 128;

// "000  (0)", "010  (A)", "127  (7F)".
QString ByteRowText(int n);
// The 128 byte rows.
QStringList ByteRows();
// "000", the fifteen named domains ("domain_prog_edit= 2"...), then byte rows 16-127.
QStringList DomainRows();
// "Channel Edit= 0" to "Channel Edit= 15", byte rows, "ROM=32" at 32.
QStringList ModeRows();
// The segment and instance rows a domain row brings: named rows for domain rows 1 (program
// select) and 12 (large objects), then byte rows up to 127.
QStringList SegmentRows(int domainRow);
QStringList InstanceRows(int domainRow);
// "Request= 0", then byte rows 1-127.
QStringList FunctionRows();

// --- "Sys-Ex-Com-O-Rama": member n of its buttons sends the header, the domain and data bytes
// 1 to n.
struct CommandChoice
{
    int model = -1;
    int device = -1;
    int domain = -1;
    std::array<int, 6> data{{-1, -1, -1, -1, -1, -1}};
};
// What stops member n's request: "Select Model!", "Select Dev!", "Select Doml!", or a data byte
// it carries without a chosen row ("Select Data 2!"). None when it may go.
std::optional<QString> CommandRefusal(const CommandChoice &choice, int n);
// F0 07 model device domain d1 .. dn F7 (6 + n bytes).
QByteArray CommandRequest(const CommandChoice &choice, int n);

// --- "Sys-Ex-O-Rama": one twelve-byte request. Fields in message order after the header:
// domain, bank, program, mode, segment, instance, function.
struct RequestChoice
{
    int model = -1;
    int device = -1;
    int domain = -1;
    int bank = -1;
    int program = -1;
    int mode = -1;
    int segment = -1;
    int instance = -1;
    int function = -1;
};
// The first field without a row, in the order the window checks them.
std::optional<QString> RequestRefusal(const RequestChoice &choice);
// F0 07 model device domain bank program mode segment instance function F7.
QByteArray Request(const RequestChoice &choice);

}  // namespace SysExComposer
