#include "FXChainPanel.h"

#include <QMouseEvent>
#include <QPainter>

#include "FXWindowInput.h"
#include "controls/SkinPictures.h"
#include "fx/FXChainMapLayout.h"
#include "model/FX_Module.h"

namespace {

constexpr QColor kBack(0x14, 0x16, 0x18);

QFont captionFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    return font;
}

QString captionOf(int n)
{
    const auto &captions = FX_Module::ChainMapCaption;
    return n >= 0 && n < int(captions.size()) ? QString::fromLatin1(captions[size_t(n)]) : QString();
}

}  // namespace

FXChainPanel::FXChainPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ChainMap"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FXChainPanel::drawSlot(QPainter &g, int n)
{
    const QPoint origin = FXChainMapLayout::SlotOrigin(n);
    g.drawImage(origin, SkinPictures::Get(QStringLiteral("FXBoxSlot")));
    g.setPen(QColor(0, 0, 0));
    g.drawText(FXChainMapLayout::CaptionAt(n), captionOf(n));
}

void FXChainPanel::DrawChain(QPainter &g, int n)
{
    NoOfFX = n;
    if (n <= 0)
        return;
    g.setPen(QColor(0xFF, 0xFF, 0xFF));
    g.setFont(captionFont());
    for (const QRect &line : FXChainMapLayout::Lines(n)) {
        g.setPen(Qt::NoPen);
        g.fillRect(line, QColor(0xFF, 0xFF, 0xFF));
    }
    for (int box = 0; box < n && box < 16; ++box)
        drawSlot(g, box);
}

void FXChainPanel::setChain(int n)
{
    if (BUFF.isNull()) {
        NoOfFX = n;
        return;
    }
    BUFF.fill(kBack);
    QPainter g(&BUFF);
    DrawChain(g, n);
    reDraw(false);
}

void FXChainPanel::SetCaption(int n)
{
    if (n < 0 || n >= NoOfFX || BUFF.isNull())
        return;
    QPainter g(&BUFF);
    g.setFont(captionFont());
    drawSlot(g, n);
    const QPoint origin = FXChainMapLayout::SlotOrigin(n);
    reDrawRect(origin.x() + 10, origin.y() + 2, 50, 20, false);
}

void FXChainPanel::reDraw(bool)
{
    update();
}

void FXChainPanel::reDrawRect(int x, int y, int w, int h, bool)
{
    update(x, y, w, h);
}

int FXChainPanel::FindBev(int x, int y) const
{
    return FXChainMapLayout::FindBev(NoOfFX, x, y);
}

void FXChainPanel::paintEvent(QPaintEvent *)
{
    if (width() != gwidth || height() != gHeight) {
        BUFF = QImage(qMax(1, width()), qMax(1, height()), QImage::Format_ARGB32_Premultiplied);
        BUFF.fill(kBack);
        gwidth = width();
        gHeight = height();
        QPainter g(&BUFF);
        DrawChain(g, NoOfFX);
    }
    QPainter screen(this);
    screen.drawImage(0, 0, BUFF);
}

void FXChainPanel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = false;
    const QPoint p = event->position().toPoint();
    const int box = FindBev(p.x(), p.y());
    // The map is a control of its own: a press beside its boxes stays here and does nothing, so
    // it does not reach the window as a press on its background (whose contextual press opens
    // the chain menu).
    if (box < 0)
        return;
    if (FXWindowInput::Contextual(event)) {
        emit PopUp(box, p.x() + x(), p.y() + y());
        return;
    }
    pressed_ = true;
}

void FXChainPanel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed_)
        return;
    pressed_ = false;
    const QPoint p = event->position().toPoint();
    const int box = FindBev(p.x(), p.y());
    if (box >= 0)
        emit Click(box);
}
