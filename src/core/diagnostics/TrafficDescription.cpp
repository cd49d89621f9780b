/*
 * Builds one line of text from the leading bytes of a received message by filling eleven fields
 * and joining them. The kind at byte 4 and the reply code at byte 10 are read first; a message
 * longer than 12 bytes then goes through the switch, which sets the kind word again and adds
 * place, sub-block and index. Sent messages give empty text.
 */
#include "TrafficDescription.h"

#include <array>

namespace TrafficDescription {

namespace {

constexpr int kFields = 11;

QString subBlock(int kind, int sub)
{
    static const char *const program[] = {"Comm", "Layr", "QrnL", "LSum", "Info", "VPT"};
    static const char *const master[] = {"MIDI", "FX", "Edit", "Volp"};
    static const char *const setup[] = {"Base", "FX", "Zone", "Sum"};
    // The bounds check keeps an unlisted sub-block byte from reading past the table: for kind 2,
    // sub 5 gives "VPT" and sub 6 gives an empty field.
    const auto pick = [sub](const auto &words) {
        return sub >= 0 && sub < int(std::size(words)) ? QString::fromLatin1(words[sub]) : QString();
    };
    switch (kind) {
    case 2:
        return pick(program);
    case 4:
        return pick(master);
    case 11:
        return pick(setup);
    default:
        return {};
    }
}

}  // namespace

QString getRecDesc(const QByteArray &head)
{
    if (head.size() < 12)
        return {};
    // Without the uchar step, a byte above 0x7F would come out negative where char is signed.
    const auto at = [&head](int i) { return int(uchar(head[i])); };
    std::array<QString, kFields> f;
    const int kind = at(4);
    if (kind == 0x5A)
        f[4] = QStringLiteral("Obj");
    else if (kind == 0x5B)
        f[4] = QStringLiteral("ObjDep");
    // Code 1 leaves the field empty, 0 reads "ERR", and 5 reads "ACK:  5".
    const int code = at(10);
    if (code == 0)
        f[0] = QStringLiteral("ERR");
    else if (code != 1)
        f[0] = QStringLiteral("ACK:  ") + QString::number(code);
    if (head.size() > 12) {
        const int where = at(7), sub = at(8), index = at(9);
        f[7] = where == 0x20 ? QStringLiteral("ROM") : QStringLiteral("BUF");
        switch (kind) {
        case 2:
            f[4] = QStringLiteral("Prg");
            f[8] = subBlock(kind, sub);
            break;
        case 3:
            f[4] = QStringLiteral("Sys");
            break;
        case 4:
            f[4] = QStringLiteral("MASTER");
            f[8] = subBlock(kind, sub);
            break;
        case 5:
            // For this kind byte 7 is shown as a channel, so the ROM or BUF word set above is
            // replaced.
            f[4] = QStringLiteral("Alg");
            f[7] = QStringLiteral("Ch:") + QString::number(where);
            f[9] = QStringLiteral("Lr:") + QString::number(index);
            break;
        case 11:
            f[4] = QStringLiteral("Mlt");
            f[8] = subBlock(kind, sub);
            if (sub == 2)
                f[9] = QStringLiteral(" no.") + QString::number(index);
            break;
        case 12:
            f[4] = QStringLiteral("FX Pst");
            break;
        case 13:
            // Sub values 1 to 15 and those above 32 leave the kind field empty.
            if (sub == 0)
                f[4] = QStringLiteral("FX Base");
            else if (sub >= 16 && sub <= 32)
                f[4] = QStringLiteral("FX Box");
            break;
        default:
            break;
        }
    }
    QString line;
    for (const QString &field : f)
        line += field + QLatin1Char(' ');
    return line;
}

QString getTrnDesc(const QByteArray &) { return {}; }

}  // namespace TrafficDescription
