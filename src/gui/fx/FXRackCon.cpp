#include "FXRackCon.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/Button_Class.h"
#include "controls/Graphics_Module.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/SkinPictures.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXRackDefinitions.h"
#include "fx/FX_Module.h"
#include "fx/FX_menu_Module.h"
#include "fx/New_FXModuleSlots.h"
#include "fx/New_FXModule_Controls.h"
#include "fx/RecFX_Module.h"
#include "model/FXChainClass.h"
#include "model/FXPresetNamesModule.h"
#include "model/FX_Module.h"
#include "model/New_FXModule.h"
#include "params/QmSVirPRGCont.h"
#include "protocol/Master_Module.h"
#include "protocol/ObjectModule.h"

namespace {

constexpr int kFirstLine = 10;  // controls 0-9: the line every rack shows
constexpr int kLineHeight = 92;  // each further line of the more page
constexpr int kBottomStrip = 32;  // the more page's strip under the controls, and the drawing limit

// The background all chain-window racks share; built once per run, at the first rack's size.
QImage &sharedBackground()
{
    static QImage picture;
    return picture;
}

QImage makeBackground(int width, int height, int separators)
{
    QImage picture(qMax(1, width), qMax(1, height), QImage::Format_ARGB32_Premultiplied);
    Graphics_Module::PunchFxcSkin(picture);
    QPainter g(&picture);
    QFont f = g.font();
    f.setPixelSize(10);
    g.setFont(f);
    g.setPen(QColor(0xC1C1C1));
    g.drawText(124, 18, QStringLiteral("On/Off"));
    g.setPen(QColor(0x464646));
    for (int i = 0; i < separators; ++i)
        g.drawLine(10, 96 + 90 * i, 970, 96 + 90 * i);
    return picture;
}

std::vector<ParamPageCanvas::Kept> rowOf(FXRackCon *rack)
{
    std::vector<ParamPageCanvas::Kept> kept;
    for (int j = 0; j < New_FXModule::kRackSlots; ++j)
        kept.push_back([rack, j]() -> QmSVirPRGCont * {
            const qint64 box = rack->BoxNumber;
            if (box < 0 || box >= qint64(New_FXModule::QMSFXR.size()))
                return nullptr;
            return New_FXModule::QMSFXR[size_t(box)][size_t(j)].get();
        });
    return kept;
}

// clang-format off
// Where the rack puts its display and its Select, Edit and More buttons.
struct RackPlaces
{
    WidgetPlace display;
    std::array<WidgetPlace, 3> buttons;
};
constexpr RackPlaces kPlaces{
    .display = {.left = 19, .top = 28, .width = 165, .height = 32},
    .buttons = {{
        {.left = 19, .top = 65, .width = 55, .height = 18},
        {.left = 74, .top = 65, .width = 55, .height = 18},
        {.left = 129, .top = 65, .width = 55, .height = 18},
    }},
};
// clang-format on

}  // namespace

FXRackCon::FXRackCon(QWidget *parent)
    : ParamPageCanvas(705, rowOf(this), parent)
{
    // Controls sit edge to edge: only a point strictly inside one hits it, the wheel turns the
    // control under the last move, a right click on a control goes to its contextual handling
    // (none: it edits nothing), and a release ends the press without reaching the control.
    SetPointerRules({ .strictFirst = true,
        .wheelAtLastMove = true,
        .clearActiveOffControls = true,
        .releaseReachesControl = false });
    resize(990, 100);
    lcd_ = new LCDClass(this);
    Place(*lcd_, kPlaces.display);
    lcd_->Add_Label(0, 0, 280, 20, false, 11, true, QColor(0, 0, 0));
    lcd_->Add_Label(3, 13, 87, 15, false, 11, false, QColor(0x272727));
    const char *captions[] = { "Select", "Edit", "More" };
    for (int i = 0; i < 3; ++i) {
        Button_Class *b = Button_Class::Make(
            this, QString::fromLatin1(captions[i]), RectOf(kPlaces.buttons[size_t(i)]), 3, 10);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &Button_Class::Click, this, [this, i] { buttonClicked(i); });
        butC_[size_t(i)] = b;
    }
}

