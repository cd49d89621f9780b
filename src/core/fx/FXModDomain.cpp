#include "FXModDomain.h"

#include "FXModDefinitions.h"
#include "New_FXModuleSlots.h"
#include "app/Notify.h"
#include "model/FXChainClass.h"
#include "model/New_FXModule.h"
#include "protocol/ObjectModule.h"

using namespace New_FXModule;

namespace {

// The slot record's field of each column, from the slot's first byte.
constexpr int kFieldOffset[kModColumns] = { 0, 2, 4, 6, 8 };

}  // namespace

FXModDomain::FXModDomain()
    : ParamDomain(kFXModDomain, "FX modulation", Context::ChainBox, { kFXModDefinitions })
{
}

std::optional<qint64> FXModDomain::Value(const ParamAt &, int number) const
{
    if (ModSlot(number) < 0)
        return std::nullopt;
    return QMS_FXM[size_t(number)];
}

bool FXModDomain::Change(const ParamAt &at, int number, qint64 value)
{
    const ParamDef *def = Definition(number);
    const int slot = ModSlot(number);
    if (!def || slot < 0) {
        Log(number, QStringLiteral("has no definition: not changed"));
        return false;
    }
    // A slot without a box has nothing its other columns could modulate.
    if (ModColumn(number) != kModBox && MOD_BoxNum[size_t(slot)] < 0)
        return false;
    const ModControlShape &shape = QMSFXM_Shape[size_t(number)];
    if (value < shape.min || value > shape.max) {
        Log(number,
            QStringLiteral("value %1 outside %2 to %3: not changed")
                .arg(value)
                .arg(shape.min)
                .arg(shape.max));
        return false;
    }
    if (!Store(at, *def, value))
        return false;
    Send(at, *def, value);
    emit NOTIFY().parameterChanged(code(), at.chain, at.box, number);
    return true;
}

bool FXModDomain::Store(const ParamAt &, const ParamDef &def, qint64 value)
{
    QMS_FXM[size_t(def.number)] = int(value);
    if (ModColumn(def.number) == kModParameter)
        MOD_ParPerBox[size_t(ModSlot(def.number))] = int(value);
    return true;
}

void FXModDomain::Send(const ParamAt &, const ParamDef &def, qint64 value)
{
    const int slot = ModSlot(def.number);
    const int column = ModColumn(def.number);
    // The chain being edited keeps the slot's record and sends the field; a box or a parameter
    // then sets the slot's other columns anew.
    if (FXChainClass *chain = New_FXModule::ChainAt(int(ObjectModule::Cur_Chain)))
        chain->UpdChain(50 + 10 * slot + kFieldOffset[column - kModBox], int(value));
    if (column == kModBox) {
        MOD_ChangeBox(slot, int(value));
    } else if (column == kModParameter) {
        MOD_ChangeParamA(slot);
        MOD_ChangeParamD(slot);
    }
}

QString FXModDomain::ValueText(const ParamAt &, int number, qint64 value) const
{
    const int slot = ModSlot(number);
    const int column = ModColumn(number);
    if (slot < 0)
        return QString::number(value);
    const int algorithm = MOD_BoxFXID[size_t(slot)];
    if (column == kModParameter) {
        // A parameter the box's algorithm does not have names nothing.
        const FXChainClass *chain = New_FXModule::ChainAt(int(ObjectModule::Cur_Chain));
        const int box = MOD_BoxNum[size_t(slot)];
        if (!chain || box < 0 || box >= FXChainClass::kBoxes || value < 0
            || value >= chain->NoOfBoxParam[size_t(box)])
            return {};
    }
    const ModControlShape &shape = QMSFXM_Shape[size_t(number)];
    return Texts().fxModText(algorithm, column, shape.display, shape.unit, value);
}

ParamShowing FXModDomain::Showing(int, int, int) const
{
    return { .text = ParamShowing::Text::Vocabulary, .form = ParamShowing::Form::Layer };
}

ParamMenu FXModDomain::Menu(int, int) const
{
    return ParamMenu::AtNoContext;
}

ParamLayout FXModDomain::Layout() const
{
    return ParamLayout::WithoutArrow;
}
