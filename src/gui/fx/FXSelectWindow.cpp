#include "FXSelectWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

#include "FXChainGrid.h"
#include "FXSelect.h"
#include "FX_UsageCont.h"
#include "FX_Xat_selector.h"
#include "app/Declaration_Module.h"
#include "app/MacModule.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/QmsGridControl.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "controls/WithinParent.h"
#include "fx/FXC_Sort_Module.h"
#include "fx/FXSelectRules.h"
#include "fx/FX_Module.h"
#include "fx/FxbButtonClass.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Menus.h"
#include "objects/ObjectSelect_Module.h"
#include "params/ParamPageCanvas.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"

namespace {

constexpr QColor kBack(0x23, 0x23, 0x23);

// clang-format off
// Where the window puts its widgets; the box buttons stand at the left and size of boxButton,
// each at its own top (FXSelectRules::BoxButtonTop).
struct FXSelectPlaces
{
    WidgetPlace grid, edit, usageButton, boxButton, ok, library, libraryButton, usage, categories, lcd;
    QPoint knob;  // where the chosen chain's knob shows
};
constexpr FXSelectPlaces kPlaces{
    .grid =          {.left = 2, .top = FXSelectRules::kListTop, .width = 209, .height = 404},
    .edit =          {.left = 223, .top = 24, .width = 95, .height = 18},
    .usageButton =   {.left = 92, .top = 2, .width = 70, .height = 18},
    .boxButton =     {.left = 223, .top = 0, .width = 185, .height = 20},
    .ok =            {.left = 638, .top = 432, .width = 52, .height = 18},
    .library =       {.left = -512, .top = 22, .width = 600, .height = 465},
    .libraryButton = {.left = 10, .top = 2, .width = 70, .height = 18},
    .usage =         {.left = 427, .top = 0, .width = 260, .height = 470},
    .categories =    {.left = 423, .top = 119, .width = 294, .height = 252},
    .lcd =           {.left = 2, .top = 24, .width = 209, .height = 20},
    .knob =          {336, 13},
};
// clang-format on

Button_Class *pushButton(
    QWidget *parent, const QString &caption, const QRect &at, qint64 fontSize, const char *name)
{
    Button_Class *b = Button_Class::Make(parent, caption, at, 0, fontSize);
    b->setObjectName(QLatin1String(name));
    return b;
}

QmSVirPRGCont *commonControl(int parameter)
{
    using New_ProgramModule::QMSCOM;
    return parameter > 0 && parameter < int(QMSCOM.size()) ? QMSCOM[size_t(parameter)].get() : nullptr;
}

}  // namespace

FXSelectWindow &FXSelectW()
{
    return SingleWindow<FXSelectWindow>();
}

