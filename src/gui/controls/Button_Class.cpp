/*
 * Draws a push button and turns mouse releases and click keys into its Click signal. Each paint
 * picks the pressed look when the button is held down or toggled on, then splits on Style: below
 * 100 a tinted face, from 100 on a face of skin pieces. Both compose the face in a picture of
 * their own and copy it to the widget in one step. The first show applies the colour scheme and
 * then raises OpenMe, so the tint and text colour of the Style are in force from the first paint.
 */
#include "Button_Class.h"
#include "FocusRing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <array>
#include <map>
#include <memory>

#include "controls/ButtonSchemes.h"
#include "controls/ControlInput.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"
#include "controls/WholePixel.h"
#include "listmode/Speech_Module.h"

namespace {

qreal captionWidth(const QString &text, qint64 size, bool bold)
{
    return QFontMetricsF(ShadedFace::ArialFont(qreal(size), bold)).horizontalAdvance(text);
}

// A plain button's shaded face without its caption, raised or pressed. It depends on its size and
// tint alone, and rows of buttons share them: each is drawn once and copied.
QImage plainFace(int w, int h, const ShadedFace::Tint &tint, bool down, int lastRow)
{
    using Key = std::array<qint64, 7>;
    static std::map<Key, QImage> made;
    // The pressed face takes no lastRow, so its key holds 0 there and one pressed picture serves
    // every lastRow.
    const Key key { w, h, tint.rc, tint.gc, tint.bc, down ? 1 : 0, down ? 0 : lastRow };
    if (const auto it = made.find(key); it != made.end())
        return it->second;
    // The cache starts over at 256 faces. Faces handed out earlier stay valid, because a QImage
    // shares its pixels by reference count.
    if (made.size() >= 256)
        made.clear();
    QImage face = ShadedFace::NewPicture(w, h);
    {
        // The inner block ends the painter before the face is copied into the map.
        QPainter p(&face);
        if (down)
            ShadedFace::Pressed(p, w, h, tint);
        else
            ShadedFace::Raised(p, w, h, tint, lastRow);
    }
    return made.emplace(key, face).first->second;
}

}  // namespace

Button_Class *Button_Class::Make(QWidget *parent, const QString &caption, const QRect &at, qint64 style,
                                 qint64 fontSize, QColor text)
{
    auto *b = new Button_Class(parent);
    b->Caption = caption;
    b->Style = style;
    b->FontSize = fontSize;
    b->TextColor = text;
    b->setGeometry(at);
    return b;
}

Button_Class::Button_Class(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Button_Class::SetValue(bool value)
{
    mValue = value;
    reDraw(false);
}

void Button_Class::InFocus() { Speech_Module::Talk(Caption.toUtf8()); }

void Button_Class::reDraw(bool) { update(); }

void Button_Class::Set_But_RGB() { Set_But_RGB_VYK(); }

void Button_Class::Set_But_RGB_VYK()
{
    const ButtonSchemes::Scheme s = ButtonSchemes::ForStyle(Style);
    RC = s.rc;
    GC = s.gc;
    BC = s.bc;
    TextColor = HexColour(s.text);
    TextColor_alt = TextColor;
    if (s.closeButton) {
        Caption = QStringLiteral("Close");
        resize(52, height());
    }
}

void Button_Class::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    // Later shows leave colours and caption alone. OpenMe comes after the scheme, so what a
    // handler sets there is not overwritten by it.
    opened_ = true;
    Set_But_RGB();
    emit OpenMe();
}

void Button_Class::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    if (mValue || mDown)
        PicDn(g);
    else
        PicUP(g);
    if (FocusRing && hasFocus())
        DrawFocusRing(g, *this);
}

void Button_Class::PicDn(QPainter &g)
{
    if (Style < 100)
        Draw_Normal_Dn(g);
    else
        Draw_Gallin_Dn(g);
}

void Button_Class::PicUP(QPainter &g)
{
    if (Style < 100)
        Draw_Normal_Up(g);
    else
        Draw_Gallin_Up(g);
}

void Button_Class::Draw_Normal_Up(QPainter &g) { normal(g, false); }

void Button_Class::Draw_Normal_Dn(QPainter &g) { normal(g, true); }

