// The layer window: its form, its single instance and its own events.
#include "LAYR.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <vector>

#include "LRC_LevelCon.h"
#include "algorithm/AlgClass.h"
#include "algorithm/AlgorithmAreaHandlers.h"
#include "algorithm/FunWinCon.h"
#include "algorithm/ModAlgCon.h"
#include "algorithm/PopMenuAlgFun.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "app/OpenViews.h"
#include "app/ViewRegistry.h"
#include "controls/Button_Class.h"
#include "controls/CaptionCanvas.h"
#include "controls/ContentScroll.h"
#include "controls/ControlInput.h"
#include "controls/EnvASRClass.h"
#include "controls/EnvGraphBase.h"
#include "controls/Global_Module_Theme.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/LEDClass.h"
#include "controls/ResizeEndLayout.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/WindowItself.h"
#include "controls/WindowMenuBar.h"
#include "keymaps/KeyZoneClass.h"
#include "mainwindow/Menu_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/JustCont.h"
#include "params/LastEditorWindow.h"
#include "params/SMSlidVClass.h"
#include "params/Win_Key_Down.h"
#include "program/Layer_Menu_Module.h"
#include "program/Layer_Module.h"
#include "program/ProgramCommonDefinitions.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

using namespace Declaration_Module;

constexpr int kWideWidth = 1428, kNarrowWidth = 952, kHeight = 700;
constexpr int kWideScreen = 1400;  // the narrowest screen that takes the three columns

// Where the form puts the pages that carry controls of their own: the controls' places are given
// in window terms and land on their page relative to this.
constexpr QPoint kBarAt { 4, 6 }, kAlgAt { 478, 331 }, kEnv1At { 478, 484 }, kAsrAt { 4, 545 },
    kEnv2At { 952, 270 }, kEnv3At { 952, 484 }, kLfo2At { 952, 113 };

void place(QWidget *w, const QPoint &pageAt, int left, int top, int width, int height)
{
    w->setGeometry(left - pageAt.x(), top - pageAt.y(), width, height);
}

// The learn button of the key range: its backdrop is the released picture, the pressed one while
// the mouse is down; a release anywhere opens the learning window.
class LearnButton : public QWidget
{
public:
    LearnButton(LAYRWindow *host, QWidget *parent)
        : QWidget(parent)
        , host_(host)
    {
        setToolTip(QStringLiteral("Set Zone using keyboard keys"));
    }
    bool down = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.drawImage(
            rect(), SkinPictures::Get(down ? QStringLiteral("Set_Img_Dn") : QStringLiteral("Set_Img_Up")));
    }
    void mousePressEvent(QMouseEvent *) override
    {
        down = true;
        update();
    }
    void mouseReleaseEvent(QMouseEvent *) override
    {
        down = false;
        update();
        host_->ButK_Released();
    }

private:
    LAYRWindow *host_;
};

Button_Class *barButton(
    QWidget *page, const QPoint &pageAt, int left, int top, int width, int height, const QString &caption)
{
    auto *b = new Button_Class(page);
    b->Caption = caption;
    b->FontSize = 10;
    b->TextColor = QColor(0xEE, 0xEE, 0xEE);
    b->TextColor_alt = QColor(0, 0, 1);
    b->RC = b->GC = b->BC = 35;
    place(b, pageAt, left, top, width, height);
    return b;
}

class LayerContent : public QWidget
{
public:
    explicit LayerContent(QWidget *parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    }
};

}  // namespace

