/*
 * Builds the algorithm editing window and carries values between its controls and session_, which
 * receives what the user changes. AlgWin opens the session before the window is shown; closeEvent
 * brings up the write dialog for edited work and then ends the session. A redisplay runs as a
 * chain: the diagram view is told to display, it answers with its box flags, and AlgC_SetEvent
 * shows, hides and limits the stage controls by them. In the input and slider arrays, indexes 0 to
 * 3 are the stages and 4 is the output side.
 */
#include "AlgWin.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QTimer>

#include "AlgClass.h"
#include "AlgGridClass.h"
#include "AlgLabel.h"
#include "ButtonInOutClass.h"
#include "PopMenuAlgFun.h"
#include "algorithm/AlgControl.h"
#include "algorithm/Alg_Fun_Module.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "app/WindowRequests.h"
#include "controls/Button_Class.h"
#include "controls/CloseHold.h"
#include "controls/Graphics_Module.h"
#include "controls/SingleWindows.h"
#include "controls/SkinPictures.h"
#include "controls/SkinPicturesWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"
#include "model/ObjAlgClass.h"
#include "model/Program_Banks_Module.h"
#include "performance/Key_Piano_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr int kEditContext = 103;  // the Edit menu acts on the algorithm

// clang-format off
// Where the window puts its widgets, all in window terms: the group panel's children are
// placed on the panel less its corner.
struct AlgorithmWindowPlaces
{
    WidgetPlace panel, algorithm, outputUpper, outputLower, outputMode, outputModeCaption;
    WidgetPlace outputConnections, grid, status, ok;
    WidgetPlace inputs[4];  // on the panel
    WidgetPlace outputs[4];  // on the panel
    WidgetPlace strips[8];  // on the panel: the block-structure strip
    WidgetPlace inputCaptions[4];  // on the panel
    WidgetPlace outputCaptions[4];  // on the panel
    WidgetPlace connectionCaptions[4];
    WidgetPlace upperSliders[4];
    WidgetPlace lowerSliders[4];
    WidgetPlace menuButtons[5];  // File, Edit, MIDI, Write, Receive: above the content area
};
// Designated initialisers must follow the order in which the struct declares its members, so a
// member moved there has to move here as well. The menu buttons are listed by index, not from left
// to right: Receive, index 4, lies between MIDI and Write.
constexpr AlgorithmWindowPlaces kPlaces{
    .panel =             {.left = 11, .top = 9, .width = 509, .height = 175},
    .algorithm =         {.left = 33, .top = 16, .width = 464, .height = 90},
    .outputUpper =       {.left = 530, .top = 75, .width = 90, .height = 23},
    .outputLower =       {.left = 530, .top = 106, .width = 90, .height = 23},
    .outputMode =        {.left = 539, .top = 31, .width = 60, .height = 12},
    .outputModeCaption = {.left = 532, .top = 9, .width = 76, .height = 18},
    .outputConnections = {.left = 532, .top = 51, .width = 82, .height = 18},
    // The list of stored algorithms, beyond the right edge.
    .grid =              {.left = 683, .top = 27, .width = 185, .height = 240},
    .status =            {.left = 863, .top = 15, .width = 263, .height = 64},
    .ok =                {.left = 556, .top = 241, .width = 52, .height = 18},
    .inputs = {
        {.left = 92, .top = 139, .width = 17, .height = 12},
        {.left = 212, .top = 139, .width = 17, .height = 12},
        {.left = 332, .top = 139, .width = 17, .height = 12},
        {.left = 452, .top = 139, .width = 17, .height = 12},
    },
    .outputs = {
        {.left = 92, .top = 159, .width = 17, .height = 12},
        {.left = 212, .top = 159, .width = 17, .height = 12},
        {.left = 332, .top = 159, .width = 17, .height = 12},
        {.left = 452, .top = 159, .width = 17, .height = 12},
    },
    .strips = {
        {.left = 33, .top = 113, .width = 50, .height = 16},
        {.left = 92, .top = 113, .width = 50, .height = 16},
        {.left = 151, .top = 113, .width = 50, .height = 16},
        {.left = 210, .top = 113, .width = 50, .height = 16},
        {.left = 269, .top = 113, .width = 50, .height = 16},
        {.left = 328, .top = 113, .width = 50, .height = 16},
        {.left = 387, .top = 113, .width = 50, .height = 16},
        {.left = 446, .top = 113, .width = 50, .height = 16},
    },
    .inputCaptions = {
        {.left = 39, .top = 139, .width = 54, .height = 16},
        {.left = 159, .top = 139, .width = 54, .height = 16},
        {.left = 279, .top = 139, .width = 54, .height = 16},
        {.left = 399, .top = 139, .width = 54, .height = 16},
    },
    .outputCaptions = {
        {.left = 39, .top = 159, .width = 54, .height = 16},
        {.left = 159, .top = 159, .width = 54, .height = 16},
        {.left = 279, .top = 159, .width = 54, .height = 16},
        {.left = 399, .top = 159, .width = 54, .height = 16},
    },
    .connectionCaptions = {
        {.left = 37, .top = 186, .width = 67, .height = 15},
        {.left = 158, .top = 186, .width = 67, .height = 15},
        {.left = 277, .top = 186, .width = 67, .height = 15},
        {.left = 398, .top = 186, .width = 67, .height = 15},
    },
    .upperSliders = {
        {.left = 37, .top = 205, .width = 80, .height = 23},
        {.left = 158, .top = 205, .width = 80, .height = 23},
        {.left = 277, .top = 205, .width = 80, .height = 23},
        {.left = 398, .top = 205, .width = 80, .height = 23},
    },
    .lowerSliders = {
        {.left = 37, .top = 236, .width = 80, .height = 23},
        {.left = 158, .top = 236, .width = 80, .height = 23},
        {.left = 277, .top = 236, .width = 80, .height = 23},
        {.left = 398, .top = 236, .width = 80, .height = 23},
    },
    .menuButtons = {
        {.left = 185, .top = -55, .width = 52, .height = 17},
        {.left = 239, .top = -55, .width = 52, .height = 17},
        {.left = 293, .top = -55, .width = 52, .height = 17},
        {.left = 401, .top = -55, .width = 52, .height = 17},
        {.left = 347, .top = -55, .width = 52, .height = 17},
    },
};
// clang-format on

