/*
 * Forwards the model's display calls unchanged to the New_ProgramModule functions of the same
 * names.
 */
#include "ProgramPagesShown.h"

#include "LayerDomain.h"
#include "OrganValues.h"
#include "ProgramCommonValues.h"

ProgramPagesShown &ProgramPagesShown::Instance()
{
    // Built at the first call and kept until the program ends, so an installed pointer stays
    // usable.
    static ProgramPagesShown pages;
    return pages;
}

void ProgramPagesShown::APL_PrgCom(qint64 channel, std::span<const qint64> values)
{
    // The namespace qualifier is needed: a plain APL_PrgCom would find this member and recurse.
    New_ProgramModule::APL_PrgCom(channel, values);
}

void ProgramPagesShown::APL_StdLayer(qint64 channel, qint64 layer)
{
    New_ProgramModule::APL_StdLayer(channel, layer);
}

void ProgramPagesShown::APL_QrnLayer(qint64 channel, const QByteArray &block)
{
    New_ProgramModule::APL_QrnLayer(channel, block);
}

void ProgramPagesShown::APL_QrnLayer_VP(qint64 channel, const QByteArray &block)
{
    New_ProgramModule::APL_QrnLayer_VP(channel, block);
}
