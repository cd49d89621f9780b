// Writing an arrangement: the gate in front of writing and sending, the setup (.vstp) and
// program (.vprg) arrangement files, and the rewriting of references in fresh copies.
#include "SetupArrangeClass.h"

#include "app/UserInterface.h"

bool SetupArrangeClass::Verify_Me()
{
    if (!DepList || !DepList->visible || DepList->rows.isEmpty())
        return false;
    for (const auto &row : std::as_const(DepList->rows)) {
        if (row.cells[5] == QLatin1String("!") && row.checked) {
            UI().message(QStringLiteral("Missing object data: ") + row.cells[1] + QLatin1Char(' ')
                + row.cells[2] + QLatin1Char(' ') + row.cells[4]);
            return false;
        }
    }
    return true;
}

ObjProgramClass SetupArrangeClass::ApplyNewDest(qint64 slot, const Fills &fills) const
{
    if (!slotOk(slot))
        return {};
    ObjProgramClass p = ObjPrg[size_t(slot)];
    for (const Entry &e : EntriesOfSlot(int(slot))) {
        const qint64 *n = NewId(e.kind, e.slot, e.layer);
        if (e.kind == kProg || !n || *n <= 0 || SourceId(e) <= 0 || !fills(e))
            continue;
        if (e.kind == kIns)
            p.Change_Insert(*n);
        else if (e.kind == kAux1)
            p.Change_AUX1(*n);
        else if (e.kind == kAux2)
            p.Change_AUX2(*n);
        else if (e.kind == kLrIns)
            p.Change_LayInsert(e.layer, *n);
        else
            p.Change_LayAlg(e.layer, *n);
    }
    return p;
}

// The records of one slot in file order. A setup file holds every object with a source ID,
// missing ones with an empty image; a program file leaves out the program (its caller writes it
// under its own ID) and algorithms without an image.
QByteArray SetupArrangeClass::renderSlot(int slot, bool programFile) const
{
    const auto written = [this, programFile](const Entry &e) {
        return !(programFile && e.kind == kLrAlg) || static_cast<const ObjAlgClass *>(Copy(e))->OK();
    };
    QByteArray text;
    for (const Entry &e : EntriesOfSlot(slot)) {
        if (SourceId(e) <= 0 || !written(e))
            continue;
        const int target = int(TargetId(e));
        if (e.kind == kProg) {
            if (!programFile)
                text += ApplyNewDest(slot, written).Format_PRG(target);
        } else if (e.kind == kLrAlg) {
            text += static_cast<const ObjAlgClass *>(Copy(e))->Format_Alg(target);
        } else {
            text += static_cast<const ObjFXChainClass *>(Copy(e))->Format_FXC(target);
        }
    }
    return text;
}

QByteArray SetupArrangeClass::RenderSTP(qint64 setupId)
{
    if (!Verify_Me())
        return {};
    ObjSetupClass setup = ObjSet;
    for (int s = 0; s < kSlots; ++s) {
        if (nIDP_PN[size_t(s)] > 0)
            setup.Change_Zone_Prg(s, nIDP_PN[size_t(s)]);
    }
    QByteArray text = setup.Format_STP(setupId);
    for (int s = 0; s < kSlots; ++s)
        text += renderSlot(s, false);
    return text;
}

QByteArray SetupArrangeClass::RenderPRG(qint64 prgId)
{
    if (!Verify_Me() || !slotOk(mCHAN))
        return {};
    const int c = int(mCHAN);
    const auto written = [this](const Entry &e) {
        return e.kind != kLrAlg || static_cast<const ObjAlgClass *>(Copy(e))->OK();
    };
    return ApplyNewDest(c, written).Format_PRG(prgId) + renderSlot(c, true);
}