// The group panel: a framed picture of its own size, drawn once.
class GroupPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The picture is built on the first paint and again only if the panel's size changes;
        // other paints just copy it.
        if (GG.size() != size()) {
            GG = QImage(size(), QImage::Format_ARGB32);
            GG.fill(QColor(0x19, 0x1A, 0x1C));
            Graphics_Module::PunchGroupSkin(GG, 0, 0);
        }
        QPainter(this).drawImage(0, 0, GG);
    }

private:
    QImage GG;
};

}  // namespace

// One slot of the block-structure strip: a release inside it (edges included) applies its
// structure's template. The strip has one pressed flag for all its slots, so from a press on any
// slot to its release every slot that is drawn is drawn pressed. A slot is rendered afresh into
// its own picture before every paint: the pressed or released background, then its structure's
// stage pattern at (2, 2).
class AlgStripSlot : public QWidget
{
public:
    // The pressed flag belongs to the window and is held by reference, which is how all slots
    // share it; it must stay alive as long as events can reach a slot.
    AlgStripSlot(int index, bool &down, QWidget *parent)
        : QWidget(parent)
        , index_(index)
        , down(down)
        , BUFF(50, 16, QImage::Format_ARGB32)
    {
        setFocusPolicy(Qt::NoFocus);
    }

    std::function<void(int)> Pressed;
    std::function<void(int)> Clicked;

