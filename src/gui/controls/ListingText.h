#pragma once
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

// A multi-line text area that only lists what the editor found (a program's summary, the setups,
// programs or layers that use an object). What it lists can be read, scrolled, selected and
// copied, but nothing can be typed or pasted into it and it shows no caret: a list the user could
// change would show setups or programs that do not exist, as if the editor had found them.
//
// Should a paste reach it all the same, it takes one only when the clipboard offers something: a
// clipboard that nobody owns (on X11 after the program that copied has gone) hands over data of no
// format at all, and the framework's own paste reads the first format without looking whether
// there is one and crashes.
template <class Area> class ListingText : public Area
{
public:
    explicit ListingText(QWidget *parent = nullptr)
        : Area(parent)
    {
        this->setReadOnly(true);
    }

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