LAYRWindow::LAYRWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("LAYR"));
    resize(kWideWidth, kHeight);
    setMinimumSize(64, 100);
    setMaximumSize(32000, 32000);
    scroll_ = new ContentScroll(this);
    content_ = new LayerContent(scroll_);
    content_->setMinimumSize(kWideWidth, kHeight);
    scroll_->setWidget(content_);
    // The contents paint their whole background themselves: neither the scroll area's fill nor
    // the window's background is painted under them first.
    content_->setAutoFillBackground(false);
    content_->setAttribute(Qt::WA_OpaquePaintEvent);
    fitScroll();
    // The window resizes without live resizing: the scrolled contents fit it when a resize has
    // ended, not while the user drags the edge.
    new ResizeEndLayout(*this, nullptr, true, [this] { fitScroll(); });
    build();
    Event_Open();
    ViewRegistry::Register<LayerWindowView>(*this);
    connect(&NOTIFY(), &Notify::layerChanged, this, &LAYRWindow::layerShown);
    connect(&NOTIFY(), &Notify::parameterChanged, this,
        [this](int domain, int first, int, int number) { commonChanged(domain, first, number); });
    const auto showAlgorithm = [this](int channel, int layer) {
        if (channel == CUR_CHANNEL && layer == CUR_LAYER && WindowOpen<LAYRWindow>()) {
            modAlg_->DisplayFunction(channel, layer);
            algC_->DisplayAlg();
        }
    };
    connect(&NOTIFY(), &Notify::algorithmChanged, this, showAlgorithm);
    connect(&NOTIFY(), &Notify::algorithmFunctionsChanged, this, showAlgorithm);
    WindowMenuBar::Give(*this);
}

LAYRWindow::~LAYRWindow()
{
    ViewRegistry::Withdraw<LayerWindowView>(*this);
    SingleWindows::MarkClosed(this);
}

void LAYRWindow::build()
{
    struct PageRow
    {
        LayerPageId id;
        QRect at;
    };
    // In the form's order: later pages lie above earlier ones.
    const PageRow rows[] = {
        { LayerPageId::BAR, { 4, 6, 944, 103 } },
        { LayerPageId::Key, {} },
        { LayerPageId::Out, {} },
        { LayerPageId::ALGP, {} },
        { LayerPageId::ENV1P, {} },
        { LayerPageId::ASRP, {} },
        { LayerPageId::ENV2P, {} },
        { LayerPageId::ENV3P, {} },
        { LayerPageId::LFO1, {} },
        { LayerPageId::LFO2, {} },
    };
    for (const PageRow &r : rows) {
        ParamPageCanvas *p = MakeLayerPage(r.id, content_);
        p->setGeometry(r.at);
        pages_[size_t(r.id)] = p;
    }
    buildBar();
    fun_ = new FunWinCon(content_);
    modAlg_ = new ModAlgCon(content_);
    for (LayerPageId id : { LayerPageId::Com, LayerPageId::ECNT, LayerPageId::FX })
        pages_[size_t(id)] = MakeLayerPage(id, content_);
    level_ = new LRC_LevelCon(content_);
    buildGraphs();
    for (ParamPageCanvas *p : pages_)
        p->SetContext(qMax(CUR_CHANNEL, 0), CUR_LAYER);
    modAlg_->SetContext(qMax(CUR_CHANNEL, 0), CUR_LAYER);
    level_->SetContext(qMax(CUR_CHANNEL, 0), CUR_LAYER);
}

