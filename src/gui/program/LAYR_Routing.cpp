// The layer window: a changed value to the control and graph point that show it, and the full
// display of a received layer.
#include "LAYR.h"
#include "ProgramGlobalsPages.h"

#include "LRC_LevelCon.h"
#include "algorithm/AlgLabel.h"
#include "algorithm/FunWinCon.h"
#include "algorithm/ModAlgCon.h"
#include "app/Declaration_Module.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "keymaps/KeyZoneClass.h"
#include "model/Program_Banks_Module.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/LayerHandlers.h"
#include "program/LayerDomain.h"
#include "program/ProgramCommonValues.h"

namespace {

using namespace Declaration_Module;
using LayerRouting::Graph;
using LayerRouting::Page;

// Null stands both for a number outside the table and for a slot without a control; callers stop
// on it, so they need no range check of their own.
QmSVirPRGCont *layerControl(qint64 parameter)
{
    return parameter >= 0 && parameter < qint64(New_ProgramModule::QMSLAY.size())
        ? New_ProgramModule::QMSLAY[size_t(parameter)].get()
        : nullptr;
}

QmSVirPRGCont *commonControl(qint64 parameter)
{
    return parameter >= 0 && parameter < qint64(New_ProgramModule::QMSCOM.size())
        ? New_ProgramModule::QMSCOM[size_t(parameter)].get()
        : nullptr;
}

bool globalsOn()
{
    // A negative CUR_CHANNEL is read as channel 0 to keep the index valid. A channel without an
    // edit buffer counts as globals off.
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(qMax(CUR_CHANNEL, 0))];
    return buffer && buffer->GlobalsON;
}

}  // namespace

qint64 LAYRWindow::layerValue(int parameter) const
{
    const qint64 c = CUR_CHANNEL, l = CUR_LAYER;
    return New_ProgramModule::LayerValue(c, l, parameter);
}

// Envelopes 2 and 3 sit at env_[0] and env_[1]. The widget's class depends on the graph asked for,
// and moveGraphPoint casts on the strength of this mapping.
QWidget *LAYRWindow::graph(Graph g) const
{
    switch (g) {
    case Graph::Amp:
        return envA_;
    case Graph::Env2:
        return env_[0];
    case Graph::Env3:
        return env_[1];
    case Graph::ASR1:
        return envASR_[0];
    case Graph::ASR2:
        return envASR_[1];
    case Graph::None:
        break;
    }
    return nullptr;
}

// Domain 701 marks the program's common parameters and 709 the layer's. The level, functions and
// algorithm pages have update methods of their own; the remaining pages go through
// RefreshParameter, and a page that is not a ParamPageCanvas is passed over.
void LAYRWindow::redraw(const LayerRouting::Redraw &r, int domain)
{
    switch (r.page) {
    case Page::None:
        return;
    case Page::Level:
        level_->Par_SetValueL(r.entry);
        return;
    case Page::Fun:
        if (domain == 701)
            fun_->Par_SetValueC(r.entry);
        else
            fun_->Par_SetValueL(r.entry);
        return;
    case Page::MODALG:
        modAlg_->Par_SetValueL(r.entry);
        return;
    default:
        break;
    }
    // The ASR and LFO 2 pages hold the program's ASR 2 and LFO 2 controls beside the layer's.
    if (auto *page = qobject_cast<ParamPageCanvas *>(PageWidget(r.page)))
        page->RefreshParameter(domain, r.entry);
}

void LAYRWindow::moveGraphPoint(Graph g, int point, bool level, qint64 value)
{
    auto *w = graph(g);
    if (!w)
        return;
    // The ASR graphs are set by time alone, so the level flag is ignored for them. They also need
    // their own cast, apart from the EnvGraphBase one below; a new Graph value must fit one of the
    // two.
    if (g == Graph::ASR1 || g == Graph::ASR2) {
        auto *asr = static_cast<EnvASRClass *>(w);
        asr->SetValueX(point, value);
        asr->Paint_Me(true);
        return;
    }
    auto *env = static_cast<EnvGraphBase *>(w);
    if (level)
        env->SetValueY(point, value);
    else
        env->SetValueX(point, value);
    env->Paint_Me(true);
}

