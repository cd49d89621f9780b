/*
 * Runs one rename from opening to answer. ShowMe stores the kind, number and trimmed name, fits
 * the panel to the host and puts the focus in the edit field. OK or a click key leads to
 * ExecuteMe, which emits RenameObj if the text counts as a new name and then closes through
 * HideMe; Cancel and a press outside the panel go to HideMe directly.
 */
#include "RenameContainer.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Button_Class.h"
#include "controls/ControlInput.h"
#include "controls/ControlTexts.h"
#include "controls/Global_Module_Theme.h"
#include "controls/Graphics_Module.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/TextLength.h"
#include "controls/WidgetPlacement.h"

namespace {

// clang-format off
// Where the overlay puts its panel and the panel its widgets; the panel's left and width follow
// the host when it opens, and a hidden overlay stands out of sight.
struct RenameOverlayPlaces
{
    WidgetPlace panel, caption, name, cancel, ok, hidden;
};
constexpr RenameOverlayPlaces kPlaces{
    .panel =   {.left = 108, .top = 131, .width = 290, .height = 91},
    .caption = {.left = 19, .top = 6, .width = 183, .height = 18},
    .name =    {.left = 20, .top = 27, .width = 247, .height = 22},
    .cancel =  {.left = 150, .top = 60, .width = 52, .height = 18},
    .ok =      {.left = 214, .top = 60, .width = 52, .height = 18},
    .hidden =  {.left = -1000, .top = -1000, .width = 100, .height = 100},
};
// clang-format on

// The skinned panel: draws the backdrop picture its overlay painted for it.
class RenamePanel : public QWidget
{
public:
    explicit RenamePanel(QWidget *parent) : QWidget(parent) {}
    QImage backdrop;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.drawImage(0, 0, backdrop);
    }
};

// The panel is the button's Qt parent and deletes it. The strong focus policy lets Tab and clicks
// reach the button.
Button_Class *exitButton(QWidget *panel, const QString &caption, qint64 style, const WidgetPlace &place)
{
    auto *b = new Button_Class(panel);
    b->Caption = caption;
    b->Style = style;
    b->FontSize = 11;
    b->TextColor = HexColour(0xEFEFEF);
    b->RC = b->GC = b->BC = 35;
    Place(*b, place);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

}  // namespace

RenameContainer::RenameContainer(QWidget *parent) : QWidget(parent)
{
    resize(795, 516);
    auto *panel = new RenamePanel(this);
    BarCan4 = panel;
    Place(*BarCan4, kPlaces.panel);

    StaticText1 = new QLabel(QStringLiteral("Rename"), BarCan4);
    Place(*StaticText1, kPlaces.caption);
    StaticText1->setFont(ShadedFace::ArialFont(11, false));
    StaticText1->setStyleSheet(QStringLiteral("color:#D1D1D1; background:transparent"));

    EditF = new QLineEdit(BarCan4);
    Place(*EditF, kPlaces.name);
    TakeAnyLength(*EditF);
    EditF->setFont(ShadedFace::ArialFont(14, false));
    EditF->setStyleSheet(QStringLiteral("color:#000000; background:#FFFFFF"));
    EditF->hide();
    // The filter lets the overlay see Return and Enter before the line edit handles them.
    EditF->installEventFilter(this);

    ExitCancel = exitButton(BarCan4, QStringLiteral("Cancel"), 91, kPlaces.cancel);
    ExitOK = exitButton(BarCan4, QStringLiteral("OK"), 5, kPlaces.ok);
    // The closing-button style names itself "Close" when it opens; this one confirms.
    connect(ExitOK, &Button_Class::OpenMe, this, [this] { ExitOK->Caption = QStringLiteral("OK"); });
    connect(ExitOK, &Button_Class::Click, this, &RenameContainer::ExecuteMe);
    connect(ExitCancel, &Button_Class::Click, this, &RenameContainer::HideMe);
    // Tab goes from the name to OK and then Cancel, although Cancel was created first and stands
    // to the left.
    setTabOrder(EditF, ExitOK);
    setTabOrder(ExitOK, ExitCancel);
    hide();
}