void LAYRWindow::buildBar()
{
    QWidget *bar = pages_[size_t(LayerPageId::BAR)];
    struct Row
    {
        int index, left;
        const char *caption;
    };
    constexpr Row kPageButtons[] = { { 5, 297, "Layer" }, { 0, 383, "DSP Controls" }, { 1, 469, "Functions" },
        { 4, 555, "Envelope Ctl" }, { 2, 641, "Layer FX" }, { 6, 727, "LFO and ENV" } };
    for (const Row &r : kPageButtons) {
        Button_Class *b = barButton(bar, kBarAt, r.left, 83, 86, 18, QString::fromLatin1(r.caption));
        connect(b, &Button_Class::Click, this, [this, i = r.index] { ButCT_Click(i); });
        butCT_[size_t(r.index)] = b;
    }
    constexpr Row kMenuButtons[]
        = { { 0, 25, "File" }, { 1, 79, "Edit" }, { 2, 133, "MIDI" }, { 3, 187, "Write" } };
    for (const Row &r : kMenuButtons) {
        Button_Class *b
            = barButton(bar, kBarAt, r.left, 15, r.index == 3 ? 53 : 54, 17, QString::fromLatin1(r.caption));
        connect(b, &Button_Class::Click, this, [this, i = r.index] { ButL_Click(i); });
        butL_[size_t(r.index)] = b;
    }
    keyZone_ = new KeyZoneClass(bar);
    place(keyZone_, kBarAt, 261, 15, 602, 59);
    keyZone_->ChannelCount = 1;
    keyZone_->Initialize();
    connect(keyZone_, &KeyZoneClass::ValueChangedL, this, &LAYRWindow::KeyZone_ValueChangedL);
    connect(keyZone_, &KeyZoneClass::ValueChangedR, this, &LAYRWindow::KeyZone_ValueChangedR);
    butK_ = new LearnButton(this, keyZone_);
    place(butK_, kBarAt + keyZone_->pos(), 832, 20, 26, 13);

    muteL_ = new LEDClass(bar);
    place(muteL_, kBarAt, 28, 86, 14, 10);
    muteL_->Typex = 5;
    muteL_->setToolTip(QStringLiteral("Mute Layer"));
    connect(muteL_, &LEDClass::Click, this, &LAYRWindow::MuteL_Click);
    soloL_ = new LEDClass(bar);
    place(soloL_, kBarAt, 51, 86, 14, 10);
    soloL_->Typex = 4;
    soloL_->setToolTip(QStringLiteral("Solo Layer"));
    connect(soloL_, &LEDClass::Click, this, &LAYRWindow::SoloL_Click);

    swLayer_ = new JustCont(bar);
    place(swLayer_, kBarAt, 79, 83, 106, 20);
    swLayer_->CommandType = 1;
    swLayer_->SetMinMax(0, 0);
    swLayer_->Align = 1;
    swLayer_->ValueLabWidth = 100;
    swLayer_->SliderSize = 100;
    swLayer_->SliderColor = QColor(0x14, 0x14, 0x16);
    swLayer_->setFocusPolicy(Qt::TabFocus);
    connect(swLayer_, &JustCont::ValueChanged, this, &LAYRWindow::SwLayer_ValueChanged);

    butSync_ = barButton(bar, kBarAt, 187, 85, 52, 15, QStringLiteral("SYNC"));
    butSync_->FontSize = 8;
    butSync_->hide();
    connect(butSync_, &Button_Class::Click, this, &LAYRWindow::ButSync_Click);

    lcd_ = new LCDClass(bar);
    place(lcd_, kBarAt, 25, 39, 214, 28);
    lcd_->Add_Label(3, 4, 214, 20, false, 14, true, QColor(0, 0, 0));
    connect(lcd_, &LCDClass::Click, this, &LAYRWindow::LCD_Click);
}

