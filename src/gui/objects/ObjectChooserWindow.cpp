#include "ObjectChooserWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>

#include "controls/Button_Class.h"
#include "controls/ResizeEndLayout.h"
#include "controls/WindowMenuBar.h"
#include "objects/LibControl.h"
#include "objects/ObjectSelect_Module.h"
#include "params/Win_Key_Down.h"
#include "protocol/NRPN_Module.h"

ObjectChooserWindow::ObjectChooserWindow(Qt::WindowFlags flags, QColor back, bool followsTheDrag)
    : QWidget(nullptr, flags)
    , back_(back)
    , followsTheDrag_(followsTheDrag)
{
    // The first showing is no resize: a chooser opens at its design layout, or at the one its
    // opening made.
    if (!followsTheDrag)
        new ResizeEndLayout(*this, nullptr, false, [this] { ResizeMe(); });
}

void ObjectChooserWindow::ShowLibrary(bool show, qint64 kind)
{
    libPanel_->ShowInHost(show, kind, *lib_, [this] { ResizeMe(); });
}

void ObjectChooserWindow::FitLibrary()
{
    if (libPanel_->isVisible()) {
        const QSize area = WindowMenuBar::ContentsSize(*this);
        libPanel_->setGeometry(0, 0, area.width(), area.height());
        libPanel_->ResizeMe();
    }
}

bool ObjectChooserWindow::SendPastedAgain(qint64 kind, qint64 id)
{
    const QPointer<ObjectChooserWindow> self(this);
    ObjectSelect_Module::SendPastedAgain(kind, id);
    return bool(self);
}

const ObjectChooserWindow::GridView *ObjectChooserWindow::ViewFor(qint64 &mode)
{
    static constexpr GridView kViews[] = {
        { "Found:", "A...Z", 1 },
        { "Sorted A...Z:", "All", 2 },
        { nullptr, "Found", 0 },
    };
    if (mode == 99)
        mode = 1;
    return mode >= 0 && mode <= 2 ? &kViews[mode] : nullptr;
}

void ObjectChooserWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), back_);
}

void ObjectChooserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The resize Qt sends as the window is first shown (no earlier size) is none.
    if (followsTheDrag_ && event->oldSize().isValid())
        ResizeMe();
}

void ObjectChooserWindow::keyPressEvent(QKeyEvent *event)
{
    Win_Manage_Module::Win_Key_Down(this, 0, 0, event);
}

void ObjectChooserWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        setFocus();
        NRPN_Module::NRPN_1 = 0;
    }
}

void ObjectChooserWindow::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    QWidget::closeEvent(event);
}
