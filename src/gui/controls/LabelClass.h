#pragma once
#include <QColor>
#include <QWidget>

// A one-line drawn label with a plain, bordered, LCD or no background that reports a click.
class LabelClass : public QWidget
{
    Q_OBJECT
public:
    explicit LabelClass(QWidget *parent = nullptr) : QWidget(parent) {}

    QColor TextColor;
    QColor BackColor;
    bool Bold = false;
    qint64 FontSize = 0;
    bool HasBorder = false;
    bool Centered = false;
    bool HasBackGround = false;   // LCD look
    bool ClearBack = false;       // no background

    QString Caption() const { return mCaption; }
    void setCaption(const QString &text);
    qint64 CaptionLeft() const { return CapLeft; }
    void PaintMe(QPainter &g);
    void DrawLCD(QPainter &g);
    void DrawBorder(QPainter &g);
    void reDraw(bool erase);

signals:
    void Click();
    void PaintMore();

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString mCaption;
    qint64 CapLeft = 0;
    bool opened_ = false;
};

// The bare status text of the main window's bottom bar: only the text, at x 4.
class StatClass : public QWidget
{
    Q_OBJECT
public:
    explicit StatClass(QWidget *parent = nullptr) : QWidget(parent) {}

    QColor TextColor;
    qint64 FontSize = 0;
    bool Centered = false;   // not read: the status text always starts at x 4

    QString Caption() const { return mCaption; }
    void setCaption(const QString &text);
    void PaintMe(QPainter &g);
    void reDraw(bool erase);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mCaption;
};
