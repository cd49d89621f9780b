#pragma once
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

// A multi-line text area that takes a paste only when the clipboard offers it something. A
// clipboard that nobody owns (on X11 after the program that copied has gone) hands over data of no
// format at all, and the framework's own paste reads the first format without looking whether
// there is one and crashes; so a paste of nothing, by Ctrl+V or by a middle click, does nothing.
// The hand-over itself is public: where there is no selection clipboard to click from, it is what a
// middle click would do.
template <class Area> class PasteCheckedText : public Area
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

using PlainTextArea = PasteCheckedText<QPlainTextEdit>;
using StyledTextArea = PasteCheckedText<QTextEdit>;
