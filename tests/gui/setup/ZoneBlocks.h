#pragma once
#include <QByteArray>

#include "core/model/ObjSetupTestImages.h"
#include "model/VyxSetupClass.h"

// Zone blocks for the zone copy dialogs' tests.
namespace ZoneBlocks {

// A zone on a program, its body filled with a recognisable byte, on channel 1.
inline QByteArray zoneBlock(int program, char fill)
{
    ObjSetupTestImages::Zone z;
    z.program = program;
    z.fill = fill;
    z.channel = 1;
    return ObjSetupTestImages::zone(z);
}

// The payload a zone block travels as (F7 included), as the instrument keeps it.
inline QByteArray sent(const QByteArray &block)
{
    VyxSetupClass buffer;
    buffer.Set_Zone(0, block);
    return buffer.PackZone(0);
}

}  // namespace ZoneBlocks
