/*
 * Hosts a parameter page for the function generators and lays eight sliders, numbered 112 to 119,
 * over it for the constant inputs. The page and the sliders work on one of three sources: the FX
 * chain, the program's common values or the current layer. FX_ON settles the first choice, and the
 * program's GlobalsON flag decides between the other two. Initialize paints the background and
 * then binds a page to it; later value changes come in through the Par_SetValue methods, and
 * slider moves go out through SliD_Change.
 */
#include "FunWinCon.h"

#include <QPainter>

#include "AlgLabel.h"
#include "FunWinPlaces.h"
#include "algorithm/AlgPageDefinitions.h"
#include "app/Declaration_Module.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXFunctionDefinitions.h"
#include "model/New_FXModule.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "params/HSlider.h"
#include "params/ParamDomain.h"
#include "params/ParamPageCanvas.h"
#include "program/LayerDomain.h"
#include "program/ProgramCommonValues.h"
#include "protocol/ObjectModule.h"

namespace {

constexpr int kConstantMin = 133;  // -0.99
constexpr int kConstantMax = 251;  // 0.99
constexpr int kHeight = 210;

// The page's controls over the background the page made.
class FunctionsCanvas final : public ParamPageCanvas
{
public:
    FunctionsCanvas(const ParamPage &def, const QImage &background, QWidget *parent)
        : ParamPageCanvas(def, parent)
        , background_(background)
    {
    }

protected:
    void PaintBackdrop(QPainter &g) override
    {
        if (background_.isNull())
            ParamPageCanvas::PaintBackdrop(g);
        else
            g.drawImage(0, 0, background_);
    }

private:
    // A reference, not a copy: the image has to outlive the canvas, and one assigned to it later
    // appears at the next paint.
    const QImage &background_;
};

}  // namespace

FunWinCon::FunWinCon(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FunWinCon"));
    setFocusPolicy(Qt::NoFocus);
    resize(579, kHeight);
    const auto label = [this](const QString &text, const WidgetPlace &place, int size) {
        auto *l = new AlgLabel(text, this);
        Place(*l, place);
        l->color = QColor(0xD4, 0xD4, 0xD4);
        l->pixelSize = size;
        l->family = QStringLiteral("Arial");
        return l;
    };
    using namespace FunWinPlaces;
    for (int row = 0; row < 4; ++row)
        st_[size_t(row)] = label(QStringLiteral("FUNCTION %1").arg(row + 1), kRowCaptions[row], 11);
    st_[4] = label(QStringLiteral("Input a"), kColumnCaptions[0], 12);
    st_[5] = label(QStringLiteral("Input b"), kColumnCaptions[1], 12);
    st_[6] = label(QStringLiteral("Function"), kColumnCaptions[2], 12);
    caption_ = label(QStringLiteral("FUNCTIONS"), kCaption, 12);
    caption_->bold = true;
    caption_->color = Global_Module::GetGrpCaptionColor();
    for (int i = 0; i < 8; ++i) {
        auto *s = new HSlider(this);
        s->setMin(kConstantMin);
        s->setMax(kConstantMax);
        // Set before the signal is connected, so this starting value cannot reach SliD_Change as
        // an edit.
        s->setValue(0);
        Place(*s, kSliders[i]);
        // Slider 0 edits parameter 112 and slider 7 edits 119. The lambda captures the number by
        // value because the loop variable is gone when the slider moves.
        const int index = 112 + i;
        connect(s, &HSlider::Change, this, [this, index](qint64 v) { SliD_Change(index, v); });
        sliders_[size_t(i)] = s;
    }
}

// A channel outside VyxEDIT, or one without a buffer, counts as having no global generators, so
// callers fall back to the layer.
bool FunWinCon::globalsOn()
{
    const qint64 ch = Declaration_Module::CUR_CHANNEL;
    if (ch < 0 || ch >= qint64(Program_Banks_Module::VyxEDIT.size()))
        return false;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(ch)];
    return buffer && buffer->GlobalsON;
}

void FunWinCon::Initialize()
{
    // The width is kept to at least 1 because a QImage of zero width is null and could not be
    // painted on.
    gG = QImage(qMax(1, width()), kHeight, QImage::Format_ARGB32_Premultiplied);
    gG.fill(Qt::transparent);
    if (FX_ON)
        gG.fill(Global_Module::GetColor_EDIT());
    else
        Graphics_Module::PunchSkin_PB(gG);
    Initialized = true;
    // The FX chain's generators know no program-wide rows.
    bind(!FX_ON && globalsOn());
}

// The L and C variants swap the page but keep the background made by the last Initialize. With
// FX_ON set, both end up on the FX page.
void FunWinCon::InitializeL()
{
    bind(false);
}
void FunWinCon::InitializeC()
{
    bind(true);
}

