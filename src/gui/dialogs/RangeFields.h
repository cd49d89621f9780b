#pragma once
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/RangeDialog.h"
#include "controls/ShadedFace.h"

// The widgets the receive and transmit dialogs share: their From and To fields keep a value of 1
// or more while the user types, an emptied field stays empty.
namespace RangeFields {

inline QLineEdit *field(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(name);
    e->setGeometry(geometry);
    e->setFont(ShadedFace::DefaultFont(11));
    QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString &t) {
        const QString guarded = RangeDialog::GuardField(t);
        if (guarded != t)
            e->setText(guarded);
    });
    return e;
}

inline QLabel *label(QWidget *parent, const QString &text, QRect geometry, int points, bool right)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setFont(ShadedFace::DefaultFont(points));
    if (right)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

inline QPushButton *button(QWidget *parent, const QString &text, QRect geometry)
{
    auto *b = new QPushButton(text, parent);
    b->setGeometry(geometry);
    b->setFont(ShadedFace::DefaultFont(12));
    b->setAutoDefault(false);
    return b;
}

}  // namespace RangeFields