Button_Class *FXRackCon::ButC(int index) const
{
    return index >= 0 && index < 3 ? butC_[size_t(index)] : nullptr;
}

void FXRackCon::InitializeR()
{
    if (Initalized)
        return;
    Initalized = true;
    // Every rack of the chain window draws the background of the first one initialised.
    if (!GuiState::FxPimgOK || sharedBackground().isNull()) {
        GuiState::FxPimgOK = true;
        sharedBackground() = makeBackground(width(), height(), 0);
    }
}

void FXRackCon::InitializeMoreR()
{
    MoreON = true;
    Initalized = true;
    for (Button_Class *b : butC_)
        b->hide();
}

int FXRackCon::MoreLines(qint64 count)
{
    const qint64 c = count - 1;
    if (c >= 0 && c <= 9)
        return 0;
    if (c >= 10 && c <= 72)
        return int((c - 10) / 13) + 1;
    return -1;
}

void FXRackCon::Select_FXPR(qint64 id)
{
    FXPresetNo = id;
    const QString name = QString::fromLatin1(FXPresetNamesModule::FXPresetName(int(id)));
    lcd_->SetCaption(-1, name);
    lcd_->SetCaption(0, QString::number(id) + QStringLiteral("  ") + name);
    // A running box copy, move, request or send asks for its boxes itself. A re-read of the chain
    // awaits the box as one of its reads.
    if (New_FXModule::RecFX_ON && RecFX_Module::FlagX >= 110)
        return;
    RecFX_Module::AskChainBox(BoxNumber);
}

void FXRackCon::Select_FX(qint64 algorithm, qint64 count, const QString &category)
{
    if (New_FXModule::QMSFXR[0][0] == nullptr)
        New_FXModule::Initialize_QMSFX();
    std::array<bool, New_FXModule::kRackSlots> marks {};
    if (const FXChainClass *chain = New_FXModule::ChainAt(ObjectModule::Cur_Chain))
        for (int m = 0; m < 15; ++m) {
            if (chain->ModExists[size_t(m)] != BoxNumber)
                continue;
            const int param = chain->ModNo[size_t(m)];
            // A number above 65000 marks the first parameter; one beyond the box's controls
            // (71-65000) marks nothing.
            if (param > 65000)
                marks[0] = true;
            else if (param >= 0 && param < New_FXModule::kRackSlots)
                marks[size_t(param)] = true;
        }
    // The more page sets up every control the algorithm has; a chain rack the first line only.
    const int last = MoreON ? New_FXModule::kRackSlots : kFirstLine;
    for (int index = 0; index < last; ++index) {
        QmSVirPRGCont *c = At(index);
        if (!c)
            continue;
        if (marks[size_t(index)]) {
            c->FXMoD = true;
        } else {
            c->FXMoD = false;
            c->CntType = c->mcntTypex;
        }
        // A definition draws its caption where the previous one put it: the first run places
        // the caption for this parameter, the second draws it there.
        c->InitializeFX(algorithm, index);
        c->InitializeFX(algorithm, index);
    }
    for (int index = 0; index < last; ++index)
        Par_SetVisibleF(index, index < count);
    Refresh();
    if (MoreON) {
        if (const int lines = MoreLines(count); lines >= 0)
            Xlines = lines;
        const int d = kLineHeight * int(Xlines) + 100;
        moreBackground_ = makeBackground(width(), d, int(Xlines));
        resize(width(), d + kBottomStrip);
        emit Sized();
    }
    RACKID = algorithm;
    HoldsBox = true;
    // The record's 24 bytes from its second as they stand, blanks included.
    lcd_->SetCaption(
        1, category + QLatin1Char(' ') + QString::fromLatin1(FX_Module::GETFXNAME(int(algorithm)).mid(1, 24)));
    show();
    update();
}

void FXRackCon::Set_OnOff(bool on, bool)
{
    FX_ON = on;
    drawLed(on ? QStringLiteral("iLedP1") : QStringLiteral("iLedP0"));
    if (on)
        Master_Module::COM_FXBOXunbypass(ObjectModule::Cur_Chain, BoxNumber);
    else
        Master_Module::COM_FXBOXbypass(ObjectModule::Cur_Chain, BoxNumber);
}

