/*
 * Moves preference values both ways between the controls built in the constructor and the shared
 * entries in Win_Manage_Module. Fill reads the entries into the lists and tick boxes, while a
 * user's change goes through ECcom_Change or SUBox_Action straight into the entry of the same
 * number. Preferences translates between rows or ticks and stored values. As nothing waits for OK,
 * closing by OK, Escape or the window frame has the same effect.
 */
#include "PrefWin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "controls/WidgetPlacement.h"
#include "dialogs/Preferences.h"
#include "shell/Win_Manage_Module.h"

using Preferences::Box;
using Preferences::Combo;

PrefWinWindow &PrefWin()
{
    return SingleWindow<PrefWinWindow>();
}

namespace {

// Bounds the loops over ecCom_, which has three places, so the two must grow together.
constexpr int kCombos = 3;

// clang-format off
// Where the window puts its widgets: the OK button, the captions (the editor controls' three and
// the two headings) and the start-up tick boxes; the lists carry their own.
struct PreferencePlaces
{
    WidgetPlace ok, wheelCaption, resolutionCaption, knobCaption, controlsHeading, startHeading, usb, prompt;
};
constexpr PreferencePlaces kPlaces{
    .ok =                 {.left = 369, .top = 286, .width = 80, .height = 18},
    .wheelCaption =       {.left = 26, .top = 60, .width = 201, .height = 20},
    .resolutionCaption =  {.left = 26, .top = 100, .width = 201, .height = 20},
    .knobCaption =        {.left = 26, .top = 140, .width = 201, .height = 20},
    .controlsHeading =    {.left = 11, .top = 20, .width = 100, .height = 20},
    .startHeading =       {.left = 11, .top = 180, .width = 100, .height = 20},
    .usb =                {.left = 26, .top = 220, .width = 252, .height = 20},
    .prompt =             {.left = 26, .top = 260, .width = 252, .height = 20},
};

struct ComboRow
{
    WidgetPlace place;
    QStringList rows;
};

// A list's position here is also its Combo number and its entry in Pref_Control. The row number of
// a text is what Preferences translates into the stored value, so reordering the texts would
// change what a choice means.
const ComboRow kComboRows[kCombos] = {
    {{.left = 239, .top = 60, .width = 202, .height = 20},
        {QStringLiteral("Scroll Down to Increase values"), QStringLiteral("Scroll Up to Increase values")}},
    {{.left = 239, .top = 100, .width = 74, .height = 20}, {"1", "2", "3", "4", "5"}},
    {{.left = 239, .top = 140, .width = 202, .height = 20},
        {QStringLiteral("Vertical"), QStringLiteral("Circular")}},
};
// clang-format on

// Each list stores at its own number of the editor controls' entries.
qint64 &comboEntry(int index)
{
    return Win_Manage_Module::Pref_Control[size_t(index)];
}
// Used with 1 and 2 only, the numbers SUBox knows the boxes by; entry 0 is not touched from this
// window.
qint64 &boxEntry(int index)
{
    return Win_Manage_Module::Pref_StartUp[size_t(index)];
}

}  // namespace