void RenameContainer::ShowMe(const QString &kind, const QString &name, qint64 left, qint64 top, qint64 width,
                             qint64 height, qint64 number, qint64 panelWidth)
{
    setGeometry(int(left), int(top), int(width), int(height));
    PatchNum = number;
    // The trimmed name is both the text offered and the one ExecuteMe compares with, so blanks
    // around the stored name do not count as an edit.
    nText = name.trimmed();
    EditF->setText(nText);
    TypeX = kind;
    const int P = int(panelWidth);
    // The field keeps 20 pixels free on both sides and the buttons keep their distance from the
    // right edge. A panel width of 290 gives a 250 wide field, Cancel at 150 and OK at 214, as in
    // kPlaces.
    EditF->resize(P - 40, EditF->height());
    ExitCancel->move(P - 140, ExitCancel->y());
    ExitOK->move(P - 76, ExitOK->y());
    ExitOK->Caption = QStringLiteral("OK");
    ExitCancel->Caption = QStringLiteral("Cancel");
    EditF->show();
    // Centred, at least 320 from the left, and never past the host's right edge.
    qint64 panelLeft = qMax<qint64>((width - P) / 2, 320);
    // With a panel of 290, a host 1000 wide gives 355 (centred), 800 gives 320 (the minimum) and
    // 500 gives 210 (held at the right edge). A host narrower than the panel gives 0.
    panelLeft = qMax<qint64>(0, qMin<qint64>(panelLeft, width - P));
    BarCan4->setGeometry(int(panelLeft), kPlaces.panel.top, P, kPlaces.panel.height);
    // Painted anew at each opening, since the panel width and GlassAmt may differ from the last
    // time.
    QImage backdrop = ShadedFace::NewPicture(P, 91);
    Graphics_Module::PunchGroupSkin(backdrop, GlassAmt, 2);
    // The cast holds because the constructor makes BarCan4 a RenamePanel; putting another widget
    // there would break it.
    static_cast<RenamePanel *>(BarCan4)->backdrop = backdrop;
    EditF->setFocus();
    EditF->selectAll();
    // Hosts hear this before the overlay becomes visible; the focus is requested again once it is.
    emit OnShow();
    setVisible(true);
    raise();
    EditF->setFocus();
}

// Handlers of OnHide run while the overlay is already moved out of sight but not yet hidden, so
// isVisible() can still be true for them. The edit field is hidden here and shown again by ShowMe.
void RenameContainer::HideMe()
{
    Place(*this, kPlaces.hidden);
    EditF->hide();
    emit OnHide();
    setVisible(false);
}

// The host receives RenameObj before OnHide, with the text as typed, not trimmed. An unchanged
// name closes the overlay without a signal to rename.
void RenameContainer::ExecuteMe()
{
    if (ControlTexts::IsRename(EditF->text(), nText))
        emit RenameObj(TypeX, PatchNum, EditF->text());
    HideMe();
}

void RenameContainer::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.drawImage(0, 0, Global_Module::MakeDimmer(width(), height(), 127));
}

void RenameContainer::mousePressEvent(QMouseEvent *event)
{
    // Accepting keeps the press from the window underneath. Presses the panel itself does not
    // handle also arrive here, hence the test for its area.
    event->accept();
    const QPoint at = event->position().toPoint();
    const QRect panel = BarCan4->geometry();
    // The comparisons are strict, so the panel's first column and row count as outside: left 355
    // and width 290 make x 356 to 644 inside.
    const bool inside = panel.left() < at.x() && at.x() < panel.left() + panel.width() && panel.top() < at.y()
                     && at.y() < panel.top() + panel.height();
    if (!inside)
        HideMe();
}

void RenameContainer::keyPressEvent(QKeyEvent *event)
{
    // Keys are left unaccepted, so they go on to the parent widget, including one that confirms.
    event->ignore();
    if (ControlInput::IsClickKey(event))
        ExecuteMe();
}

bool RenameContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditF && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Escape means nothing here: the overlay is left by OK, Cancel, Return, Enter or a click
        // outside the panel.
        if (ControlInput::IsClickKey(key)) {
            ExecuteMe();
            // Consuming the key keeps it from the line edit and from keyPressEvent, which could
            // otherwise confirm a second time.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
