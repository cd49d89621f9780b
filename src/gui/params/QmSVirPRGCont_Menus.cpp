// Value pop-ups, domain menus, drag ends and right clicks of the drawn parameter control.
#include "QmSVirPRGCont.h"

#include <QApplication>
#include <QCursor>

#include "ParamDomainHandler.h"
#include "controls/ValuePopup.h"
#include "fx/FXSelect.h"
#include "mainwindow/ProgSelect.h"
#include "protocol/ObjectModule.h"

void QmSVirPRGCont::CEXE_PopCnt(qint64 c1, qint64 c2)
{
    ValueListBuilders::Owner owner;
    owner.Min = Min;
    owner.Max = Max;
    owner.mValue = mValue;
    owner.ValueLabel = QString::fromUtf8(ValueLabel);
    owner.Domain = Domain;
    owner.MixP = MixP;
    owner.Param = Param;
    owner.Group = Group;
    owner.xIndex = xIndex;
    owner.Display_Type = Display_Type;
    owner.Unit_type = Unit_type;
    // The chosen value comes back as if set from outside, with the same contexts.
    ValuePopup::Cnt_POP().Show_Me(DomainType, owner, c1, CntType, ValueLabWidth, QCursor::pos(),
                                  [this, c1, c2](qint64 v) { PutValue(c1, c2, v); }, QApplication::activeWindow());
}

void QmSVirPRGCont::CEXE_Show_Menu(qint64 c1, qint64 c2, qint64 parameter, qint64 value, qint64 dx, qint64 dy)
{
    if (DomainType == 709 && Group == 363 && parameter == 277) {
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(504, c1, c2, value);
        return;
    }
    if (DomainType == 713 && Group == 43 && parameter == 93) {
        if (ProgSelect::ShowMe)
            ProgSelect::ShowMe("Szone", c2, value);
        return;
    }
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    if (!handler)
        return;
    if (DomainType == 705) {
        handler->ShowMenu(*this, ObjectModule::Cur_Chain, BoxNo, parameter, value, dx, dy);
        return;
    }
    const auto ctx = ParamDomains::PageContexts(DomainType, DomainType == 703 ? 0 : c1, DomainType == 703 ? 0 : c2);
    if (ctx)
        handler->ShowMenu(*this, ctx->first, ctx->second, parameter, value, dx, dy);
}

void QmSVirPRGCont::Show_Menu(qint64 c1, qint64 c2, qint64 x, qint64 y)
{
    CEXE_Show_Menu(c1, c2, xIndex, mValue, width - LabP.width() - x, LabP.height() - y);
}

void QmSVirPRGCont::CEXE_MouseUp(qint64 c1, qint64 c2, qint64 parameter, qint64 value)
{
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    if (const auto ctx = ParamDomains::PageContexts(DomainType, c1, c2); handler && ctx)
        handler->MouseUp(*this, ctx->first, ctx->second, parameter, value);
}

void QmSVirPRGCont::CEXE_RightClick(qint64 c1, qint64 c2, qint64 parameter)
{
    PROPERT();
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    if (const auto ctx = ParamDomains::PageContexts(DomainType, c1, c2); handler && ctx)
        handler->RightClick(*this, ctx->first, ctx->second, parameter);
}
