/*
 * Paints a layer's summary strip and turns mouse presses on it into signals. The Set_ methods
 * store a value, have its area painter make a small picture and copy that into BUFF through
 * drawArea, which asks for a repaint of that rectangle. While the body is not held, paintEvent
 * rebuilds BUFF from the stored values with Pic_Up; while it is held, the picture PicDn left there
 * is shown as it stands. The face starts at x 10 of the strip, so an area at x in MakeLayer lies
 * at x + 10 in BUFF.
 */
#include "ButtonLayerClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "controls/ControlInput.h"
#include "app/OpenViews.h"
#include "controls/ControlTexts.h"
#include "controls/EnvelopeMath.h"
#include "controls/Global_Module_Theme.h"
#include "controls/KeyStrip.h"
#include "controls/QtColours.h"
#include "controls/ShadedFace.h"
#include "controls/SkinPictures.h"
#include "controls/Visual_Par_Module.h"
#include "controls/WidgetPlacement.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"

namespace {

// clang-format off
// The strip's columns, shown and hidden (out of sight at the left); it keeps its own top and
// height, so only the rows' left and width are used.
struct LayerStripPlaces
{
    WidgetPlace shown, hidden;
};
constexpr LayerStripPlaces kPlaces{
    .shown =  {.left = 30, .top = 0, .width = 854, .height = 0},
    .hidden = {.left = -100, .top = 0, .width = 5, .height = 0},
};
// clang-format on

const QImage &skin(const char *name) { return SkinPictures::Get(QLatin1String(name)); }

// A state outside the set gives a null image, and drawing a null image paints nothing: an odd
// value shows no light instead of reading past the set.
const QImage &led(const Visual_Par_Module::LedSet &set, qint64 state)
{
    static const QImage none;
    return state >= 0 && state < qint64(set.size()) ? set[std::size_t(state)] : none;
}

// A value read-out: the bevel, the text in CFCFCF at size 11, the four corners see-through.
QImage valueField(int width, const QImage &bevel, const QString &text, int textLeft)
{
    QImage pic = ShadedFace::NewPicture(width, 14);
    {
        QPainter g(&pic);
        g.drawImage(0, 0, bevel);
        g.setFont(ShadedFace::DefaultFont(11));
        g.setPen(HexColour(0xCFCFCF));
        g.drawText(QPoint(textLeft, 11), text);
    }
    // The painter's block has ended by now, so the corner pixels are changed with no painter
    // active on the picture. For width 50 they are (0,0), (49,0), (0,13) and (49,13).
    for (const QPoint &c : {QPoint(0, 0), QPoint(width - 1, 0), QPoint(0, 13), QPoint(width - 1, 13)})
        ShadedFace::Transparent(pic, c.x(), c.y());
    return pic;
}

// Entries are x, y pairs starting at index 1, and entry 0 is not read: i = 1, 3, up to 13 gives
// seven points, from (ax[1], ax[2]) to (ax[13], ax[14]).
QPolygon polygonOf(const std::array<qint64, 15> &ax)
{
    QPolygon p;
    for (int i = 1; i <= 13; i += 2)
        p << QPoint(int(ax[i]), int(ax[i + 1]));
    return p;
}

// A filled polygon with its outline drawn over the fill.
void drawOutlined(QPainter &p, const QPolygon &polygon, const QColor &fill, const QColor &edge)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPolygon(polygon);
    p.setBrush(Qt::NoBrush);
    p.setPen(edge);
    p.drawPolygon(polygon);
}

}  // namespace

