#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

// The editor's common push button. Style below 100 gives a shaded face derived from a base tint
// (the colour scheme of that Style, applied when the button opens); from 100 on a face assembled
// from skin pieces. A release inside the button, or Return or Enter while it has the focus, is a
// click; a host can hold it pressed as a toggle through SetValue.
class Button_Class : public QWidget
{
    Q_OBJECT
public:
    explicit Button_Class(QWidget *parent = nullptr);
    // A button of the style with its caption at a place, as the windows lay theirs out.
    static Button_Class *Make(QWidget *parent, const QString &caption, const QRect &at, qint64 style,
                              qint64 fontSize, QColor text = QColor(0, 0, 0));

    QColor TextColor = QColor(0, 0, 0);
    bool Bold = false;
    qint64 FontSize = 0;
    bool NotCentered = false;
    qint64 RC = 0, GC = 0, BC = 0;
    bool mValue = false;
    qint64 TranID = 0;
    qint64 CurX = 0, CurY = 0;
    bool HasPicture = false;
    QImage Image;
    qint64 FunctionType = 0;
    qint64 Style = 0;
    QColor TextColor_alt = QColor(0, 0, 1);
    QColor mTextColor = QColor(0, 0, 0);
    QString Caption;
    bool mDown = false;
    // Shows the platform's focus ring while the button has the keyboard focus.
    bool FocusRing = false;

    void SetValue(bool value);
    void InFocus();
    void reDraw(bool erase);

    // The painters; each composes the whole face in a new picture and draws it at (0, 0).
    void PicDn(QPainter &g);
    void PicUP(QPainter &g);
    void Draw_Normal_Dn(QPainter &g);
    void Draw_Normal_Up(QPainter &g);
    void Draw_Gallin_Dn(QPainter &g);
    void Draw_Gallin_Up(QPainter &g);

    // Colour schemes: the VyxK table.
    void Set_But_RGB();
    void Set_But_RGB_VYK();

signals:
    void Click();
    void OpenMe();
    void Mouse_Enter();   // declared for hosts; the button never raises it
    void Mouse_Exit();    // declared for hosts; the button never raises it

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void normal(QPainter &g, bool down);
    void gallin(QPainter &g, bool down);
    bool opened_ = false;
};
