#pragma once
#include "params/ParamDomainHandler.h"

// The GUI halves of the program-common (701), organ (707) and virtual-parameter (799) domains:
// value menus, the ranges that follow other values, and the virtual parameter table's controls.
class CommonDomainHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 second) override;
};

class OrganDomainHandler : public ParamDomainHandler
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 second) override;
};

// Entry parameter - 200 of the channel's virtual parameter table.
class VirtualParameterHandler : public ParamDomainHandler
{
public:
    void ValueChanged(
        QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 parameter, qint64 value) override;
    std::optional<qint64> FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 second) override;
    QByteArray Label(const QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 value) override;
};

namespace New_ProgramModule {

// The common controls' value menu: a switch flips, a three-state control steps, the chains and
// the song open their choosers, the global generators and the aux modulation pop the matching
// layer menu. A choice goes through the control's PutValue.
void PCMN_ShowMenu(qint64 channel, qint64 parameter, qint64 dx, qint64 dy);
// The FX chain selector's context for a program-common chain parameter (84, 96, 108), else -1.
int ChainContext(qint64 parameter);
// The organ controls' value menu: a switch flips, every other control pops its values.
void QrnL_ShowMenu(qint64 channel, qint64 parameter, qint64 dx, qint64 dy);

// Registers the three handlers, and the layer summary the note monitor reads.
void InstallProgramCommonHandlers();

}  // namespace New_ProgramModule
