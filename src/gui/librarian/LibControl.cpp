/*
 * Shows a placeholder library panel and switches it on and off inside its host. ShowInHost drives
 * the rest: it fits panel and host to each other, binds the kind, repaints, and relabels the
 * toggle button.
 */
#include "LibControl.h"

#include "controls/Button_Class.h"

#include <QPainter>

#include "app/Diagnostics.h"

LibControl::LibControl(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LibC"));
}

void LibControl::InitializeLib(qint64 kind)
{
    // The first non-zero kind sticks; later calls, such as those from each reopening, return
    // without logging again.
    if (kind_ != 0)
        return;
    kind_ = kind;
    Diagnostics::log(QStringLiteral("library panel of kind %1: not available yet").arg(kind));
}

void LibControl::ResizeMe()
{
    update();
}

void LibControl::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), MeColor);
    g.setPen(QColor(0xEE, 0xEE, 0xEE));
    g.drawText(rect(), Qt::AlignCenter, QStringLiteral("Library"));
}

void LibControl::ShowInHost(bool show, qint64 kind, Button_Class &toggle, const std::function<void()> &resizeHost)
{
    QWidget *host = parentWidget();
    if (show && host) {
        move(0, 0);
        resize(width(), host->height());
        // The host grows to fit the panel but never shrinks here: a 300 wide panel widens a 200
        // wide host to 300, while a 500 wide host stretches the panel to 500.
        if (host->width() < width())
            host->resize(width(), host->height());
        resize(host->width(), host->height());
        InitializeLib(kind);
        toggle.TextColor = QColor(0xFF, 0xFF, 0xFF);
        toggle.Caption = QStringLiteral("Close");
        ResizeMe();
    } else {
        toggle.TextColor = QColor(0xEE, 0xC6, 0x8A);
        toggle.Caption = QStringLiteral("MANAGER");
        resizeHost();
    }
    setVisible(show);
    toggle.reDraw(false);
    // The panel fills the host, so a toggle that shares its parent must be raised to stay visible
    // and clickable.
    toggle.raise();
}
