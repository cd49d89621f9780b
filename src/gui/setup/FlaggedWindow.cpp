/*
 * Fills the window with its one colour and marks it closed when it closes.
 */
#include "FlaggedWindow.h"

#include <QCloseEvent>
#include <QPainter>

#include "controls/SingleWindows.h"

FlaggedWindow::FlaggedWindow(const char *name, const QColor &background)
    : QWidget(nullptr)
    , background_(background)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
}

FlaggedWindow::~FlaggedWindow()
{
    // Covers a window destroyed without a close event, which would otherwise stay marked open.
    SingleWindows::MarkClosed(this);
}

void FlaggedWindow::closeEvent(QCloseEvent *event)
{
    SingleWindows::MarkClosed(this);
    QWidget::closeEvent(event);
}

void FlaggedWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), background_);
}
