/*
 * Builds the property panel's form in code, brings a control of the canvas into it, and lets the
 * user drag the panel by its top strip. A control is shown by way of the chooser: ShowMe refills
 * it and selects an entry, and that index change runs TypePar_Change, which sets PIndex and loads
 * the fields. From then on each field's change signal runs a handler that writes to control
 * PIndex. The event filter catches what signals cannot: presses on the target list before the list
 * sees them, and the moment a range field takes the focus.
 */
#include "TKitProp.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include "TKitCon.h"
#include "TKitWindow.h"
#include "controls/TextLength.h"
#include "controls/WidgetPlacement.h"

namespace {

void setFontSize(QWidget *w, int size, const QString &family = QString())
{
    QFont f = w->font();
    if (!family.isEmpty())
        f.setFamily(family);
    f.setPixelSize(size);  // the form is laid out in pixels; a point size would outgrow its labels
    w->setFont(f);
}

// clang-format off
// Where the property panel puts its widgets.
struct PropertyPanelPlaces
{
    WidgetPlace parameters, status, addParameter, addControl, hide;
};
// Pixel places inside the 914 x 137 form. The target list ends at 264 + 523 = 787, ten pixels
// short of the button column, which itself ends at 797 + 105 = 902.
constexpr PropertyPanelPlaces kPlaces{
    .parameters =   {.left = 264, .top = 5, .width = 523, .height = 122},
    .status =       {.left = 6, .top = 0, .width = 255, .height = 12},
    .addParameter = {.left = 797, .top = 9, .width = 105, .height = 22},
    .addControl =   {.left = 797, .top = 66, .width = 105, .height = 22},
    .hide =         {.left = 797, .top = 104, .width = 105, .height = 22},
};
// clang-format on

}  // namespace

TKitProp::TKitProp(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TKitP"));
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, and the open hand over the
    // strip would never appear.
    setMouseTracking(true);
    resize(914, 137);
    buildForm();
}

TKitProp::~TKitProp() = default;

void TKitProp::buildForm()
{
    // The index is also the label's slot in stt_, which has eight, so it must stay within 0 to 7
    // and be used once.
    const auto label = [this](int index, int x, int y, int w, int h, const char *text) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QStringLiteral("stt"));
        l->setProperty("index", index);
        l->setGeometry(x, y, w, h);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
        setFontSize(l, 10);
        stt_[index] = l;
    };
    const auto field = [this](const char *name, int x, int y, int w, int size, void (TKitProp::*handler)()) {
        auto *f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(x, y, w, 18);
        TakeAnyLength(*f);
        f->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; }"));
        setFontSize(f, size);
        connect(f, &QLineEdit::textChanged, this, handler);
        return f;
    };
    const auto combo = [this](const char *name, int x, int y, int w, int h) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(x, y, w, h);
        c->setEditable(false);
        setFontSize(c, 10);
        return c;
    };
    const auto button
        = [this](const char *name, const WidgetPlace &at, const char *text, void (TKitProp::*handler)()) {
              auto *b = new QPushButton(QString::fromLatin1(text), this);
              b->setObjectName(QString::fromLatin1(name));
              Place(*b, at);
              // A button that took the focus would raise editingFinished on a Min or Max field
              // being typed in, and so end its range edit.
              b->setFocusPolicy(Qt::NoFocus);
              setFontSize(b, 10, QStringLiteral("Arial"));
              connect(b, &QPushButton::clicked, this, handler);
              return b;
          };

    // The seven columns are those of the Column enum in the target list code; ListP_Open names and
    // sizes them, and needs list_ to be set already.
    list_ = new QTableWidget(0, 7, this);
    list_->setObjectName(QStringLiteral("ListP"));
    Place(*list_, kPlaces.parameters);
    setFontSize(list_, 12);
    ListP_Open();

    label(0, 13, 43, 45, 15, "Caption:");
    label(1, 13, 91, 29, 18, "Min:");
    label(2, 13, 108, 29, 18, "Max:");
    caption_ = field("CaptionT", 54, 40, 104, 10, &TKitProp::CaptionT_TextChange);
    min_ = field("MinT", 54, 89, 43, 11, &TKitProp::MinT_TextChange);
    max_ = field("MaxT", 54, 109, 43, 11, &TKitProp::MaxT_TextChange);
    label(3, 13, 66, 37, 15, "Type:");
    type_ = combo("TypeT", 54, 63, 104, 18);
    // The types are filled in before the signal is connected: the first item added to an empty
    // combo box selects itself, and TypeT_Change would take that for a user's choice.
    TypeT_Open();
    connect(type_, &QComboBox::currentIndexChanged, this, &TKitProp::TypeT_Change);
    left_ = field("LeftT", 130, 89, 40, 11, &TKitProp::LeftT_TextChange);
    top_ = field("TopT", 130, 109, 40, 11, &TKitProp::TopT_TextChange);
    width_ = field("WidthT", 215, 89, 40, 11, &TKitProp::WidthT_TextChange);
    height_ = field("HeightT", 215, 109, 40, 11, &TKitProp::HeightT_TextChange);
    label(7, 105, 91, 30, 15, "Left:");
    label(4, 105, 108, 29, 18, "Top:");
    label(6, 176, 93, 30, 15, "Width:");
    label(5, 176, 109, 38, 15, "Height:");
    // The chooser is connected while still empty. Its entries come from ShowMe, which blocks its
    // signals during the refill.
    chooser_ = combo("TypePar", 13, 17, 171, 15);
    connect(chooser_, &QComboBox::currentIndexChanged, this, &TKitProp::TypePar_Change);

    stat_ = new QLabel(QStringLiteral("Use Alt+Shift to move controls with mouse"), this);
    stat_->setObjectName(QStringLiteral("Stat"));
    Place(*stat_, kPlaces.status);
    stat_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    setFontSize(stat_, 10);
    // The label lies over the grab strip: the panel itself takes the presses and moves there.
    stat_->setAttribute(Qt::WA_TransparentForMouseEvents);

    pushAdd_ = button("PushAdd", kPlaces.addParameter, "<- Add Parameter", &TKitProp::PushAdd_Action);
    pushA_ = button("PushA", kPlaces.addControl, "Add Control", &TKitProp::PushA_Action);
    pushO_ = button("PushO", kPlaces.hide, "Hide", &TKitProp::PushO_Action);

    // A range edit keeps the value the control had when the field took the focus.
    for (QLineEdit *f : { min_, max_ }) {
        // QLineEdit has no signal for gaining the focus, so the start of a range edit comes
        // through eventFilter, while its end has editingFinished.
        f->installEventFilter(this);
        connect(f, &QLineEdit::editingFinished, this, &TKitProp::rangeEditEnds);
    }
}

