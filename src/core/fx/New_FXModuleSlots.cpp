/*
 * Keeps the modulation page of the edited FX chain in step with its edit buffer. The page's values
 * and shapes lie in blocks of 20 indexed by slot: box from 0, parameter from 20, adjust from 40,
 * source from 60 and depth from 80. APL_FXMOD fills them from a received chain, while
 * MOD_ChangeBox and the two parameter methods write the defaults that follow from a user's change
 * back through UpdChain. Ranges and displays come from the FX parameter record found by a slot's
 * algorithm and parameter, so MOD_BoxFXID and MOD_ParPerBox must be set before a shape is taken.
 */
#include "New_FXModuleSlots.h"

#include "FX_menu_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "model/FXChainClass.h"
#include "model/FXChainLayout.h"
#include "model/FX_Module.h"
#include "model/New_FXModule.h"
#include "model/ObjFXChainClass.h"
#include "params/FXParRecord.h"
#include "params/ParamDomain.h"
#include "protocol/ObjectModule.h"

namespace New_FXModule {

namespace {

FXChainClass *editedChain()
{
    return ChainAt(ObjectModule::Cur_Chain);
}

bool validSlot(int slot)
{
    // Slot numbers index fixed arrays without a further check, so the public methods that take a
    // slot pass through this test first.
    return slot >= 0 && slot < kModSlotCount;
}

int algorithmOf(const FXChainClass &chain, int box)
{
    return box >= 0 && box < FXChainClass::kBoxes ? chain.FXAlg[size_t(box)] : 0;
}

int parameterCountOf(const FXChainClass &chain, int box)
{
    // A box outside the tables has 0 parameters, which makes the parameter range end at -1.
    return box >= 0 && box < FXChainClass::kBoxes ? chain.NoOfBoxParam[size_t(box)] : 0;
}

void update(int offset, int value)
{
    // Without an edit buffer the change is dropped silently; the page values already set by the
    // caller remain.
    if (FXChainClass *chain = editedChain())
        chain->UpdChain(offset, value);
}

// The box of slot n as the chain says: a box byte beyond the chain's tables counts as none.
int boxOf(const FXChainClass &chain, int slot)
{
    // The slot must be valid already. Both a negative byte and one at or beyond kBoxes end as -1,
    // but only the latter is logged, with the slot counted from one.
    const int box = chain.ModExists[size_t(slot)];
    if (box >= FXChainClass::kBoxes) {
        Diagnostics::log(
            QStringLiteral("FX modulation slot %1 names box %2, which no chain has; shown as none")
                .arg(slot + 1)
                .arg(box));
        return -1;
    }
    return box < 0 ? -1 : box;
}

void shapeFrom(int number, const FXParRecord &record, bool depth)
{
    // Number is the page control, not the slot: 43 is the adjust control of slot 3, and 83 its
    // depth.
    ModControlShape &shape = QMSFXM_Shape[size_t(number)];
    shape.min = int(depth ? record.modMin : record.min);
    shape.max = int(depth ? record.modMax : record.max);
    shape.display = int(depth ? record.modDisplayType : record.displayType);
    shape.unit = int(depth ? record.modUnitType : record.unitType);
}

FXParRecord recordOf(int slot)
{
    return FXParRecord::Read(FX_Module::GETFXPAR(MOD_BoxFXID[size_t(slot)], MOD_ParPerBox[size_t(slot)]));
}

void changeParam(int slot, int column, int offset, bool depth)
{
    // A slot without a box has no parameter to take a range from, so nothing is changed or sent.
    if (!validSlot(slot) || MOD_BoxNum[size_t(slot)] < 0)
        return;
    const int number = column + slot;
    shapeFrom(number, recordOf(slot), depth);
    // The shape has to be taken first, since the new value is the minimum it has just received.
    QMS_FXM[size_t(number)] = QMSFXM_Shape[size_t(number)].min;
    // Slots lie 10 apart in the chain: for slot 2 the adjust offset 54 becomes 74 and the depth
    // offset 58 becomes 78.
    update(offset + 10 * slot, QMS_FXM[size_t(number)]);
}

}  // namespace

FXChainClass *ChainAt(qint64 context)
{
    return context >= 0 && context < Declaration_Module::kChainBuffers
        ? Declaration_Module::VyxChain[size_t(context)]
        : nullptr;
}

void ResetModPage()
{
    // Display and unit are not named here and so fall back to 0. The page values in QMS_FXM are
    // left alone.
    for (const ParamDef &row : kFXModDefinitions)
        QMSFXM_Shape[size_t(row.number)] = { .min = row.min, .max = row.max };
    MOD_ParPerBox = {};
    MOD_NOB = -1;
}

void MOD_TakeBox(int slot)
{
    const FXChainClass *chain = editedChain();
    if (!chain || !validSlot(slot))
        return;
    const int box = boxOf(*chain, slot);
    MOD_BoxNum[size_t(slot)] = box;
    MOD_BoxFXID[size_t(slot)] = box < 0 ? 0 : algorithmOf(*chain, box);
}

bool APL_FXMOD(const QByteArray &base)
{
    const FXChainClass *chain = editedChain();
    // Tested before anything is written, so a refused base leaves the page unchanged. The size
    // must exceed the index of the count byte for that byte to exist.
    if (!chain || base.size() <= FXChainLayout::kEditBoxCount) {
        Diagnostics::log(QStringLiteral("FX chain base of %1 bytes holds no whole modulation page; not shown")
                             .arg(base.size()));
        return false;
    }
    // The byte is a count and MOD_NOB a last index: 5 boxes give 4. The cast keeps counts above
    // 127 from turning negative.
    MOD_NOB = uchar(base[FXChainLayout::kEditBoxCount]) - 1;
    for (int n = 0; n < kModSlotCount; ++n) {
        const size_t s = size_t(n);
        // The range starts at -1 because that is the value for no box.
        QMSFXM_Shape[s].min = -1;
        QMSFXM_Shape[s].max = MOD_NOB;
        MOD_TakeBox(n);
        const int box = MOD_BoxNum[s];
        QMS_FXM[s] = box;
        if (box >= 0) {
            QMSFXM_Shape[s + 20].min = 0;
            QMSFXM_Shape[s + 20].max = parameterCountOf(*chain, box) - 1;
            QMS_FXM[s + 20] = chain->ModNo[s];
        }
        // Copied before recordOf below, which looks the record up by this parameter. A slot
        // without a box keeps the parameter value the page already had.
        MOD_ParPerBox[s] = QMS_FXM[s + 20];
        if (box >= 0) {
            const FXParRecord record = recordOf(n);
            shapeFrom(40 + n, record, false);
            QMS_FXM[s + 40] = chain->ModAdj[s];
            shapeFrom(80 + n, record, true);
            QMS_FXM[s + 80] = chain->ModDph[s];
        }
        // The source is loaded even for a slot without a box, and its shape is not touched here.
        QMS_FXM[s + 60] = chain->ModSrc[s];
    }
    return true;
}

void MOD_ChangeBox(int slot, int box)
{
    if (!validSlot(slot))
        return;
    const size_t s = size_t(slot);
    MOD_BoxNum[s] = box;
    // With no box, the two calls further down return at once, so only the new read of the chain
    // follows.
    if (box < 0) {
        MOD_BoxFXID[s] = 0;
    } else if (const FXChainClass *chain = editedChain()) {
        MOD_BoxFXID[s] = algorithmOf(*chain, box);
        QMSFXM_Shape[s + 20].min = 0;
        QMSFXM_Shape[s + 20].max = parameterCountOf(*chain, box) - 1;
        QMS_FXM[s + 20] = 0;
        // The parameter goes back to 0 before MOD_ChangeParamA and MOD_ChangeParamD run, or they
        // would take their ranges from the old box's parameter number.
        MOD_ParPerBox[s] = 0;
        update(52 + 10 * slot, 0);
    }
    MOD_ChangeParamA(slot);
    MOD_ChangeParamD(slot);
    // The instrument decides what the slot holds now; its copy of the chain replaces ours.
    FX_menu_Module::ReceiveFX(0, 0, 0);
}

void MOD_ChangeParamA(int slot)
{
    changeParam(slot, 40, 54, false);
}

void MOD_ChangeParamD(int slot)
{
    changeParam(slot, 80, 58, true);
}

std::vector<std::pair<QString, int>> MOD_FXBoxItems(int lastBox)
{
    std::vector<std::pair<QString, int>> items { { QStringLiteral("NONE"), -1 } };
    const FXChainClass *chain = editedChain();
    // A last box of -1 leaves just the NONE entry. Without a chain the boxes are still listed,
    // with empty names.
    for (int i = 0; i <= lastBox && i < FXChainClass::kBoxes; ++i) {
        const QByteArray name = chain ? chain->FXBOXNAME[size_t(i)] : QByteArray();
        items.emplace_back(QStringLiteral("Box %1:  ").arg(i + 1) + QString::fromLatin1(name), i);
    }
    return items;
}

std::vector<std::pair<QString, int>> MOD_FXParamItems(int algorithm, int lastParameter)
{
    std::vector<std::pair<QString, int>> items;
    // A last parameter of -1, as for a box without parameters, gives an empty list.
    for (int i = 0; i <= lastParameter; ++i)
        items.emplace_back(QString::fromLatin1(FXParRecord::Read(FX_Module::GETFXPAR(algorithm, i)).name), i);
    return items;
}

QByteArray ModValueText(int k)
{
    if (k < 0 || k >= int(QMS_FXM.size()) || ModSlot(k) < 0)
        return {};
    const ParamDomain *domain = ParamDomain::Find(kFXModDomain);
    // Without the domain the plain number is shown, so the control is not left blank.
    if (!domain) {
        Diagnostics::log(QStringLiteral("FX modulation text: the modulation domain is not installed"));
        return QByteArray::number(QMS_FXM[size_t(k)]);
    }
    return domain->ValueText({}, k, QMS_FXM[size_t(k)]).toLatin1();
}

QByteArray FX_MODX(ObjFXChainClass &chain)
{
    // ModValueText serves as the formatter and reads its value from QMS_FXM, so the text it gives
    // depends on what the page array holds at the time of the call.
    return chain.FX_MODX(ModValueText);
}

}  // namespace New_FXModule