// Replaces the page, since its definition is fixed when it is made. FX_ON overrides the request
// for global rows, so globals_ is true only when the globals page is really the one shown.
void FunWinCon::bind(bool globals)
{
    globals_ = globals && !FX_ON;
    delete page_;
    const ParamPage &def = FX_ON ? New_FXModule::kFXFunctionsPageDef
        : globals_               ? AlgPages::kFunctionsGlobalsPageDef
                                 : AlgPages::kFunctionsLayerPageDef;
    page_ = new FunctionsCanvas(def, gG, this);
    page_->SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .wheelPassesUntaken = true });
    if (FX_ON)
        page_->SetContext(0, 0);
    else
        page_->SetContext(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    page_->setGeometry(0, 0, width(), kHeight);
    // A new child widget goes on top of its siblings, so the page is lowered beneath the labels
    // and sliders, which would otherwise be covered. It also needs an explicit show, because a
    // child added to a visible parent stays hidden.
    page_->lower();
    page_->show();
    placeSliders();
}

// The arguments go to the page only; the sliders read the current channel and layer from
// Declaration_Module, so those have to be up to date before this call for both to show the same
// layer.
void FunWinCon::SetContext(qint64 channel, qint64 layer)
{
    if (FX_ON || !page_)
        return;
    page_->SetContext(channel, layer);
    placeSliders();
}

// Each input's slider at its stored value (clamped to the constants by the slider).
void FunWinCon::placeSliders()
{
    for (int i = 112; i <= 119; ++i)
        placeSlider(i);
}

// Looks for the value in a fixed order: FX chain, program, layer. SliD_Change chooses its target
// in the same order, and the two must stay in step, or a slider would show one value and edit
// another.
void FunWinCon::placeSlider(int i)
{
    if (FX_ON) {
        SliD(i)->setValue(New_FXModule::QMS_FXF[size_t(i)]);
        return;
    }
    const qint64 ch = Declaration_Module::CUR_CHANNEL, layer = Declaration_Module::CUR_LAYER;
    // A slider that edits the program's generator shows the program's value.
    if (const int common = AlgPages::GlobalOf(i); common && globalsOn()) {
        SliD(i)->setValue(New_ProgramModule::PRG_COM[size_t(ch)][size_t(common)]);
        return;
    }
    // Without such a slot in the layer, the slider stays where it was.
    if (New_ProgramModule::LayerSlotExists(ch, layer, i))
        SliD(i)->setValue(New_ProgramModule::LayerValue(ch, layer, i));
}

void FunWinCon::Par_SetValueL(qint64 parameter)
{
    if (page_ && !FX_ON)
        page_->RefreshParameter(AlgPages::kLayerDomain, int(parameter));
    PlaceSlidersL(parameter);
}

// Parameter 115 moves its slider, while 120 has none and is ignored here.
void FunWinCon::PlaceSlidersL(qint64 parameter)
{
    if (!FX_ON && parameter >= 112 && parameter <= 119)
        placeSlider(int(parameter));
}

void FunWinCon::Par_SetValueF(qint64 parameter)
{
    // Numbers that are not FX function rows are dropped before the page or a slider is touched.
    if (!FX_ON || !New_FXModule::FXFunctionRow(int(parameter)))
        return;
    if (page_)
        page_->RefreshParameter(New_FXModule::kFXFunctionsPageDef.domain, int(parameter));
    if (parameter <= 119)
        placeSlider(int(parameter));
}

void FunWinCon::Par_SetValueC(qint64 parameter)
{
    if (FX_ON)
        return;
    if (page_)
        page_->RefreshParameter(AlgPages::kCommonDomain, int(parameter));
    PlaceSlidersC(parameter);
}

// GlobalOf maps slider numbers to common numbers only, so the way back is found by trying all
// eight. While the generators are not global, placeSlider reads the layer's value again and the
// program's does not show.
void FunWinCon::PlaceSlidersC(qint64 parameter)
{
    if (FX_ON)
        return;
    for (int i = 112; i <= 119; ++i)
        if (AlgPages::GlobalOf(i) == parameter)
            placeSlider(i);
}

void FunWinCon::SliD_Change(int i, qint64 v)
{
    const int ch = int(Declaration_Module::CUR_CHANNEL);
    const int layer = int(Declaration_Module::CUR_LAYER);
    // The FX chain's generators, whatever the current program says.
    if (FX_ON) {
        // If the domain is not found, the edit is dropped without a message; the two branches
        // below do the same.
        if (ParamDomain *d = ParamDomain::Find(New_FXModule::kFXFunctionsPageDef.domain))
            d->Change(d->At(ObjectModule::Cur_Chain, 0), i, v);
        return;
    }
    // Rows 2 and 4 are the program's own while its generators are global, whatever the host.
    if (const int common = AlgPages::GlobalOf(i); common && globalsOn()) {
        if (ParamDomain *d = ParamDomain::Find(AlgPages::kCommonDomain))
            d->Change({ .channel = ch }, common, v);
        return;
    }
    if (ParamDomain *d = ParamDomain::Find(AlgPages::kLayerDomain))
        d->Change({ .channel = ch, .layer = layer }, i, v);
}

void FunWinCon::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    // The FX window's page lies on the editor's own background.
    g.fillRect(rect(), FX_ON ? Global_Module::GetColor_EDIT() : QColor(0x19, 0x1A, 0x1C));
}

void FunWinCon::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Only the width follows the widget. The background is not redrawn here and keeps its size
    // until Initialize runs again.
    if (page_)
        page_->setGeometry(0, 0, width(), kHeight);
}
