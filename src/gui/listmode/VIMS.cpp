#include "VIMS.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>

#include "MenuBarAppVIM.h"
#include "VIMSMenus.h"
#include "VIMValueCombo.h"
#include "VIMValueList.h"
#include "app/Diagnostics.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "listmode/Speech_Module.h"
#include "listmode/VIMS_Module.h"
#include "mainwindow/VIMSearchCombo.h"
#include "params/LastEditorWindow.h"
#include "shell/Win_Manage_Module.h"

namespace {

// clang-format off
// The thirteen choice lists, three to a row in creation order, but for the last row: the third
// column's last two cells are the parameter list's, so lists 11 and 12 stand left of it.
constexpr WidgetPlace kLists[] = {
    {.left = 9, .top = 32, .width = 180, .height = 60},
    {.left = 193, .top = 32, .width = 180, .height = 60},
    {.left = 377, .top = 32, .width = 180, .height = 60},
    {.left = 9, .top = 96, .width = 180, .height = 60},
    {.left = 193, .top = 96, .width = 180, .height = 60},
    {.left = 377, .top = 96, .width = 180, .height = 60},
    {.left = 9, .top = 160, .width = 180, .height = 60},
    {.left = 193, .top = 160, .width = 180, .height = 60},
    {.left = 377, .top = 160, .width = 180, .height = 60},
    {.left = 9, .top = 224, .width = 180, .height = 60},
    {.left = 193, .top = 224, .width = 180, .height = 60},
    {.left = 9, .top = 289, .width = 180, .height = 60},
    {.left = 193, .top = 289, .width = 180, .height = 60},
};
// The parameter side: its list, display, search field, value list and value field (the same
// place, one shown at a time), the status below and the spoken line across the top.
struct SidePlaces
{
    WidgetPlace parameters, display, search, values, value, status, spoken;
};
constexpr SidePlaces kSide{
    .parameters = {.left = 377, .top = 224, .width = 180, .height = 125},
    .display =    {.left = 563, .top = 58, .width = 277, .height = 100},
    .search =     {.left = 563, .top = 32, .width = 277, .height = 20},
    .values =     {.left = 563, .top = 163, .width = 277, .height = 100},
    .value =      {.left = 563, .top = 163, .width = 284, .height = 20},
    .status =     {.left = 569, .top = 270, .width = 271, .height = 74},
    .spoken =     {.left = 9, .top = 9, .width = 831, .height = 15},
};
// clang-format on

constexpr int kLightGround = 128;
constexpr QColor kStatusGround(0x30, 0x30, 0x30);

void statusFont(VIMSLabel *label)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The texts are white; on a light window background they would not read, so there they stand
    // on a dark ground of their own.
    QPalette colours = label->palette();
    const bool lightWindow = colours.color(QPalette::Window).lightness() >= kLightGround;
    colours.setColor(QPalette::WindowText, Qt::white);
    if (lightWindow) {
        colours.setColor(QPalette::Window, kStatusGround);
        label->setAutoFillBackground(true);
    }
    label->setPalette(colours);
}

}  // namespace

