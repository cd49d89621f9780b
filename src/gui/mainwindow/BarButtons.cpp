/*
 * Creates and arranges the bars' push buttons and paints the titled outline. FunctionRow builds on
 * Make, and its result, with any gaps, can go straight to SetEnable.
 */
#include "BarButtons.h"

#include <QPainter>

#include "controls/Button_Class.h"

namespace BarButtons {

Button_Class *Make(QWidget *parent, const Spec &spec)
{
    auto *b = new Button_Class(parent);
    b->Caption = spec.caption;
    b->Style = spec.style;
    b->FontSize = spec.fontSize;
    b->Bold = spec.bold;
    b->setGeometry(spec.at);
    b->setFocusPolicy(spec.focus ? Qt::StrongFocus : Qt::NoFocus);
    if (!spec.tip.isEmpty())
        b->setToolTip(spec.tip);
    return b;
}

QList<Button_Class *> FunctionRow(QWidget *parent, std::initializer_list<Function> row)
{
    // The list has one slot per entry, so every index must be below the row's length and used
    // once; a repeated one would leave another slot null. Position follows the order given: the
    // third entry stands at 130 whatever its index.
    QList<Button_Class *> buttons(qsizetype(row.size()), nullptr);
    int left = 0;
    for (const Function &f : row) {
        Button_Class *b = Make(parent,
            { QLatin1String(f.caption), QRect(left, 0, 65, 18), 1, 10, f.focus, f.bold,
                QLatin1String(f.tip) });
        b->FunctionType = f.function;
        buttons[f.index] = b;
        left += 65;
    }
    return buttons;
}

void SetEnable(QWidget &bar, const QList<Button_Class *> &buttons, bool enabled)
{
    // The bar goes first because Qt keeps the children of a disabled widget disabled.
    bar.setEnabled(enabled);
    for (Button_Class *b : buttons)
        if (b)
            b->setEnabled(enabled);
}

QPoint Anchor(const QWidget &button)
{
    return button.mapToGlobal(QPoint(0, button.height()));
}

}  // namespace BarButtons

TitledBar::TitledBar(const QString &title, qint64 titleLeft, QWidget *parent)
    : QWidget(parent)
    , title_(title)
    , titleLeft_(titleLeft)
{
}

void TitledBar::paintEvent(QPaintEvent *)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QColor(0x4A, 0x4E, 0x60));
    // One pixel narrower and lower than the bar: its last column and row stay clear.
    g.drawRoundedRect(QRectF(0.5, 0.5, width() - 2, height() - 2), 8, 8);
    if (!ShowTitle)
        return;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    g.setFont(font);
    g.setPen(QColor(0xCE, 0xCE, 0xCE));
    // The 21 is the text's baseline, not its top.
    g.drawText(QPointF(qreal(titleLeft_), 21), title_);
}
