#pragma once
#include <QRect>
#include <QToolButton>

// The progress windows have no frame of their own: this small button is how a mouse user ends a
// wait, as Escape does from the keyboard.
inline QToolButton *AddProgressCloseButton(QWidget *window, const QRect &where)
{
    auto *button = new QToolButton(window);
    button->setObjectName(QStringLiteral("CloseWait"));
    button->setText(QStringLiteral("\u00D7"));
    button->setToolTip(QStringLiteral("Stop waiting"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(where);
    return button;
}
