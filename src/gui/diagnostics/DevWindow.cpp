#include "DevWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/Diagnostics.h"

DevWindow::DevWindow(const QString &name, const QString &title, Qt::WindowFlags flags) : QWidget(nullptr, flags)
{
    setObjectName(name);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
}

int DevWindow::SelectedRow(const QComboBox &box)
{
    const int row = box.currentIndex();
    if (row >= 0 && box.itemText(row) == box.currentText())
        return row;
    return box.findText(box.currentText(), Qt::MatchExactly);
}

void DevWindow::KeepLabelsBlack()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Window, style()->standardPalette().color(QPalette::Window));
    setPalette(p);
    setAutoFillBackground(true);
}

void DevWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shown_ = true;
    if (!event->spontaneous())
        Diagnostics::log(QStringLiteral("window shown: ") + objectName());
}

void DevWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && !closed_) {
        closed_ = true;
        closing();
    }
}

QLabel *DevWindow::label(const QString &text, const WidgetPlace &place, int pointSize, bool bold)
{
    auto *l = new QLabel(text, this);
    Place(*l, place);
    SetPointSize(*l, pointSize);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}

void DevWindow::SetPointSize(QWidget &w, int pointSize)
{
    if (pointSize <= 0)
        return;
    QFont f = w.font();
    f.setPixelSize(pointSize);
    w.setFont(f);
}

QPushButton *DevWindow::button(const QString &text, const WidgetPlace &place, int pointSize)
{
    auto *b = new QPushButton(text, this);
    Place(*b, place);
    SetPointSize(*b, pointSize);
    b->setAutoDefault(false);
    return b;
}

QComboBox *DevWindow::selector(const QStringList &rows, const WidgetPlace &place, int pointSize)
{
    auto *box = new QComboBox(this);
    SetPointSize(*box, pointSize);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    Place(*box, place);
    box->addItems(rows);
    box->setCurrentIndex(-1);
    return box;
}
