/*
 * Binds the program-common, organ and virtual-parameter domains to their on-screen behaviour.
 * InstallProgramCommonHandlers registers one handler object per domain. From then on a handler's
 * ShowMenu leads to PCMN_ShowMenu or QrnL_ShowMenu, which look up the control by number and write
 * a choice through its PutValue. FetchValue adjusts a control's range where it depends on the
 * channel, then leaves the read to the base class; the virtual parameters go straight to their own
 * table instead.
 */
#include "ProgramCommonHandlers.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/ButtonLayerClass.h"
#include "controls/PopupMenu.h"
#include "fx/FXSelect.h"
#include "organ/Qrn_Module.h"
#include "params/Layer_Module_Menus.h"
#include "params/ParamDomain.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/SongSelect.h"
#include "performance/WhatPlay.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "program/Qrn_Module_Menus.h"
#include "vpt/VP_Module.h"

using namespace New_ProgramModule;

namespace {

// Callers test this before casting the channel to size_t, because a negative number would turn
// into a huge index into the per-channel tables.
bool validChannel(qint64 channel)
{
    return channel >= 0 && channel < 16;
}

// Null stands for two cases: a number outside the table, and a slot that holds no control yet.
QmSVirPRGCont *commonControl(qint64 parameter)
{
    return parameter >= 0 && parameter < kCommonControls ? QMSCOM[size_t(parameter)].get() : nullptr;
}

// The layer parameter whose menu a common parameter borrows.
struct BorrowedMenu
{
    int common;
    int layer;
};
// Searched by the common number: parameter 61, for instance, opens the menu of layer parameter 91.
// Several common parameters may share one layer menu.
constexpr BorrowedMenu kBorrowedMenus[] = {
    { 68, 112 },
    { 69, 112 },
    { 78, 112 },
    { 79, 112 },
    { 67, 120 },
    { 77, 120 },
    { 61, 91 },
    { 75, 104 },
    { 71, 103 },
};

struct ChainChooser
{
    int common;
    int context;
};
constexpr ChainChooser kChainChoosers[] = { { 84, 503 }, { 96, 501 }, { 108, 502 } };

// SetMinMax runs only when a limit really differs, so repeated fetches on the same channel leave
// the control alone.
void fitRange(QmSVirPRGCont &control, qint64 min, qint64 max)
{
    if (control.Min != min || control.Max != max)
        control.SetMinMax(min, max);
}

}  // namespace

void CommonDomainHandler::ShowMenu(QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 parameter,
    qint64 value, qint64 dx, qint64 dy)
{
    Q_UNUSED(control)
    Q_UNUSED(second)
    Q_UNUSED(value)
    PCMN_ShowMenu(channel, parameter, dx, dy);
}

std::optional<qint64> CommonDomainHandler::FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 second)
{
    // The sends' range follows their unit.
    if ((control.xIndex == 86 || control.xIndex == 87) && validChannel(channel))
        fitRange(control, 0, CommonMaximum(channel, int(control.xIndex), 120));
    // One control serves all channels, so its range has to be fitted to this channel before the
    // base class reads the value.
    return ParamDomainHandler::FetchValue(control, channel, second);
}

void OrganDomainHandler::ShowMenu(QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 parameter,
    qint64 value, qint64 dx, qint64 dy)
{
    Q_UNUSED(control)
    Q_UNUSED(second)
    Q_UNUSED(value)
    QrnL_ShowMenu(channel, parameter, dx, dy);
}

std::optional<qint64> OrganDomainHandler::FetchValue(QmSVirPRGCont &control, qint64 channel, qint64 second)
{
    // The drawbars' range follows the channel's step mode.
    if (control.xIndex >= 72 && control.xIndex <= 80 && validChannel(channel))
        fitRange(control, control.Min, OrganMaximum(channel, int(control.xIndex), control.Max));
    return ParamDomainHandler::FetchValue(control, channel, second);
}

void VirtualParameterHandler::ValueChanged(
    QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 parameter, qint64 value)
{
    Q_UNUSED(control)
    Q_UNUSED(second)
    if (!validChannel(channel))
        return;
    // The table counts from 0 while parameters count from 200, so parameter 203 is entry 3.
    VP_Module::INFOVP[size_t(channel)].PutValue(channel, int(parameter) - 200, value);
}

// A channel outside 0 to 15 gives no value at all, which a caller can tell from a stored 0.
std::optional<qint64> VirtualParameterHandler::FetchValue(
    QmSVirPRGCont &control, qint64 channel, qint64 second)
{
    Q_UNUSED(second)
    if (!validChannel(channel))
        return std::nullopt;
    return VP_Module::INFOVP[size_t(channel)].Value(int(control.xIndex) - 200);
}

QByteArray VirtualParameterHandler::Label(
    const QmSVirPRGCont &control, qint64 channel, qint64 second, qint64 value)
{
    Q_UNUSED(control)
    Q_UNUSED(channel)
    Q_UNUSED(second)
    return QByteArray::number(value);
}

