#include "BrowserPanel.h"

#include <QPainter>

#include "app/Global_Module_Theme.h"
#include "controls/SkinPictures.h"

void BrowserPanel::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0x25, 0x25, 0x2C));
    if (const QWidget *lcd = Lcd) {
        const QRect frame(lcd->x() - 30, lcd->y() - 20, lcd->width() + 60, lcd->height() + 40);
        g.fillRect(frame, Qt::black);
        Global_Module::SetGlass_1(g, frame.x(), frame.y(), frame.width(), frame.height(), 60);
    }
    const QImage &strip = SkinPictures::Get(QStringLiteral("main_panel"));
    g.drawImage(QRect(0, height() - 11, width(), 11), strip, QRect(0, 0, 100, 11));
    Global_Module::SetGlass_1(g, 0, 0, qMax(width(), 1000), height(), 100);
    g.drawImage(610, 25, SkinPictures::Get(QStringLiteral("halvlogoM")));
}
