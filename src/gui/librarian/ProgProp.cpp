/*
 * Shows one stored program's properties in a single window and keeps them in step with the store.
 * The window's refills all end in DisplayProgramProperty: signal handlers reach it through
 * followStore, which ignores a hidden window, and the Refresh button through Refresh. Called on a
 * hidden window it shows it modally and waits in a nested event loop, which hideEvent or the
 * destructor ends through shownModally_. LAstChecked ties the parts together: it is the ID that a
 * rename, a refresh and the store-change handler work on.
 */
#include "ProgProp.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>

#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/LCDClass.h"
#include "controls/PBarClass.h"
#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "dialogs/RenWin.h"
#include "librarian/Property_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "params/Win_Key_Down.h"

namespace {

constexpr QColor kBack(0x00, 0x00, 0x17);

// The scroll bar is always on, so the width left for text is the same for short and long contents.
PlainListing *textArea(QWidget *parent, const QString &name, const QRect &at, int size, const QColor &text)
{
    auto *e = new PlainListing(parent);
    e->setObjectName(name);
    e->setGeometry(at);
    e->setFrameShape(QFrame::NoFrame);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    e->setFont(ShadedFace::DefaultFont(size));
    QPalette p = e->palette();
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, kBack);
    e->setPalette(p);
    return e;
}

// clang-format off
// Where the window puts its widgets.
struct ProgramPropertyPlaces
{
    WidgetPlace lcd, program, usageCaption, usage, progress, refresh, ok;
};
constexpr ProgramPropertyPlaces kPlaces{
    .lcd =          {.left = 16, .top = 3, .width = 293, .height = 38},
    .program =      {.left = 16, .top = 51, .width = 291, .height = 297},
    .usageCaption = {.left = 321, .top = 3, .width = 243, .height = 20},
    .usage =        {.left = 321, .top = 26, .width = 245, .height = 322},
    .progress =     {.left = 16, .top = 360, .width = 293, .height = 6},
    .refresh =      {.left = 450, .top = 354, .width = 52, .height = 18},
    .ok =           {.left = 514, .top = 354, .width = 52, .height = 18},
};
// clang-format on

}  // namespace

ProgProp &ProgPropW()
{
    return SingleWindow<ProgProp>();
}

// Existence alone is not enough, because a single window can exist without being on screen.
bool ProgPropOpen()
{
    const ProgProp *window = ExistingWindow<ProgProp>();
    return window && window->isVisible();
}

ProgProp::ProgProp()
    : QWidget(nullptr, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("ProgProp"));
    // Closing also destroys the window, so code that runs after a wait must check that the object
    // still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Properties"));
    resize(577, 379);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    lcd_ = new LCDClass(this);
    lcd_->setObjectName(QStringLiteral("LCD"));
    Place(*lcd_, kPlaces.lcd);
    const QColor black(0x00, 0x00, 0x00), grey(0x4A, 0x4A, 0x4A);
    lcd_->Add_Label(0, 0, 280, 20, false, 14, true, black);
    lcd_->Add_Label(3, 21, 87, 15, false, 11, false, grey);
    lcd_->Add_Label(93, 21, 107, 15, false, 11, false, grey);
    lcd_->Add_Label(206, 21, 81, 15, false, 11, false, grey);

    editP_ = textArea(this, QStringLiteral("EditP"), RectOf(kPlaces.program), 10, QColor(0xE1, 0xE1, 0xE1));
    statCap1_ = new QLabel(QStringLiteral("Used in Setups:"), this);
    statCap1_->setObjectName(QStringLiteral("StatCap1"));
    Place(*statCap1_, kPlaces.usageCaption);
    statCap1_->setFont(ShadedFace::DefaultFont(11));
    statCap1_->setStyleSheet(QStringLiteral("color: #C4A809;"));
    editF_ = textArea(this, QStringLiteral("EditF"), RectOf(kPlaces.usage), 11, QColor(0xF5, 0xD2, 0x0A));

    bar_ = new PBarClass(this);
    bar_->setObjectName(QStringLiteral("pbAR"));
    Place(*bar_, kPlaces.progress);
    bar_->Multip = 3;
    bar_->BAckColor = QColor(0xB7910D);
    bar_->Forecolor = QColor(0xE2B310);

    resetB_ = Button_Class::Make(
        this, QStringLiteral("Refresh"), RectOf(kPlaces.refresh), 91, 10, QColor(0xEE, 0xEE, 0xEE));
    resetB_->setObjectName(QStringLiteral("ResetB"));
    exitO_
        = Button_Class::Make(this, QStringLiteral("OK"), RectOf(kPlaces.ok), 5, 10, QColor(0xEE, 0xEE, 0xEE));
    exitO_->setObjectName(QStringLiteral("ExitO"));
    connect(lcd_, &LCDClass::Click, this, [this](qint64 line) {
        if (line == 0)
            RenameProgHere();
    });
    connect(resetB_, &Button_Class::Click, this, &ProgProp::Refresh);
    connect(exitO_, &Button_Class::Click, this, &QWidget::close);

    // The window follows the program the user works on.
    connect(&NOTIFY(), &Notify::programSelected, this, [this](int, int id) { followStore(id); });
    // The range test comes before the lookup in CUR_Prg, so a current channel outside 0 to 15
    // never becomes an index.
    connect(&NOTIFY(), &Notify::programCommonChanged, this, [this](int channel) {
        if (channel == Declaration_Module::CUR_CHANNEL && channel >= 0 && channel < 16)
            followStore(Declaration_Module::CUR_Prg[size_t(channel)]);
    });
    // The instrument's answer about the current channel's stored program shows that program here
    // too, as the store holds it.
    connect(&NOTIFY(), &Notify::storedProgramShown, this,
        [this](int id, int channel, const QString &, const QStringList &, const QString &) {
            if (channel >= 0)
                followStore(id);
        });
    // A rename, here or elsewhere, lands in the store: the window shows the stored program as it
    // is now.
    connect(&NOTIFY(), &Notify::storeObjectChanged, this, [this](int kind, int id) {
        // Changes to other programs are ignored; otherwise a rename elsewhere would switch the
        // window to that program.
        if (kind == ObjProgramClass::kObjectKind && id == LAstChecked)
            followStore(id);
    });
}