void Button_Class::normal(QPainter &g, bool down)
{
    // A picture button without its picture is not painted.
    if (HasPicture && Image.isNull())
        return;
    const int W = width(), H = height();
    QImage face = plainFace(W, H, { RC, GC, BC }, down, HasPicture ? H : 20);
    // Painting on the returned face detaches it from the cached picture, so captions and images
    // never get into the cache.
    QPainter p(&face);
    // Pressed, the picture or caption sits one pixel lower and to the right.
    const int shift = down ? 1 : 0;
    if (HasPicture) {
        p.drawImage(
            WholePixel::At((W - Image.width()) / 2.0 + shift, (H - Image.height()) / 2.0 + shift), Image);
    } else {
        // A width of 80 and a caption of 50 give a left of 15, and 16 when pressed.
        const int left = NotCentered ? 6 : int((W - captionWidth(Caption, FontSize, Bold)) / 2);
        ShadedFace::Caption(p, left + shift, int(FontSize + 2 + shift), Caption, TextColor, qreal(FontSize),
                            Bold);
    }
    p.end();
    g.drawImage(0, 0, face);
}

void Button_Class::gallin(QPainter &g, bool down)
{
    const int W = width();
    QImage face = ShadedFace::NewPicture(W, height());
    QPainter p(&face);
    // A Style above 101 has no skin pieces; its caption is drawn on an otherwise empty picture.
    const QString set = Style == 100 ? QStringLiteral("gln_but_") : Style == 101 ? QStringLiteral("gln_b_but_") : QString();
    if (!set.isEmpty()) {
        const QString dn = down ? QStringLiteral("_dn") : QString();
        p.drawImage(0, 0, SkinPictures::Get(set + QStringLiteral("L") + dn));
        p.drawImage(20, 0, SkinPictures::Get(set + QStringLiteral("C") + dn));
        // The right piece goes on last and covers the centre piece wherever that reaches into the
        // last 20 pixels.
        p.drawImage(W - 20, 0, SkinPictures::Get(set + QStringLiteral("R") + dn));
    }
    const int left = int((W - captionWidth(Caption, FontSize, false)) / 2);
    ShadedFace::Caption(p, left, int(FontSize + (down ? 5 : 4)), Caption, TextColor, qreal(FontSize), false);
    p.end();
    g.drawImage(0, 0, face);
}

void Button_Class::Draw_Gallin_Up(QPainter &g) { gallin(g, false); }

void Button_Class::Draw_Gallin_Dn(QPainter &g) { gallin(g, true); }

void Button_Class::mousePressEvent(QMouseEvent *event)
{
    mDown = true;
    repaint();
    event->accept();
}

void Button_Class::mouseReleaseEvent(QMouseEvent *event)
{
    // The release point is stored before Click, so a handler can read CurX and CurY. Click comes
    // last because a handler may delete the button, and nothing here touches it afterwards.
    const QPoint at = event->position().toPoint();
    CurX = at.x();
    CurY = at.y();
    mDown = false;
    repaint();
    if (ControlInput::InsideWithEdges(CurX, CurY, width(), height()))
        emit Click();
}

void Button_Class::keyPressEvent(QKeyEvent *event)
{
    event->ignore();   // the key goes on to the window as well
    if (!ControlInput::IsClickKey(event))
        return;
    // The handler may delete the button; the guarded pointer tells whether members may still be
    // read.
    const QPointer<Button_Class> self(this);
    emit Click();
    if (!self) {
        event->accept();
        return;
    }
    if (isVisible())
        return;
    // The click took the button away with its panel or its window. What it closed takes the key
    // no more (a closed overlay would confirm, a closed window act on its controls); the nearest
    // part still shown has it as it would have had it.
    event->accept();
    // The search goes up through the parents and ends at the window, which is itself still tried.
    // A hidden window therefore does not hand the key to its owner.
    for (QWidget *w = parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (w->isVisible()) {
            // The original event is already accepted, so a clone marked as ignored travels on and
            // the receiver decides about it afresh.
            const std::unique_ptr<QKeyEvent> onward(event->clone());
            onward->ignore();
            QCoreApplication::sendEvent(w, onward.get());
            return;
        }
}

void Button_Class::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    InFocus();
    if (FocusRing)
        update();
}

void Button_Class::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    if (FocusRing)
        update();
}
