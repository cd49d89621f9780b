#include "ParameterLAYM.h"

ParameterLAYM::ParameterLAYM(QWidget *parent)
    : ParameterLAY(parent)
{
}

void ParameterLAYM::Increment(qint64 step)
{
    const auto n = LayerOverviewRules::Increment(mValue, step, Min, Max, Domain, ParamType);
    if (!n)
        return;
    mValue = *n;
    if (LayerOverviewRules::IncrementReports(Domain, ParamType))
        emit ValueChanged(mValue);
}

void ParameterLAYM::SetGroups()
{
    std::copy_n(lmValue.begin(), HSMem.size(), HSMem.begin());
    HSMemX = mValue;
}

void ParameterLAYM::GroupChange()
{
    emit GroupChanged(LayerOverviewRules::GroupChange(HSMem, HSMemX, mValue, Min, Max));
}
