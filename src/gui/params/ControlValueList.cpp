/*
 * Copies a control's range, naming fields and display settings into the record the list builders
 * read, then lets the control's domain type choose the builder.
 */
#include "ControlValueList.h"

#include "QmSVirPRGCont.h"
#include "params/ValueListBuilders.h"

bool ControlValueList(const QmSVirPRGCont &control, qint64 chan, qint64 value, ValueList &list)
{
    ValueListBuilders::Owner owner;
    owner.Min = control.Min;
    owner.Max = control.Max;
    // The caller's value is used, so the list can open at a value other than the control's own.
    owner.mValue = value;
    owner.ValueLabel = QString::fromLatin1(control.ValueLabel);
    owner.Domain = control.Domain;
    owner.MixP = control.MixP;
    owner.Param = control.Param;
    owner.Group = control.Group;
    owner.xIndex = control.xIndex;
    owner.Display_Type = control.Display_Type;
    owner.Unit_type = control.Unit_type;
    ValueListBuilders::openFrom(list, owner);
    return ValueListBuilders::forDomain(
        list, control.DomainType, owner, chan, ValueListBuilders::Context::editor());
}
