#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "listmode/ListBox.h"

// A list box that only remembers; selecting a row while not blocked passes the change on to the
// tree as the window does.
class FakeList : public ListBox
{
public:
    void Fill(const QStringList &r) override
    {
        rows = r;
        selected = -1;
    }
    QStringList Rows() const override { return rows; }
    void SetRow(int row, const QString &text) override { rows[row] = text; }
    int Selected() const override { return selected; }
    void Select(int row) override
    {
        selected = row;
        log << QStringLiteral("select %1").arg(row);
        if (Blocked || row < 0)
            return;
        spoken << rows.at(row);
        if (onChange)
            onChange();
    }
    void SetVisible(bool v) override { visible = v; }
    bool IsVisible() const override { return visible; }
    void Focus() override
    {
        ++focused;
        log << (Blocked ? QStringLiteral("focus blocked") : QStringLiteral("focus"));
    }

    QStringList rows;
    int selected = -1;
    bool visible = false;
    int focused = 0;
    QStringList spoken;
    QStringList log;  // selections and focus, in order
    std::function<void()> onChange;  // the window's change handler
};

class FakeLabel : public Label
{
public:
    void SetText(const QString &t) override { text = t; }
    QString text;
};

// A value chooser or the parameter display: remembers whether it is shown and what it reads.
class FakeValueBox : public ValueBox
{
public:
    void SetVisible(bool v) override { visible = v; }
    bool IsVisible() const override { return visible; }
    QString Text() const override { return text; }
    bool visible = true;
    QString text;
};

// The search box: records each preparation as "search <index> <way>".
class FakeSearchBox : public SearchList
{
public:
    void SetVisible(bool v) override { visible = v; }
    bool IsVisible() const override { return visible; }
    void PREPARESEARCH(qint64 index, const QString &way) override
    {
        prepared << QStringLiteral("search %1 %2").arg(index).arg(way);
        visible = true;
    }
    bool visible = true;
    QStringList prepared;
};