// Mouse tracking delivers move events with no button held; mouseMoveEvent needs them to set the
// tooltip for the light under the pointer.
ButtonLayerClass::ButtonLayerClass(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

// --- area painters

QImage ButtonLayerClass::SetNameCap() const
{
    QImage pic = ShadedFace::NewPicture(150, 18);
    QPainter g(&pic);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 160 by 38 part of the skin is squeezed into 150 by 18, hence the smooth scaling hint
    // above.
    g.drawImage(QRect(0, 0, 150, 18), skin("LCD_pic"), QRect(0, 0, 160, 38));
    ShadedFace::Caption(g, 6, 13, CapName, Qt::black, 11, true);
    ShadedFace::Line(g, 0, 17, 150, 17, HexColour(0xD3D3D3));
    ShadedFace::Line(g, 149, 0, 149, 17, HexColour(0xD3D3D3));
    return pic;
}

QImage ButtonLayerClass::SetKeyZone() const
{
    QImage pic = ShadedFace::NewPicture(269, 18);
    QPainter g(&pic);
    g.drawImage(0, 0, skin("uOct127drk"));
    const KeyStrip::Span span = KeyStrip::KeyRange(KeyL, KeyR);
    if (span.bright) {
        QImage bright = ShadedFace::NewPicture(int(span.right - span.left), 18);
        QPainter b(&bright);
        // Shifting the strip left by span.left lines its keys up with the dark one below. With
        // left 40 and right 100 the picture is 60 wide and its column 0 shows column 40 of the
        // strip.
        b.drawImage(int(-span.left), 0, skin("uOct127"));
        b.end();
        g.drawImage(int(span.left), 0, bright);
    }
    return pic;
}

QImage ButtonLayerClass::SetKeyMap(qint64 slot) const
{
    QImage pic = ShadedFace::NewPicture(120, 12);
    QPainter g(&pic);
    // The area's background takes its colour from the strip's tile.
    QImage sample = ShadedFace::NewPicture(5, 5);
    {
        QPainter s(&sample);
        s.drawImage(QRectF(0, 0.5, 5, 5), skin("LaySumImg_C"), QRectF(5, 5, 5, skin("LaySumImg_C").height()));
    }
    // The tile is scaled down to 5 by 5 and its middle pixel fills the area, so the background
    // follows the skin without a fixed colour.
    g.fillRect(0, 0, 120, 12, QColor(sample.pixel(2, 2)));
    if (slot == 0 || slot == 1)
        ShadedFace::Caption(g, 0, 9, CapKeyMap[std::size_t(slot)], HexColour(0xD2D2D2), 10, false);
    return pic;
}

QImage ButtonLayerClass::SetASR() const
{
    const QColor fill = Global_Module::GetColor_Envelope_Fill();
    QImage sketch = ShadedFace::NewPicture(70, 17);
    {
        QPainter s(&sketch);
        s.fillRect(0, 0, 70, 17, fill);
        // The second envelope goes first, so the first one lies on top where they overlap.
        drawOutlined(s, polygonOf(AX2), HexColour(0x009300), HexColour(0x00FF40));
        drawOutlined(s, polygonOf(AX1), HexColour(0x009797), HexColour(0x00FFFF));
    }
    QImage framed = ShadedFace::NewPicture(76, 23);
    QPainter g(&framed);
    g.fillRect(0, 0, 76, 23, fill);
    ShadedFace::SunkenFrame(g, 76, 23);
    // The frame takes 3 pixels on each side: 3 + 70 + 3 = 76 and 3 + 17 + 3 = 23.
    g.drawImage(3, 3, sketch);
    return framed;
}

void ButtonLayerClass::DrawBevel(qint64 index, qint64 width, qint64 height)
{
    if (index == 0 || index == 1)
        LabP[std::size_t(index)] = Visual_Par_Module::DrawBevelOpenCorner(int(width), int(height));
}

// Reads LabP[0], so DrawBevel(0, 50, 14) has to have run before.
QImage ButtonLayerClass::SetGain() const { return valueField(50, LabP[0], CapGain, 8); }

QImage ButtonLayerClass::MakeLayer() const
{
    // The face leaves 10 pixels free at each end of the strip: 834 of the 854 when shown.
    const int w = width() - 20, h = height();
    QImage pic = ShadedFace::NewPicture(w, h);
    QPainter g(&pic);
    // The background tile repeats every 40 pixels; for a face 834 wide the last copy starts at 800
    // and is cut off at the edge.
    for (int x = 0; x <= w; x += 40)
        g.drawImage(x, 0, skin("LaySumImg_C"));
    ShadedFace::Caption(g, 6, 14, ControlTexts::LayerCaption(ControlIndex), HexColour(0xEFEFEF), 10, true);
    g.drawImage(65, 9, SetNameCap());
    g.drawImage(225, 6, SetKeyMap(0));
    g.drawImage(225, 18, SetKeyMap(1));
    ShadedFace::Caption(g, 387, 11, QStringLiteral("Level"), HexColour(0xAAAAAA), 10, false);
    g.drawImage(375, 15, SetGain());
    g.drawImage(455, 8, SetKeyZone());
    g.drawImage(745, 5, SetASR());
    return pic;
}

// --- state and setters

void ButtonLayerClass::ensureBuffer()
{
    // A size change throws the old picture away. The new one starts without the strip's content,
    // which paintEvent fills in through Pic_Up.
    if (BUFF.isNull() || width() != gwidth || height() != gHeight) {
        BUFF = ShadedFace::NewPicture(width(), height());
        gwidth = width();
        gHeight = height();
        DrawBevel(0, 50, 14);
    }
}

void ButtonLayerClass::drawArea(const QImage &area, int x, int y)
{
    ensureBuffer();
    QPainter g(&BUFF);
    g.drawImage(x, y, area);
    g.end();
    // Only this rectangle is marked for repainting. If the body is not held, that paint rebuilds
    // BUFF from the members, so a setter has to store its value and not just draw it.
    reDrawRect(x, y, area.width(), area.height(), false);
}

void ButtonLayerClass::Set_NameCap(const QString &name)
{
    // A name starting with three spaces counts as blank and is replaced by the key map name kept
    // from slot 0. Set_KeyMap(0, ...) must therefore come first, or an earlier key map's name is
    // shown.
    CapName = name.startsWith(QLatin1String("   ")) ? mCapName : name;
    drawArea(SetNameCap(), 75, 9);
}

void ButtonLayerClass::Set_KeyMap(qint64 slot, qint64 id)
{
    if (slot != 0 && slot != 1)
        return;
    QString name;
    // An ID of 0 or below skips the store and leaves the name empty; the caption is still made and
    // drawn.
    if (id > 0) {
        // Key-map IDs come from layer data: one outside the store names nothing.
        if (!Vyx_Program_Setup_Module::VyxOBJ() || id > Loader_declar::OBJrange_KeyM) {
            Diagnostics::log(QStringLiteral("layer summary: key map %1 is outside the store").arg(id));
            // Leaves before anything is stored, so the slot keeps its earlier caption.
            return;
        }
        name = QString::fromLatin1(Vyx_Program_Setup_Module::VyxOBJ()->KeyMap(int(id)).Name());
    }
    // Only slot 0 supplies the fallback name for Set_NameCap.
    if (slot == 0)
        mCapName = name;
    CapKeyMap[std::size_t(slot)] = ControlTexts::KeyMapCaption(id, name);
    // Slot 0 is drawn at y 6 and slot 1 at y 18, the rows MakeLayer uses.
    drawArea(SetKeyMap(slot), 235, int(6 + 12 * slot));
}

void ButtonLayerClass::Set_Gain(const QString &text)
{
    CapGain = text;
    // SetGain() below is evaluated before drawArea can call ensureBuffer, so the bevel has to be
    // made here if no show or paint has done it yet.
    if (LabP[0].isNull())
        DrawBevel(0, 50, 14);
    drawArea(SetGain(), 385, 15);
}

void ButtonLayerClass::Set_KeyZone(qint64 low, qint64 high)
{
    KeyL = low;
    KeyR = high;
    drawArea(SetKeyZone(), 465, 8);
}

void ButtonLayerClass::Set_ASR(qint64 delay1, qint64 attack1, qint64 release1, qint64 delay2, qint64 attack2,
                               qint64 release2)
{
    const auto a1 = EnvelopeMath::AsrSketch(delay1, attack1, release1, 1);
    const auto a2 = EnvelopeMath::AsrSketch(delay2, attack2, release2, 0);
    // The copy starts at entry 1, where polygonOf starts reading, and leaves entry 0 alone.
    std::copy(a1.begin() + 1, a1.end(), AX1.begin() + 1);
    std::copy(a2.begin() + 1, a2.end(), AX2.begin() + 1);
    drawArea(SetASR(), 755, 5);
}

void ButtonLayerClass::Set_Mute(qint64 state)
{
    Mute = state;
    // A hidden strip just keeps the state; Pic_Up reads it at the next paint.
    if (isVisible())
        drawArea(led(Visual_Par_Module::LedRdm, state), 20, 20);
}

void ButtonLayerClass::Set_Solo(qint64 state)
{
    Solo = state;
    if (isVisible())
        drawArea(led(Visual_Par_Module::LedYem, state), 45, 20);
}

void ButtonLayerClass::HideMe()
{
    setVisible(false);
    // From -100 with width 5 the strip ends left of x 0, outside its parent's area. Its top and
    // height stay, so ShowMe can put it back in the same row.
    setGeometry(kPlaces.hidden.left, y(), kPlaces.hidden.width, height());
}

void ButtonLayerClass::ShowMe()
{
    // Moved and widened before it becomes visible, so it does not appear first at the hidden
    // place.
    setGeometry(kPlaces.shown.left, y(), kPlaces.shown.width, height());
    setVisible(true);
}

void ButtonLayerClass::reDraw(bool) { update(); }

void ButtonLayerClass::reDrawRect(qint64 x, qint64 y, qint64 w, qint64 h, bool)
{
    update(int(x), int(y), int(w), int(h));
}

void ButtonLayerClass::Pic_Up()
{
    // The lights go on after MakeLayer, which leaves them out, so both looks can place them on
    // their own. BUFF must already have the strip's size; paintEvent sees to that.
    BG = MakeLayer();
    {
        QPainter b(&BG);
        b.drawImage(10, 20, led(Visual_Par_Module::LedRdm, Mute));
        b.drawImage(35, 20, led(Visual_Par_Module::LedYem, Solo));
    }
    QPainter g(&BUFF);
    const QColor margin = HexColour(0x141618);
    g.fillRect(0, 0, 20, height(), margin);
    g.fillRect(width() - 20, 0, 20, height(), margin);
    g.drawImage(10, 0, BG);
}

void ButtonLayerClass::PicDn()
{
    const int w = width() - 20, h = height();
    QImage p = ShadedFace::NewPicture(w, h);
    {
        QPainter g(&p);
        // Drawn one pixel right and down for the pressed look, with the freed edges taken by the
        // border lines. The lights below keep their places.
        g.drawImage(1, 1, MakeLayer());
        ShadedFace::Line(g, 1, h - 1, w - 2, h - 1, TintColour(RC, GC, BC, 96));
        ShadedFace::Line(g, w - 1, 1, w - 1, h - 2, TintColour(RC, GC, BC, 96));
        ShadedFace::Line(g, 0, 1, 0, h - 2, TintColour(RC, GC, BC, -96));
        ShadedFace::Line(g, 1, 0, w - 2, 0, TintColour(RC, GC, BC, -96));
    }
    for (const QPoint &c : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        ShadedFace::Transparent(p, c.x(), c.y());
    {
        QPainter g(&p);
        g.drawImage(10, 20, led(Visual_Par_Module::LedRdm, Mute));
        g.drawImage(35, 20, led(Visual_Par_Module::LedYem, Solo));
    }
    // A press can come after a resize but before the next paint, so the buffer's size is checked
    // here too.
    ensureBuffer();
    QPainter g(&BUFF);
    g.drawImage(10, 0, p);
    g.end();
    // Shown at once, so the strip answers the press while the button is held.
    repaint(10, 0, w, h);
}

// --- events

void ButtonLayerClass::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (opened_)
        return;
    // Colours and the first bevel are fetched once; the 10 by 10 buffer is only a start, which
    // ensureBuffer replaces when the sizes differ.
    opened_ = true;
    if (BUFF.isNull())
        BUFF = ShadedFace::NewPicture(10, 10);
    EnvColor_F = Global_Module::GetColor_Envelope_Fill();
    EnvColor_D = Global_Module::GetColor_Envelope_Draw();
    DrawBevel(0, 50, 14);
}

void ButtonLayerClass::paintEvent(QPaintEvent *)
{
    ensureBuffer();
    // Rebuilding here during a held press would wipe out the pressed picture.
    if (!held_)
        Pic_Up();
    QPainter g(this);
    g.drawImage(0, 0, BUFF);
}

void ButtonLayerClass::mousePressEvent(QMouseEvent *event)
{
    // Ignored until a branch below accepts it, so a press on no active part goes on to the parent.
    event->ignore();
    claim_.Press(false);
    // While a layer copier is open the strip takes no press and leaves it to the parent.
    if (VIEWS().IsOpen(OpenViews::WinCopyLayer))
        return;
    const qint64 x = qint64(event->position().x()), y = qint64(event->position().y());
    DraG = false;
    MDown = false;
    // Every press the strip takes ends a body press still held: only a release of the press that
    // set it again opens the layer.
    if (held_) {
        held_ = false;
        update();
    }
    // A contextual press asks for the layer's menu wherever it falls, the lights included.
    if (ControlInput::IsContextualPress(event)) {
        // Tells claim_ that this press has already asked for the menu, before the context menu
        // event is passed to it in contextMenuEvent.
        claim_.Press(true);
        emit Pop(x, y);
        event->accept();
    } else if (inMute(x, y)) {
        // Flipped before the signal, so the slot receives the new state: 0 becomes 1, and any
        // other value becomes 0.
        Mute = Mute == 0 ? 1 : 0;
        emit PopMute(Mute);
        event->accept();
    } else if (inSolo(x, y)) {
        Solo = Solo == 0 ? 1 : 0;
        emit PopSolo(Solo);
        event->accept();
    } else if (x >= 70) {
        MDown = true;
        // Set before PicDn, whose repaint runs paintEvent at once; with held_ still false that
        // would draw the up look over the pressed one.
        held_ = true;
        PicDn();
        event->accept();
    }
}

void ButtonLayerClass::contextMenuEvent(QContextMenuEvent *event) { claim_.Menu(event); }

void ButtonLayerClass::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release of a press this strip took on its body counts.
    if (!held_)
        return;
    const qint64 x = qint64(event->position().x()), y = qint64(event->position().y());
    const qint64 W = width(), H = height();
    // The pressed look stays while the button is held; the release brings the up look back.
    held_ = false;
    // The up look is on screen before Click is emitted, whatever the slot then does.
    repaint();
    const bool outside = x < 0 || x > W || y < 0 || y > H;
    // No click for a release outside, within 20 pixels of either end, or in the light area from y
    // 21 down and x up to 69. With W = 854, a release at (840, 10) or (50, 30) does nothing, while
    // (50, 10) still clicks.
    if (outside || (x >= 0 && x <= 20) || (x >= W - 20 && x <= W) || (y >= 21 && x <= 69) || DraG)
        return;
    emit Click();
}

void ButtonLayerClass::mouseMoveEvent(QMouseEvent *event)
{
    const qint64 x = qint64(event->position().x()), y = qint64(event->position().y());
    // Away from both lights the text is empty, which removes the tooltip.
    setToolTip(inMute(x, y) ? QStringLiteral("Mute") : inSolo(x, y) ? QStringLiteral("Solo") : QString());
}
