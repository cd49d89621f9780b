#pragma once
#include <QtGlobal>

// The colour schemes of the common push button, by its Style.
namespace ButtonSchemes {

struct Scheme
{
    int rc, gc, bc;     // base tint
    quint32 text;       // caption colour, hex RGB
    bool closeButton;   // the dialog's closing button: caption "Close", 52 pixels wide
};

Scheme ForStyle(qint64 style);

}  // namespace ButtonSchemes
