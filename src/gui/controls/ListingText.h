#pragma once
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

// A multi-line text area that lists what the editor found (a program's summary, the setups,
// programs or layers that use an object). The user may type into it and paste into it, as into
// any text area; nothing reads its text back, and the next listing replaces it.
//
// It takes a paste only when the clipboard offers something: a clipboard that nobody owns (on X11
// after the program that copied has gone) hands over data of no format at all, and the framework's
// own paste reads the first format without looking whether there is one and crashes.
template <class Area> class ListingText : public Area
{
public:
    using Area::Area;

    bool canInsertFromMimeData(const QMimeData *source) const override
    {
        return carries(source) && Area::canInsertFromMimeData(source);
    }
    void insertFromMimeData(const QMimeData *source) override
    {
        if (carries(source))
            Area::insertFromMimeData(source);
    }

private:
    static bool carries(const QMimeData *source) { return source && !source->formats().isEmpty(); }
};

using PlainListing = ListingText<QPlainTextEdit>;
using StyledListing = ListingText<QTextEdit>;