void LAYRWindow::followPage(const LayerRouting::Redraw &r, int domain)
{
    // The pages take every announced value (Notify::parameterChanged, layerChanged) themselves,
    // for the channel and layer they show; only the functions page's sliders and the level page,
    // which holds the window's own fader, follow here.
    if (r.page == Page::Level) {
        level_->Par_SetValueL(r.entry);
        return;
    }
    if (r.page != Page::Fun)
        return;
    // The same entry number can exist in both domains, so the domain picks which set of sliders is
    // placed.
    if (domain == 701)
        fun_->PlaceSlidersC(r.entry);
    else
        fun_->PlaceSlidersL(r.entry);
}

void LAYRWindow::Par_SetValueL(qint64 parameter)
{
    // A parameter without a control has nothing to show.
    const QmSVirPRGCont *control = layerControl(parameter);
    if (!control)
        return;
    // The globals state is part of the routing, so the same parameter may lead elsewhere once the
    // program's globals are switched on.
    const LayerRouting::Route route
        = LayerRouting::ForLayer(int(control->Group), int(parameter), globalsOn());
    for (const LayerRouting::Redraw &r : route.redraws)
        followPage(r, 709);
    // The offset brings the stored value to the graph's scale before the point is moved.
    if (route.graph != Graph::None)
        moveGraphPoint(route.graph, route.point, route.level, layerValue(int(parameter)) + route.offset);
    // Both ends are set again even if only one changed, always on row 0.
    if (route.keyZone)
        keyZone_->SetValueLR(0, layerValue(107), layerValue(106));
}

// The control's group decides the target. A graph and a page can both be named, so the graph is
// handled first and does not end the method.
void LAYRWindow::Par_SetVisibleL(qint64 parameter, bool visible)
{
    const QmSVirPRGCont *control = layerControl(parameter);
    if (!control)
        return;
    const LayerRouting::VisibilityTarget target = LayerRouting::ForVisibility(int(control->Group));
    if (QWidget *g = graph(target.graph))
        g->setVisible(visible);
    if (target.page == Page::None)
        return;
    // Here the page only redraws the entry; the visible flag is not handed on.
    if (target.redrawOnly) {
        redraw({ target.page, int(parameter) }, 709);
        return;
    }
    if (target.page == Page::MODALG) {
        modAlg_->Par_SetVisibleL(parameter, visible);
        return;
    }
    if (auto *page = qobject_cast<ParamPageCanvas *>(PageWidget(target.page))) {
        // A page may have no control for this parameter, in which case nothing changes and no
        // repaint is requested.
        if (QmSVirPRGCont *c = page->Control(int(parameter))) {
            c->Visible = visible;
            page->update();
        }
    }
}

void LAYRWindow::Par_SetValueC(qint64 parameter)
{
    const QmSVirPRGCont *control = commonControl(parameter);
    if (!control)
        return;
    const LayerRouting::Route route = LayerRouting::ForCommon(int(control->Group), int(parameter));
    for (const LayerRouting::Redraw &r : route.redraws)
        followPage(r, 701);
    if (route.graph != Graph::None) {
        const auto &values = New_ProgramModule::PRG_COM[size_t(qMax(CUR_CHANNEL, 0))];
        // Common values are read straight from the channel's table and go to the graph as times,
        // without an offset. The index has already been checked, since commonControl returned a
        // control for it.
        moveGraphPoint(route.graph, route.point, false, values[size_t(parameter)]);
    }
}