void LAYRWindow::buildGraphs()
{
    QWidget *alg = pages_[size_t(LayerPageId::ALGP)];
    algC_ = new AlgClass(alg);
    place(algC_, kAlgAt, 493, 365, 440, 90);
    connect(algC_, &AlgClass::ShowMenu, this, &LAYRWindow::AlgC_ShowMenu);
    Button_Class *wiring = barButton(alg, kAlgAt, 814, 342, 100, 17, QStringLiteral("Edit Alg Wiring"));
    connect(wiring, &Button_Class::Click, this, [this] { ButCT_Click(3); });
    butCT_[3] = wiring;

    QWidget *env1 = pages_[size_t(LayerPageId::ENV1P)];
    envA_ = new EnvAmpClass(env1);
    place(envA_, kEnv1At, 487, 571, 446, 100);
    envA_->MaxX = 255;
    envA_->MaxY = 100;
    connect(envA_, &EnvAmpClass::ValueChangedX, this, &LAYRWindow::EnvA_ValueChangedX);
    connect(envA_, &EnvAmpClass::ValueChangedY, this, &LAYRWindow::EnvA_ValueChangedY);

    const std::array<QWidget *, 3> envPages
        = { env1, pages_[size_t(LayerPageId::ENV2P)], pages_[size_t(LayerPageId::ENV3P)] };
    const std::array<QPoint, 3> envAt = { kEnv1At, kEnv2At, kEnv3At };
    for (int i = 1; i <= 2; ++i) {
        auto *e = new EnvClass(envPages[size_t(i)]);
        place(e, envAt[size_t(i)], 961, i == 1 ? 359 : 571, 446, 100);
        e->MaxX = 255;
        e->MaxY = 200;
        connect(
            e, &EnvClass::ValueChangedX, this, [this, i](qint64 p, qint64 v) { Env_ValueChangedX(i, p, v); });
        connect(
            e, &EnvClass::ValueChangedY, this, [this, i](qint64 p, qint64 v) { Env_ValueChangedY(i, p, v); });
        env_[size_t(i - 1)] = e;
    }
    // The time sliders run 0..103; the level sliders 0..100, but -100..100 for envelope 2. Each
    // level the slider moves stays within its own parameter's range, whatever the slider's.
    const int timeLeft[] = { 501, 975, 975 }, timeTop[] = { 674, 462, 674 };
    const int levelLeft[] = { 934, 1408, 1408 }, levelTop[] = { 571, 359, 571 }, levelWidth[] = { 10, 9, 9 };
    for (int i = 0; i < 3; ++i) {
        auto *h = new SMSlidVClass(envPages[size_t(i)]);
        place(h, envAt[size_t(i)], timeLeft[i], timeTop[i], 424, 10);
        h->CntType = 1;
        h->SetMinMax(0, 103);
        h->GroupON = true;
        h->Index = i;
        h->setFocusPolicy(Qt::TabFocus);
        connect(h, &SMSlidVClass::SetGroups, this, [this, i] { EnvSlid_SetGroups(i); });
        connect(h, &SMSlidVClass::GroupChanged, this,
            [this, i](const QList<qint64> &values) { EnvSlid_GroupChanged(i, values); });
        envSlid_[size_t(i)] = h;
        auto *v = new SMSlidVClass(envPages[size_t(i)]);
        place(v, envAt[size_t(i)], levelLeft[i], levelTop[i], levelWidth[i], 100);
        v->CntType = 0;
        // The window's form gives envelope 2's level group alone -100..100; the amplitude
        // envelope's and envelope 3's run 0..100.
        v->SetMinMax(i == 1 ? -100 : 0, 100);
        v->GroupON = true;
        v->Index = i;
        v->setFocusPolicy(Qt::TabFocus);
        connect(v, &SMSlidVClass::SetGroups, this, [this, i] { EnvSlidV_SetGroups(i); });
        connect(v, &SMSlidVClass::GroupChanged, this,
            [this, i](const QList<qint64> &values) { EnvSlidV_GroupChanged(i, values); });
        envSlidV_[size_t(i)] = v;
    }

    QWidget *asr = pages_[size_t(LayerPageId::ASRP)];
    for (int i = 0; i < 2; ++i) {
        auto *g = new EnvASRClass(asr);
        place(g, kAsrAt, i == 0 ? 25 : 247, i == 0 ? 623 : 624, 205, 48);
        g->MaxX = 249;
        g->MaxY = 100;
        connect(g, &EnvASRClass::ValueChangedX, this,
            [this, i](qint64 p, qint64 v) { EnvASR_ValueChangedX(i, p, v); });
        envASR_[size_t(i)] = g;
    }
    glASR_ = new CaptionCanvas(QStringLiteral("GLB:"), 0x0DB7CA, asr);
    place(glASR_, kAsrAt, 33, 600, 44, 15);
    glASR_->hide();
    for (int i = 1; i <= 2; ++i) {
        asrCap_[size_t(i - 1)] = new CaptionCanvas(QStringLiteral("ASR %1").arg(i), 0xE5E5E5, asr);
        place(asrCap_[size_t(i - 1)], kAsrAt, 30, i == 1 ? 575 : 600, 44, 15);
    }
    QWidget *lfo2 = pages_[size_t(LayerPageId::LFO2)];
    glLFO_ = new CaptionCanvas(QStringLiteral("GLOBAL"), 0x0DB7CA, lfo2);
    place(glLFO_, kLfo2At, 970, 151, 55, 15);
    glLFO_->hide();
}

