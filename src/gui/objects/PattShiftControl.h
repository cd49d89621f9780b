#pragma once
#include <QByteArray>
#include <QtGlobal>

// The step editor of the shift-pattern and velocity-pattern windows, as far as its Write action:
// the pattern it shows (ID, kind, name and body) and the action that writes it.
class PattShiftControl
{
public:
    static constexpr qint64 kWriteAction = 4;

    qint64 PNX = 0;  // the ID of the pattern shown
    qint64 PatType = 163;  // 163 shift pattern, 164 velocity pattern
    QByteArray NameX;  // the pattern's name
    QByteArray Body;  // the pattern's steps

    // The pattern as an object image: the name cut or NUL-padded to 20 bytes, then the body.
    QByteArray RenderPattern() const;
    // Action 4 opens the write object dialog for the pattern; returns once it has closed.
    void BarAction(qint64 action);
};
