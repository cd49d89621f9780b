// Showing a stored setup: the zone summaries of the setup bank browser and loading the setup
// into the setup edit buffer.

#include "ObjSetupClass.h"

#include <algorithm>

#include "Program_Banks_Module.h"
#include "VyxClass.h"
#include "VyxSetupClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

ObjSetupClass::Summary ObjSetupClass::SetV_SetupSum() const
{
    Summary s;
    s.name = Name();
    s.last = int(qMin(FUN_Zone_Count(), kMaxZones) - 1);
    for (int i = 0; i <= s.last; ++i) {
        s.zones[i] = ZoneSumValues(i);
        const qint64 program = s.zones[i][0] * 256 + s.zones[i][1];
        if (Vyx_Program_Setup_Module::VyxOBJ() && program < VyxClass::kStoreEntries)
            s.programNames[i] = Vyx_Program_Setup_Module::VyxOBJ()->Program(int(program)).Name();
    }
    return s;
}

void ObjSetupClass::Bring_Setup_Obj(qint64) const
{
    VyxSetupClass *buffer = Program_Banks_Module::VyxSET.get();
    if (!OK() || !buffer)
        return;
    const qint64 count = qMin(FUN_Zone_Count(), kMaxZones);
    buffer->Set_Base(Name(), GET_BASE());
    buffer->Copy_FX(GET_FXData());
    buffer->Display_Base();
    buffer->Display_FX();
    const int zone = Declaration_Module::CUR_Zone;
    for (int i = 0; i < count; ++i) {
        buffer->Set_Zone(i, GET_ZONE(i));
        // Every zone's values are this setup's, not the current zone's alone: a zone made current
        // later shows them, off line too, where no zone reply comes to bring them, instead of the
        // values the zone had in the setup before.
        if (i != zone)
            buffer->Keep_Zone_Values(i);
    }
    if (zone >= 0 && zone < VyxSetupClass::kZoneSlots)
        buffer->Display_Zone(zone);
}

bool ObjSetupClass::Convert(const VyxSetupClass &buffer)
{
    // Built from the buffer's blocks themselves, not from its tagged record: a name that spells
    // one of that record's inner tags would cut the record where the name stands, and the setup
    // read from it would be another (or none). The blocks go through the same checks as the
    // record's sections do.
    VyxSetupClass copy = buffer;
    const qint64 count = std::clamp<qint64>(copy.NoOfZones, 0, kMaxZones);
    if (copy.DAT_B.size() < kBaseLength || copy.DAT_F.isEmpty())
        return false;
    ObjSetupClass work;
    // Built from a blank setup where this image holds no whole one: nothing of it is kept.
    work.DATA = DATA.size() < kZoneArea ? BlankSetup() : DATA;
    work.New_Setup();
    work.UNPACK_Base(copy.PackBase());
    work.UNPACK_FX(copy.PackFX());
    QByteArray zones;
    for (qint64 i = 0; i < count; ++i) {
        const QByteArray &zone = copy.DAT_Z[size_t(i)];
        const qint64 length = ZoneLengthAt(zone, 0);
        if (zone.isEmpty() || zone.size() < length)
            return false;
        QByteArray stamped = zone.left(length);
        stamped[0] = 3;
        stamped[1] = 12;
        zones += stamped;
    }
    work.DATA = work.DATA.left(kZoneArea) + zones;
    work.Change_Zone_Count(count);
    if (!work.OK())
        return false;
    DATA = work.DATA;
    return true;
}
