#pragma once
#include <QtGlobal>
#include <memory>

#include "params/ValueList.h"

class QmSVirPRGCont;

// What both value choosers of the spoken list mode share: the values of the bound drawn control
// and the control with its two context numbers. A chosen row hands its own value to the control,
// which stores and sends it through its page handler.
class VIMValueEngine
{
public:
    // Builds the control's list and binds it; false, and bound to nothing, when its domain has none.
    bool Set_Me(QmSVirPRGCont &control, qint64 c1, qint64 c2, qint64 value);
    const ValueList &List() const { return list_; }
    // The last row standing for the value (a list may hold a value twice); -1 for none.
    qint64 LastRowOf(qint64 value) const;
    // Hands the row's value to the control, also the value it holds already: a value chosen again
    // is sent again, which puts the instrument right where it drifted from the editor's copy.
    // False when nothing was handed over.
    bool Apply(qint64 row);

private:
    ValueList list_;
    QmSVirPRGCont *target_ = nullptr;
    std::weak_ptr<const int> alive_;
    qint64 c1_ = 0, c2_ = 0;
};
