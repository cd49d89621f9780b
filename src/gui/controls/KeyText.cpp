#include "KeyText.h"

#include <QKeyEvent>

QByteArray KeyText(int key, const QString &text)
{
    switch (key) {
    case Qt::Key_Enter:
        return QByteArray(1, char(3));
    case Qt::Key_Return:
        return QByteArray(1, char(13));
    case Qt::Key_Left:
        return QByteArray(1, char(28));
    case Qt::Key_Right:
        return QByteArray(1, char(29));
    case Qt::Key_Up:
        return QByteArray(1, char(30));
    case Qt::Key_Down:
        return QByteArray(1, char(31));
    default:
        return text.toUtf8();
    }
}

QKeyEvent *FocusTabPress(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return nullptr;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    return tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ? key : nullptr;
}
