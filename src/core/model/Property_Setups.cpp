/*
 * Answers which setup zones play a program through one usage cache. The cache reaches the setups
 * only through the callbacks given here, and each look-up hands it the store's serial along with
 * the program.
 */
#include "Property_Setups.h"

#include "UsageCache.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"

namespace Property_Module {

namespace {

UsageCache &programsInSetups()
{
    // Built at the first look-up and kept from then on. The callbacks fetch the store anew at each
    // call instead of holding a pointer to it.
    static UsageCache cache(
        { kHighestUsageSetup, [](int id) { return Vyx_Program_Setup_Module::VyxOBJ()->Setup(id).OK(); },
            [](int id) {
                // A damaged count reads no zone block the image does not have.
                return int(qBound<qint64>(0, Vyx_Program_Setup_Module::VyxOBJ()->Setup(id).FUN_Zone_Count(),
                    ObjSetupClass::kMaxZones));
            },
            [](int id, int zone) {
                return Vyx_Program_Setup_Module::VyxOBJ()->Setup(id).FUN_Zone_Program(zone);
            },
            [](int id, int zone) {
                return UsageRow(id, Vyx_Program_Setup_Module::VyxOBJ()->Setup(id).Name(),
                    QStringLiteral("Zone %1").arg(zone + 1));
            } },
        ResetProgamInSetups);
    return cache;
}

}  // namespace

void FindProgamInSetups(qint64 program, QStringList &rows, const std::function<void(int)> &progress)
{
    // The callbacks use the store unchecked, so this test must come first; without a store the
    // rows stay as they were.
    if (Vyx_Program_Setup_Module::VyxOBJ())
        programsInSetups().Find(Vyx_Program_Setup_Module::VyxOBJ()->Serial(), program, rows, progress);
}

}  // namespace Property_Module
