#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

class VyxClass;

// What the bank/file browser knows without a window: its object kind and the kind's table row,
// its own store of the objects a bank file held (the file side), the show modes of both sides,
// the objects chosen on each side, the cell texts, the write button's hover text and the write
// itself. The drawn container (gui/objects/LibControl) shows it.
class LibControlModel
{
public:
    LibControlModel();
    ~LibControlModel();

    // One row of the kind table, in the order the codes are looked up.
    struct Kind
    {
        qint64 code;
        const char *typeName;  // kept with its blanks: it begins every heading
        qint64 typeOfFile;  // the file-dialog kind of the kind's bank file
        bool hasBankWriter;
    };
    static const Kind *FindKind(qint64 code);
    // Both sides list IDs 1 to 2560 of every kind, also where the store holds more.
    static constexpr int kLastListedId = 2560;

    std::unique_ptr<VyxClass> LIBOBJ;  // the file side; made by the first InitializeLib
    qint64 TypeObj = 0;
    bool Loaded = false;
    qint64 GridMode_BN = 0;
    qint64 GridMode_LB = 0;
    qint64 TypeOfFile = 0;
    QString TypeName;
    qint64 Cur_obj_Bn = 0;
    qint64 Cur_obj_Lb = 0;

    // Sets the kind once; false (nothing changes) when the kind was set before.
    bool InitializeLib(qint64 kind);
    // The caption over the instrument side.
    QString BankCaption() const { return QStringLiteral("VyxK ") + TypeName + QStringLiteral(" Bank"); }

    // A side's rows for a show mode: mode 0 found, 1 and 99 sorted by name, 2 all IDs. ids[0] is
    // a placeholder; gridMode 0 means the rows stand for IDs 1 to count.
    struct Listing
    {
        qint64 gridMode = 1;
        QList<qint64> ids;
        qint64 count = 0;
        QString heading;
        QString buttonCaption;  // names the mode the next click selects
    };
    // The listing of a show mode over a store; nothing for a mode outside the cycle. Moves the
    // side's next mode on; the instrument side forgets its chosen destination at every call.
    std::optional<Listing> ShowType_BN(VyxClass &instrument, qint64 mode);
    std::optional<Listing> ShowType_LB(qint64 mode);

    // The IDs of the store that hold an object of the kind, ascending, or by name; element 0 is 0.
    static QList<qint64> ListObjects(VyxClass &store, qint64 kind, bool byName);

    // A cell's text: column 0 the ID, column 1 the name, nothing else; every cell is empty for a
    // kind without captions.
    QString Caption(VyxClass &store, qint64 id, qint64 column) const;
    // The status line while the pointer is over the write button.
    QString HoverText(VyxClass &instrument, const QString &fileCaption, const QString &bankCaption) const;

    // Sends the file side's chosen object to the chosen instrument ID; the instrument's store takes
    // it once the instrument has acknowledged it. False when a side has nothing chosen.
    bool Send_Obj(VyxClass &source, qint64 sourceId, qint64 destinationId) const;
};