    void DrawAB()
    {
        // Cleared first, because otherwise the previous state would show through wherever the new
        // background picture is transparent.
        BUFF.fill(Qt::transparent);
        QPainter g(&BUFF);
        g.drawImage(
            0, 0, SkinPictures::Get(down ? QStringLiteral("AlgBlockDn") : QStringLiteral("AlgBlockUp")));
        g.drawImage(2, 2, SkinPictures::Get(SkinPicturesWindows::PatternName(index_)));
        g.end();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        DrawAB();
        QPainter(this).drawImage(0, 0, BUFF);
    }
    void mousePressEvent(QMouseEvent *) override
    {
        down = true;
        // Only this slot is asked to repaint. The others pick up the shared flag whenever they are
        // next painted for some other reason.
        update();
        if (Pressed)
            Pressed(index_);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        down = false;
        update();
        // Qt sends the release to the slot that was pressed even if the pointer has left it, so
        // dragging away cancels the click. The edges count as inside: in a slot 50 wide, x 50
        // still applies the template and x 51 does not.
        const QPoint at = event->position().toPoint();
        if (at.x() < 0 || at.x() > width() || at.y() < 0 || at.y() > height())
            return;
        if (Clicked)
            Clicked(index_);
    }

private:
    int index_;
    bool &down;
    QImage BUFF;
};

AlgWindow::AlgWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("AlgWin"));
    // Closing deletes the object, but only later through the event loop. Until then it can still
    // receive signals, which is why the handlers ask WindowOpen first.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Algorithm Edit"));
    setFixedSize(640, 310);
    setFocusPolicy(Qt::StrongFocus);
    build();
    // Set in the constructor, so the hook is in place before AlgWin opens the session.
    session_.Displayed = [this] { displayed(); };
    connect(&NOTIFY(), &Notify::algorithmChanged, this, &AlgWindow::algorithmReceived);
    // New block functions redraw the diagram only: the stage and output buttons keep what the
    // user set, which may not have come back from the instrument yet.
    connect(&NOTIFY(), &Notify::algorithmFunctionsChanged, this, [this](int, int layer) {
        // Only the layer is compared; the channel that comes with the signal is not looked at.
        if (WindowOpen<AlgWindow>() && layer == Declaration_Module::CUR_LAYER)
            algC_->reDraw(false);
    });
    // An algorithm bank read into the store shows in the stored-algorithm list at once.
    connect(&NOTIFY(), &Notify::storeKindReloaded, this, [this](int kind) {
        if (kind == ObjAlgClass::kKind)
            grid_->reDraw(false);
    });
    WindowMenuBar::Give(*this);
}

AlgWindow::~AlgWindow()
{
    // A window torn down without closing (the application ending) still leaves algorithm editing.
    if (!closed_ && OpenWindow<AlgWindow>() == this) {
        SingleWindows::MarkClosed(this);
        session_.Close();
    }
}

AlgWindow *AlgWindow::Open()
{
    return ExistingWindow<AlgWindow>();
}

// Returns the open window or makes, opens and shows a new one, so a caller gets a window that is
// ready for use.
AlgWindow &AlgWin()
{
    if (AlgWindow *open = ExistingWindow<AlgWindow>())
        return *open;
    AlgWindow *window = &SingleWindow<AlgWindow>();
    // The session opens before show(), because showing normally activates the window and
    // changeEvent then calls Activate on the session. The window is also marked open first, since
    // its notification handlers do nothing while WindowOpen is false.
    window->Session().Open();
    SingleWindows::MarkOpen(window);
    window->show();
    return *window;
}

