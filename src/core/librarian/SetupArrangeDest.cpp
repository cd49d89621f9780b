// Choosing destination IDs: the picker's answer, the conflict test, empty IDs for a whole ID
// space and consecutive numbering.
#include "SetupArrangeClass.h"

#include "ObjSelect.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "model/Loader_declar.h"
#include "model/VyxClass.h"

namespace {

QString id4(qint64 id)
{
    return QStringLiteral("%1").arg(id, 4, 10, QLatin1Char('0'));
}

// Not owned: nothing here deletes it, so whoever installs a picker keeps it alive until another
// one, or null, takes its place.
ObjSelectPicker *installedPicker = nullptr;

// Lets ObjSelect() hand out a reference even when nothing is installed. Its -1 falls under
// DestObj's test for answers below 1, so nothing changes.
class NoPicker : public ObjSelectPicker
{
public:
    qint64 ShowMe(SetupArrangeClass &, const QString &, qint64, const QString &) override
    {
        Diagnostics::log(QStringLiteral("no destination picker installed"));
        return -1;
    }
};

bool isChainKind(const QString &k)
{
    return k == SetupArrangeClass::kIns || k == SetupArrangeClass::kAux1 || k == SetupArrangeClass::kAux2
        || k == SetupArrangeClass::kLrIns;
}

// The highest ID a kind's space offers. Sequential program numbering stops at the user bank's
// end: 2048 lies in no bank and no program is ever stored there.
qint64 highestOf(const QString &k, bool sequential)
{
    if (k == SetupArrangeClass::kProg)
        return sequential ? Loader_declar::Bank_USER_Prg_end() : Loader_declar::OBJrange_Prg;
    if (isChainKind(k))
        return Loader_declar::OBJrange_Fxc;
    if (k == SetupArrangeClass::kLrAlg)
        return Loader_declar::OBJrange_alg;
    // Kinds without a numbered space get 0, which ends freeFrom's loop before its first pass and
    // makes MakeItSequential skip its numbering.
    return 0;
}

}  // namespace

void ObjSelectPicker::install(ObjSelectPicker *picker)
{
    installedPicker = picker;
}

ObjSelectPicker &ObjSelect()
{
    static NoPicker none;
    return installedPicker ? *installedPicker : none;
}

void SetupArrangeClass::DestObj(VyxClass &objects, const QString &kind, qint64 current, qint64 slot,
    qint64 layer, qint64 row, QString name)
{
    if (KindCode(kind) == 0 || kind == kSetup || current == 0)
        return;
    const QString indent = QStringLiteral("      - ");
    if (name.startsWith(indent))
        name.remove(0, indent.size());
    // One number carries several kinds of answer: below 1 nothing was chosen, kAssignEmpty and
    // values above kSequential are commands, and the rest are plain IDs. The excess over
    // kSequential is the first ID, so kSequential + 300 numbers from 300 on. kAssignEmpty is
    // tested first and so is never taken for a start number.
    const qint64 answer = ObjSelect().ShowMe(*this, kind, current, name);
    if (answer < 1)
        return;
    if (answer == ObjSelectPicker::kAssignEmpty) {
        AssignUnused(objects, kind == kProg ? kProg : kind == kLrAlg ? kLrAlg : kIns);
        // As from the menu: a factory copy stays where it is, so it shows no new ID.
        ClearFactoryNewIDs();
        return;
    }
    if (answer > ObjSelectPicker::kSequential) {
        MakeItSequential(kind, slot, layer, answer - ObjSelectPicker::kSequential);
        return;
    }
    if (kind != kProg && answer > highestOf(kind, false))
        return;
    if (CheckForObj(kind, answer, slot, layer)) {
        UI().message(QStringLiteral(" ID# ") + id4(answer) + QStringLiteral(" is already assigned."));
        return;
    }
    // Only layered kinds tell layers apart. The others are looked up with layer 0, whatever layer
    // the caller passes.
    const bool layered = kind == kLrIns || kind == kLrAlg;
    qint64 *n = NewId(kind, slot, layered ? layer : 0);
    if (!n || answer == SourceId({ kind, int(slot), int(layered ? layer : 0) }))
        return;
    *n = answer;
    if (DepList && row >= 0 && row < DepList->count())
        DepList->rows[row].cells[3] = id4(answer);
}

bool SetupArrangeClass::CheckForObj(const QString &kind, qint64 candidate, qint64 slot, qint64 layer) const
{
    const int code = KindCode(kind);
    if (candidate < 1 || code == 0 || kind == kSetup)
        return false;
    const bool layered = kind == kLrIns || kind == kLrAlg;
    // Every other entry of the space counts, the other layers of the same slot included: two
    // different objects stored under one ID would overwrite each other.
    for (int s = 0; s < kSlots; ++s) {
        for (const Entry &e : EntriesOfSlot(s)) {
            if (KindCode(e.kind) != code)
                continue;
            // The entry being renumbered must not clash with itself. The kind is compared as well
            // as the code, because a slot's insert and aux chains share a space yet are separate
            // entries.
            const bool own = e.kind == kind && e.slot == slot && (!layered || e.layer == layer);
            if (!own && TargetId(e) == candidate)
                return true;
        }
    }
    return false;
}