namespace New_ProgramModule {

// The contexts are all positive, so -1 can mean "not a chain". Parameter 84 gives 503, parameter
// 85 gives -1.
int ChainContext(qint64 parameter)
{
    for (const ChainChooser &c : kChainChoosers)
        if (c.common == parameter)
            return c.context;
    return -1;
}

void PCMN_ShowMenu(qint64 channel, qint64 parameter, qint64 dx, qint64 dy)
{
    QmSVirPRGCont *control = commonControl(parameter);
    // commonControl accepts numbers up to kCommonControls. The further limit here must hold before
    // PRG_COM is indexed with the parameter.
    if (!control || !validChannel(channel) || parameter >= kCommonParameters)
        return;
    const qint64 v = PRG_COM[size_t(channel)][size_t(parameter)];
    if (control->Min == 0 && control->Max == 1) {
        // Any value other than 0 switches to 0, not only 1.
        control->PutValue(channel, 0, v == 0 ? 1 : 0);
        return;
    }
    if (control->Min == 0 && control->Max == 2) {
        // Steps 0, 1, 2 and back to 0: (2 + 1) % 3 is 0. A stored value outside the range is left
        // as it is.
        if (v >= 0 && v <= 2)
            control->PutValue(channel, 0, (v + 1) % 3);
        return;
    }
    if (const int context = ChainContext(parameter); context >= 0) {
        // Without an installed chooser the click ends here; it does not fall through to the menus
        // below.
        if (FXSelect::ShowMe)
            FXSelect::ShowMe(context, channel, 0, v);
        return;
    }
    if (parameter == 8) {
        if (SongSelect::ShowMe)
            SongSelect::ShowMe(QStringLiteral("PRGR"), channel, 0, 0, 0);
        else
            Diagnostics::log(QStringLiteral("no window installed: song chooser"));
        return;
    }
    const QPoint mouse = QCursor::pos();
    if (parameter == 90 || parameter == 91) {
        // The program-level control-source list, at the pointer itself.
        const qint64 r = Layer_Module::PopMenuLayerPar(
            Declaration_Module::CUR_LAYER, 14, control->Min, control->Max, mouse.x(), mouse.y());
        // A dismissed menu returns kNoChoice, which must not reach PutValue as if it were a value.
        if (r != Layer_Module::kNoChoice)
            control->PutValue(channel, 0, r);
        return;
    }
    for (const BorrowedMenu &m : kBorrowedMenus)
        if (m.common == parameter) {
            // The limits come from the layer's control, but the choice is stored in the common
            // one. An empty layer slot means no menu.
            const QmSVirPRGCont *layer = QMSLAY[size_t(m.layer)].get();
            if (!layer)
                return;
            const qint64 r = Layer_Module::PopMenuLayerPar(Declaration_Module::CUR_LAYER, m.layer, layer->Min,
                layer->Max, mouse.x() + dx, mouse.y() + dy);
            if (r != Layer_Module::kNoChoice)
                control->PutValue(channel, 0, r);
            return;
        }
}

void QrnL_ShowMenu(qint64 channel, qint64 parameter, qint64 dx, qint64 dy)
{
    if (parameter < 0 || parameter >= kOrganControls || !QMSQrn[size_t(parameter)] || !validChannel(channel))
        return;
    QmSVirPRGCont &control = *QMSQrn[size_t(parameter)];
    if (control.Min == 0 && control.Max == 1) {
        control.PutValue(channel, 0, PRG_Qrn[size_t(channel)][size_t(parameter)] != 0 ? 0 : 1);
        return;
    }
    const QPoint at = QCursor::pos() + QPoint(int(dx), int(dy));
    // The drawbars write their values themselves, counted from the top of the channel's range.
    if (control.Param == 25) {
        // Supplies the text of each value; if the domain is not found, the rows show plain
        // numbers.
        const ParamDomain *organ = ParamDomain::Find(707);
        QMenu menu;
        // Both limits are included. Each row carries its value as data, so the choice is read back
        // without parsing its text.
        for (qint64 v = control.Min; v <= control.Max; ++v)
            menu.addAction(
                    organ ? organ->ValueText({ .channel = int(channel) }, int(parameter), v) : QString::number(v))
                ->setData(v);
        if (const QAction *chosen = PopupMenu::exec(menu, at))
            control.PutValue(channel, 0, chosen->data().toLongLong());
        return;
    }
    const qint64 chosen = Qrn_Module::PopMenuQrnPar(control.Param, control.Min, control.Max, at.x(), at.y());
    if (chosen != Qrn_Module::kNoChoice)
        control.PutValue(channel, 0, chosen);
}

void InstallProgramCommonHandlers()
{
    // The registry is given the addresses of these objects, so they are static and outlive this
    // call.
    static CommonDomainHandler common;
    static OrganDomainHandler organ;
    static VirtualParameterHandler virtualParameters;
    ParamDomains::Register(701, &common);
    ParamDomains::Register(707, &organ);
    ParamDomains::Register(799, &virtualParameters);
    // The note monitor lights the layers the layer summary shows. Read through the accessor: a
    // note that finds no program-common window makes one, which shows the program being edited.
    WhatPlayWindow::LayerSummary = [] {
        // This has to be asked before PrgCOMM() is called, since that call makes the window and
        // the answer would then be no longer null.
        const bool madeNow = PrgCOMMOpen() == nullptr;
        LayerSumCon &strip = *PrgCOMM().LSUM();
        if (madeNow)
            strip.ShowEditBuffer(Declaration_Module::CUR_CHANNEL);
        QList<WhatPlayWindow::Range> ranges;
        // L_Count is itself visited: a count of 3 looks at strips 0 to 3. Positions without a
        // button add no range.
        for (qint64 i = 0; i <= strip.L_Count; ++i)
            if (const ButtonLayerClass *button = strip.LYR(i))
                ranges.append({ button->KeyL, button->KeyR });
        return ranges;
    };
}

}  // namespace New_ProgramModule
