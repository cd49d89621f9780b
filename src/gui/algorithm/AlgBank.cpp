/*
 * Shows the algorithm list for one layer as a modal window and gives that layer the algorithm
 * picked. Callers come in through the ShowMe hook that Install sets; it stores the layer, which
 * the later requests, menus and picks all use. A pick goes through the layer page's own "Alg ID"
 * control instead of being written here. The Usage button widens the window and lists the programs
 * using an algorithm, and the same search runs again on each pick while that list is open. Store
 * notices only redraw the grid.
 */
#include "AlgBank.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "AlgGridClass.h"
#include "algorithm/Alg_Menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/PBarClass.h"
#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "librarian/Property_Module.h"
#include "model/ObjAlgClass.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "params/Win_Key_Down.h"
#include "program/LayerDomain.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/NRPN_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

// Width at opening; kWide makes room for the usage list, and folding the list away leaves
// kNarrowAgain, not this width.
constexpr int kNarrow = 323;
constexpr int kWide = 760;
constexpr int kNarrowAgain = 380;
constexpr int kHeight = 456;
constexpr qint64 kAlgorithmContext = 103;
// Serves both to read the layer's current algorithm and as the index of its control in QMSLAY, so
// the two always concern the same parameter.
constexpr int kAlgId = 300;
// The list reaches past the algorithm IDs the editor's files and sends keep: the layer's "Alg ID"
// takes them too. It is as long whether or not an expansion board is declared installed.
constexpr qint64 kListRows = 3201;

// The algorithm a layer of the current channel's program has now.
qint64 layerAlgorithm(qint64 layer)
{
    return New_ProgramModule::LayerValue(Declaration_Module::CUR_CHANNEL, layer, kAlgId);
}

// clang-format off
// Where the window puts its widgets; the usage list and its caption show in the widened window.
struct AlgorithmBankPlaces
{
    // Designated initializers must follow the order of declaration, so a place added or moved here
    // has to be added or moved in kPlaces as well.
    WidgetPlace file, midi, grid, close, usage, usageCaption, usageButton, progress, refresh;
};
constexpr AlgorithmBankPlaces kPlaces{
    .file =         {.left = 11, .top = 3, .width = 52, .height = 17},
    .midi =         {.left = 208, .top = 3, .width = 95, .height = 17},
    .grid =         {.left = 11, .top = 25, .width = 185, .height = 420},
    .close =        {.left = 251, .top = 411, .width = 52, .height = 18},
    .usage =        {.left = 336, .top = 24, .width = 335, .height = 405},
    .usageCaption = {.left = 336, .top = 3, .width = 327, .height = 20},
    .usageButton =  {.left = 208, .top = 25, .width = 95, .height = 18},
    .progress =     {.left = 336, .top = 439, .width = 335, .height = 6},
    .refresh =      {.left = 251, .top = 55, .width = 52, .height = 18},
};
// clang-format on

Button_Class *button(QWidget *parent, const QString &caption, int style, int size, QRect geometry)
{
    // The parent owns the button and deletes it along with the window, as Qt does with child
    // objects.
    auto *b = new Button_Class(parent);
    b->Caption = caption;
    b->Style = style;
    b->FontSize = size;
    b->setGeometry(geometry);
    return b;
}

}  // namespace

AlgBankWindow &AlgBank::Window()
{
    return SingleWindow<AlgBankWindow>();
}

void AlgBank::Install()
{
    // The window is looked up at each call and not captured, because it deletes itself when closed
    // and a kept reference would dangle.
    ShowMe = [](qint64 layer) { Window().ShowMe(layer); };
}

