#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

// A display in the look of the instrument's LCD panel: the LCD picture stretched over the control
// and up to six text labels at fixed places, each with its own size, weight and colour. The owner
// adds its labels once and then only changes their texts; a click on a label reports its index.
class LCDClass : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kLabels = 6;

    explicit LCDClass(QWidget *parent = nullptr);

    qint64 Count = 0;
    std::array<qint64, kLabels> CapLeft{};
    std::array<qint64, kLabels> capTop{};
    std::array<qint64, kLabels> CapWidth{};
    std::array<qint64, kLabels> CapHeight{};
    std::array<bool, kLabels> Centered{};
    std::array<qint64, kLabels> FontSize{};
    std::array<bool, kLabels> Bold{};
    std::array<QColor, kLabels> TextColors{};
    std::array<QString, kLabels> Caption{};
    QImage BackPic;
    QString nameCap;   // the shown object's name for the owner; never drawn

    // Adds the next label; a seventh is refused (logged) and changes nothing.
    void Add_Label(qint64 left, qint64 top, qint64 width, qint64 height, bool centred, qint64 textSize, bool bold,
                   const QColor &colour);
    // A negative index stores the owner's name text; an index beyond the six labels is refused.
    void SetCaption(qint64 index, const QString &text);
    // Texts for labels 0, 1, ...; texts beyond the six labels are ignored.
    void SetCaptions(const QStringList &texts);
    void reDraw(bool erase);

    // The label a release at (x, y) hits, or -1.
    qint64 labelAt(qint64 x, qint64 y) const;

signals:
    void Click(qint64 index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintMe(QPainter &g);
    void DrawLCD();
};