// The rename field is laid over the top left of the display in screen coordinates, as wide as the
// display and 25 high. It starts from the ID and name that the last DisplayProgramProperty call
// left behind.
void ProgProp::RenameProgHere()
{
    const QPoint at = lcd_->mapToGlobal(QPoint(0, 0));
    RenWin().ShowMe(QStringLiteral("ProgComRom"), LAstChecked, lcd_->nameCap, 13, QColor(0x94, 0xB4, 0xCD),
        QColor(0, 0, 0), at.x(), at.y(), lcd_->width(), 25);
}

// The visibility test matters: with the window hidden, DisplayProgramProperty would open it and
// block, so a mere program selection would pop up a modal window. ID 0 and IDs from kStoreEntries
// upwards are dropped before the store is read.
void ProgProp::followStore(qint64 id)
{
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (isVisible() && store && id > 0 && id < VyxClass::kStoreEntries)
        DisplayProgramProperty(store->Program(int(id)), id);
}

void ProgProp::DisplayProgramProperty(const ObjProgramClass &program, qint64 id)
{
    if (!program.OK())
        return;
    // A false flag means the usage table has to be built, and Refresh clears it to force that. It
    // is done before the summary below is made, whose setups text fills the right-hand area. The
    // local rows are not read here.
    if (id > 0 && !Property_Module::ResetProgamInSetups) {
        // Rebuilds the usage table with the bar showing how far it got.
        QStringList rows;
        bar_->show();
        // Integer division moves the bar once every 16 setups: setup 15 gives 0, setup 16 gives 1
        // and setup 100 gives 6.
        Property_Module::FindProgamInSetups(id, rows, [this](int setup) { bar_->SetValue(setup / 16); });
    }
    // Without a summary the call ends here, so the previous texts and LAstChecked stay as they
    // were.
    const std::optional<ObjProgramClass::PropertySummary> p = program.DisplayProgramProperty(id);
    if (!p)
        return;
    LAstChecked = p->lastChecked;
    lcd_->SetCaptions(p->captions);
    lcd_->nameCap = p->nameCap;
    lcd_->reDraw(false);
    editF_->setPlainText(p->setups);
    editP_->setPlainText(p->summary);
    // An open window only takes the new contents.
    if (isVisible())
        return;
    // Qt ignores a change of modality on a visible window, so this has to come before show().
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    // The window may be deleted by the time the loop returns; writing shownModally_ without this
    // guard would then touch freed memory.
    const QPointer<ProgProp> self(this);
    QEventLoop wait;
    // This points at a local variable, so it must be cleared once the loop has ended and before
    // this function returns.
    shownModally_ = &wait;
    // Events still arrive during the wait. A followStore call made from here re-enters this
    // function, finds the window visible and returns early, so no second loop is started.
    wait.exec();
    if (self)
        shownModally_ = nullptr;
}

// With LAstChecked at 0 nothing is redrawn, but the cleared flag still makes the next display of a
// stored program rebuild the table.
void ProgProp::Refresh()
{
    Property_Module::ResetProgamInSetups = false;
    VyxClass *store = Vyx_Program_Setup_Module::VyxOBJ();
    if (LAstChecked > 0 && store && LAstChecked < VyxClass::kStoreEntries)
        DisplayProgramProperty(store->Program(int(LAstChecked)), LAstChecked);
}

void ProgProp::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), kBack);
}

void ProgProp::showEvent(QShowEvent *event)
{
    SingleWindows::MarkOpen(this);
    QWidget::showEvent(event);
}

void ProgProp::closeEvent(QCloseEvent *event)
{
    // Deletion on close is deferred, so the object outlives this call for a while; the mark is set
    // before that.
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}

// Closing hides the window too, so both close() and a plain hide() release the waiting
// DisplayProgramProperty call here.
void ProgProp::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (shownModally_)
        shownModally_->quit();
}

// Covers deletion of a window that is still showing: once this destructor has run, a hide no
// longer reaches the hideEvent above, and the waiting loop would not end.
ProgProp::~ProgProp()
{
    if (shownModally_)
        shownModally_->quit();
}

void ProgProp::keyPressEvent(QKeyEvent *event)
{
    if (!Win_Manage_Module::Win_Key_Down(this, 0, 0, event))
        QWidget::keyPressEvent(event);
}

// Coming to the front the window itself takes the keyboard, so typed letters play the computer
// keyboard's notes; a click into a text area still gives that area the typing.
void ProgProp::changeEvent(QEvent *event)
{
    // Activation changes are reported on gaining and on losing the front; only the gain may take
    // the focus.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus();
    QWidget::changeEvent(event);
}
