#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <utility>

#include "params/ParamDomain.h"

class QmSVirPRGCont;

// The GUI half of a parameter domain (701 program common, 703 FX pages, 705 FX rack, 707 organ,
// 709 layer, 711 master, 713 setup, 799 virtual parameters): menus and what a page redraws,
// attached to the domain's code in the core's one registry of domains. The store, the send and the
// value text are the core domain's (ParamDomain): a drawn control hands a new value straight to
// it, and this base class hands value fetches and value texts to it, so a domain without a page of
// its own still works. A page attaches a handler when it has menus or redraws of its own. The
// control never stores or sends a value itself.
// "first" and "second" are the two context numbers as the control hands them on:
//   709: channel, layer          701, 707, 799: channel, (unused)       711: (unused), (unused)
//   713: (unused), zone          703, 705: FX chain being edited, box   (menus of 703 pass 0, 0)
class ParamDomainHandler : public ParamDomainHooks
{
public:
    // A new value of a parameter of a code the core keeps no domain for (799): its handler holds
    // it. The core domain of every other code takes a change from the control itself.
    virtual void ValueChanged(
        QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value)
    {
        Q_UNUSED(control)
        Q_UNUSED(first)
        Q_UNUSED(second)
        Q_UNUSED(parameter)
        Q_UNUSED(value)
    }
    // A new value of control number `controlNo` (0-13) of algorithm block `block` of a layer.
    virtual void ValueChangedBlock(qint64 channel, qint64 layer, qint64 block, qint64 controlNo, qint64 value)
    {
        Q_UNUSED(channel) Q_UNUSED(layer) Q_UNUSED(block) Q_UNUSED(controlNo) Q_UNUSED(value)
    }
    // The value menu of a parameter at the pointer's screen position plus (dx, dy).
    virtual void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value,
                          qint64 dx, qint64 dy)
    {
        Q_UNUSED(control) Q_UNUSED(first) Q_UNUSED(second) Q_UNUSED(parameter) Q_UNUSED(value)
        Q_UNUSED(dx) Q_UNUSED(dy)
    }
    // The end of a drag of a value label.
    virtual void MouseUp(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value)
    {
        Q_UNUSED(control) Q_UNUSED(first) Q_UNUSED(second) Q_UNUSED(parameter) Q_UNUSED(value)
    }
    // A contextual click on the control.
    virtual void RightClick(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter)
    {
        Q_UNUSED(control) Q_UNUSED(first) Q_UNUSED(second) Q_UNUSED(parameter)
    }
    // The control's current value from the page's value table, after bringing ranges that follow
    // other parameters up to date (through the control's SetMinMax); nothing when the page keeps
    // no value for it.
    virtual std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 first, qint64 second);
    // The text of a value in the domain's vocabulary, chosen by the control's Domain, Group,
    // Param and MixP; the empty text for a value the vocabulary does not name.
    virtual QByteArray Label(const QmSVirPRGCont &control, qint64 first, qint64 second, qint64 value);

    // Where a control's parameter is, in the core domain's terms, from the two context numbers.
    static ParamAt CoreAt(
        const ParamDomain &domain, const QmSVirPRGCont &control, qint64 first, qint64 second);
};

// The GUI halves in the core's registry of domains, by domain code.
namespace ParamDomains {

// Attaches (or with nullptr detaches) the handler of a domain; the caller keeps it alive.
void Register(qint64 domain, ParamDomainHandler *handler);
// The attached handler; without one, the plain handler that goes to the core domain, when the
// core has that domain; otherwise none.
ParamDomainHandler *Find(qint64 domain);
// Detaches every handler (tests).
void Clear();

// The two numbers a page's hooks get from the host's contexts, as the core domain of that code
// says (ParamDomain::PageContexts); nothing for a code the core keeps no domain for (799).
std::optional<std::pair<qint64, qint64>> PageContexts(qint64 domain, qint64 c1, qint64 c2);

}  // namespace ParamDomains
