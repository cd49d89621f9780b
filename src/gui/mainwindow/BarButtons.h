#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class Button_Class;

// The push buttons of the main window's bars and the titled frame the browser bars draw.
namespace BarButtons {

struct Spec
{
    QString caption;
    QRect at;
    qint64 style;
    qint64 fontSize;
    bool focus = true;
    bool bold = false;
    QString tip = {};
};

Button_Class *Make(QWidget *parent, const Spec &spec);

// A button of a browser's function bar: its place in the bar's array, its function code.
struct Function
{
    int index;
    const char *caption;
    qint64 function;
    bool bold;
    const char *tip;
    bool focus;
};
// The function bar's buttons, 65 x 18, side by side from the left in the order given; the
// result holds them by their index.
QList<Button_Class *> FunctionRow(QWidget *parent, std::initializer_list<Function> row);
// The bar and then each button take the enabled state.
void SetEnable(QWidget &bar, const QList<Button_Class *> &buttons, bool enabled);
// Where a menu opened by a button of a bar on a browser opens: under the button's lower-left
// corner, on the screen.
QPoint Anchor(const QWidget &button);

}  // namespace BarButtons

// A bar of the browsers: a rounded outline and its title ("Banks:", "Category:", "View:").
class TitledBar : public QWidget
{
    Q_OBJECT
public:
    TitledBar(const QString &title, qint64 titleLeft, QWidget *parent);

    // The title is drawn unless this says no.
    bool ShowTitle = true;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString title_;
    qint64 titleLeft_;
};
