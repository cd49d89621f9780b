#pragma once
#include <QList>

#include "SectionReader.h"

class VyxClass;

// Fills a store with the records read from a file: the road by which records enter a store in bulk.
namespace Load_Obj_from_File_Module {

// Hands each record whose ID lies in from..to to the store's image of that ID as the kind reads
// it; IDs without a record, or with an empty one, keep their image. Returns how many records were
// handed over.
int LoadTo_All(VyxClass &store, int kind, const QList<SectionReader::Record> &records, int from, int to);
// The same with records the caller gives up: their images move into the store.
int LoadTo_All(VyxClass &store, int kind, QList<SectionReader::Record> &&records, int from, int to);

}  // namespace Load_Obj_from_File_Module
