// Value setting, change reporting, the control picture and the value text.
#include "QmSVirPRGCont.h"

#include "ParamDomainHandler.h"
#include "app/Declaration_Module.h"
#include "params/ParamControlMaths.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "params/VIMValueChoosers.h"
#include "shell/Win_Manage_Module.h"

namespace M = ParamControlMaths;

void QmSVirPRGCont::PutValue(qint64 c1, qint64 c2, qint64 value)
{
    if (value < Min || value > Max)
        return;
    mValue = value;
    CEXE_ValueChanged(c1, c2, xIndex, value);
}

std::optional<ParamShowing> QmSVirPRGCont::Showing() const
{
    ShowingAsked &a = showing_;
    const unsigned registrations = ParamDomain::Registrations();
    if (a.registrations == registrations && a.domainType == DomainType && a.textKind == Domain
        && a.group == Group && a.param == Param)
        return a.showing;
    const ParamDomain *domain = ParamDomain::Find(int(DomainType));
    a = { registrations, DomainType, Domain, Group, Param,
        domain ? std::optional(domain->Showing(int(Domain), int(Group), int(Param))) : std::nullopt };
    return a.showing;
}

void QmSVirPRGCont::SetValue(qint64 c1, qint64 c2, qint64 value)
{
    // The value is kept as it came, whatever it is: one below the range (an unset -999) leaves
    // the picture and text as they were, one above it is worded like any other.
    const std::optional<ParamShowing> showing = Showing();
    mValue = value;
    if (!showing) {
        // A value no core domain keeps (the virtual parameters) is only held.
        if (mValue >= Min && mValue != nValue)
            nValue = mValue;
        return;
    }
    if (showing->form == ParamShowing::Form::Rack) {
        SetValueFXR();
        return;
    }
    if (!BeginShow(showing->showsBelowRange) || PaintByType(*showing))
        return;
    using Text = ParamShowing::Text;
    switch (showing->text) {
    case Text::Vocabulary:
        ValueLab(DomainLabel(c1, c2, mValue));
        if (showing->monoGroup)
            MonoPortamentoRule();
        break;
    case Text::Number:
        ValueLab(QByteArray::number(mValue));
        break;
    case Text::NumberOrNone:
        ValueLab(mValue < 0 ? QByteArray("NONE") : QByteArray::number(mValue));
        break;
    case Text::FromTop:
        ValueLab(QByteArray::number(Max - mValue));
        break;
    case Text::Nothing:
        break;
    }
}

// Shared first steps of the value setters: nothing to show for the value already shown, nor for
// a value below the range unless the domain shows such values.
bool QmSVirPRGCont::BeginShow(bool belowRange)
{
    if ((mValue < Min && !belowRange) || nValue == mValue)
        return false;
    nValue = mValue;
    return true;
}

// Paints the graphic of the control type; true when the control is a routing button that shows
// its value as a face and has no value text.
bool QmSVirPRGCont::PaintByType(const ParamShowing &showing)
{
    switch (CntType) {
    case M::kLed:
        PaintLed();
        ValueLabel = mValue > 0 ? "ON" : "OFF";
        break;
    case M::kKnob: PaintKnob(); break;
    case M::kSliderH: PaintSlidH(); break;
    case M::kSliderV: PaintSlidV(); break;
    case M::kDrawbar:
        if (showing.drawbar)
            PaintDrawBar();
        break;
    case M::kRouting:
        if (showing.routingFace) {
            PicUp();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

QByteArray QmSVirPRGCont::DomainLabel(qint64 c1, qint64 c2, qint64 value) const
{
    ParamDomainHandler *handler = ParamDomains::Find(DomainType);
    return handler ? handler->Label(*this, c1, c2, value) : QByteArray::number(value);
}

// Portamento rate and attack show only while Monophonic and Portamento are both on; Legato Play,
// Portamento and Mono Sample XFade only while Monophonic is on.
void QmSVirPRGCont::MonoPortamentoRule()
{
    const auto show = [](int parameter, bool visible) {
        if (auto &c = New_ProgramModule::QMSCOM[size_t(parameter)])
            c->Visible = visible;
    };
    const auto valueOf = [](int parameter) -> qint64 {
        const auto &c = New_ProgramModule::QMSCOM[size_t(parameter)];
        return c ? c->mValue : 0;
    };
    if (xIndex == 102 && mValue == 0) {
        for (int p : {103, 104, 105, 199, 38})
            show(p, false);
    } else if (xIndex == 102 && mValue == 1) {
        for (int p : {103, 104, 199})
            show(p, true);
        const bool portamento = valueOf(104) == 1;
        show(105, portamento);
        show(38, portamento);
    } else if (xIndex == 104 && mValue == 0) {
        show(105, false);
        show(38, false);
    } else if (xIndex == 104 && mValue == 1) {
        const bool mono = valueOf(102) == 1;
        show(105, mono);
        show(38, mono);
    }
}

const QImage &QmSVirPRGCont::ImageX(qint64 c1, qint64 c2)
{
    ValueText(c1, c2);
    Repaint();
    return ImageQ;
}

QByteArray QmSVirPRGCont::ValueText(qint64 c1, qint64 c2)
{
    // The rack's values are the edited chain's, whatever page shows them.
    if (const std::optional<ParamShowing> showing = Showing();
        showing && showing->form == ParamShowing::Form::Rack)
        c1 = c2 = 0;
    if (ParamDomainHandler *handler = ParamDomains::Find(DomainType))
        if (const std::optional<qint64> v = handler->FetchValue(*this, c1, c2))
            SetValue(c1, c2, *v);
    return ValueLabel;
}

QByteArray QmSVirPRGCont::FindLabel(qint64 value) const
{
    const ParamDomain *domain = ParamDomain::Find(int(DomainType));
    if (!domain)
        return {};
    const ParamNames names = domain->Names(int(Domain));
    if (names.kind == ParamNames::Kind::Number)
        return QByteArray::number(value);
    if (names.kind == ParamNames::Kind::Nothing)
        return {};
    ParamDomainHandler *handler = ParamDomains::Find(names.domain);
    const ParamDomain *naming = ParamDomain::Find(names.domain);
    if (!handler || !naming)
        return QByteArray::number(value);
    const auto [c1, c2] = naming->Contexts(
        { .channel = int(Declaration_Module::CUR_CHANNEL), .layer = int(Declaration_Module::CUR_LAYER) });
    return handler->Label(*this, c1, c2, value);
}

// Steps on from the current value to the next value the vocabulary names, within the range, and
// reports it; without one in that direction the control keeps its value and reports nothing.
void QmSVirPRGCont::FindNext(qint64 c1, qint64 c2, qint64 step)
{
    const std::optional<qint64> next =
        M::FindNextNamed(mValue, step, Min, Max, [this](qint64 n) { return !FindLabel(n).isEmpty(); });
    if (!next)
        return;
    mValue = *next;
    CEXE_ValueChanged(c1, c2, xIndex, *next);
}

void QmSVirPRGCont::CEXE_VIM(qint64 c1, qint64 c2)
{
    const VIMValueShowMe &chooser
        = Win_Manage_Module::Pref_Control[3] != 0 ? VIMValueChoosers::Combo : VIMValueChoosers::List;
    if (chooser)
        chooser(*this, c1, c2, mValue, 0, 0, 0);
}
