/*
 * Binds one control to its list of values and later passes a chosen row's value back to it. Set_Me
 * comes first, since Apply does nothing while unbound.
 */
#include "VIMValueEngine.h"

#include "app/Diagnostics.h"
#include "params/ControlValueList.h"
#include "params/QmSVirPRGCont.h"

bool VIMValueEngine::Set_Me(QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value)
{
    list_ = ValueList();
    target_ = nullptr;
    if (!ControlValueList(control, c1, value, list_))
        return false;
    target_ = &control;
    alive_ = control.Alive();
    c1_ = c1;
    c2_ = c2;
    return true;
}

qint64 VIMValueEngine::LastRowOf(qint64 value) const
{
    // Count() serves as the last row's index: at 127, rows 0 to 127 are searched.
    for (qint64 j = list_.Count(); j >= 0; --j)
        if (list_.row(j).value == value)
            return j;
    return -1;
}

bool VIMValueEngine::Apply(qint64 row)
{
    if (!target_ || row < 0 || row > list_.Count())
        return false;
    // The plain pointer may be used only while the control's token lives.
    if (alive_.expired()) {
        Diagnostics::log(QStringLiteral("value chosen for a control that is gone"));
        target_ = nullptr;
        return false;
    }
    target_->PutValue(c1_, c2_, list_.row(row).value);
    return true;
}
