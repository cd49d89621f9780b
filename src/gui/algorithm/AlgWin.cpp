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
#include "controls/Graphics_Module.h"
#include "controls/SingleWindows.h"
#include "performance/Key_Piano_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr int kEditContext = 103;  // the Edit menu acts on the algorithm
constexpr QPoint kPanelAt { 11, 9 };  // the group panel; its children are placed in window terms

// The group panel: a framed picture of its own size, drawn once.
class GroupPanel : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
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

// One slot of the block-structure strip: drawn pressed while a press lasts, and a release inside
// it (edges included) applies its structure's template.
class AlgStripSlot : public QWidget
{
public:
    AlgStripSlot(int index, QWidget *parent)
        : QWidget(parent)
        , index_(index)
    {
        setFocusPolicy(Qt::NoFocus);
    }

    std::function<void(int)> Pressed;
    std::function<void(int)> Clicked;
    bool down = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.fillRect(rect(), down ? QColor(0x2A, 0x4A, 0x6A) : QColor(0x3A, 0x3C, 0x40));
        g.setPen(down ? QColor(0x10, 0x10, 0x10) : QColor(0x80, 0x82, 0x86));
        g.drawRect(rect().adjusted(0, 0, -1, -1));
        // The pattern: one box per stage, joined blocks drawn as one wider box.
        const int blockW = 9, gap = 2, top = 4, h = height() - 8;
        int x = 4;
        int first = 0;
        for (int k = 1; k <= 4; ++k) {
            if (k < 4 && !AlgControl::BeginsBox(index_, k))
                continue;
            const int blocks = k - first;
            const int w = blocks * blockW + (blocks - 1) * gap;
            g.fillRect(x, top, w, h, QColor(0xC8, 0xC8, 0xC8));
            x += w + gap;
            first = k;
        }
    }
    void mousePressEvent(QMouseEvent *) override
    {
        down = true;
        update();
        if (Pressed)
            Pressed(index_);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        down = false;
        update();
        const QPoint at = event->position().toPoint();
        if (at.x() < 0 || at.x() > width() || at.y() < 0 || at.y() > height())
            return;
        if (Clicked)
            Clicked(index_);
    }

private:
    int index_;
};

AlgWindow::AlgWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("AlgWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Algorithm Edit"));
    setFixedSize(640, 310);
    setFocusPolicy(Qt::StrongFocus);
    build();
    session_.Displayed = [this] { displayed(); };
    connect(&NOTIFY(), &Notify::algorithmChanged, this, &AlgWindow::algorithmReceived);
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

AlgWindow &AlgWin()
{
    if (AlgWindow *open = ExistingWindow<AlgWindow>())
        return *open;
    AlgWindow *window = &SingleWindow<AlgWindow>();
    window->Session().Open();
    SingleWindows::MarkOpen(window);
    window->show();
    return *window;
}

