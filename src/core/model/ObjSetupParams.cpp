// Base and FX parameters of a stored setup image, and inserting and removing its zones.

#include "ObjSetupClass.h"

#include "FXParameterBlock.h"
#include "ImageBytes.h"
#include "ModelSender.h"
#include "SetupParameterSends.h"

using namespace ImageBytes;

namespace {

// Base parameters the image answers; the others read 0.
constexpr int kReadableBase[] = {3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 20, 21, 23, 25};
constexpr qint64 kZoneCountParameter = 26;

}  // namespace

void ObjSetupClass::PAR_SET_BASE(qint64 parameter, qint64 value)
{
    // The zone count changes only with the zones themselves: written alone it would no longer
    // match the zone area, and the image could not be read whole again.
    if (parameter < 0 || parameter >= kZoneCountParameter)
        return;
    // Parameters 22 and 24 live one byte further on, where 23 and 25 read them.
    const qint64 byte = (parameter == 22 || parameter == 24) ? parameter + 1 : parameter;
    if (put(DATA, kBaseOffset + byte, value))
        SetupParameterSends::Base(int(parameter), value);
}

qint64 ObjSetupClass::PAR_GET_BASE(qint64 parameter) const
{
    for (int p : kReadableBase)
        if (p == parameter)
            return at(DATA, kBaseOffset + parameter);
    return 0;
}

void ObjSetupClass::PAR_SET_FX(qint64 p, qint64 v)
{
    if (p < 0 || p >= kFXLength || DATA.size() < kZoneArea)
        return;
    QByteArray fx = DATA.mid(kFXOffset, kFXLength);
    if (!FXParameterBlock::Store(fx, int(p), v))
        return;
    DATA.replace(kFXOffset, kFXLength, fx);
    SetupParameterSends::FX(int(p), v);
}

void ObjSetupClass::PAR_SET_Zone(qint64 zone, qint64 parameter, qint64 value)
{
    // The live message of the setup pages: the image itself keeps its zones as they are.
    SENDER().Send_NRPN_Setup_Zone(0, zone, parameter, value);
}

void ObjSetupClass::Zone_Insert(qint64 zone)
{
    const qint64 count = FUN_Zone_Count();
    if (count >= kMaxZones || !OK() || count < 1)
        return;
    const qint64 at = qBound<qint64>(0, zone, count);
    const qint64 d = OF_Zone(at);
    // The new zone is a copy of zone 0; nothing changes unless zone 0 and the place are whole.
    const QByteArray zone0 = GET_ZONE(0);
    if (zone0.size() != ZoneLengthAt(zone0, 0) || d > DATA.size())
        return;
    DATA.insert(d, zone0);
    Change_Zone_Count(count + 1);
    Stamp_Version_Zone(at);
}

void ObjSetupClass::Zone_Delete(qint64 zone)
{
    const qint64 count = FUN_Zone_Count();
    if (count < 2 || !OK())
        return;
    const qint64 at = qBound<qint64>(0, zone, count - 1);
    const qint64 c = OF_Zone(at);
    const qint64 length = Len_Zone(at);
    if (c + length > DATA.size())
        return;
    DATA.remove(c, length);
    Change_Zone_Count(count - 1);
}