QLabel *TKitProp::stt(int i) const
{
    return i >= 0 && i < 8 ? stt_[i] : nullptr;
}

// Null when there is no window, no canvas in it or no member i. Only membership is checked, not
// CntCount, so a hidden member past the design can still be returned.
ParameterKIT *TKitProp::control(qint64 i) const
{
    TKitWindow *window = TKitWindow::Existing();
    return window && window->KitC() ? window->KitC()->ParK(i) : nullptr;
}

void TKitProp::ShowMe(qint64 i)
{
    TKitCon &kit = *TKit().KitC();
    if (i > kit.CntCount - 1)
        return;
    PIndex = i;
    if (!kit.ParK(i)) {
        show();
        return;
    }
    {
        // Filling the chooser selects its first entry by itself; only the entry asked for may load.
        const QSignalBlocker quiet(chooser_);
        chooser_->clear();
        for (qint64 j = 0; j < kit.CntCount; ++j)
            chooser_->addItem(QStringLiteral("Control No. ") + QString::number(j + 1));
        // Clearing the selection makes the call below a real change even for control 0, which the
        // refill has just selected; without it no signal would be raised and the fields would keep
        // the old control's values.
        chooser_->setCurrentIndex(-1);
    }
    chooser_->setCurrentIndex(int(i));
}

// The strip is measured from the chooser's place: at y 17 and 171 wide, it covers y below 12 and x
// below 171. Moving or resizing the chooser changes the strip as well.
bool TKitProp::inStrip(qint64 x, qint64 y) const
{
    return x < chooser_->width() && y < chooser_->y() - 5;
}

void TKitProp::Event_MouseMove(qint64 x, qint64 y)
{
    if (inStrip(x, y))
        setCursor(Qt::OpenHandCursor);
    else
        unsetCursor();
}

bool TKitProp::Event_MouseDown(qint64 x, qint64 y)
{
    if (!inStrip(x, y))
        return false;
    setCursor(Qt::ClosedHandCursor);
    // The panel's position is folded into the offset, so the release gives old position + (release
    // - press): panel at 100, pressed at 20, cur_X is -80, and a release at 50 moves it to 130.
    cur_X = x - this->x();
    cur_Y = y - this->y();
    drag_ON = true;
    return true;
}

// The panel moves only here, not during the drag. That keeps press and release in the same panel
// coordinates, which the offset relies on.
void TKitProp::Event_MouseUp(qint64 x, qint64 y)
{
    if (drag_ON)
        move(int(x - cur_X), int(y - cur_Y));
    drag_ON = false;
}

void TKitProp::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(128, 128, 128));
}

void TKitProp::mouseMoveEvent(QMouseEvent *event)
{
    // Only hovering changes the cursor; with a button held, the closed hand set by the press
    // stays.
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(qint64(event->position().x()), qint64(event->position().y()));
}

void TKitProp::mousePressEvent(QMouseEvent *event)
{
    if (Event_MouseDown(qint64(event->position().x()), qint64(event->position().y())))
        event->accept();
    else
        event->ignore();
}

void TKitProp::mouseReleaseEvent(QMouseEvent *event)
{
    Event_MouseUp(qint64(event->position().x()), qint64(event->position().y()));
}

bool TKitProp::eventFilter(QObject *watched, QEvent *event)
{
    if (list_ && watched == list_->viewport() && listMouseEvent(event))
        return true;
    // The focus event is only noted and still goes on to the field. rangeEditBegins has to run
    // before the first keystroke, while the control's value is not yet clamped to a half-typed
    // range.
    if ((watched == min_ || watched == max_) && event->type() == QEvent::FocusIn)
        rangeEditBegins();
    return QWidget::eventFilter(watched, event);
}
