#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class Button_Class;
class QWidget;
class QmsGridControl;

// Widgets the setup windows make alike.
namespace SetupWidgets {

// A push button of the setup windows: caption, style, tint (the same for red, green and blue
// unless given apart), text colour and size.
struct ButtonLook
{
    qint64 style = 0;
    qint64 rc = 0, gc = 0, bc = 0;
    QColor text;
    qint64 fontSize = 0;
};
Button_Class *PushButton(QWidget *parent, const QString &caption, const QRect &place, const ButtonLook &look);

// The list of setups of the setup windows: 20-pixel rows under a 24-pixel heading, the ID and
// the stored setup's name, grid colour scheme 2.
QmsGridControl *SetupGrid(QWidget *parent, const QRect &place);

// The system font of the setup pages' labels, plain, at a size in points (a point is a pixel on
// the 72-dpi layouts).
QFont SystemFont(int points);

}  // namespace SetupWidgets