FXSelectWindow::FXSelectWindow()
    : ObjectChooserWindow(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint, kBack)
{
    setObjectName(QStringLiteral("FXSelect"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FX Chain Select"));
    setWindowModality(Qt::ApplicationModal);
    resize(FXSelectRules::kWidth, FXSelectRules::kHeight);
    setMinimumSize(64, 120);
    setMaximumSize(770, 32000);
    setFocusPolicy(Qt::StrongFocus);
    FXSelect::Cur_Obj = 0;

    // In the order of the form: a control made later lies above the ones made before it.
    grid_ = new QmsGridControl(this);
    Place(*grid_, kPlaces.grid);
    grid_->iTalk = QStringLiteral("Select Effect");
    FXChainGrid::Setup(*grid_);
    connect(grid_, &QmsGridControl::ValueChanged, this,
        [this](qint64 value, qint64) { FXGrid_ValueChanged(value); });
    connect(grid_, &QmsGridControl::Pop, this,
        [this](qint64 value, qint64, qint64 x, qint64 y) { FXGrid_Pop(value, x, y); });
    connect(grid_, &QmsGridControl::Double_Click, this, &QWidget::close);

    edit_ = pushButton(this, QStringLiteral("EDIT"), RectOf(kPlaces.edit), 10, "ButEDIT");
    edit_->setFocusPolicy(Qt::StrongFocus);
    edit_->FocusRing = true;
    connect(edit_, &Button_Class::Click, this, &FXSelectWindow::ButEDIT_Click);
    use_ = pushButton(this, QStringLiteral("Usage"), RectOf(kPlaces.usageButton), 10, "ButUSE");
    use_->setFocusPolicy(Qt::StrongFocus);
    use_->FocusRing = true;
    connect(use_, &Button_Class::Click, this, [this] { SetUsage(!Usage); });

    for (int i = 0; i < kBoxes; ++i) {
        auto *b = new FxbButtonClass(this);
        b->setObjectName(QStringLiteral("FXBX"));
        b->setGeometry(RectOf(kPlaces.boxButton).translated(0, FXSelectRules::BoxButtonTop(i)));
        // The boxes only show what the chain holds; nothing enables them.
        b->setEnabled(false);
        b->hide();
        boxes_.append(b);
    }

    exit_ = pushButton(this, QStringLiteral("OK"), RectOf(kPlaces.ok), 11, "ExitC");
    exit_->setFocusPolicy(Qt::StrongFocus);
    connect(exit_, &Button_Class::Click, this, &QWidget::close);

    libPanel_ = new LibControl(this);
    Place(*libPanel_, kPlaces.library);
    libPanel_->MeColor = QColor(0, 0, 0);
    libPanel_->setFocusPolicy(Qt::NoFocus);
    libPanel_->hide();
    lib_ = pushButton(this, QStringLiteral("MANAGER"), RectOf(kPlaces.libraryButton), 10, "ButLib");
    lib_->setFocusPolicy(Qt::NoFocus);
    connect(lib_, &Button_Class::Click, this, [this] { ShowLib(!libPanel_->isVisible()); });

    usage_ = new FX_UsageCont(this);
    Place(*usage_, kPlaces.usage);
    usage_->hide();
    connect(usage_, &FX_UsageCont::HideMe, this, [this] { SetUsage(!Usage); });

    categories_ = new FX_Xat_selector(this);
    categories_->setGeometry(WithinParent(this, RectOf(kPlaces.categories)));
    connect(categories_, &FX_Xat_selector::Action, this, &FXSelectWindow::FXCatSel_Action);
    connect(categories_, &FX_Xat_selector::ActionFound, this, [this] { GridShowType(GridMode); });
    connect(categories_, &FX_Xat_selector::ActionSelnone, this, [this] {
        SelectObject(0);
        close();
    });

    lcd_ = new LCDClass(this);
    lcd_->setObjectName(QStringLiteral("LCDfxc"));
    Place(*lcd_, kPlaces.lcd);
    lcd_->Add_Label(0, 0, 280, 20, false, 14, true, QColor(0, 0, 0));

    // Names change at once in every view; which chains a view lists is fixed when it is built.
    const auto repaint = [this](int kind) {
        if (kind == kKind)
            grid_->PaintMe();
    };
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, [repaint](int kind, int) { repaint(kind); });
    connect(&NOTIFY(), &Notify::storeObjectsChanged, this, [repaint](int kind, int, int) { repaint(kind); });
    connect(&NOTIFY(), &Notify::storeKindReloaded, this, repaint);

    // The editor's menu bar above the window's contents, which keep the form's size and places.
    WindowMenuBar::Give(*this);
    SingleWindows::MarkOpen(this);
    GridShowType(GridMode);
    if (MacModule::MACX)
        ResizeMe();
}

FXSelectWindow::~FXSelectWindow()
{
    SingleWindows::MarkClosed(this);
}

void FXSelectWindow::ShowMe(qint64 context, qint64 channel, qint64 layer, qint64 id)
{
    Declaration_Module::Cur_FXChain = id;
    if (knob_)
        knob_->hide();
    Declaration_Module::Cur_FXChannel = channel;
    C_Layer = layer;
    Declaration_Module::Cur_LayerPlus = context;
    setWindowTitle(FXSelectRules::Title(context, channel, layer));
    if (const int send = FXSelectRules::SendKnobParameter(context))
        showKnob(send);
    libPanel_->MeColor = kBack;
    grid_->PaintMe();
    DisplayBoxes(id);
    showLine(id);
    show();
    raise();
    activateWindow();
    setFocus();
}

void FXSelectWindow::showKnob(int parameter)
{
    QmSVirPRGCont *control = commonControl(parameter);
    if (!control)
        return;
    delete knob_;
    // Among the form's controls, below the menu bar.
    knob_ = new ParamPageCanvas(
        701, { [parameter] { return commonControl(parameter); } }, &WindowMenuBar::Contents(*this));
    knob_->setObjectName(QStringLiteral("DbCnt"));
    // The canvas hands the knob the pointer and the wheel (at the last pointer move) and nothing
    // else: it takes no focus and a pointer resting on it does not make the knob the keyboard's
    // target.
    knob_->SetPointerRules({ .wheelAtLastMove = true, .hoverTargets = false });
    // The shared control keeps the place its own page gave it: the canvas is laid so that this
    // place falls on the knob's spot, and only that spot shows and takes the pointer.
    const QRect own(int(control->Left), int(control->Top), int(control->width), int(control->Height));
    knob_->setGeometry(
        kPlaces.knob.x() - own.left(), kPlaces.knob.y() - own.top(), own.right() + 1, own.bottom() + 1);
    knob_->setMask(QRegion(own));
    // Before the pointer has moved over the knob, a wheel turn lands on the knob's own corner.
    knob_->SetPointerStart(own.topLeft());
    knob_->SetContext(Declaration_Module::CUR_CHANNEL, Declaration_Module::CUR_LAYER);
    // Made after the usage button and before the box column.
    knob_->stackUnder(boxes_.front());
    knob_->show();
    update();
}

void FXSelectWindow::showLine(qint64 id)
{
    lcd_->SetCaption(0, FXSelectRules::ChainLine(id));
}

void FXSelectWindow::hideBoxes()
{
    for (FxbButtonClass *b : boxes_)
        b->hide();
}

void FXSelectWindow::SelectObject(qint64 id)
{
    if (id < 0)
        return;
    FXSelect::Cur_Obj = id;
    FX_Module::SelectChain(Declaration_Module::Cur_LayerPlus, Declaration_Module::Cur_FXChannel, C_Layer, id);
    hideBoxes();
    if (id == 0)
        return;
    DisplayBoxes(id);
    usage_->DisplayUsage(Declaration_Module::Cur_FXChain);
}

void FXSelectWindow::GridShowType(qint64 code)
{
    const std::optional<FXSelectRules::GridView> view = FXSelectRules::View(code);
    if (view) {
        const QString heading = QString::fromLatin1(view->heading);
        if (view->stored) {
            const QList<qint64> ids = FXSelectRules::StoredChains(view->byName);
            grid_->ChangeMode(1, QList<qint64> { 0 } + ids, ids.size(), heading);
        } else {
            grid_->ChangeMode(0, {}, FXSelectRules::AllChains(), heading);
        }
        categories_->BFX()->Caption = QString::fromLatin1(view->button);
        GridMode = view->next;
    }
    categories_->BFX()->reDraw(false);
}

void FXSelectWindow::FXCatSel_Action(qint64, const QString &name)
{
    const std::optional<QList<qint64>> ids = FXC_Sort_Module::Get_FXBoxType(name);
    if (!ids)
        return;
    grid_->ChangeMode(1, QList<qint64> { 0 } + *ids, ids->size(), name);
}

void FXSelectWindow::FXGrid_ValueChanged(qint64 value)
{
    // A contextual click chooses its row too: the chain is assigned before its menu opens.
    SelectObject(value);
    showLine(FXSelect::Cur_Obj);
}

void FXSelectWindow::FXGrid_Pop(qint64, qint64 x, qint64 y)
{
    // The menu is for the chain last chosen: the click has just chosen its row, and a click on a
    // list without rows leaves the chain chosen before.
    const qint64 value = FXSelect::Cur_Obj;
    if (value < 1)
        return;
    const QPoint at = grid_->mapToGlobal(QPoint(int(x), int(y)));
    const qint64 choice = ObjectSelect_Module::PopSubObjEdit(kKind, value, at.x(), at.y());
    // The menu has stored and sent a pasted chain, which goes to the instrument once more; the
    // list shows what the store holds now.
    if (choice == ObjectSelect_Module::kPaste) {
        if (!SendPastedAgain(kKind, value))
            return;
    }
    if (choice == ObjectSelect_Module::kPaste || choice == ObjectSelect_Module::kDelete)
        grid_->PaintMe();
    if (choice == ObjectSelect_Module::kPaste) {
        SelectObject(value);
        showLine(value);
    }
}

void FXSelectWindow::ButEDIT_Click()
{
    CommandModule::Edit_FXChain(Declaration_Module::Cur_LayerPlus, C_Layer, true);
}

void FXSelectWindow::DisplayBoxes(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (!store || id < 0 || id > Loader_declar::OBJrange_Fxc)
        return;
    ObjFXChainClass &chain = store->FXXChain(int(id));
    if (!chain.OK())
        return;
    const std::optional<QList<QByteArray>> codes = FXC_Sort_Module::BoxTypeCodes(chain.DATA);
    if (!codes)
        return;
    const int n = chain.FUN_Box_Count();
    for (int i = 0; i < n && i < kBoxes; ++i) {
        chain.Set_Par_Box(i);
        FxbButtonClass *b = boxes_[i];
        b->setCaption(QString::fromLatin1(chain.FXBOXNAME(i)));
        b->setTypeCaption(QString::fromLatin1(chain.Tables().AlgCat[size_t(i)].toUpper()));
        b->reDraw(false);
        b->show();
    }
}

void FXSelectWindow::SetUsage(bool on)
{
    Usage = on;
    usage_->UsageOn = on;
    if (on) {
        if (width() < FXSelectRules::kWidth)
            resize(FXSelectRules::kWidth, height());
        usage_->DisplayUsage(Declaration_Module::Cur_FXChain);
    }
    usage_->setVisible(on);
    categories_->setVisible(!on);
}

void FXSelectWindow::ShowLib(bool show)
{
    SetUsage(false);
    // The send knob comes back only in the contexts that have one: a knob left from an earlier
    // context of this window stays hidden.
    QWidget *knob = FXSelectRules::SendKnobParameter(Declaration_Module::Cur_LayerPlus) ? knob_ : nullptr;
    for (QWidget *w :
        { static_cast<QWidget *>(edit_), static_cast<QWidget *>(categories_), static_cast<QWidget *>(use_),
            knob, static_cast<QWidget *>(exit_), static_cast<QWidget *>(grid_) })
        if (w)
            w->setVisible(!show);
    hideBoxes();
    usage_->setVisible(Usage);
    ShowLibrary(show, kKind);
    lcd_->raise();
    update();
}

void FXSelectWindow::ResizeMe()
{
    const QSize area = WindowMenuBar::ContentsSize(*this);
    if (libPanel_->isVisible()) {
        libPanel_->setGeometry(0, libPanel_->y(), area.width(), area.height());
        libPanel_->ResizeMe();
        return;
    }
    const FXSelectRules::Layout l = FXSelectRules::ResizeMe(area.height());
    grid_->resize(grid_->width(), l.listHeight);
    grid_->PaintMe();
    exit_->move(exit_->x(), l.exitTop);
    usage_->resize(usage_->width(), l.usageHeight);
}

void FXSelectWindow::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), kBack);
    if (libPanel_->isVisible())
        return;
    // The form's drawing stands in the contents, below the menu bar.
    g.translate(0, WindowMenuBar::Height(*this));
    if (knob_ && knob_->isVisible()) {
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QColor(0xC0, 0xC0, 0xC0));
        g.setBrush(QColor(0x14, 0x16, 0x18));
        g.drawRoundedRect(QRect(326, 3, 80, 100), 5, 5);
        g.setRenderHint(QPainter::Antialiasing, false);
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    g.drawText(QPoint(226, 103), QStringLiteral("Chain:"));
}

void FXSelectWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    ObjectChooserWindow::closeEvent(event);
}
