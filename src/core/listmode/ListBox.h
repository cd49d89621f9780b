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

// A text label of the window (the status lines).
class Label
{
public:
    virtual ~Label() = default;
    virtual void SetText(const QString &text) = 0;
};
