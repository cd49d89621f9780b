#include "SetupFXMenus.h"

#include <QCursor>
#include <typeinfo>

#include "app/Declaration_Module.h"
#include "app/SingleWindows.h"
#include "fx/FXSelect.h"
#include "params/ParamDomainHandler.h"
#include "params/QmSVirPRGCont.h"
#include "program/Layer_Module_Menus.h"
#include "setup/New_SetupModule.h"

namespace SetupFXMenus {

namespace {

constexpr qint64 kNoChoice = 999;
constexpr int kSetupDomain = 713;

// The setup's menus where no setup pages have installed theirs: the effect controls' alone.
class FXMenuHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64, qint64 dx,
        qint64 dy) override
    {
        SetupFXMenus::ShowMenu(control, first, second, parameter, dx, dy);
    }
};

bool oneOf(qint64 p, std::initializer_list<qint64> numbers)
{
    for (qint64 n : numbers)
        if (n == p)
            return true;
    return false;
}

}  // namespace

bool ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 p, qint64 dx, qint64 dy)
{
    // The effect values are the setup's, kept in the first row.
    const qint64 v = p >= 0 && p < New_SetupModule::kParameters ? New_SetupModule::STP_PAR[0][size_t(p)] : 0;
    const auto put = [&](qint64 value) { control.PutValue(first, second, value); };
    if (oneOf(p, { 2233, 2239 }))
        put(v == 0 ? 1 : v == 1 ? 2 : 0);
    else if (oneOf(p, { 2189, 2231, 2235, 2282, 2283, 2284 }) || (p >= 3000 && p <= 3015))
        put(v == 0 ? 1 : 0);
    else if (oneOf(p, { 3167, 3169 }))
        put(v != 0 ? 0 : 1);
    else if (oneOf(p, { 3162, 3164 })) {
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(p == 3162 ? 601 : 602, 0, 0, v);
    } else if (oneOf(p, { 3174, 3175 })) {
        const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
        const qint64 r = Layer_Module::PopMenuLayerPar(
            Declaration_Module::CUR_LAYER, 14, control.Min, control.Max, at.x(), at.y());
        if (r != kNoChoice)
            put(r);
    } else {
        return false;
    }
    return true;
}

void Install()
{
    static FXMenuHandler handler;
    ParamDomainHandler *current = ParamDomains::Find(kSetupDomain);
    if (current && typeid(*current) != typeid(ParamDomainHandler))
        return;
    ParamDomains::Register(kSetupDomain, &handler);
    SingleWindows::AddUndo([] {
        if (ParamDomains::Find(kSetupDomain) == &handler)
            ParamDomains::Register(kSetupDomain, nullptr);
    });
}

}  // namespace SetupFXMenus