AlgWindow &AlgWindow::ShowMe()
{
    // A window that already exists may be hidden or lie behind others, so it is shown, raised and
    // activated in either case.
    AlgWindow &window = AlgWin();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

void AlgWindow::build()
{
    canvas1_ = new GroupPanel(this);
    Place(*canvas1_, kPlaces.panel);
    const QPoint panelAt(kPlaces.panel.left, kPlaces.panel.top);
    const auto inPanel = [panelAt](QWidget *w, const WidgetPlace &place) {
        // The places are in window terms while these widgets are children of the panel at (11, 9):
        // the first input at (92, 139) goes to (81, 130) on the panel.
        w->setGeometry(RectOf(place).translated(-panelAt));
    };

    algC_ = new AlgClass(canvas1_);
    inPanel(algC_, kPlaces.algorithm);
    // This connection closes the display chain: each DisplayAlg on the view comes back here with
    // the box flags.
    connect(algC_, &AlgClass::SetEvent, this, &AlgWindow::AlgC_SetEvent);
    connect(algC_, &AlgClass::ShowMenu, this, &AlgWindow::AlgC_ShowMenu);

    for (int n = 0; n < 4; ++n) {
        inno_[size_t(n)] = new ButtonInOutClass(canvas1_);
        inPanel(inno_[size_t(n)], kPlaces.inputs[n]);
        outno_[size_t(n)] = new ButtonInOutClass(canvas1_);
        inPanel(outno_[size_t(n)], kPlaces.outputs[n]);
        connect(outno_[size_t(n)], &ButtonInOutClass::ChangeValue, this,
            [this, n](qint64 v) { session_.OutputChanged(n, v); });
    }
    for (int n = 0; n < 8; ++n) {
        // All eight slots get the same bDown, which makes them look pressed together.
        auto *slot = new AlgStripSlot(n, bDown, canvas1_);
        inPanel(slot, kPlaces.strips[n]);
        // The press alone marks the algorithm as edited, even if the release falls outside and no
        // template is applied; closing the window then still brings up the write dialog.
        slot->Pressed = [this](int) { session_.Edited = true; };
        slot->Clicked = [this](int structure) { session_.ApplyTemplate(structure); };
        algB_[size_t(n)] = slot;
    }
    // Makes captions that sit on the panel, whereas the label helper further down makes them on
    // the window itself.
    const auto caption = [this](const QString &text) {
        auto *l = new AlgLabel(text, canvas1_);
        l->color = Qt::white;
        l->pixelSize = 11;
        l->baseline = 10;
        return l;
    };
    for (int n = 0; n < 4; ++n) {
        sti_[size_t(n)] = caption(QStringLiteral("Inputs:"));
        inPanel(sti_[size_t(n)], kPlaces.inputCaptions[n]);
        sto_[size_t(n)] = caption(QStringLiteral("Outputs:"));
        inPanel(sto_[size_t(n)], kPlaces.outputCaptions[n]);
    }
    const auto label = [this](const QString &text, const WidgetPlace &r) {
        auto *l = new QLabel(text, this);
        QFont f = l->font();
        f.setPixelSize(11);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
        Place(*l, r);
        return l;
    };
    const auto slider = [this](const WidgetPlace &r, int maximum, bool visible) {
        auto *s = new QSlider(Qt::Horizontal, this);
        s->setRange(0, maximum);
        s->setSingleStep(1);
        s->setPageStep(1);
        // With tracking on, a drag reports each value it passes and not just the one at release.
        s->setTracking(true);
        Place(*s, r);
        s->setVisible(visible);
        return s;
    };
    for (int n = 0; n < 4; ++n) {
        stc_[size_t(n)] = label(QStringLiteral("Connections:"), kPlaces.connectionCaptions[n]);
        // The first stage's sliders run from 0 to 1 and keep that range; the other columns start
        // at 0 to 3 and get their maximum from AlgC_SetEvent.
        css0_[size_t(n)] = slider(kPlaces.upperSliders[n], n == 0 ? 1 : 3, n == 0);
        // The lower sliders start hidden and appear once AlgC_SetEvent finds a nonzero input
        // setting for their column.
        css1_[size_t(n)] = slider(kPlaces.lowerSliders[n], n == 0 ? 1 : 3, false);
    }
    // Kept for the window's set of controls; nothing starts it.
    timer1_ = new QTimer(this);
    timer1_->setInterval(300);
    // The fifth column belongs to the output side. It is made apart from the stages because it
    // sits at the right of the window and is visible from the start.
    css0_[4] = slider(kPlaces.outputUpper, 3, true);
    css1_[4] = slider(kPlaces.outputLower, 3, true);
    inno_[4] = new ButtonInOutClass(this);
    // The fifth input button carries the output mode; it shares the array and its change signal
    // with the stage inputs but is marked by this flag.
    inno_[4]->OutMod = true;
    Place(*inno_[4], kPlaces.outputMode);
    stoc_ = label(QStringLiteral("Output Mode:"), kPlaces.outputModeCaption);
    label(QStringLiteral("Connections:"), kPlaces.outputConnections);
    // The menu buttons of the window's first form: hidden above the content area, never shown.
    const auto menuButton = [this](int n, const QString &caption) {
        auto *b = new Button_Class(this);
        b->Caption = caption;
        b->Style = 0;
        b->FontSize = 10;
        Place(*b, kPlaces.menuButtons[n]);
        b->hide();
        butA_[size_t(n)] = b;
    };
    menuButton(1, QStringLiteral("Edit"));
    menuButton(2, QStringLiteral("MIDI"));
    menuButton(3, QStringLiteral("Write"));
    menuButton(0, QStringLiteral("File"));
    // Runs after the fifth button and slider pair exist, since it connects all five columns. The
    // slider ranges are set by now, so setting them up told the session nothing.
    for (int n = 0; n < 5; ++n) {
        inno_[size_t(n)]->setObjectName(QStringLiteral("INNO%1").arg(n));
        connect(inno_[size_t(n)], &ButtonInOutClass::ChangeValue, this,
            [this, n](qint64 v) { session_.InputChanged(n, v); });
        for (int row = 0; row < 2; ++row) {
            QSlider *s = row == 0 ? css0_[size_t(n)] : css1_[size_t(n)];
            // Named by row and then column: the lower slider of the last stage is CSS1_3.
            s->setObjectName(QStringLiteral("CSS%1_%2").arg(row).arg(n));
            connect(s, &QSlider::valueChanged, this,
                [this, row, n](int v) { session_.ConnectionChanged(row, n, v); });
        }
    }

    // The list of stored algorithms lies beyond the right edge: the window reads its row only.
    grid_ = new AlgGridClass(this);
    grid_->SetStoreLook(2560);
    // The left edge at 683 lies outside the fixed width of 640, so the list exists without being
    // seen.
    Place(*grid_, kPlaces.grid);
    statA_ = label(QStringLiteral("-"), kPlaces.status);
    statA_->setWordWrap(true);
    menuButton(4, QStringLiteral("Receive"));
    butA_[4]->setToolTip(QStringLiteral("Receive current Alg"));

    ok_ = new Button_Class(this);
    ok_->Caption = QStringLiteral("OK");
    ok_->Style = 0;
    ok_->FontSize = 11;
    Place(*ok_, kPlaces.ok);
    // OK saves nothing by itself: it takes the normal way through closeEvent, with the write
    // dialog for edited work.
    connect(ok_, &Button_Class::Click, this, &QWidget::close);
}

QWidget *AlgWindow::AlgB(int n) const
{
    return algB_.at(size_t(n));
}

void AlgWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor(0x19, 0x1A, 0x1C));
}

void AlgWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain is of
    // interest.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Takes the focus back to the window itself, so that keys reach keyPressEvent instead of a
    // slider that was used last.
    setFocus();
    session_.Activate();
    Win_Manage_Module::FRM_FunctionSet(kEditContext);
}

void AlgWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    // The arrow keys are swallowed here so that they do not play notes.
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        // Keys without text, such as Shift alone, play nothing.
        if (!event->text().isEmpty())
            Key_Piano_Module::PlayNoteON(event->text().toLatin1());
        break;
    }
    // Accepted in every case, so no key travels further from here.
    event->accept();
}

void AlgWindow::closeEvent(QCloseEvent *event)
{
    // A second close of the same window goes straight through, without another write dialog and
    // without closing the session again.
    if (closed_) {
        event->accept();
        return;
    }
    // The dialog has to come before the session is closed, while the edited algorithm is still the
    // one in use. An unedited window skips it.
    if (session_.Edited) {
        // The window closes once the write dialog has; a close meanwhile is refused.
        CloseHold held(*this);
        WINDOWS().WriteAlg_ShowMe(0);
    }
    // The next use makes a new window even before this one is deleted.
    closed_ = true;
    SingleWindows::MarkClosed(this);
    session_.Close();
    event->accept();
}

QPoint AlgWindow::MenuPoint(int x) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    // The offset is the diagram view's corner in the window, (33, 16), plus 20 pixels down. A
    // click at x 100 opens the menu at window point (133, 36), whatever height the click had.
    return origin + QPoint(33 + x, 16 + 20);
}

