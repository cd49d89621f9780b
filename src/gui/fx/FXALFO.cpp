#include "FXALFO.h"

#include "FXWindowInput.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPointer>

#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/EnvASRClass.h"
#include "controls/Graphics_Module.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXLFODefinitions.h"
#include "fx/New_FXModuleSlots.h"
#include "model/FXChainClass.h"
#include "model/New_FXModule.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/NRPN_Module.h"
#include "protocol/ObjectModule.h"

using namespace New_FXModule;

namespace {

// One group frame: the panel skin with its caption.
QImage Punch(int w, int h, const QString &caption)
{
    QImage frame(w, h, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    Graphics_Module::PunchSkin_PB(frame);
    QPainter g(&frame);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(0xBBF3FD));
    g.drawText(26, 21, caption);
    return frame;
}

// clang-format off
// Where the window puts its widgets.
struct LfoWindowPlaces
{
    WidgetPlace page, close;
};
constexpr LfoWindowPlaces kPlaces{
    .page =  {.left = 0, .top = 0, .width = 486, .height = 405},
    .close = {.left = 414, .top = 381, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

// --- the page

FXLFOCon::FXLFOCon(QWidget *parent)
    : ParamPageCanvas(kFXLFOPageDef, parent)
{
    SetPointerRules({ .strictFirst = true, .wheelAtLastMove = true, .clearActiveOffControls = true });
    for (int i = 0; i < 2; ++i) {
        auto *graph = new EnvASRClass(this);
        graph->MaxX = 249;
        graph->MaxY = 100;
        graph->setGeometry(i == 0 ? 33 : 251, 88, 205, 48);  // drawn inside once shown
        connect(graph, &EnvASRClass::ValueChangedX, this,
            [this, i](qint64 point, qint64 time) { EnvASR_ValueChangedX(i, point, time); });
        envASR_[size_t(i)] = graph;
    }
    for (int graph = 0; graph < 2; ++graph)
        for (int point = 1; point <= 3; ++point)
            envASR_[size_t(graph)]->SetValueX(point, QMS_FXF[size_t(ASRPointSetting(graph, point))]);
}

void FXLFOCon::Par_SetValueF(int number)
{
    RefreshParameter(703, number);
    const ParamDef *row = FXLFORow(number);
    if (!row)
        return;
    const int graph = row->param >= 88 && row->param <= 90 ? 0
        : row->param >= 93 && row->param <= 95             ? 1
                                                           : -1;
    if (graph < 0)
        return;
    EnvASRClass *g = envASR_[size_t(graph)];
    g->SetValueX(row->param - (graph == 0 ? 87 : 92), QMS_FXF[size_t(number)]);
    g->Paint_Me(true);
}

void FXLFOCon::EnvASR_ValueChangedX(int graph, qint64 point, qint64 time)
{
    const int number = ASRPointSetting(graph, int(point));
    if (QmSVirPRGCont *c = number < 0 ? nullptr : Control(number))
        c->PutValue(first(), second(), time);
}

void FXLFOCon::PaintBackdrop(QPainter &g)
{
    ParamPageCanvas::PaintBackdrop(g);
    static const struct
    {
        int w, h, left, top;
        const char *caption;
    } kFrames[] = { { 470, 149, 8, 7, "ASR" }, { 470, 103, 8, 160, "LFO 1" }, { 470, 103, 8, 267, "LFO 2" } };
    // The frames are made once per page.
    if (frames_[0].isNull())
        for (size_t i = 0; i < frames_.size(); ++i)
            frames_[i] = Punch(kFrames[i].w, kFrames[i].h, QString::fromLatin1(kFrames[i].caption));
    for (size_t i = 0; i < frames_.size(); ++i)
        g.drawImage(kFrames[i].left, kFrames[i].top, frames_[i]);
    g.save();
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    g.setFont(f);
    g.setPen(QColor(0xE5E5E5));
    g.drawText(33, 40 + 12, QStringLiteral("ASR 1"));
    g.drawText(33, 65 + 12, QStringLiteral("ASR 2"));
    g.restore();
}

// --- the window

FXALFOWindow &FXALFO()
{
    return SingleWindow<FXALFOWindow>();
}

FXALFOWindow::FXALFOWindow()
    : QWidget(nullptr, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setWindowTitle(QStringLiteral("FX ASR and LFO"));
    setFixedSize(486, 405);
    setAttribute(Qt::WA_DeleteOnClose);
    page_ = new FXLFOCon(this);
    Place(*page_, kPlaces.page);
    exit_ = new Button_Class(page_);
    exit_->Style = 5;
    exit_->Caption = QStringLiteral("Close");
    exit_->FontSize = 11;
    Place(*exit_, kPlaces.close);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);
    connect(&NOTIFY(), &Notify::parameterChanged, this, [this](int domain, int, int, int number) {
        if (WindowOpen<FXALFOWindow>() && domain == 703 && FXLFORow(number))
            page_->Par_SetValueF(number);
    });
    // A base of the chain that arrives while the page is open (the late answer to a read given up
    // on) shows here, graphs included, as on the functions page: else the page would show values
    // the chain no longer holds.
    connect(&NOTIFY(), &Notify::fxChainBaseChanged, this, [this](int context, int) {
        if (!WindowOpen<FXALFOWindow>() || context != ObjectModule::Cur_Chain)
            return;
        if (const FXChainClass *chain = ChainAt(context))
            APL_FXLFO(chain->DAT_C);
        for (const ParamDef &row : kFXLFODefinitions)
            page_->Par_SetValueF(row.number);
    });
}

FXALFOWindow::~FXALFOWindow()
{
    if (opened_)
        SingleWindows::MarkClosed(this);
}

void FXALFOWindow::ShowMeF()
{
    for (const ParamDef &row : kFXLFODefinitions)
        page_->Par_SetValueF(row.number);
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void FXALFOWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!opened_) {
        opened_ = true;
        SingleWindows::MarkOpen(this);
        NRPN_Module::NRPN_1 = 0;
    }
}

void FXALFOWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    opened_ = false;
    closed_ = true;
    QWidget::closeEvent(event);
}

void FXALFOWindow::changeEvent(QEvent *event)
{
    FXWindowInput::Changed(*this, event, true);
    QWidget::changeEvent(event);
}

void FXALFOWindow::keyPressEvent(QKeyEvent *event) { FXWindowInput::Key(*this, event); }