AlgWindow &AlgWindow::ShowMe()
{
    AlgWindow &window = AlgWin();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

void AlgWindow::build()
{
    canvas1_ = new GroupPanel(this);
    canvas1_->setGeometry(kPanelAt.x(), kPanelAt.y(), 509, 175);
    const auto inPanel = [](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(left - kPanelAt.x(), top - kPanelAt.y(), width, height);
    };

    algC_ = new AlgClass(canvas1_);
    inPanel(algC_, 33, 16, 464, 90);
    connect(algC_, &AlgClass::SetEvent, this, &AlgWindow::AlgC_SetEvent);
    connect(algC_, &AlgClass::ShowMenu, this, &AlgWindow::AlgC_ShowMenu);

    for (int n = 0; n < 4; ++n) {
        inno_[size_t(n)] = new ButtonInOutClass(canvas1_);
        inPanel(inno_[size_t(n)], 92 + 120 * n, 139, 17, 12);
        outno_[size_t(n)] = new ButtonInOutClass(canvas1_);
        inPanel(outno_[size_t(n)], 92 + 120 * n, 159, 17, 12);
        connect(outno_[size_t(n)], &ButtonInOutClass::ChangeValue, this,
            [this, n](qint64 v) { session_.OutputChanged(n, v); });
    }
    for (int n = 0; n < 8; ++n) {
        auto *slot = new AlgStripSlot(n, canvas1_);
        inPanel(slot, 33 + 59 * n, 113, 50, 16);
        slot->Pressed = [this](int) { session_.Edited = true; };
        slot->Clicked = [this](int structure) { session_.ApplyTemplate(structure); };
        algB_[size_t(n)] = slot;
    }
    const auto caption = [this](const QString &text) {
        auto *l = new AlgLabel(text, canvas1_);
        l->color = Qt::white;
        l->pixelSize = 11;
        l->baseline = 10;
        return l;
    };
    for (int n = 0; n < 4; ++n) {
        sti_[size_t(n)] = caption(QStringLiteral("Inputs:"));
        inPanel(sti_[size_t(n)], 39 + 120 * n, 139, 54, 16);
        sto_[size_t(n)] = caption(QStringLiteral("Outputs:"));
        inPanel(sto_[size_t(n)], 39 + 120 * n, 159, 54, 16);
    }
    const auto label = [this](const QString &text, QRect r) {
        auto *l = new QLabel(text, this);
        QFont f = l->font();
        f.setPixelSize(11);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("color: #FFFFFF;"));
        l->setGeometry(r);
        return l;
    };
    const auto slider = [this](QRect r, int maximum, bool visible) {
        auto *s = new QSlider(Qt::Horizontal, this);
        s->setRange(0, maximum);
        s->setSingleStep(1);
        s->setPageStep(1);
        s->setTracking(true);
        s->setGeometry(r);
        s->setVisible(visible);
        return s;
    };
    constexpr int kColumn[4] = { 37, 158, 277, 398 };
    for (int n = 0; n < 4; ++n) {
        stc_[size_t(n)] = label(QStringLiteral("Connections:"), QRect(kColumn[n], 186, 67, 15));
        css0_[size_t(n)] = slider(QRect(kColumn[n], 205, 80, 23), n == 0 ? 1 : 3, n == 0);
        css1_[size_t(n)] = slider(QRect(kColumn[n], 236, 80, 23), n == 0 ? 1 : 3, false);
    }
    // Kept for the window's set of controls; nothing starts it.
    timer1_ = new QTimer(this);
    timer1_->setInterval(300);
    css0_[4] = slider(QRect(530, 75, 90, 23), 3, true);
    css1_[4] = slider(QRect(530, 106, 90, 23), 3, true);
    inno_[4] = new ButtonInOutClass(this);
    inno_[4]->OutMod = true;
    inno_[4]->setGeometry(539, 31, 60, 12);
    stoc_ = label(QStringLiteral("Output Mode:"), QRect(532, 9, 76, 18));
    label(QStringLiteral("Connections:"), QRect(532, 51, 82, 18));
    // The menu buttons of the window's first form: hidden above the content area, never shown.
    const auto menuButton = [this](int n, int left, const QString &caption) {
        auto *b = new Button_Class(this);
        b->Caption = caption;
        b->Style = 0;
        b->FontSize = 10;
        b->setGeometry(left, -55, 52, 17);
        b->hide();
        butA_[size_t(n)] = b;
    };
    menuButton(1, 239, QStringLiteral("Edit"));
    menuButton(2, 293, QStringLiteral("MIDI"));
    menuButton(3, 401, QStringLiteral("Write"));
    menuButton(0, 185, QStringLiteral("File"));
    for (int n = 0; n < 5; ++n) {
        inno_[size_t(n)]->setObjectName(QStringLiteral("INNO%1").arg(n));
        connect(inno_[size_t(n)], &ButtonInOutClass::ChangeValue, this,
            [this, n](qint64 v) { session_.InputChanged(n, v); });
        for (int row = 0; row < 2; ++row) {
            QSlider *s = row == 0 ? css0_[size_t(n)] : css1_[size_t(n)];
            s->setObjectName(QStringLiteral("CSS%1_%2").arg(row).arg(n));
            connect(s, &QSlider::valueChanged, this,
                [this, row, n](int v) { session_.ConnectionChanged(row, n, v); });
        }
    }

    // The list of stored algorithms lies beyond the right edge: the window reads its row only.
    grid_ = new AlgGridClass(this);
    grid_->SetStoreLook(2560);
    grid_->setGeometry(683, 27, 185, 240);
    statA_ = label(QStringLiteral("-"), QRect(863, 15, 263, 64));
    statA_->setWordWrap(true);
    menuButton(4, 347, QStringLiteral("Receive"));
    butA_[4]->setToolTip(QStringLiteral("Receive current Alg"));

    ok_ = new Button_Class(this);
    ok_->Caption = QStringLiteral("OK");
    ok_->Style = 0;
    ok_->FontSize = 11;
    ok_->setGeometry(556, 241, 52, 18);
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
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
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
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        break;
    default:
        if (!event->text().isEmpty())
            Key_Piano_Module::PlayNoteON(event->text().toLatin1());
        break;
    }
    event->accept();
}

void AlgWindow::closeEvent(QCloseEvent *event)
{
    if (closed_) {
        event->accept();
        return;
    }
    if (session_.Edited)
        WINDOWS().WriteAlg_ShowMe(0);
    // The next use makes a new window even before this one is deleted.
    closed_ = true;
    SingleWindows::MarkClosed(this);
    session_.Close();
    event->accept();
}

QPoint AlgWindow::MenuPoint(int x) const
{
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return origin + QPoint(33 + x, 16 + 20);
}

void AlgWindow::AlgC_ShowMenu(int x, int block)
{
    const QPoint at = MenuPoint(x);
    if (PopMenu)
        PopMenu(block, at.x(), at.y());
    else
        Alg_Fun_Module::PopMenuAlgFun(block, at.x(), at.y());
    session_.AskLayerAndAlgorithm();
}

void AlgWindow::displayed()
{
    algC_->DisplayAlg();
}

void AlgWindow::algorithmReceived(int channel, int layer)
{
    // Only the layer being edited, on the channel being edited, reaches the controls.
    if (!WindowOpen<AlgWindow>() || channel != Declaration_Module::CUR_CHANNEL
        || layer != Declaration_Module::CUR_LAYER)
        return;
    AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    for (int n = 0; n < 4; ++n) {
        inno_[size_t(n)]->SetValue(alg->NoIns[size_t(n)]);
        outno_[size_t(n)]->SetValue(alg->NoOuts[size_t(n)]);
    }
    inno_[4]->SetValue(alg->NoIns[4]);
    alg->SetAlg();
    algC_->DisplayAlg();
}

void AlgWindow::AlgC_SetEvent(bool box1, bool box2, bool box3)
{
    const AlgControl *alg = &Alg_Fun_Module::AlgCnt();
    const AlgStageLayout l = AlgStageLayout::Of(*alg);
    const bool kept = session_.Updating;
    session_.Updating = true;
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
        const bool second
            = n == 0 || n == 4 ? alg->NoIns[size_t(n)] != 0 : alg->NoIns[size_t(n)] != 0 && box[n];
        css1_[size_t(n)]->setVisible(second);
    }
    for (int n = 1; n < 5; ++n) {
        css0_[size_t(n)]->setMaximum(l.maximum[size_t(n)]);
        css1_[size_t(n)]->setMaximum(l.maximum[size_t(n)]);
    }
    session_.Updating = kept;
}