void AlgWindow::AlgC_ShowMenu(int x, int block)
{
    const QPoint at = MenuPoint(x);
    // A PopMenu function set by the host takes the place of the standard menu; both get the block
    // and a global position.
    if (PopMenu)
        PopMenu(block, at.x(), at.y());
    else
        Alg_Fun_Module::PopMenuAlgFun(block, at.x(), at.y());
    // Runs once the menu call has returned, whether or not the menu changed a function.
    session_.AskLayerAndAlgorithm();
}

void AlgWindow::displayed()
{
    // Leads on to AlgC_SetEvent through the view's signal, so the stage controls are refreshed
    // together with the picture.
    algC_->DisplayAlg();
}

void AlgWindow::algorithmReceived(int channel, int layer)
{
    // A reply for the layer being edited reaches the controls whichever channel it came for. The
    // buttons take the layer's own settings: the diagram keeps no outputs for the blocks inside a
    // joined group, and a split must bring back what the instrument sent for them.
    if (!WindowOpen<AlgWindow>() || layer != Declaration_Module::CUR_LAYER || channel < 0
        || channel >= int(Program_Banks_Module::VyxEDIT.size()))
        return;
    // The channel was checked against the bounds above; the entry itself may still be empty, and
    // the layer is checked against this buffer's own list before it is used as an index.
    const auto &buffer = Program_Banks_Module::VyxEDIT[size_t(channel)];
    if (!buffer || layer < 0 || layer >= int(buffer->LAY_X.size()))
        return;
    const LayerIntClass &l = buffer->LAY_X[size_t(layer)];
    for (int n = 0; n < 4; ++n) {
        inno_[size_t(n)]->SetValue(l.NoIns[size_t(n)]);
        outno_[size_t(n)]->SetValue(l.NoOuts[size_t(n)]);
    }
    // The output mode has an input setting but no matching output, so it stands outside the loop.
    inno_[4]->SetValue(l.NoIns[4]);
    AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    // The drawing pass must come before DisplayAlg, which only shows the finished picture and
    // reports the box flags that this pass has set.
    alg->SetAlg();
    algC_->DisplayAlg();
}

// Fits the stage controls to the diagram. Stages that do not begin a box lose their buttons,
// captions and sliders.
void AlgWindow::AlgC_SetEvent(bool box1, bool box2, bool box3)
{
    const AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    const AlgStageLayout l = AlgStageLayout::Of(*alg);
    // The old value is put back at the end, not simply false, so a call made while the session is
    // already updating does not end that state early.
    const bool kept = session_.Updating;
    // Lowering a slider's maximum below its value makes QSlider change the value and signal it: a
    // slider at 3 given a maximum of 1 reports 1. The flag is up meanwhile so the session can tell
    // this from a move by the user.
    session_.Updating = true;
    // The first block begins a box in any algorithm, so its entry is fixed and the view reports
    // only the other three.
    const bool box[4] = { true, box1, box2, box3 };
    for (int n = 1; n < 4; ++n) {
        inno_[size_t(n)]->setVisible(box[n]);
        outno_[size_t(n)]->setVisible(box[n]);
        css0_[size_t(n)]->setVisible(box[n]);
        sti_[size_t(n)]->setVisible(box[n]);
        sto_[size_t(n)]->setVisible(box[n]);
        stc_[size_t(n)]->setVisible(box[n]);
    }
    for (int n = 0; n < 5; ++n) {
        // The lower slider needs a nonzero input setting. Stages 1 to 3 must also begin a box: a
        // block inside a joined group with setting 1 keeps its lower slider hidden. The first
        // stage and the output column have no such condition.
        const bool second
            = n == 0 || n == 4 ? alg->NoIns[size_t(n)] != 0 : alg->NoIns[size_t(n)] != 0 && box[n];
        css1_[size_t(n)]->setVisible(second);
    }
    // Starts at 1, so the first column keeps the range it was built with. Hidden sliders get their
    // limits too and are right when they reappear.
    for (int n = 1; n < 5; ++n) {
        css0_[size_t(n)]->setMaximum(l.maximum[size_t(n)]);
        css1_[size_t(n)]->setMaximum(l.maximum[size_t(n)]);
    }
    session_.Updating = kept;
}
