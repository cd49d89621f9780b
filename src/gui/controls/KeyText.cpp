#include "KeyText.h"

#include <QKeyEvent>

namespace {

bool isControlCharacter(const QString &text)
{
    return text.size() == 1 && (text.front().unicode() < 0x20 || text.front().unicode() == 0x7F);
}

}  // namespace

QString TypedText(const QKeyEvent &event)
{
    const QString text = event.text();
    const int key = event.key();
    // The toolkit names a printable key by its character (a letter by its capital), so the
    // character comes back from the key itself; Escape, Tab, Return and the like are named apart
    // and keep the control character they really type.
    const bool printableKey = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde;
    if (!event.modifiers().testFlag(Qt::ControlModifier) || !printableKey
        || !(text.isEmpty() || isControlCharacter(text)))
        return text;
    QChar c(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z && !event.modifiers().testFlag(Qt::ShiftModifier))
        c = c.toLower();
    return QString(c);
}

QByteArray KeyText(const QKeyEvent &event)
{
    switch (event.key()) {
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
        return TypedText(event).toUtf8();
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
