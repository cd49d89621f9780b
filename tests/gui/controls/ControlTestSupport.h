#pragma once
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include "controls/LayButtonClass.h"
#include "Screenshots.h"

// Helpers of the drawn-control tests: reading pixels of what a control paints, and saving a
// picture of it for a person to look at.
namespace ControlTestSupport {

// What the control paints, over the editor background.
inline QImage Rendered(QWidget &w)
{
    QImage img(w.size(), QImage::Format_ARGB32);
    img.fill(QColor(0x14, 0x16, 0x18));
    QPainter p(&img);
    w.render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

inline quint32 Pixel(const QImage &img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFF;
}

inline void SaveScreenshot(QWidget &w, const QString &name)
{
    QDir().mkpath(ScreenshotDir());
    w.grab().save((ScreenshotDir() + QStringLiteral("/")) + name + QStringLiteral(".png"));
}

// Counts the presses of Return and Enter that reach the widget it watches.
class ClickKeyCount : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            count += key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        return false;
    }
};

// Drags a small slider to x with the button held, as the user does.
inline void DragSlider(QWidget *slider, int x, int y = 6)
{
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(x, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), slider->mapToGlobal(QPointF(x, y)), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(x, y));
}

// The pointer moves over a page with no button held.
inline void MovePointer(QWidget *page, QPoint at)
{
    QMouseEvent e(QEvent::MouseMove, at, page->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(page, &e);
}

// The wheel turns by delta (120 a notch) with the pointer at a point of the page.
inline void TurnWheel(QWidget *page, QPoint at, int delta)
{
    QWheelEvent e(at, page->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(page, &e);
}

// A layer or zone button as the copy windows place them.
inline LayButtonClass *PlaceLayerButton(QWidget *host, const QRect &at, const QString &caption)
{
    auto *b = new LayButtonClass(host);
    b->setGeometry(at);
    b->RC = 11;
    b->GC = 24;
    b->BC = 38;
    b->TextColor = Qt::white;
    b->NotCentered = true;
    b->FontSize = 11;
    b->FondOffset = 3;
    b->setCaption(caption);
    return b;
}

}  // namespace ControlTestSupport
