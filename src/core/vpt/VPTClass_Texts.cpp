// The names and value texts of the table's rows and the info pages' entries.
#include "VPTClass.h"

#include <stdexcept>

namespace {

struct Named
{
    qint64 control;
    const char *text;
};
// Slider A is control 6, as the pick menu, the organ map and the slider bank have it.
constexpr Named kControlNames[] = {
    { 1, "Modwheel" },
    { 2, "Breath" },
    { 6, "Slider A" },
    { 13, "Slider B" },
    { 22, "Slider C" },
    { 23, "Slider D" },
    { 24, "Slider E" },
    { 25, "Slider F" },
    { 26, "Slider G" },
    { 27, "Slider H" },
    { 28, "Slider I" },
    { 29, "Switch" },
    { 64, "Switch Pedal" },
    { 128, "Description" },
};

constexpr const char *kSubsystemNames[] = { "Global", "Synth", "Aux 1", "Aux 2", "Prg Insert",
    "Layer Insert 1", "Layer Insert 2", "Layer Insert 3", "Layer Insert 4", "Layer Insert 5",
    "Layer Insert 6", "Layer Insert 7", "Layer Insert 8" };

// A column's slot i; an index outside the slots throws std::out_of_range, which ends the caller
// before any text is made (the window asks only for rows within the slots).
qint64 slot(const VPTClass::Numbers &column, qint64 i)
{
    if (i < 0)
        throw std::out_of_range("no virtual parameter slot below 0");
    return column.at(size_t(i));
}

// The first entry of a list whose control number is c.
const QByteArray *find(qint64 count, const VPTClass::Numbers &number, const VPTClass::Texts &text, qint64 c)
{
    for (qint64 k = 0; k < qMin<qint64>(count, VPTClass::kSlots); ++k)
        if (number[size_t(k)] == c)
            return &text[size_t(k)];
    return nullptr;
}

}  // namespace

QString VPTClass::Description_Control(qint64 control)
{
    for (const Named &n : kControlNames)
        if (n.control == control)
            return QString::fromLatin1(n.text);
    return QStringLiteral("CC# ") + QString::number(control);
}

QString VPTClass::Description_SubSystem(qint64 subsystem)
{
    return subsystem >= 0 && subsystem < qint64(std::size(kSubsystemNames))
        ? QString::fromLatin1(kSubsystemNames[subsystem])
        : QString();
}

QString VPTClass::Description(qint64 i) const
{
    return Description_Control(slot(vp_control_id, i));
}

QString VPTClass::Get_SubSystem(qint64 i) const
{
    return Description_SubSystem(slot(vp_subsystem, i));
}

QString VPTClass::Get_vpValue(qint64 i) const
{
    const qint64 v = slot(vp_Value, i);
    return v < 128 ? QString::number(v) : QStringLiteral("----");
}

QString VPTClass::Get_ip_Cnt_Val(qint64 i) const
{
    const qint64 v = slot(ip_Cnt_Val, i);
    return v < 3200 ? QString::number(v) : QStringLiteral("----");
}

QByteArray VPTClass::Description_Info(qint64 i) const
{
    if (Item_Count_VP == 0)
        return {};
    // The control is read only to compare it, so with all four lists empty nothing is read.
    if (Item_Count_IP == 0 && Item_Count_FX_ins == 0 && Item_Count_FX_aux1 == 0 && Item_Count_FX_aux2 == 0)
        return {};
    const qint64 c = slot(vp_control_id, i);
    for (const QByteArray *t : { find(Item_Count_IP, ip_Cnt_No, ip_String, c),
             find(Item_Count_FX_ins, fx_ins_Cnt_No, fx_ins_String, c),
             find(Item_Count_FX_aux1, fx_aux1_Cnt_No, fx_aux1_String, c),
             find(Item_Count_FX_aux2, fx_aux2_Cnt_No, fx_aux2_String, c) })
        if (t)
            return *t;
    return {};
}
