#pragma once
#include <QByteArray>
#include <optional>

// The parameter-message address of one MIDI channel as the instrument follows it: controllers
// 110-114 set DOM, LAY, SEG, INS and PAG, 118 the value's high half, and 119 completes a message.
struct SimAddress
{
    int dom = 0, lay = 0, seg = 0, ins = 0, pag = 0, msb = 0;

    // Takes one controller; the signed value of a message that it completes, none otherwise.
    std::optional<int> Take(int cc, int v)
    {
        switch (cc) {
        case 110:
            dom = v;
            break;
        case 111:
            lay = v;
            break;
        case 112:
            seg = v;
            break;
        case 113:
            ins = v;
            break;
        case 114:
            pag = v;
            break;
        case 118:
            msb = v;
            break;
        case 119:
            return msb * 128 + v - 8192;
        default:
            break;
        }
        return std::nullopt;
    }

    // Whether a message is a controller change, and on which channel.
    static std::optional<int> ControllerChannel(const QByteArray &m)
    {
        if (m.size() == 3 && (uchar(m[0]) & 0xF0) == 0xB0)
            return uchar(m[0]) & 0x0F;
        return std::nullopt;
    }
};
