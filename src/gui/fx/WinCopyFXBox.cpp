/*
 * Runs a modal window that copies one box of a stored FX chain into the box position given to
 * ShowMe. A grid choice goes to GridAction, which records the chain in FromPN and shows a button
 * for each of its boxes. A button click goes to ButAction, which packs that box's data, sends it
 * to BoxNo and leaves it in FX_menu_Module::Import_FXBox. Both steps look the chain up by ID
 * instead of keeping a pointer to it.
 */
#include "WinCopyFXBox.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "FXChainGrid.h"
#include "FXWindowInput.h"
#include "app/Declaration_Module.h"
#include "app/UserInterface.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "fx/FXC_Sort_Module.h"
#include "fx/FXSelectRules.h"
#include "fx/FX_menu_Module.h"
#include "fx/FxbButtonClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// Chain IDs count from 1, so 0, the value of FromPN before a choice, gives null, as do an ID above
// OBJrange_Fxc and a missing store.
ObjFXChainClass *storedChain(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 1 || id > Loader_declar::OBJrange_Fxc)
        return nullptr;
    return &store->FXXChain(int(id));
}

// clang-format off
// Where the window puts its widgets; the box buttons stand at the left and size of boxButton,
// each at its own top (ButtonTop).
struct BoxCopyPlaces
{
    WidgetPlace grid, close, cancel, boxButton;
};
constexpr BoxCopyPlaces kPlaces{
    .grid =      {.left = 9, .top = 14, .width = 209, .height = 424},
    .close =     {.left = 334, .top = 396, .width = 52, .height = 18},
    .cancel =    {.left = 275, .top = 396, .width = 52, .height = 18},
    .boxButton = {.left = 238, .top = 0, .width = 185, .height = 20},
};
// clang-format on

}  // namespace

WinCopyFXBoxWindow &WinCopyFXBox()
{
    return SingleWindow<WinCopyFXBoxWindow>();
}

WinCopyFXBoxWindow *WinCopyFXBoxIfOpen()
{
    return ExistingWindow<WinCopyFXBoxWindow>();
}

WinCopyFXBoxWindow::WinCopyFXBoxWindow()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WinCopyFXBox"));
    setFixedSize(442, 442);
    setFocusPolicy(Qt::StrongFocus);

    grid_ = new QmsGridControl(this);
    Place(*grid_, kPlaces.grid);
    // The chain IDs 1-2560, stored or not: the source is any chain among them.
    FXChainGrid::Setup(*grid_);
    connect(grid_, &QmsGridControl::ValueChanged, this, [this](qint64 value, qint64) {
        if (value > 0)
            GridAction(value);
    });

    // The buttons stay hidden until GridAction fills them. The top in kPlaces is 0 because
    // ButtonTop supplies it: button 0 stands at 16, button 5 at 16 + 91 + 22 = 129.
    for (int i = 0; i < kBoxes; ++i) {
        auto *b = new FxbButtonClass(this);
        b->setObjectName(QStringLiteral("ButL"));
        b->setGeometry(RectOf(kPlaces.boxButton).translated(0, ButtonTop(i)));
        b->mCaption = QStringLiteral("-");
        b->hide();
        connect(b, &FxbButtonClass::Click, this, [this, i] { ButAction(i); });
        buttons_[size_t(i)] = b;
    }
    exit_ = Button_Class::Make(this, QStringLiteral("Close"), RectOf(kPlaces.close), 5, 10);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);
    cancel_ = Button_Class::Make(this, QStringLiteral("Cancel"), RectOf(kPlaces.cancel), 91, 10);
    connect(cancel_, &Button_Class::Click, this, &QWidget::close);
}

FxbButtonClass *WinCopyFXBoxWindow::ButL(int index) const
{
    return index >= 0 && index < kBoxes ? buttons_[size_t(index)] : nullptr;
}

// BoxNo must be set before exec, which blocks until the window closes, because ButAction reads it
// on a click. The object outlives exec until the event loop runs deleteLater; closed_ marks it as
// spent for that time.
void WinCopyFXBoxWindow::ShowMe(qint64, qint64, qint64 box, qint64)
{
    BoxNo = box;
    setWindowTitle(QStringLiteral("PasteFX Box From..."));
    cancel_->hide();
    setFocus();
    grid_->setFocus();
    exec();
    // Closing discards the window: the next opening starts with no chain chosen.
    closed_ = true;
    deleteLater();
}

// FromPN is set even when the chain proves empty or unreadable. The buttons are hidden before
// those checks, so boxes of the previous chain cannot stay on show for the new ID.
void WinCopyFXBoxWindow::GridAction(qint64 id)
{
    FromPN = id;
    for (FxbButtonClass *b : buttons_)
        b->hide();
    ObjFXChainClass *chain = storedChain(id);
    if (!chain || !chain->OK())
        return;
    // A chain that cannot be read whole, or holds more boxes than a chain can, shows none.
    if (!FXC_Sort_Module::BoxTypeCodes(chain->DATA))
        return;
    const int n = chain->FUN_Box_Count();
    if (n > kBoxes)
        return;
    for (int i = 0; i < n; ++i) {
        chain->Set_Par_Box(i);
        FxbButtonClass *b = buttons_[size_t(i)];
        b->mCaption = QString::fromLatin1(chain->FXBOXNAME(i));
        b->mTypeCaption = QString::fromLatin1(chain->Tables().AlgCat[size_t(i)].toUpper());
        b->reDraw(false);
        b->SetValue(false);
        b->show();
    }
}

void WinCopyFXBoxWindow::ButAction(int index)
{
    if (FromPN == 0) {
        UI().message(QStringLiteral("Select FX Chain!"));
        return;
    }
    for (int i = 0; i < kBoxes; ++i)
        if (i == index || buttons_[size_t(i)]->mValue)
            buttons_[size_t(i)]->SetValue(i == index);
    // The store is asked again, so a chain emptied or shortened since its buttons were shown ends
    // the copy here instead of being read past its last box.
    ObjFXChainClass *chain = storedChain(FromPN);
    if (!chain || !chain->OK() || index < 0 || index >= chain->FUN_Box_Count())
        return;
    chain->Set_Par_Obj();
    // Shared ownership lets the box live on in Import_FXBox after this call; slot 0 of its arrays
    // carries the one box copied.
    auto box = std::make_shared<FXBoxObjClass>();
    box->FID[0] = chain->Tables().Box_IDno[size_t(index)];
    box->DATAX[0] = chain->GET_BOX(index);
    box->FromBX[0] = index;
    box->SendBox(BoxNo);
    FX_menu_Module::Import_FXBox = box;
}

void WinCopyFXBoxWindow::keyPressEvent(QKeyEvent *event)
{
    FXWindowInput::Key(*this, event);
}

// On activation the focus moves to the window itself, so that its own keyPressEvent receives the
// keys.
void WinCopyFXBoxWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
}

void WinCopyFXBoxWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x44474D));
}
