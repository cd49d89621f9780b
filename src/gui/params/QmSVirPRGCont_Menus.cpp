// Value pop-ups, domain menus, drag ends and right clicks of the drawn parameter control.
#include "QmSVirPRGCont.h"

#include <QCursor>

#include "ParamDomainHandler.h"
#include "controls/Cnt_POP.h"
#include "fx/FXSelect.h"
#include "mainwindow/ProgSelect.h"
#include "params/ParamControlMaths.h"
#include "protocol/ObjectModule.h"

namespace M = ParamControlMaths;

void QmSVirPRGCont::CEXE_PopCnt(qint64 c1, qint64 c2)
{
    const qint64 w = M::PopupWidth(CntType, ValueLabWidth);
    if (w == 0 || !Cnt_POP::Show_Me)
        return;
    const QPoint at = QCursor::pos();
    Cnt_POP::Show_Me(*this, c1, c2, mValue, at.x(), at.y(), w);
}

void QmSVirPRGCont::CEXE_Show_Menu(qint64 c1, qint64 c2, qint64 parameter, qint64 value, qint64 dx, qint64 dy)
{
    if (DomainType == 709 && Group == 363 && parameter == 277) {
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(504, c1, c2, value);
        return;
    }
    if (DomainType == 713 && Group == 43 && parameter == 93) {
        ProgSelect().ShowMe("Szone", c2, value);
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
