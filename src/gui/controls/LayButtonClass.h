#pragma once
#include <QByteArray>
#include <QColor>
#include <QWidget>

// One layer or zone in the copy windows' lists: a two-state drawn button. The host answers its
// click, marks the chosen one with SetValue and reads the marks back from mValue.
class LayButtonClass : public QWidget
{
    Q_OBJECT
public:
    explicit LayButtonClass(QWidget *parent = nullptr) : QWidget(parent) {}
    // A button of the copy windows' lists as both windows lay them: white 11-point text from the
    // left on the dark blue face, the caption 3 pixels in, taking the focus; hidden until filled.
    static LayButtonClass *InCopyList(QWidget *parent);

    QString mCaption;
    QColor TextColor;
    qint64 FontSize = 0;
    qint64 CapLeft = 0;
    bool NotCentered = false;
    qint64 RC = 0, GC = 0, BC = 0;
    bool mValue = false;
    qint64 FondOffset = 0;
    QByteArray DATA;
    QString iTalk;
    bool mDown = false;
    // The copy-layer list shows which button has the keyboard focus; the copy-zone list does not.
    bool FocusRing = false;

    QString Caption() const { return mCaption; }
    void setCaption(const QString &text);
    void SetValue(bool selected);
    void InFocus();
    void PicUp(QPainter &g);
    void PicDn(QPainter &g);
    void reDraw(bool erase);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