void LAYRWindow::ShowProgramGlobals(bool global, const QString &fun2, const QString &fun4, quint32 rgb)
{
    auto *asr = qobject_cast<LayerPageCanvas *>(pages_[size_t(LayerPageId::ASRP)]);
    auto *lfo2 = qobject_cast<LayerPageCanvas *>(pages_[size_t(LayerPageId::LFO2)]);
    ProgramGlobalsPages { envASR_[1], glASR_, glLFO_, asrCap_[1], { asr, lfo2 }, fun_ }.Show(global, fun2, fun4, rgb);
    // With globals off, the second ASR graph goes back to the layer's own times: parameters 93, 94
    // and 95 to points 1, 2 and 3. With globals on, no points are loaded from the layer.
    if (!global)
        for (int i = 0; i < 3; ++i)
            envASR_[1]->SetValueX(i + 1, layerValue(93 + i));
    envASR_[1]->Paint_Me(true);
}

// Graph numbers 0 to 2 are the amplitude envelope and envelopes 2 and 3; any other number becomes
// None and is ignored. The value must already be in graph scale, because no offset is added here.
void LAYRWindow::SetEnvelopePoint(int graphIndex, int point, bool level, qint64 value)
{
    const Graph g = graphIndex == 0 ? Graph::Amp
        : graphIndex == 1           ? Graph::Env2
        : graphIndex == 2           ? Graph::Env3
                                    : Graph::None;
    moveGraphPoint(g, point, level, value);
}

// Shows the value first, then applies the visibility of the controls that depend on it, judged by
// the layer's current value.
void LAYRWindow::refresh(qint64 parameter)
{
    Par_SetValueL(parameter);
    const QmSVirPRGCont *control = layerControl(parameter);
    if (!control)
        return;
    for (const LayerRouting::Visibility &v :
        LayerRouting::Dependents(int(control->Group), layerValue(int(parameter))))
        Par_SetVisibleL(v.parameter, v.visible);
}

void LAYRWindow::DisplayLayer()
{
    New_ProgramModule::PRGGLB_SET_L();
    // Parameters 1 and 80 are shown only while parameter 6 equals 1.
    const bool stereo = layerValue(6) == 1;
    Par_SetVisibleL(1, stereo);
    Par_SetVisibleL(80, stereo);
    // The pages took the layer's values from Notify::layerChanged. Each control of the layer adds
    // what the window shows besides: its graph point, the key range, the function sliders and
    // the controls its switch shows or hides.
    for (qint64 p = 0; p < New_ProgramModule::kFirstDspValue; ++p)
        refresh(p);
    // The envelope points are loaded directly from the layer's values, each loop subtracting so
    // that its first parameter lands on point 1: 28 becomes point 1 and 34 point 7.
    for (int p = 28; p <= 34; ++p)
        envA_->SetValueX(p - 27, layerValue(p));
    for (int p = 44; p <= 50; ++p)
        env_[0]->SetValueX(p - 43, layerValue(p));
    for (int p = 60; p <= 66; ++p)
        env_[1]->SetValueX(p - 59, layerValue(p));
    // This run stops at point 6, because the level of point 7 is kept apart in parameter 144.
    for (int p = 35; p <= 40; ++p)
        envA_->SetValueY(p - 34, layerValue(p));
    envA_->SetValueY(7, layerValue(144));
    // Adding 100 undoes the subtraction in Env_ValueChangedY: a stored -40 is drawn at 60, a
    // stored 0 at 100.
    for (int p = 51; p <= 57; ++p)
        env_[0]->SetValueY(p - 50, layerValue(p) + 100);
    for (int p = 67; p <= 73; ++p)
        env_[1]->SetValueY(p - 66, layerValue(p) + 100);
    // Painting waits until the times and levels are all in place, so the final picture holds the
    // complete curves.
    envA_->Paint_Me(true);
    env_[0]->Paint_Me(true);
    env_[1]->Paint_Me(true);
    envASR_[0]->Paint_Me(true);
}
