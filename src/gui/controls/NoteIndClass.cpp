/*
 * Keeps the marks in the picture BUFF, which set_Left adds to, Reset clears and paintEvent copies
 * out.
 */
#include "NoteIndClass.h"

#include <QPainter>

#include "controls/KeyStrip.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"

void NoteIndClass::open()
{
    mHeight = height();
    BUFF = ShadedFace::NewPicture(width(), height());
    BUFF.fill(HexColour(0x1A1A1A));
}

void NoteIndClass::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (BUFF.isNull())
        open();
}

void NoteIndClass::set_Left(qint64 note)
{
    // A note may arrive before the strip is first shown, so the picture is made here at the
    // current size; showEvent then leaves it alone and the mark survives.
    if (BUFF.isNull())
        open();
    Key_Left = note;
    const qint64 x = KeyStrip::NoteX(note);
    QPainter g(&BUFF);
    g.fillRect(int(x), 0, 2, int(mHeight), HexColour(0x00FFFF));
    g.end();
    // Only the two marked columns need repainting.
    reDrawRect(x, 0, 2, mHeight, false);
}

void NoteIndClass::Reset()
{
    if (BUFF.isNull())
        open();
    BUFF.fill(HexColour(0x1A1A1A));
    reDraw(false);
}

void NoteIndClass::reDraw(bool) { update(); }

void NoteIndClass::reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool) { update(int(x), int(y), int(w), int(h)); }

void NoteIndClass::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (!BUFF.isNull())
        g.drawImage(0, 0, BUFF);
}
