#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Where stored objects are used: one scan of the store keeps the ID each slot of each container
// uses (a zone's program, a layer's algorithm), and later look-ups read that table instead of the
// images. The table stands until its flag is cleared (the displays' refresh buttons), so changes
// made since the scan show only after a refresh; names, emptied containers and slot counts are
// read from the store as it is now.
class UsageCache
{
public:
    struct Source
    {
        int lastContainer;  // containers 1 to this are scanned
        std::function<bool(int)> present;  // the container holds an object now
        std::function<int(int)> slotCount;  // its slot count now, never more than its image holds
        std::function<qint64(int, int)> value;  // the ID a slot uses; 0 for none
        std::function<QString(int, int)> row;  // the row naming a slot, from the store as it is now
    };

    // valid: the flag that says the table is to be used; false makes the next look-up scan.
    UsageCache(Source source, bool &valid);

    // Appends a row for every slot that uses id, containers and slots in ascending order. Nothing
    // for id 0. A scan tells progress each container ID it passed; an answer from the table tells
    // it nothing.
    // `store` names the store the sources read (VyxClass::Serial): a table of another store is
    // never used.
    void Find(quint64 store, qint64 id, QStringList &rows, const std::function<void(int)> &progress);

private:
    void scan(qint64 id, QStringList &rows, const std::function<void(int)> &progress);

    Source source_;
    bool &valid_;
    std::vector<std::vector<qint64>> table_;
    quint64 store_ = 0;  // by container ID, the value of each slot
};

// Answers "0042  Split Pad:  Zone 2": the ID in at least four digits, the name and a label.
QString UsageRow(int id, const QByteArray &name, const QString &label);