QWidget *LAYRWindow::PageWidget(Page page) const
{
    switch (page) {
    case Page::Com:
        return pages_[size_t(LayerPageId::Com)];
    case Page::Key:
        return pages_[size_t(LayerPageId::Key)];
    case Page::Out:
        return pages_[size_t(LayerPageId::Out)];
    case Page::ALGP:
        return pages_[size_t(LayerPageId::ALGP)];
    case Page::ENV1P:
        return pages_[size_t(LayerPageId::ENV1P)];
    case Page::ENV2P:
        return pages_[size_t(LayerPageId::ENV2P)];
    case Page::ENV3P:
        return pages_[size_t(LayerPageId::ENV3P)];
    case Page::ECNT:
        return pages_[size_t(LayerPageId::ECNT)];
    case Page::LFO1:
        return pages_[size_t(LayerPageId::LFO1)];
    case Page::LFO2:
        return pages_[size_t(LayerPageId::LFO2)];
    case Page::FX:
        return pages_[size_t(LayerPageId::FX)];
    case Page::ASRP:
        return pages_[size_t(LayerPageId::ASRP)];
    case Page::BAR:
        return pages_[size_t(LayerPageId::BAR)];
    case Page::Level:
        return level_;
    case Page::Fun:
        return fun_;
    case Page::MODALG:
        return modAlg_;
    case Page::None:
        break;
    }
    return nullptr;
}

Button_Class *LAYRWindow::ButCT(int index) const
{
    return index >= 0 && index < int(butCT_.size()) ? butCT_[size_t(index)] : nullptr;
}
Button_Class *LAYRWindow::ButL(int index) const
{
    return index >= 0 && index < int(butL_.size()) ? butL_[size_t(index)] : nullptr;
}
EnvClass *LAYRWindow::Env(int index) const
{
    return index == 1 || index == 2 ? env_[size_t(index - 1)] : nullptr;
}
EnvASRClass *LAYRWindow::EnvASR(int index) const
{
    return index == 0 || index == 1 ? envASR_[size_t(index)] : nullptr;
}
SMSlidVClass *LAYRWindow::EnvSlid(int index) const
{
    return index >= 0 && index < 3 ? envSlid_[size_t(index)] : nullptr;
}
SMSlidVClass *LAYRWindow::EnvSlidV(int index) const
{
    return index >= 0 && index < 3 ? envSlidV_[size_t(index)] : nullptr;
}
QWidget *LAYRWindow::ASRCap(int index) const
{
    return index == 1 || index == 2 ? asrCap_[size_t(index - 1)] : nullptr;
}

void LAYRWindow::Event_Open()
{
    SingleWindows::MarkOpen(this);
    HiRes = GuiState::ScreenRes >= kWideScreen;
    sets_ = LayerPageSets::Opened(HiRes);
    if (!HiRes) {
        setMaximumWidth(kNarrowWidth);
        content_->setMinimumWidth(kNarrowWidth);
        resize(kNarrowWidth, height());
    }
    applySets();
    ShowBufferedAlgorithm();
}

void LAYRWindow::ShowBufferedAlgorithm()
{
    // Until the instrument answers (and always off line) the diagram shows the layer's algorithm
    // as the edit buffer holds it, not an empty frame.
    if (CUR_CHANNEL < 0 || CUR_CHANNEL > 15 || VIEWS().IsOpen(OpenViews::ALG))
        return;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(CUR_CHANNEL)];
    if (buffer && !buffer->Qrnon && CUR_LAYER >= 0 && CUR_LAYER < qint64(buffer->LAY_X.size())) {
        AlgorithmAreaHandlers::ShowLayerAlgorithm(int(CUR_LAYER), buffer->LAY_X[size_t(CUR_LAYER)]);
        algC_->DisplayAlg();
    }
}

void LAYRWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void LAYRWindow::Event_Activate()
{
    // While the algorithm window edits the layer, this one stays as it is.
    if (VIEWS().IsOpen(OpenViews::ALG))
        return;
    if (Qrn_MODE[size_t(qMax(CUR_CHANNEL, 0))]) {
        hide();
        return;
    }
    New_ProgramModule::SetCur_Form(*this);
    ShowCurrentLayer();
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    if (!NoDump && !Alg_Fun_Module::NoDump) {
        DumpReq_Module::ASK_PROGRAM_LAYER(0, CUR_CHANNEL, CUR_LAYER);
        DumpReq_Module::ASK_ALG(0, CUR_CHANNEL, CUR_LAYER);
    }
    Win_Manage_Module::FRM_FunctionSet(Win_Manage_Module::kContextLayer);
}

