#include "Load_Obj_from_File_Module.h"

#include "FileKinds.h"
#include "app/Refusals.h"
#include "model/VyxClass.h"
#include "protocol/ObjectKinds.h"

#include <utility>

namespace Load_Obj_from_File_Module {

namespace {

// Records a caller hands over give their images up to the store; others lend copies.
template <typename Records> int loadTo(VyxClass &store, int kind, Records &records, int from, int to)
{
    const FileKinds::Row *row = FileKinds::Find(kind);
    if (!row)
        return 0;
    // The store's own bounds, whatever range the caller names.
    const int highest
        = kind == ObjectKinds::kFXChain ? VyxClass::kChainEntries - 1 : VyxClass::kStoreEntries - 1;
    int taken = 0;
    // What the records refuse as they are read is told once, after them all.
    const Refusals::Held refusals;
    for (auto &r : records) {
        if (r.id < from || r.id > to || r.id < 1 || r.id > highest)
            continue;
        // A record with an empty payload leaves its object as it was.
        if (r.image.isEmpty() && r.payload.isEmpty())
            continue;
        if (r.image.isEmpty())
            FileKinds::Take(store, *row, r.id, r.payload);
        else
            FileKinds::Put(store, *row, r.id, std::move(r.image));
        ++taken;
    }
    return taken;
}

}  // namespace

int LoadTo_All(VyxClass &store, int kind, const QList<SectionReader::Record> &records, int from, int to)
{
    return loadTo(store, kind, records, from, to);
}

int LoadTo_All(VyxClass &store, int kind, QList<SectionReader::Record> &&records, int from, int to)
{
    return loadTo(store, kind, records, from, to);
}

}  // namespace Load_Obj_from_File_Module