AlgBankWindow::AlgBankWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AlgBank"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The fixed size keeps the user from resizing the window; only ButU_Click changes its width.
    setFixedSize(kNarrow, kHeight);

    file_ = button(this, QStringLiteral("File"), 95, 10, RectOf(kPlaces.file));
    midi_ = button(this, QStringLiteral("MIDI"), 95, 10, RectOf(kPlaces.midi));

    grid_ = new AlgGridClass(this);
    Place(*grid_, kPlaces.grid);
    grid_->SetStoreLook(kListRows);

    exit_ = button(this, QStringLiteral("Close"), 5, 11, RectOf(kPlaces.close));

    edit_ = new PlainListing(this);
    Place(*edit_, kPlaces.usage);
    edit_->setFrameStyle(QFrame::NoFrame);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit_->setFont(ShadedFace::DefaultFont(12));
    edit_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #323438; color: #F5D20A; }"));
    // The list, its caption and the Refresh button start hidden and are shown and hidden together
    // by ButU_Click.
    edit_->hide();

    statCap_ = new QLabel(QStringLiteral("Alg usage in Program Layers:"), this);
    Place(*statCap_, kPlaces.usageCaption);
    statCap_->setFont(ShadedFace::DefaultFont(11));
    statCap_->setStyleSheet(QStringLiteral("color: #EEEEEE;"));
    statCap_->hide();

    usage_ = button(this, QStringLiteral("Usage"), 95, 10, RectOf(kPlaces.usageButton));

    bar_ = new PBarClass(this);
    Place(*bar_, kPlaces.progress);
    bar_->Multip = 3;
    bar_->BAckColor = QColor(0xB7910D);
    bar_->Forecolor = QColor(0xE2B310);

    reset_ = button(this, QStringLiteral("Refresh"), 95, 10, RectOf(kPlaces.refresh));
    reset_->hide();

    // The numbers passed are the button indexes ButA_Click tells apart: 0 for File, 2 for MIDI.
    connect(file_, &Button_Class::Click, this, [this] { ButA_Click(0); });
    connect(midi_, &Button_Class::Click, this, [this] { ButA_Click(2); });
    connect(grid_, &AlgGridClass::ValueChanged, this, &AlgBankWindow::Alg_Grid_ValueChanged);
    connect(exit_, &Button_Class::Click, this, &QDialog::close);
    connect(usage_, &Button_Class::Click, this, &AlgBankWindow::ButU_Click);
    connect(reset_, &Button_Class::Click, this, &AlgBankWindow::ResetB_Click);
    // A loaded, received or deleted algorithm shows at the list's next repaint.
    connect(&NOTIFY(), &Notify::storeKindReloaded, this, [this](int kind) {
        // Notices come for every kind of stored object; other kinds do not affect this list and
        // are passed over.
        if (kind == ObjAlgClass::kKind)
            grid_->reDraw(false);
    });
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, [this](int kind, int) {
        if (kind == ObjAlgClass::kKind)
            grid_->reDraw(false);
    });
    WindowMenuBar::Give(*this);
}

AlgBankWindow::~AlgBankWindow() = default;

void AlgBankWindow::ShowMe(qint64 layer)
{
    // Set before exec(), since the window becomes active in there and then asks for this layer's
    // algorithm. Layers count from 0, so layer 0 is titled "Layer 1".
    C_Layer = layer;
    setWindowTitle(QStringLiteral("Algorithm Bank (Layer %1)").arg(layer + 1));
    // Blocks until the dialog ends. With WA_DeleteOnClose set, exec() deletes the window before it
    // returns, so no member may be used after this line.
    exec();
}

void AlgBankWindow::showEvent(QShowEvent *event)
{
    SingleWindows::MarkOpen(this);
    QDialog::showEvent(event);
}

// Accepting, rejecting and closing a visible dialog from its title bar all end here, so the mark
// set in showEvent is taken back on each of these ways out.
void AlgBankWindow::done(int result)
{
    SingleWindows::MarkClosed(this);
    QDialog::done(result);
}

void AlgBankWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; the second test
    // keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

