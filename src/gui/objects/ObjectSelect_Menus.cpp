#include "ObjectSelect_Menus.h"

#include "controls/PopEntries.h"
#include "dialogs/TransferDialogs.h"
#include "objects/ObjectSelect_Module.h"

namespace ObjectSelect_Module {

qint64 PopSubObjEdit(qint64 kind, qint64 id, qint64 x, qint64 y)
{
    const Menu_Module::MenuEntries entries = EditEntries(kind, id);
    if (entries.isEmpty())
        return kNoChoice;
    const qint64 choice = Menu_Module::PopEntries(entries, x, y);
    return choice == 0 ? kNoChoice : EditChoiceRun(kind, id, choice);
}

void PopSubObjMIDI(qint64 kind, qint64, qint64 x, qint64 y)
{
    const KindRow *row = Row(kind);
    if (!row)
        return;
    switch (Menu_Module::PopEntries(TransferEntries(kind), x, y)) {
    case kReceive:
        M_REC_ShowMe(row->rangeCode, 0, 0);
        break;
    case kSend:
        M_TRN_ShowMe(row->rangeCode, 0);
        break;
    default:
        break;
    }
}

}  // namespace ObjectSelect_Module
