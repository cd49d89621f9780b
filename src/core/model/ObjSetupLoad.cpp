// Showing a stored setup: the zone summaries of the setup bank browser and loading the setup
// into the setup edit buffer.

#include "ObjSetupClass.h"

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

void ObjSetupClass::Convert(const VyxSetupClass &buffer)
{
    // The buffer's segmented file record carries exactly its base, FX and zones; reading it back
    // goes through the same checks as a setup read from a file.
    VyxSetupClass copy = buffer;
    ObjSetupClass image;
    image.U_Format_STP(copy.Format_STP(0));
    if (image.OK())
        DATA = image.DATA;
}