void FXRackCon::Par_SetValueF(qint64 index)
{
    if (QmSVirPRGCont *c = At(int(index)); c && c->Visible)
        RefreshParameter(705, int(c->xIndex));
}

void FXRackCon::Par_SetVisibleF(qint64 index, bool visible)
{
    QmSVirPRGCont *c = At(int(index));
    if (!c)
        return;
    c->Visible = visible;
    update(QRect(int(c->Left), int(c->Top), int(c->width), int(c->Height)));
}

void FXRackCon::PaintBackdrop(QPainter &g)
{
    if (!Initalized || !(MoreON || exists)) {
        g.fillRect(rect(), QColor(0x141618));
        return;
    }
    g.drawImage(0, 0, MoreON ? moreBackground_ : sharedBackground());
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(0xBBF3FD));
    g.drawText(20, 20, QStringLiteral("FX %1").arg(BoxNumber + 1));
    g.drawImage(kLedPicture.topLeft(), SkinPictures::Get(led_));
    if (MoreON)
        g.fillRect(0, height() - kBottomStrip, width(), kBottomStrip, QColor(0x141618));
}

void FXRackCon::PaintFace(QPainter &g, QmSVirPRGCont &control)
{
    // Controls below the rack's drawing limit are not drawn, though they still take the pointer.
    if (control.Top < height() - kBottomStrip && Initalized && (MoreON || exists))
        ParamPageCanvas::PaintFace(g, control);
}

bool FXRackCon::Hittable(const QmSVirPRGCont &control) const
{
    return HoldsBox && ParamPageCanvas::Hittable(control);
}

bool FXRackCon::Drawn(const QmSVirPRGCont &control) const
{
    return HoldsBox && ParamPageCanvas::Drawn(control);
}

void FXRackCon::Pressed(int index, bool pressed)
{
    if (index >= 0 && pressed)
        FX_Module::FXCHANGED = true;
}

bool FXRackCon::onLed(const QPoint &at)
{
    return at.x() > 166 && at.x() < 184 && at.y() > 9 && at.y() < 19;
}

void FXRackCon::drawLed(const QString &picture)
{
    led_ = picture;
    update(QRect(kLedPicture.topLeft(), SkinPictures::Get(picture).size()));
}

void FXRackCon::mousePressEvent(QMouseEvent *event)
{
    LEDP_ON = false;
    if (onLed(event->position().toPoint())) {
        LEDP_ON = true;
        drawLed(QStringLiteral("iLedP2"));
        event->accept();
        return;
    }
    ParamPageCanvas::mousePressEvent(event);
}

void FXRackCon::mouseReleaseEvent(QMouseEvent *event)
{
    if (LEDP_ON) {
        LEDP_ON = false;
        if (onLed(event->position().toPoint()))
            FX_ON = !FX_ON;
        Set_OnOff(FX_ON, true);
        event->accept();
        return;
    }
    ParamPageCanvas::mouseReleaseEvent(event);
}

void FXRackCon::mouseMoveEvent(QMouseEvent *event)
{
    if (LEDP_ON && event->buttons() != Qt::NoButton)
        return;  // a press on the LED: no control sees its drags
    ParamPageCanvas::mouseMoveEvent(event);
}

void FXRackCon::Wheeled(int index)
{
    // A turn on a control edits the chain, whether or not the value moves.
    if (index >= 0)
        FX_Module::FXCHANGED = true;
}

void FXRackCon::buttonClicked(int index)
{
    switch (index) {
    case 0:
        if (SelectPreset)
            SelectPreset(*this);
        break;
    case 1:
        if (EditMenu) {
            const Button_Class *b = butC_[1];
            EditMenu(*this, mapToGlobal(QPoint(b->x(), b->y() + b->height())));
        }
        break;
    case 2:
        if (ShowMore)
            ShowMore(*this);
        break;
    default:
        break;
    }
}
