// The librarian's drag buffer and its sends of single program records.
#include "Prg_LIBWindow.h"

#include <memory>

#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/VyxClass.h"
#include "model/VyxProgClass.h"

namespace {

// The program a record holds, read into a buffer of its own; null for an empty record.
std::unique_ptr<VyxProgClass> programOf(const Patch_Obj &record)
{
    if (record.Data.isEmpty())
        return nullptr;
    auto program = std::make_unique<VyxProgClass>();
    program->U_Format_PRG(record.Data);
    return program;
}

}  // namespace

bool Prg_LIBWindow::DragProgram(const ObjProgramClass &program)
{
    if (!program.OK())
        return false;
    // Nothing ever empties the buffer: once full it takes no more rather than grow without end.
    if (DRAG_LIB_Count >= kDragEntries) {
        Diagnostics::log(QStringLiteral("librarian drag buffer full: program not added"));
        return false;
    }
    ObjProgramClass copy;
    copy.CopyFrom(program.DATA);
    DRAG_LIB.push_back(copy);
    DRAG_LIB_Count = qint64(DRAG_LIB.size());
    return true;
}

void Prg_LIBWindow::LibSend_Write_Patch(const Patch_Obj &record, qint64 bank, qint64 position)
{
    const qint64 id = bank * 128 + position + 1;
    // Only an ID of the stores program range names a stored program of the instrument.
    if (!record.Data.isEmpty() && (id < 1 || id >= VyxClass::kStoreEntries)) {
        Diagnostics::log(QStringLiteral("library program not sent: ID %1 is outside the programs").arg(id));
        return;
    }
    if (const std::unique_ptr<VyxProgClass> program = programOf(record))
        program->Send(0, int(id), true);
}

void Prg_LIBWindow::LibSend_Edit_Patch(const Patch_Obj &record, bool)
{
    if (const std::unique_ptr<VyxProgClass> program = programOf(record))
        program->Send(int(Declaration_Module::CUR_CHANNEL), 0, true);
}
