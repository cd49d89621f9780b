#pragma once
#include "params/ParamDomainHandler.h"
#include "setup/SetupView.h"

// The setup value boxes (domain 713), in every window that shows them: the setup runtime decides
// what a click opens (a value list, the destination or source menu, a chooser, a toggle) and
// applies the choice once through the setup domain, whose range applies; this handler pops the
// menus up at the pointer plus the runtime's offsets and opens the choosers through their
// windows' hooks. A dismissed menu changes nothing.
class SetupMenuHandler : public ParamDomainHandler, public SetupMenuView
{
public:
    void ShowMenu(QmSVirPRGCont &control, qint64 first, qint64 second, qint64 parameter, qint64 value,
        qint64 dx, qint64 dy) override;

    qint64 PopMenuSetupPar(qint64 kind, qint64 min, qint64 max, int dx, int dy) override;
    qint64 PopMenuWheelDes(int dx, int dy) override;
    qint64 PopMenuLayerPar(int layer, qint64 kind, qint64 min, qint64 max, int dx, int dy) override;
    void FXSelect(int context, int channel, int layer, qint64 chain) override;
    void SongSelect(const QString &context, int zone) override;
    void PatVelEdit(int context) override;
    void PatShiftEdit(int context) override;

    // Registers the handler for 713 and as the setup runtime's menus.
    static void Install();
};