// Gives the entries of one space that have a source ID the next free IDs, in slot order, while
// there are any. kIns stands for all four chain kinds. Entries are counted, not objects, so an
// object used in two slots gets two IDs.
void SetupArrangeClass::AssignUnused(VyxClass &objects, const QString &space)
{
    if (!DepList || DepList->rows.isEmpty())
        return;
    for (auto &row : DepList->rows)
        row.cells[3].clear();
    VyxClass *factory = FactorySet();
    // Free means free in the object set: programs only in the user bank, chains and algorithms
    // never where the set or the factory set holds an object.
    const auto freeFrom = [&](const QString &kind, qint64 from) -> qint64 {
        for (qint64 id = from; id <= highestOf(kind, false); ++id) {
            if (kind == kProg) {
                if (id > Loader_declar::Bank_USER_Prg_end())
                    break;
                if (!objects.Program(int(id)).OK())
                    return id;
            } else if (kind == kLrAlg) {
                if (!objects.Alg(int(id)).OK() && (!factory || !factory->Alg(int(id)).OK()))
                    return id;
            } else if (!objects.FXXChain(int(id)).OK() && (!factory || !factory->FXXChain(int(id)).OK())) {
                return id;
            }
        }
        return 0;
    };
    // Each cursor holds the last ID given, and the search resumes one above it: the set doesn't
    // hold the new objects yet, so freeFrom would offer the same ID again. With chains 1, 2 and 4
    // occupied, the first entry gets 3 and the next, searched from 4, gets 5.
    qint64 lastProgram = Loader_declar::Bank_USER_Prg_start() - 1, lastChain = 0, lastAlg = 0;
    for (int s = 0; s < kSlots; ++s) {
        for (const Entry &e : EntriesOfSlot(s)) {
            if (SourceId(e) <= 0)
                continue;
            qint64 *last = nullptr;
            if (space == kProg && e.kind == kProg)
                last = &lastProgram;
            else if (space == kIns && isChainKind(e.kind))
                last = &lastChain;
            else if (space == kLrAlg && e.kind == kLrAlg)
                last = &lastAlg;
            if (!last)
                continue;
            // Once a space is full its cursor jumps to the top, so later entries fail at once
            // instead of searching the range again.
            if (const qint64 id = freeFrom(e.kind, *last + 1); id > 0) {
                *NewId(e.kind, e.slot, e.layer) = id;
                *last = id;
            } else {
                *last = highestOf(e.kind, false);
            }
        }
    }
    Reset_NewIDs();
}

void SetupArrangeClass::ClearFactoryNewIDs()
{
    // The numbers are zeroed before the cells are touched, because the second loop decides by the
    // number alone and doesn't ask whether a row is a factory copy.
    for (int s = 0; s < kSlots; ++s) {
        for (const Entry &e : EntriesOfSlot(s)) {
            if (qint64 *n = NewId(e.kind, e.slot, e.layer); n && FactoryCopy(e))
                *n = 0;
        }
    }
    if (!DepList)
        return;
    for (auto &row : DepList->rows) {
        const qint64 *n = NewId(row.kind, row.slot, row.kind == kLrIns || row.kind == kLrAlg ? row.layer : 0);
        if (n && *n <= 0)
            row.cells[3].clear();
    }
}

void SetupArrangeClass::AssignEmptyLocations(VyxClass &objects)
{
    for (const QString &space : { kProg, kIns, kLrAlg })
        AssignUnused(objects, space);
    // Has to follow all three runs, as AssignUnused gives new IDs to factory copies too.
    ClearFactoryNewIDs();
}

void SetupArrangeClass::MakeItSequential(const QString &kind, qint64 slot, qint64 layer, qint64 first)
{
    const qint64 highest = highestOf(kind, true);
    if (highest > 0 && first > highest)
        return;
    if (kind == kProg) {
        // Slots are numbered by position, whether or not they hold a program: with slot 2 and
        // first 500, slot 2 gets 500 and slot 3 gets 501. Slots that would pass the user bank's
        // end get 0, meaning no new ID.
        for (qint64 j = qMax<qint64>(slot, 0); j < kSlots; ++j) {
            const qint64 id = first + (j - slot);
            nIDP_PN[size_t(j)] = id <= highest ? id : 0;
        }
    } else if (highest > 0 && DepList) {
        const bool chains = isChainKind(kind);
        qsizetype start = 0;
        for (qsizetype r = 0; r < DepList->count(); ++r) {
            const auto &row = DepList->rows[r];
            if (row.kind == kind && row.slot == slot && row.layer == layer) {
                start = r;
                break;
            }
        }
        qint64 count = 0;
        for (qsizetype r = start; r < DepList->count(); ++r) {
            const auto &row = DepList->rows[r];
            const qint64 l = row.kind == kLrIns || row.kind == kLrAlg ? row.layer : 0;
            // An algorithm row without a source ID uses up no number, while a chain row always
            // does.
            const bool counts = chains
                ? isChainKind(row.kind)
                : row.kind == kLrAlg && SourceId({ row.kind, int(row.slot), int(l) }) > 0;
            if (!counts)
                continue;
            // Rows past the highest ID are left as they are. With first 200, the rows chain,
            // algorithm, chain, chain give the chains 200, 201 and 202.
            if (first + count <= highest) {
                if (qint64 *n = NewId(row.kind, row.slot, l))
                    *n = first + count;
            }
            ++count;
        }
    }
    Reset_NewIDs();
}
