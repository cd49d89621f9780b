// Value pop-ups, domain menus, drag ends and right clicks of the drawn parameter control.
#include "QmSVirPRGCont.h"

#include <QCursor>

#include "ParamDomainHandler.h"
#include "controls/Cnt_POP.h"
#include "controls/UpperWindows.h"
#include "params/ParamControlMaths.h"
#include "params/ParamDomain.h"
#include "protocol/ObjectModule.h"

namespace M = ParamControlMaths;

void QmSVirPRGCont::CEXE_PopCnt(qint64 c1, qint64 c2)
{
    // A width of 0 marks a control type without a pop-up.
    const qint64 w = M::PopupWidth(CntType, ValueLabWidth);
    if (w == 0 || !Cnt_POP::Show_Me)
        return;
    // The pop-up opens at the pointer's screen position, also when a key asked for it.
    const QPoint at = QCursor::pos();
    Cnt_POP::Show_Me(*this, c1, c2, mValue, at.x(), at.y(), w);
}

// The domain decides which menu belongs to the parameter. The two choosers open their own windows
// and ignore dx and dy; the other menus go to the page's handler with both offsets unchanged.
void QmSVirPRGCont::CEXE_Show_Menu(qint64 c1, qint64 c2, qint64 parameter, qint64 value, qint64 dx, qint64 dy)
{
    const ParamDomain *domain = ParamDomain::Find(int(DomainType));
    if (!domain)
        return;
    const ParamMenu menu = domain->Menu(int(Group), int(parameter));
    if (menu == ParamMenu::FXChooser) {
        UpperWindows::current().ChooseFXChain(504, c1, c2, value);
        return;
    }
    if (menu == ParamMenu::ZoneProgramChooser) {
        UpperWindows::current().ChooseZoneProgram(c2, value);
        return;
    }
    // Looked up after the choosers, which work without a handler.
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    if (!handler)
        return;
    // Chain controls act on the chain being edited and their own box, whatever contexts the page
    // passed.
    if (menu == ParamMenu::AtChainBox) {
        handler->ShowMenu(*this, ObjectModule::Cur_Chain, BoxNo, parameter, value, dx, dy);
        return;
    }
    // A menu without context asks with 0, 0 in place of the page's pair; if no contexts come back,
    // no menu opens.
    const bool none = menu == ParamMenu::AtNoContext;
    if (const auto ctx = ParamDomains::PageContexts(DomainType, none ? 0 : c1, none ? 0 : c2))
        handler->ShowMenu(*this, ctx->first, ctx->second, parameter, value, dx, dy);
}

void QmSVirPRGCont::Show_Menu(qint64 c1, qint64 c2, qint64 x, qint64 y)
{
    // Offsets to the label's lower left corner, for a label at the right edge: width 120, label 80
    // by 18 and a pointer at 50, 5 give -10 and 13.
    CEXE_Show_Menu(c1, c2, xIndex, mValue, width - LabP.width() - x, LabP.height() - y);
}

void QmSVirPRGCont::CEXE_MouseUp(qint64 c1, qint64 c2, qint64 parameter, qint64 value)
{
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    // Both a handler and valid contexts are needed, or the drag's end passes unreported.
    if (const auto ctx = ParamDomains::PageContexts(DomainType, c1, c2); handler && ctx)
        handler->MouseUp(*this, ctx->first, ctx->second, parameter, value);
}

void QmSVirPRGCont::CEXE_RightClick(qint64 c1, qint64 c2, qint64 parameter)
{
    // Runs before the lookup, so it happens even when no handler takes the click.
    PROPERT();
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    if (const auto ctx = ParamDomains::PageContexts(DomainType, c1, c2); handler && ctx)
        handler->RightClick(*this, ctx->first, ctx->second, parameter);
}