VIMS::VIMS(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Vyx for VIM"));
    setFixedSize(847, 364);
    setWindowFlags(
        Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    auto makeList = [this](int index) {
        auto *list = new VIMSListClass(this);
        list->Index = index;
        Place(*list, kLists[index]);
        list->hide();
        connect(list, &VIMSListClass::Changed, this, &VIMS::XList_Changed);
        ListenForSteps(*list);
        xList_[index] = list;
    };
    // Creation order is the Tab order: the first seven lists, the parameter side, the rest.
    for (int i = 0; i < 7; ++i)
        makeList(i);
    parList_ = new VIMSListClass(this);
    Place(*parList_, kSide.parameters);
    parList_->hide();
    connect(parList_, &VIMSListClass::Changed, this, &VIMS::ParList_Changed);
    ListenForSteps(*parList_);
    parDspl_ = new VIMSCanvas(this);
    Place(*parDspl_, kSide.display);
    parDspl_->setFocusPolicy(Qt::NoFocus);
    searC_ = new VIMSearchCombo(this);
    Place(*searC_, kSide.search);
    searC_->hide();
    KeepBarKeys(*searC_);
    valL_ = new VIMValueList(this);
    Place(*valL_, kSide.values);
    valL_->hide();
    ListenForSteps(*valL_);
    valC_ = new VIMValueCombo(this);
    Place(*valC_, kSide.value);
    valC_->hide();
    KeepBarKeys(*valC_);
    statL_ = new VIMSLabel(this);
    Place(*statL_, kSide.status);
    statusFont(statL_);
    statV_ = new VIMSLabel(this);
    Place(*statV_, kSide.spoken);
    statusFont(statV_);
    for (int i = 7; i < 13; ++i)
        makeList(i);
    bind();
    menus_ = std::make_unique<VIMSMenus>(*this);
}

VIMS::~VIMS()
{
    release();
}

VIMSListClass *VIMS::XList(qint64 index) const
{
    return index >= 0 && index < 13 ? xList_[static_cast<size_t>(index)] : nullptr;
}

void VIMS::bind()
{
    VimClass *vim = VIMS_Module::VIMC.get();
    if (!vim)
        return;
    for (int i = 0; i < 13; ++i)
        vim->LBOX[i] = xList_[i];
    vim->PARBOX = parList_;
    bindChoosers(*vim);
    vim->StatL = statL_;
    vim->StatV = statV_;
}

void VIMS::release()
{
    VimClass *vim = VIMS_Module::VIMC.get();
    if (!vim)
        return;
    // Only our own controls are let go: a controller bound to another set keeps it.
    if (vim->PARBOX != parList_)
        return;
    vim->LBOX.fill(nullptr);
    vim->PARBOX = nullptr;
    releaseChoosers(*vim);
    vim->StatL = nullptr;
    vim->StatV = nullptr;
}

void VIMS::XList_Changed(VIMSListClass *sender)
{
    VimClass *vim = VIMS_Module::VIMC.get();
    const int row = sender->Selected();
    if (!vim || row < 0)
        return;
    const QString text = sender->item(row)->text();
    vim->ResetBoxes(sender->Index);
    vim->Z_TREE(sender->Index, text);
    menus_->ShowFitting();
}

void VIMS::ParList_Changed(VIMSListClass *sender)
{
    VimClass *vim = VIMS_Module::VIMC.get();
    const int row = sender->Selected();
    if (!vim || row < 0)
        return;
    const QString name = sender->item(row)->text();
    vim->PARAM_DISPLAY(name);
    QString value;
    if (Win_Manage_Module::Pref_Control[3] == 0) {
        value = QString::fromUtf8(Speech_Module::Filter_Talk(valL_->Text().toUtf8()));
    } else {
        value = valC_->Text();
    }
    Speech_Module::Talk((name + QLatin1Char(' ') + value).toUtf8());
}

void VIMS::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    Diagnostics::log(QStringLiteral("window shown: VIMS"));
}

void VIMS::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        New_ProgramModule::SetCur_Form(*this);
}

void VIMS::stepOnKey(const QKeyEvent &event)
{
    VimClass *vim = VIMS_Module::VIMC.get();
    if (!vim || !(event.modifiers() & Qt::ShiftModifier))
        return;
    if (event.text() == QLatin1String("+")) {
        vim->CHANGE_ZONE(1);
        vim->CHANGE_LAYER(1);
    } else if (event.text() == QLatin1String("-")) {
        vim->CHANGE_ZONE(-1);
        vim->CHANGE_LAYER(-1);
    }
}

void VIMS::ListenForSteps(QListWidget &list)
{
    list.installEventFilter(this);
    steppers_.push_back(&list);
}

bool VIMS::isStepper(const QObject *object) const
{
    return object && std::find(steppers_.begin(), steppers_.end(), object) != steppers_.end();
}

void VIMS::KeepBarKeys(QComboBox &field)
{
    // The field claims its editing keys before any shortcut is tried; the editor claims them again
    // when the field passes the claim up, so both are watched.
    for (QObject *part : { static_cast<QObject *>(&field), static_cast<QObject *>(field.lineEdit()) })
        if (part) {
            part->installEventFilter(this);
            textFields_.push_back(part);
        }
}

bool VIMS::isTextField(const QObject *object) const
{
    return object && std::find(textFields_.begin(), textFields_.end(), object) != textFields_.end();
}

bool VIMS::eventFilter(QObject *watched, QEvent *event)
{
    // The bar has no copy command: its Ctrl+C chooses the value combo, also while a text field
    // has the focus, so the field's own copy must not claim the key first.
    if (event->type() == QEvent::ShortcutOverride && isTextField(watched)) {
        const auto &key = *static_cast<QKeyEvent *>(event);
        if (MenuBarAppVIMItems::HasKey(QKeySequence(key.keyCombination()))) {
            event->ignore();
            return true;
        }
    }
    // A focused list takes the printable keys for its own row search, so the step is taken here,
    // before the list sees the key; the list still gets it.
    if (event->type() == QEvent::KeyPress && isStepper(watched))
        stepOnKey(*static_cast<QKeyEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

void VIMS::keyPressEvent(QKeyEvent *event)
{
    // A key a list passed on has been looked at by the filter already.
    if (!isStepper(QApplication::focusWidget()))
        stepOnKey(*event);
    QWidget::keyPressEvent(event);  // never taken as handled
}

void VIMS::closeEvent(QCloseEvent *event)
{
    release();
    QWidget::closeEvent(event);
}

VIMS &VIMSWindow()
{
    return SingleWindow<VIMS>([] {
        auto *window = new VIMS;
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    });
}
