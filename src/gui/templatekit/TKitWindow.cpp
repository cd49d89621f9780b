#include "TKitWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "MenuBarKit.h"
#include "TKitCon.h"
#include "TKitProp.h"
#include "controls/AppView.h"
#include "controls/Global_Module_Theme.h"
#include "controls/LiveResize.h"
#include "controls/MenuBars.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "controls/WindowMenuBar.h"

// The window's content: painted in the editor background.
class TKitWindow::Background : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        Global_Module::PaintBackground_EDIT(g, 0, 0, width(), height());
    }
};

namespace {

// clang-format off
// Where the window puts its canvas, its scroll bar (out of sight off the left edge) and the
// property panel on its content.
struct KitWindowPlaces
{
    WidgetPlace scroll, canvas, panel;
};
constexpr KitWindowPlaces kPlaces{
    .scroll = {.left = -47, .top = 74, .width = 16, .height = 355},
    .canvas = {.left = 0, .top = 0, .width = 1021, .height = 355},
    .panel =  {.left = 0, .top = 416, .width = 1021, .height = 133},
};
// clang-format on

}  // namespace

TKitWindow::TKitWindow()
{
    setObjectName(QStringLiteral("TKit"));
    setMenuBar(MenuBarKit());
    setWindowTitle(QStringLiteral("Template Design Kit"));
    setWindowFlags(
        Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    content_ = new Background(this);
    setCentralWidget(content_);
    // The layout follows each completed resize; while the user drags the edge nothing moves.
    connect(new LiveResize(*this, content_), &LiveResize::Resized, this, &TKitWindow::ResizeMe);
    scroll_ = new QScrollBar(Qt::Vertical, content_);
    scroll_->setObjectName(QStringLiteral("ScrollB"));
    Place(*scroll_, kPlaces.scroll);
    scroll_->setRange(0, 100);
    scroll_->setSingleStep(1);
    scroll_->setPageStep(20);
    scroll_->setTracking(true);
    scroll_->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, and its keys scroll the canvas
    connect(scroll_, &QScrollBar::valueChanged, this, &TKitWindow::ScrollB_ValueChanged);
    canvas_ = new TKitCon(content_);
    Place(*canvas_, kPlaces.canvas);
    panel_ = new TKitProp(content_);
    Place(*panel_, kPlaces.panel);

    // The sizes are those of the content under the menu bar.
    const int bar = WindowMenuBar::BarHeight(menuBar());
    setMinimumSize(64, 64 + bar);
    setMaximumSize(32000, 32000 + bar);
    resize(1021, 549 + bar);
}

void TKitWindow::Open()
{
    canvas_->Event_Open();
    panel_->ShowMe(0);
    ResizeMe();
}

TKitWindow::~TKitWindow() = default;

TKitWindow *TKitWindow::Existing()
{
    return ExistingWindow<TKitWindow>();
}

TKitWindow &TKit()
{
    if (TKitWindow *open = ExistingWindow<TKitWindow>())
        return *open;
    // The canvas and the panel reach the window through TKit() as they open: it is the single
    // window by then.
    TKitWindow &window = SingleWindow<TKitWindow>();
    window.Open();
    window.show();
    return window;
}

QAction *TKitWindow::MenuItem(const QString &name) const
{
    return MenuBars::Find(menuBar(), name);
}

bool TKitWindow::MenuCommand(const QString &name)
{
    if (name == QLatin1String("FileLoadproject"))
        canvas_->Kit_Load_As();
    else if (name == QLatin1String("FileSaveProject"))
        canvas_->Kit_Save_As();
    else if (name == QLatin1String("FileNewProject"))
        canvas_->NewProject();
    else if (name == QLatin1String("FileQuit"))
        close();
    else if (name == QLatin1String("EditAddControl"))
        canvas_->AddControl(true);
    else if (name == QLatin1String("EditPaste"))
        canvas_->PasteControl();
    else if (name == QLatin1String("ViewHidePanel"))
        _ViewHidePanel_Action();
    else
        return false;
    return true;
}

void TKitWindow::ResizeMe()
{
    if (!canvas_ || !panel_)
        return;  // still being built
    const int w = content_->width(), h = content_->height();
    // A window lower than the panel leaves the canvas no room rather than a negative height.
    const int canvasHeight = std::max(0, panel_->isVisibleTo(this) ? h - panel_->height() : h);
    canvas_->setGeometry(canvas_->x(), 0, canvas_->width(), canvasHeight);
    panel_->setGeometry(panel_->x(), canvasHeight, w, panel_->height());
}

void TKitWindow::ScrollB_ValueChanged(int value)
{
    canvas_->move(canvas_->x(), -10 * value);
}

bool TKitWindow::_ViewHidePanel_Action()
{
    panel_->setVisible(!panel_->isVisibleTo(this));
    if (QAction *item = ViewHidePanel())
        item->setText(panel_->isVisibleTo(this) ? QStringLiteral("Hide Property Panel")
                                                : QStringLiteral("Show Property Panel"));
    ResizeMe();
    return true;
}

void TKitWindow::closeEvent(QCloseEvent *event)
{
    if (AppView::current().Quitting()) {
        event->accept();
        return;
    }
    hide();
    event->ignore();
}
