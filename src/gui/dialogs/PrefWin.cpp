#include "PrefWin.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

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

struct ComboRow
{
    QRect place;
    QStringList rows;
};

const ComboRow kCombos[] = {
    { { 239, 60, 202, 20 },
        { QStringLiteral("Scroll Down to Increase values"),
            QStringLiteral("Scroll Up to Increase values") } },
    { { 239, 100, 74, 20 }, { "1", "2", "3", "4", "5" } },
    { { 239, 140, 202, 20 }, { QStringLiteral("Vertical"), QStringLiteral("Circular") } },
};

qint64 &comboEntry(int index)
{
    return Win_Manage_Module::Pref_Control[size_t(index)];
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
    QFont font = this->font();
    font.setPointSize(12);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setFont(font);
    ok_->setGeometry(369, 286, 80, 18);
    connect(ok_, &QPushButton::clicked, this, &QWidget::close);

    label(QStringLiteral("Mouse wheel value adjustment:"), { 26, 60, 201, 20 }, 12);
    label(QStringLiteral("Parameter label-slider resolution:"), { 26, 100, 201, 20 }, 12);
    label(QStringLiteral("Knob Value adjustment:"), { 26, 140, 201, 20 }, 12);
    label(QStringLiteral("Editor Controls:"), { 11, 20, 100, 20 }, 0);
    label(QStringLiteral("Stat up and Exit"), { 11, 180, 100, 20 }, 0);

    for (int i = 0; i < 3; ++i) {
        auto *combo = new QComboBox(this);
        combo->setEditable(true);
        combo->setCompleter(nullptr);
        // Typed text that is no row stays text: it is never added as a row.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setFont(font);
        combo->addItems(kCombos[i].rows);
        combo->setGeometry(kCombos[i].place);
        connect(combo, &QComboBox::currentIndexChanged, this, [this, i](int row) { ECcom_Change(i, row); });
        ecCom_[size_t(i)] = combo;
    }
    QFont boxFont = this->font();
    boxFont.setPointSize(11);
    usb_ = new QCheckBox(QStringLiteral("Check for USB MIDI and connect"), this);
    usb_->setGeometry(26, 220, 252, 20);
    prompt_ = new QCheckBox(QStringLiteral("Prompt on exit"), this);
    prompt_->setGeometry(26, 260, 252, 20);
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
}

QLabel *PrefWinWindow::label(const QString &text, QRect place, int pointSize)
{
    auto *l = new QLabel(text, this);
    if (pointSize > 0) {
        QFont font = l->font();
        font.setPointSize(pointSize);
        l->setFont(font);
    }
    l->setGeometry(place);
    return l;
}

void PrefWinWindow::Fill()
{
    for (int i = 0; i < 3; ++i) {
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