PrefWinWindow::PrefWinWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preferences"));
    setFixedSize(492, 333);
    // The system font, its sizes the layout's points at one pixel each: at the screen's own point
    // size the captions would outgrow their places.
    const QFont font = ShadedFace::DefaultFont(12);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setFont(font);
    Place(*ok_, kPlaces.ok);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    label(QStringLiteral("Mouse wheel value adjustment:"), kPlaces.wheelCaption, 12, false);
    label(QStringLiteral("Parameter label-slider resolution:"), kPlaces.resolutionCaption, 12, false);
    label(QStringLiteral("Knob Value adjustment:"), kPlaces.knobCaption, 12, false);
    // The two headings keep the system font's own size.
    label(QStringLiteral("Editor Controls:"), kPlaces.controlsHeading, 0, false);
    label(QStringLiteral("Stat up and Exit"), kPlaces.startHeading, 0, false);

    for (int i = 0; i < kCombos; ++i) {
        auto *combo = new QComboBox(this);
        combo->setEditable(true);
        // An editable list gets a completer along with its line edit, so this must follow
        // setEditable; otherwise typing would be completed to a row.
        combo->setCompleter(nullptr);
        // Typed text that is no row stays text: it is never added as a row.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFont(font);
        combo->addItems(kComboRows[i].rows);
        Place(*combo, kComboRows[i].place);
        // Connected only after the rows are in: adding the first rows to an empty list selects row
        // 0, and that change would overwrite the stored preference.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i](int row) { ECcom_Change(i, row); });
        ecCom_[size_t(i)] = combo;
    }
    const QFont boxFont = ShadedFace::DefaultFont(11);
    usb_ = new QCheckBox(QStringLiteral("Check for USB MIDI and connect"), this);
    Place(*usb_, kPlaces.usb);
    prompt_ = new QCheckBox(QStringLiteral("Prompt on exit"), this);
    Place(*prompt_, kPlaces.prompt);
    for (int i : { 1, 2 }) {
        QCheckBox *box = SUBox(i);
        box->setFont(boxFont);
        connect(box, &QCheckBox::toggled, this, [this, i](bool ticked) { SUBox_Action(i, ticked); });
    }
    // Each call places its second widget after its first, so the calls must follow the chain from
    // front to back.
    setTabOrder(ok_, ecCom_[0]);
    setTabOrder(ecCom_[0], ecCom_[1]);
    setTabOrder(ecCom_[1], usb_);
    setTabOrder(usb_, ecCom_[2]);
    setTabOrder(ecCom_[2], prompt_);
}

// A pixelSize of 0 means the application's default font at its own size. The window owns the label
// as its parent.
QLabel *PrefWinWindow::label(const QString &text, const WidgetPlace &place, int pixelSize, bool bold)
{
    auto *l = new QLabel(text, this);
    QFont f = pixelSize > 0 ? ShadedFace::DefaultFont(pixelSize) : QFont();
    f.setBold(bold);
    l->setFont(f);
    Place(*l, place);
    return l;
}

void PrefWinWindow::Fill()
{
    for (int i = 0; i < kCombos; ++i) {
        // Without the block, showing a value would run ECcom_Change and write the entry back while
        // it is only being read.
        const QSignalBlocker quiet(ecCom_[size_t(i)]);
        ecCom_[size_t(i)]->setCurrentIndex(Preferences::RowOf(Combo(i), comboEntry(i)));
    }
    for (int i : { 1, 2 }) {
        const QSignalBlocker quiet(SUBox(i));
        SUBox(i)->setChecked(Preferences::TickedOf(Box(i), boxEntry(i)));
    }
}

// Choosing "Circular" in the knob list arrives as index 2, row 1, and puts the value for that row
// into Pref_Control[2]. A row that has no value leaves the entry as it was.
void PrefWinWindow::ECcom_Change(int index, int row)
{
    if (const std::optional<qint64> value = Preferences::ValueOf(Combo(index), row))
        comboEntry(index) = *value;
}

void PrefWinWindow::SUBox_Action(int index, bool ticked)
{
    boxEntry(index) = Preferences::ValueOf(Box(index), ticked);
}

void PrefWinWindow::showEvent(QShowEvent *event)
{
    // Shown counts as becoming active: a window shown without the focus shows the values too.
    Fill();
    QWidget::showEvent(event);
}

void PrefWinWindow::changeEvent(QEvent *event)
{
    // The event comes on losing activation too; only gaining it refills, which picks up entries
    // changed elsewhere in the meantime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Fill();
    QWidget::changeEvent(event);
}

void PrefWinWindow::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget does not close on Escape by itself. Changes already made stay stored.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PrefWinWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Read after the base handler, so that the flag follows the event's final state.
    closed_ = event->isAccepted();
}