void LAYRWindow::ShowCurrentLayer()
{
    setWindowTitle(QStringLiteral("Layer %1").arg(CUR_LAYER + 1));
    if (CUR_CHANNEL < 0 || CUR_CHANNEL > 15)
        return;
    for (ParamPageCanvas *p : pages_)
        p->SetContext(CUR_CHANNEL, CUR_LAYER);
    modAlg_->SetContext(CUR_CHANNEL, CUR_LAYER);
    level_->SetContext(CUR_CHANNEL, CUR_LAYER);
    fun_->SetContext(CUR_CHANNEL, CUR_LAYER);
    // The selector offers the program's layers: a buffer without layers gives 0 to -1, which
    // refuses every step rather than reaching a layer of the program shown before.
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(CUR_CHANNEL)];
    swLayer_->SetMinMax(0, buffer ? buffer->ProgramLayerNo - 1 : -1);
    swLayer_->SetValue(CUR_LAYER);
    if (CUR_LAYER >= 0 && CUR_LAYER < Layer_Module::kSoloLayers) {
        soloL_->SetValue(Layer_Module::SoloL_ON[size_t(CUR_CHANNEL)][size_t(CUR_LAYER)]);
        muteL_->SetValue(Layer_Module::MuteL_ON[size_t(CUR_CHANNEL)][size_t(CUR_LAYER)]);
    }
    butSync_->TextColor = Layer_Menu_Module::SyncLayer ? QColor(0x9F, 0xFF, 0xFF) : QColor(0xDD, 0xDD, 0xDD);
    butSync_->reDraw(false);
    ShowBufferedLayer();
}

bool LAYRWindow::ShowBufferedLayer()
{
    // Until the instrument answers (and always off line) the key range, the rows the switches
    // show and the graphs are the layer's as the edit buffer holds it, like the pages beside
    // them, not what an earlier layer or the form left there.
    if (CUR_CHANNEL < 0 || CUR_CHANNEL > 15)
        return false;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(CUR_CHANNEL)];
    if (!buffer || CUR_LAYER >= buffer->ProgramLayerNo)
        return false;
    return showLayerOf(*buffer, int(CUR_LAYER));
}

bool LAYRWindow::showLayerOf(const VyxProgClass &buffer, int layer)
{
    if (buffer.Qrnon || layer < 0 || layer >= int(buffer.LAY_X.size()))
        return false;
    lcd_->nameCap = QString::fromLatin1(buffer.LAY_X.at(size_t(layer)).Layer_Name);
    lcd_->SetCaptions(buffer.LayerCaptions(layer));
    DisplayLayer();
    return true;
}

void LAYRWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}

void LAYRWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, CUR_CHANNEL, CUR_LAYER, event);
}

// The full-screen menu belongs to a contextual press on the window itself; a right-click on a page
// or a control is theirs, also where they leave it untaken.
void LAYRWindow::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (!MacModule::RunsOnMacOS && ControlInput::IsContextualPress(event)
        && OnWindowItself(*this, at, { scroll_, scroll_->viewport(), content_ })) {
        const QPoint screen = event->globalPosition().toPoint();
        Menu_Module::PopNAMM(*this, screen.x(), screen.y());
    }
    event->ignore();
}

void LAYRWindow::fitScroll()
{
    scroll_->Fit();
}

void LAYRWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
}

void LAYRWindow::layerShown(int channel, int layer)
{
    if (channel != CUR_CHANNEL || layer != CUR_LAYER || !WindowOpen<LAYRWindow>())
        return;
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    if (buffer && showLayerOf(*buffer, layer))
        algC_->DisplayAlg();
}

void LAYRWindow::commonChanged(int domain, int first, int number)
{
    // The program's own ASR 2, LFO 2 and functions follow their common values.
    if (domain == 701 && first == CUR_CHANNEL && WindowOpen<LAYRWindow>())
        Par_SetValueC(number);
}

LAYRWindow &LAYR()
{
    return SingleWindow<LAYRWindow>();
}

LAYRWindow *LAYROpen()
{
    return ExistingWindow<LAYRWindow>();
}
