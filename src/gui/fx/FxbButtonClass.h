#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QWidget>

// A button standing for one FX box of a chain: the box's name and its FX type on the rack artwork,
// drawn pressed while the mouse is held on it or while the owner has it selected.
class FxbButtonClass : public QWidget
{
    Q_OBJECT

public:
    explicit FxbButtonClass(QWidget *parent = nullptr);

    QString mCaption;
    QString mTypeCaption;
    bool mValue = false;   // selected
    bool mDown = false;    // mouse held on it
    qint64 CapLeft = 0;
    bool NotCentered = false;
    // Layout settings the owners keep with the button; the button itself reads none of them.
    QColor TextColor;
    qint64 FontSize = 0, RC = 0, GC = 0, BC = 0, FondOffset = 0;
    QByteArray DATA;
    QString iTalk;

    QString Caption() const { return mCaption; }
    void setCaption(const QString &text);
    QString TypeCaption() const { return mTypeCaption; }
    void setTypeCaption(const QString &text) { mTypeCaption = text; }

    void SetValue(bool selected);
    void reDraw(bool erase);
    void InFocus() {}

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
