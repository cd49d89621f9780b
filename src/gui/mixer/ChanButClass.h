#pragma once
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QWidget>

// The program button above a mixer channel strip: the channel's program number and its name on
// two lines, with a small edit button in the top-right corner. A click on the name asks for the
// program chooser (showPRBanks), a click on the corner for the program editor (showEdit).
class ChanButClass : public QWidget
{
    Q_OBJECT
public:
    explicit ChanButClass(QWidget *parent = nullptr);

    QString xCaptionT, xCaptionB, xNum, nCaption;
    QString TextFont = QStringLiteral("Arial");
    qint64 FontSize = 11;
    QColor ForeColor = QColor(0xDD, 0xF8, 0xF8);
    bool Bold = false;
    qint64 Justif = 0;
    qint64 ChanNo = 0;
    bool DownAOn = false, DownBOn = false;

    void InitializeMe(const QString &caption, const QString &font, qint64 size, QColor colour, bool bold,
        qint64 justification);
    void SetCaptions(qint64 number, const QString &name);
    void reDraw(bool erase);
    // The lines a text makes in a font when wrapped at a width, as the unpressed first name line
    // is drawn (50 pixels): at word boundaries, and inside a word wider than the width.
    static QStringList Wrapped(const QString &text, const QFont &font, int width);

signals:
    void showPRBanks();
    void showEdit();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The button of the press under way, none between presses.
    Qt::MouseButton pressed_ = Qt::NoButton;
    void PaintMe(QPainter &g);
};
