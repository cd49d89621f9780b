#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// An ordered list of strings with a fixed capacity of 2001 items: the layer mixer's favourites
// and the organizer's working copy of them. Items are A[0] .. A[Count - 1]; every later
// position holds the empty string. Operations on positions outside the list change nothing.
class ColStrClass
{
public:
    static constexpr qint64 kCapacity = 2001;

    std::vector<QString> A = std::vector<QString>(kCapacity);
    qint64 Count = 0;

    // Appends text; false (and nothing changes) when the list is full.
    bool Add(const QString &text);
    // Removes the first item.
    void Remove();
    // Removes item k; the items after it move one place towards the front.
    void RemoveItem(qint64 k);
    // Exchanges items k - 1 and k.
    void Up(qint64 k);
    // Exchanges items k and k + 1.
    void Down(qint64 k);

    // The items in order.
    QStringList items() const;
};
