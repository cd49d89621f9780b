/*
 * Builds a three-column grid of buttons, one per FX category between "Found" and "Select None",
 * and turns their clicks into signals. It keeps no selection itself; the receiver of the signals
 * acts on them.
 */
#include "FX_Xat_selector.h"

#include "controls/Button_Class.h"
#include "fx/FXC_Sort_Module.h"

namespace {

// Position p (0-20) on the three-column grid.
QRect place(int p)
{
    // Position 20 is column 2, row 6, so its corner is (182, 224).
    return QRect(91 * (p % 3), 32 + 32 * (p / 3), 84, 20);
}

Button_Class *button(QWidget *parent, const QString &caption, int position, const char *name)
{
    Button_Class *b = Button_Class::Make(parent, caption, place(position), 100, 11);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

FX_Xat_selector::FX_Xat_selector(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FXCatSel"));
    setFocusPolicy(Qt::NoFocus);
    resize(276, 316);
    view_ = button(this, QStringLiteral("Found"), 0, "BFX");
    connect(view_, &Button_Class::Click, this, &FX_Xat_selector::ActionFound);
    // The category number doubles as grid position: 0 and 20 are taken, so kCategories must stay
    // below 20.
    for (int n = 1; n <= FXC_Sort_Module::kCategories; ++n) {
        Button_Class *b = button(this, GetFXCatName(n), n, "BFXcat");
        // The caption is read at the click, so a later change of it is what gets emitted.
        connect(b, &Button_Class::Click, this, [this, n, b] { emit Action(n, b->Caption); });
        categories_.append(b);
    }
    none_ = button(this, QStringLiteral("Select None"), 20, "BFXselnone");
    connect(none_, &Button_Class::Click, this, &FX_Xat_selector::ActionSelnone);
    // Tab goes through "Found", the categories in order, then "Select None".
    QWidget *previous = view_;
    for (QWidget *next : categories_) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, none_);
}

QString FX_Xat_selector::GetFXCatName(qint64 number)
{
    return FXC_Sort_Module::GetFXCatName(number);
}
