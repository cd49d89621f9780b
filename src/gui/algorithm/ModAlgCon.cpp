#include "ModAlgCon.h"

#include <QPainter>

#include "AlgLabel.h"
#include "algorithm/AlgPageDefinitions.h"
#include "algorithm/Alg_Fun_Module.h"
#include "algorithm/DspFunctionDisplay.h"
#include "app/Declaration_Module.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/ShadedFace.h"
#include "controls/WidgetPlacement.h"
#include "params/ParamGlass.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"

namespace {

// The page is shown 944 wide whatever it was made at; its background is made at that width.
constexpr int kShownWidth = 944;

// clang-format off
// The page's caption rows: a column header stands at its column's left, a row caption at its
// row's top.
struct CaptionPlaces
{
    WidgetPlace header, rowCaption;
};
constexpr CaptionPlaces kPlaces{
    .header =     {.left = 0, .top = 10, .width = 100, .height = 15},
    .rowCaption = {.left = 75, .top = 0, .width = 74, .height = 16},
};
// clang-format on

struct RowLabel
{
    const char *text;
    int top;
};
// clang-format off
constexpr RowLabel kRows[] = {
    {"Fine", 61}, {"KeyTrack", 88}, {"Vel Track", 115}, {"Source 1", 142}, {"Depth", 169},
    {"Source 2", 196}, {"Depth Ctl", 223}, {"Depth Min", 250}, {"Depth Max", 277}, {"Pad / Drive", 304},
    {"Tune Hz", 331},
};
// clang-format on

}  // namespace

// The page is made with the layer window and lies out of view at its opening, most often: it takes
// its values when first painted or asked for (see Deferred).
ModAlgCon::ModAlgCon(QWidget *parent)
    : ParamPageCanvas(
        AlgPages::kDspControlPageDef.domain, AlgPages::kDspControlPageDef.places, parent, Deferred {})
{
    setObjectName(QString::fromLatin1(AlgPages::kDspControlPageDef.name));
    resize(AlgPages::kDspControlPageDef.width, AlgPages::kDspControlPageDef.height);
    SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .wheelPassesUntaken = true });
    SetContext(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    const auto header = [](AlgLabel *l, int left) {
        l->setGeometry(RectOf(kPlaces.header).translated(left, 0));
        l->bold = true;
        l->centred = true;
        return l;
    };
    header(new AlgLabel(QStringLiteral("Pitch"), this), 158);
    header(new AlgLabel(QStringLiteral("Level"), this), 284);
    for (int b = 0; b < 4; ++b)
        mLab_[size_t(b)] = header(
            new AlgLabel([b] { return Alg_Fun_Module::DSPType[size_t(b)][0]; }, this), 410 + 126 * b);
    for (const RowLabel &r : kRows) {
        auto *l = new AlgLabel(QString::fromLatin1(r.text), this);
        l->family = QStringLiteral("Arial");
        l->setGeometry(RectOf(kPlaces.rowCaption).translated(0, r.top));
    }
}

void ModAlgCon::DisplayFunction(qint64 channel, qint64 layer)
{
    for (AlgLabel *l : mLab_)
        l->update();
    DspFunctionDisplay::DisplayFunction(
        channel, layer, [this](qint64 parameter, bool visible) { Par_SetVisibleL(parameter, visible); },
        [this](qint64 parameter) {
            // Forgetting the value last shown makes the control word its value again.
            if (QmSVirPRGCont *c = Held(IndexOf(int(parameter))))
                c->nValue = QmSVirPRGCont::kNothingShown;
            if (auto &c = New_ProgramModule::QMSLAY[size_t(parameter)])
                c->nValue = QmSVirPRGCont::kNothingShown;
        });
    SetContext(channel, layer);
    Refresh();
}

// A page still waiting for its values takes them all as it becomes ready: setting one up neither
// makes it ready nor draws a value before then.
void ModAlgCon::Par_SetValueL(qint64 parameter)
{
    if (QmSVirPRGCont *c = Held(IndexOf(int(parameter))); c && c->Visible)
        RefreshParameter(AlgPages::kLayerDomain, int(parameter));
}

void ModAlgCon::Par_SetVisibleL(qint64 parameter, bool visible)
{
    QmSVirPRGCont *c = Held(IndexOf(int(parameter)));
    if (!c)
        return;
    c->Visible = visible;
    // A control shown or hidden is seen so at once, not at the next paint.
    repaint(int(c->Left), int(c->Top), int(c->width), int(c->Height));
}

void ModAlgCon::Prepare()
{
    makeBackground();
    // The controls shown as the page opens carry its background under their own drawing; those
    // hidden then keep the picture they had.
    for (int i = 0; i < count(); ++i)
        if (QmSVirPRGCont *c = Held(i); c && c->Visible)
            Global_Module::LayParamGlass(Pic, *c);
}

void ModAlgCon::makeBackground()
{
    Pic = ShadedFace::NewPicture(kShownWidth, height());
    Graphics_Module::PunchGroupSkin(Pic, GlassAmt, 2);
    QPainter g(&Pic);
    ShadedFace::Caption(
        g, 26, 22, QStringLiteral("DSP Control and Mod"), Global_Module::GetGrpCaptionColor(), 12, true);
    // One separator just below each row but the last.
    g.setPen(QColor(0x52, 0x52, 0x52));
    for (int i = 0; i <= 10; ++i)
        g.drawLine(20, 53 + 27 * i, 904, 53 + 27 * i);
}

void ModAlgCon::PaintBackdrop(QPainter &g)
{
    if (Pic.isNull())
        makeBackground();
    g.drawImage(0, 0, Pic);
}
