#include "PrefWin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "controls/SingleWindows.h"
#include "controls/ShadedFace.h"
#include "controls/SingleWindows.h"
#include "dialogs/Preferences.h"
#include "shell/Win_Manage_Module.h"

using Preferences::Box;
using Preferences::Combo;

PrefWinWindow &PrefWin()
{
    return SingleWindow<PrefWinWindow>();
}

namespace {

// The start-up choices stand under their heading: the start screen, then the two tick boxes.
constexpr int kStartScreenTop = 210;
constexpr int kCombos = 4;

struct ComboRow
{
    QRect place;
    QStringList rows;
};

const ComboRow kComboRows[kCombos] = {
    { { 239, 60, 202, 20 },
        { QStringLiteral("Scroll Down to Increase values"),
            QStringLiteral("Scroll Up to Increase values") } },
    { { 239, 100, 74, 20 }, { "1", "2", "3", "4", "5" } },
    { { 239, 140, 202, 20 }, { QStringLiteral("Vertical"), QStringLiteral("Circular") } },
    { { 239, kStartScreenTop, 202, 20 },
        { QStringLiteral("Setup Bank Window"), QStringLiteral("Program Bank Window") } },
};

// The editor controls' lists store at their own number; the start screen is a start-up entry.
qint64 &comboEntry(int index)
{
    return index == int(Combo::StartScreen) ? Win_Manage_Module::Pref_StartUp[0]
                                            : Win_Manage_Module::Pref_Control[size_t(index)];
}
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
    // The sizes are the layout's points, one pixel each, in the family the layout was made for:
    // at the screen's own point size the captions outgrow their places.
    const QFont font = ShadedFace::ArialFont(12, false);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setFont(font);
    ok_->setGeometry(369, 286, 80, 18);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    label(QStringLiteral("Mouse wheel value adjustment:"), { 26, 60, 201, 20 }, 12, false);
    label(QStringLiteral("Parameter label-slider resolution:"), { 26, 100, 201, 20 }, 12, false);
    label(QStringLiteral("Knob Value adjustment:"), { 26, 140, 201, 20 }, 12, false);
    label(QStringLiteral("Editor Controls:"), { 11, 20, 120, 20 }, 13, false);
    label(QStringLiteral("Stat up and Exit"), { 11, 180, 120, 20 }, 13, false);
    label(QStringLiteral("Editor start screen:"), { 26, kStartScreenTop, 201, 20 }, 12, false);

    for (int i = 0; i < kCombos; ++i) {
        auto *combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setCompleter(nullptr);
        // Typed text that is no row stays text: it is never added as a row.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFont(font);
        combo->addItems(kComboRows[i].rows);
        combo->setGeometry(kComboRows[i].place);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i](int row) { ECcom_Change(i, row); });
        ecCom_[size_t(i)] = combo;
    }
    const QFont boxFont = ShadedFace::ArialFont(11, false);
    usb_ = new QCheckBox(QStringLiteral("Check for USB MIDI and connect"), this);
    usb_->setGeometry(26, kStartScreenTop + 30, 252, 20);
    prompt_ = new QCheckBox(QStringLiteral("Prompt on exit"), this);
    prompt_->setGeometry(26, kStartScreenTop + 60, 252, 20);
    for (int i : { 1, 2 }) {
        QCheckBox *box = SUBox(i);
        box->setFont(boxFont);
        connect(box, &QCheckBox::toggled, this, [this, i](bool ticked) { SUBox_Action(i, ticked); });
    }
    setTabOrder(ok_, ecCom_[0]);
    setTabOrder(ecCom_[0], ecCom_[1]);
    setTabOrder(ecCom_[1], usb_);
    setTabOrder(usb_, ecCom_[2]);
    setTabOrder(ecCom_[2], prompt_);
    setTabOrder(prompt_, ecCom_[3]);
}

QLabel *PrefWinWindow::label(const QString &text, QRect place, int pixelSize, bool bold)
{
    auto *l = new QLabel(text, this);
    l->setFont(ShadedFace::ArialFont(pixelSize, bold));
    l->setGeometry(place);
    return l;
}

void PrefWinWindow::Fill()
{
    for (int i = 0; i < kCombos; ++i) {
        const QSignalBlocker quiet(ecCom_[size_t(i)]);
        ecCom_[size_t(i)]->setCurrentIndex(Preferences::RowOf(Combo(i), comboEntry(i)));
    }
    for (int i : { 1, 2 }) {
        const QSignalBlocker quiet(SUBox(i));
        SUBox(i)->setChecked(Preferences::TickedOf(Box(i), boxEntry(i)));
    }
}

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
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Fill();
    QWidget::changeEvent(event);
}

void PrefWinWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PrefWinWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    closed_ = event->isAccepted();
}
