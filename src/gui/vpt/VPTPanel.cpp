/*
 * Supplies the frame, widget factories and show and hide steps that the concrete panels build on.
 * A derived constructor fills the frame through label, grid and button; its ShowMe then calls
 * coverHost for geometry and skin, and reveal to make the panel visible. HideMe undoes this by
 * parking and hiding the panel. A click key received by the panel runs the derived ExecuteMe.
 */
#include "VPTPanel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Button_Class.h"
#include "controls/ControlInput.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/QmsGridControl.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/WidgetPlacement.h"
#include "vpt/VPTWindowRules.h"

namespace {

// clang-format off
// Where the panel puts its frame (its left follows the host once it covers it) and where a hidden
// panel stands, out of sight.
struct PanelPlaces
{
    WidgetPlace frame, hidden;
};
constexpr PanelPlaces kPlaces{
    .frame =  {.left = 164, .top = VPTPanel::kFrameTop, .width = VPTPanel::kFrameWidth,
               .height = VPTPanel::kFrameHeight},
    .hidden = {.left = -1000, .top = -1000, .width = 100, .height = 100},
};
// clang-format on

// The frame: draws the skin its panel painted for it.
class Frame : public QWidget
{
public:
    explicit Frame(QWidget *parent)
        : QWidget(parent)
    {
    }
    // Null until coverHost first assigns it; drawing a null image paints nothing.
    QImage backdrop;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.drawImage(0, 0, backdrop);
    }
};

}  // namespace

VPTPanel::VPTPanel(QWidget *parent, int formWidth)
    : QWidget(parent)
{
    // This size holds only until coverHost gives the panel its host's size.
    resize(formWidth, 516);
    BarCan4 = new Frame(this);
    Place(*BarCan4, kPlaces.frame);
    hide();
}

QLabel *VPTPanel::label(const QString &text, const WidgetPlace &place)
{
    auto *l = new QLabel(text, BarCan4);
    Place(*l, place);
    l->setFont(ShadedFace::ArialFont(11, false));
    l->setStyleSheet(QStringLiteral("color:#D1D1D1; background:transparent"));
    return l;
}

QmsGridControl *VPTPanel::grid(const WidgetPlace &place, bool shown)
{
    auto *g = new QmsGridControl(BarCan4);
    Place(*g, place);
    g->RowHeight = 20;
    g->TextSize = 12;
    g->DisplayType = 2;
    g->HeadHeight = 0;
    g->setVisible(shown);
    return g;
}

Button_Class *VPTPanel::button(const QString &caption, qint64 style, const WidgetPlace &place)
{
    auto *b = new Button_Class(BarCan4);
    b->Caption = caption;
    b->Style = style;
    b->FontSize = 11;
    b->TextColor = HexColour(0xEFEFEF);
    b->RC = b->GC = b->BC = 35;
    Place(*b, place);
    return b;
}

// Rows is set even when it is below 1, so a hidden grid does not keep the old count. Otherwise
// only the height changes, and the width stays as placed.
void VPTPanel::fitGrid(QmsGridControl &grid, qint64 rows)
{
    grid.Rows = rows;
    if (rows < 1) {
        grid.hide();
        return;
    }
    grid.resize(grid.width(), VPTWindowRules::PanelGridHeight(rows, int(grid.RowHeight)));
    grid.show();
    grid.PaintMe();
}

void VPTPanel::coverHost(qint64 width, qint64 height)
{
    setGeometry(0, 0, int(width), int(height));
    BarCan4->move(VPTWindowRules::FrameLeft(int(width), BarCan4->width()), kFrameTop);
    QImage backdrop = ShadedFace::NewPicture(BarCan4->width(), BarCan4->height());
    Graphics_Module::PunchGroupSkin(backdrop, 0, 2);
    // The cast holds because the constructor makes BarCan4 a Frame; assigning another kind of
    // widget to it would break this line.
    static_cast<Frame *>(BarCan4)->backdrop = backdrop;
    BarCan4->update();
}

void VPTPanel::reveal()
{
    // Emitted while the panel may still be hidden, so directly connected receivers finish before
    // it appears. raise() then puts it above its sibling widgets.
    emit OnShow();
    setVisible(true);
    raise();
}

// OnHide comes last, when the panel is already parked and invisible, and is emitted on every call,
// even if the panel was hidden before.
void VPTPanel::HideMe()
{
    Place(*this, kPlaces.hidden);
    setVisible(false);
    emit OnHide();
}

void VPTPanel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, Global_Module::MakeDimmer(width(), height(), 64));
}

void VPTPanel::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from travelling on to the host underneath.
    event->accept();
    const QPoint at = event->position().toPoint();
    const QRect f = BarCan4->geometry();
    // Frame does not handle presses, so Qt passes one on its bare skin up to this panel, in panel
    // coordinates. Without this test such a press would close the panel too.
    if (!VPTWindowRules::InsideFrame(f.left(), f.top(), f.width(), f.height(), at.x(), at.y()))
        HideMe();
}

void VPTPanel::keyPressEvent(QKeyEvent *event)
{
    // The key stays ignored even when it runs ExecuteMe, so Qt also offers it to the parent
    // widget.
    event->ignore();
    if (ControlInput::IsClickKey(event))
        ExecuteMe();
}
