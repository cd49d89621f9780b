#include "KeyText.h"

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
