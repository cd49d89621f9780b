#include "FlaggedWindow.h"

#include <QCloseEvent>
#include <QPainter>

FlaggedWindow::FlaggedWindow(const char *name, const QColor &background, qint64 *openFlag)
    : QWidget(nullptr)
    , openFlag_(openFlag)
    , background_(background)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
}

FlaggedWindow::~FlaggedWindow()
{
    *openFlag_ = 0;
}

void FlaggedWindow::closeEvent(QCloseEvent *event)
{
    *openFlag_ = 0;
    QWidget::closeEvent(event);
}

void FlaggedWindow::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), background_);
}
