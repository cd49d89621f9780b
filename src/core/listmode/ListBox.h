#pragma once
#include <QString>
#include <QStringList>

// What the spoken list-mode controller needs of a list box of its window: the window's level lists
// and its parameter list implement it, tests use a plain fake. The controller never reaches the
// window in any other way, so it runs without one.
class ListBox
{
public:
    virtual ~ListBox() = default;
    // Replaces every row; no row is selected afterwards.
    virtual void Fill(const QStringList &rows) = 0;
    virtual QStringList Rows() const = 0;
    virtual void SetRow(int row, const QString &text) = 0;
    virtual int Selected() const = 0;  // -1 for none
    // Selects a row; unless Blocked is set the list speaks it and passes the change on.
    virtual void Select(int row) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    virtual void Focus() = 0;

    QString EditType;      // the title: the text whose choice filled the list
    QString Mode;          // "Edit Program" or "Edit Setup" on a list showing that content
    bool Blocked = false;  // while set, a change of selection is neither spoken nor passed on
};

// A control of the window that the controller only shows and hides besides its lists: the
// parameter display, and the base of the value choosers and the search box.
class ShownControl
{
public:
    virtual ~ShownControl() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsVisible() const = 0;
};

// A value chooser of the window: the controller hides it and reads the value text it shows (the
// list's chosen row, the combo's text; empty for none).
class ValueBox : public ShownControl
{
public:
    virtual QString Text() const = 0;
};

// The window's search box: lists the programs or setups of a way of searching ("By Program
// Number" ...; the index is the bank or category of "By Program Bank" and "By Category", else -1)
// and shows itself.
class SearchList : public ShownControl
{
public:
    virtual void PREPARESEARCH(qint64 index, const QString &way) = 0;
};

// A text label of the window (the status lines).
class Label
{
public:
    virtual ~Label() = default;
    virtual void SetText(const QString &text) = 0;
};