// Runs each time the window becomes active, not just at opening, so coming back from another
// window asks for the layer's algorithm again.
void AlgBankWindow::activated()
{
    setFocus();
    NRPN_Module::NRPN_1 = 0;
    DumpReq_Module::ASK_ALG(0, Declaration_Module::CUR_CHANNEL, C_Layer);
    Win_Manage_Module::FRM_FunctionSet(kAlgorithmContext);
}

void AlgBankWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x191A1C));
}

void AlgBankWindow::keyPressEvent(QKeyEvent *event)
{
    // The base class is not called, so QDialog's own keys, such as Escape to close, work only as
    // far as this handler provides them.
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void AlgBankWindow::ButA_Click(int index)
{
    Button_Class *b = ButA(index);
    if (!b)
        return;
    // The lower left corner of the button in screen coordinates, so the menu opens directly
    // beneath it.
    const QPoint at = b->mapToGlobal(QPoint(0, b->height()));
    if (index == 0)
        Alg_Menu_Module::PopAlgFile(Declaration_Module::CUR_CHANNEL, C_Layer, at.x(), at.y());
    else
        Alg_Menu_Module::PopAlgMidi(Declaration_Module::CUR_CHANNEL, C_Layer, at.x(), at.y());
}

void AlgBankWindow::Alg_Grid_ValueChanged(qint64 row)
{
    // The row counts from the grid's first algorithm: with StartAlg at 100, row 5 means ID 105.
    const qint64 id = grid_->StartAlg + row;
    // Remembered so that opening the usage list later starts with this pick and not with the
    // layer's algorithm.
    cur_Obj = id;
    // The layer page's "Alg ID" control takes it as the user's choice: stored, sent, and the layer
    // and its algorithm asked for again.
    if (QmSVirPRGCont *algId = New_ProgramModule::QMSLAY[kAlgId].get())
        algId->PutValue(Declaration_Module::CUR_CHANNEL, C_Layer, id);
    // Does nothing while the usage list is folded away, so a pick then costs no search.
    DisplayUsage(id);
}

void AlgBankWindow::ButU_Click()
{
    Usage = !Usage;
    if (Usage) {
        if (width() < kWide)
            setFixedSize(kWide, height());
        // Without a pick so far cur_Obj is 0, which is no algorithm to look up, so the layer's
        // current one is taken.
        const qint64 id = cur_Obj != 0 ? cur_Obj : layerAlgorithm(C_Layer);
        DisplayUsage(id);
    } else if (width() == kWide) {
        setFixedSize(kNarrowAgain, height());
    }
    edit_->setVisible(Usage);
    statCap_->setVisible(Usage);
    reset_->setVisible(Usage);
}

// Searches the programs for an algorithm and lists the rows found. IDs below 1 are turned away
// before anything changes, so the former listing and LastChecked stay.
void AlgBankWindow::DisplayUsage(qint64 id)
{
    if (!Usage || id < 1)
        return;
    // Kept for the Refresh button, which repeats the search for this ID.
    LastChecked = id;
    QStringList rows;
    // The search fills rows and reports the program it has reached; the whole-number division
    // moves the bar once every 16 programs, so program 160 sets it to 10.
    Property_Module::FindAlgInPrograms(id, rows, [this](int program) { bar_->SetValue(program / 16); });
    // The listing lets clicks and incoming MIDI run after every row; the window may close meanwhile.
    QPointer<AlgBankWindow> self(this);
    QString text;
    for (const QString &row : rows) {
        text += row + QString::fromLatin1(Declaration_Module::NL);
        QCoreApplication::processEvents();
        if (!self)
            return;
    }
    // The text is set in one go after the loop, so the former listing stays visible until the new
    // one is complete.
    edit_->setPlainText(text);
}

// Clears the flag first and then repeats the last search, so the search already runs with the flag
// at false.
void AlgBankWindow::ResetB_Click()
{
    Property_Module::ResetAlgInPrograms = false;
    DisplayUsage(LastChecked);
}
