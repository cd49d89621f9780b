// Adding info-page entries and the menus that pick a free control, subsystem or controller number.
#include "VPTClass.h"

#include "app/Diagnostics.h"

namespace {

// Longest text an entry keeps; Collect_IP later cuts it to 128 bytes for the block.
constexpr qsizetype kLongestText = 256;

struct Range
{
    int first, last;
};
// The ranges join without gaps from 1 to 127, so the pick menus never offer number 0.
constexpr Range kRanges[] = { { 1, 9 }, { 10, 19 }, { 20, 29 }, { 30, 39 }, { 40, 49 }, { 50, 59 },
    { 60, 69 }, { 70, 79 }, { 80, 89 }, { 90, 99 }, { 100, 109 }, { 110, 119 }, { 120, 127 } };

constexpr int kSliders[] = { 6, 13, 22, 23, 24, 25, 26, 27, 28 };
constexpr int kNamedControls[] = { 1, 2, 29, 64 };
constexpr int kDescription = 128;

}  // namespace

bool VPTClass::NotAlreadyExist_Cntr_IP(qint64 control) const
{
    // The count is a public field, so the walk is capped at the slots as well.
    for (qint64 k = 0; k < qMin<qint64>(Item_Count_IP, kSlots); ++k)
        if (ip_Cnt_No[size_t(k)] == control)
            return false;
    return true;
}

bool VPTClass::Add_Parameter(const QByteArray &text, qint64 control)
{
    if (text.isEmpty() || !NotAlreadyExist_Cntr_IP(control))
        return true;
    const qint64 n = Item_Count_IP;
    if (n < 0 || n >= kSlots) {
        Diagnostics::log(QStringLiteral("info pages hold %1 entries already: entry not added").arg(n));
        return false;
    }
    // The new entry takes the first slot past the list, and raising the count brings it in: with 3
    // entries, slot 3 is filled and the count becomes 4. Data_IP still holds the block last
    // decoded; Collect_IP makes one with the new entry.
    ip_String[size_t(n)] = text.left(kLongestText);
    ip_Cnt_No[size_t(n)] = control;
    ip_Cnt_Val[size_t(n)] = 0;
    Item_Count_IP = n + 1;
    return true;
}

// Controls an entry already uses are left out, so the tree depends on the info pages at the time
// of the call.
VPTMenu::Items VPTClass::ControlIPMenu() const
{
    VPTMenu::Items sliders;
    for (int s : kSliders)
        if (NotAlreadyExist_Cntr_IP(s))
            sliders.push_back(VPTMenu::Choice(Description_Control(s), s));
    VPTMenu::Items controllers;
    for (int n = 1; n <= 127; ++n) {
        const QString name = Description_Control(n);
        // The prefix picks out controls without a name of their own: 7 reads "CC# 7" and is
        // listed, 6 reads "Slider A" and is left to the sliders. Changing that prefix in
        // Description_Control would empty this submenu.
        if (name.startsWith(QLatin1String("CC")) && NotAlreadyExist_Cntr_IP(n))
            controllers.push_back(VPTMenu::Choice(name, n));
    }
    // The description entry is offered even when one exists; Add_Parameter then changes nothing.
    VPTMenu::Items root { VPTMenu::Choice(Description_Control(kDescription), kDescription),
        VPTMenu::Submenu(QStringLiteral("SLIDER CONTROLS"), std::move(sliders)) };
    for (int c : kNamedControls)
        if (NotAlreadyExist_Cntr_IP(c))
            root.push_back(VPTMenu::Choice(Description_Control(c), c));
    root.push_back(VPTMenu::Submenu(QStringLiteral("CONTROLLERS"), std::move(controllers)));
    return root;
}

VPTMenu::Items VPTClass::AddParameterTypeMenu()
{
    VPTMenu::Items root;
    // Starts at 1, so "Global" (0) is not offered; 12 is "Layer Insert 8".
    for (int n = 1; n <= 12; ++n)
        root.push_back(VPTMenu::Choice(Description_SubSystem(n), n));
    return root;
}

// The highest tag in this tree is 128, so a dismissed menu's 999 cannot be mistaken for a control.
qint64 VPTClass::Pop_Control_IP(qint64 x, qint64 y) const
{
    return VPTMenu::Pop(ControlIPMenu(), x, y);
}

qint64 VPTClass::Pop_Add_Parameter_Type(qint64 x, qint64 y)
{
    return VPTMenu::Pop(AddParameterTypeMenu(), x, y);
}

// Looks only at rows within the count; numbers left in slots behind it do not block a choice.
bool VPTClass::freeIn(const Numbers &column, qint64 n) const
{
    for (qint64 i = 0; i < qMin<qint64>(Item_Count_VP, kSlots); ++i)
        if (column[size_t(i)] == n)
            return false;
    return true;
}

bool VPTClass::NotAlreadyExist_MidiC_VP(qint64 n) const
{
    return freeIn(vp_midi_cc, n);
}

bool VPTClass::NotAlreadyExist_CntrID_VP(qint64 n) const
{
    return freeIn(vp_control_id, n);
}

VPTMenu::Items VPTClass::pickMenu(const QString &title, const QString &prefix, const Numbers &column) const
{
    // The title carries the tag of a dismissed menu, so choosing it picks nothing.
    VPTMenu::Items root { VPTMenu::Choice(title, VPTMenu::kNoChoice), VPTMenu::Separator() };
    for (const Range &r : kRanges) {
        VPTMenu::Items numbers;
        // If the column already holds 12, the submenu "10 - 19" lists the other nine numbers. A
        // range with none free still gets its submenu, empty.
        for (int n = r.first; n <= r.last; ++n)
            if (freeIn(column, n))
                numbers.push_back(VPTMenu::Choice(prefix + QString::number(n), n));
        root.push_back(
            VPTMenu::Submenu(QStringLiteral("%1 - %2").arg(r.first).arg(r.last), std::move(numbers)));
    }
    return root;
}

VPTMenu::Items VPTClass::MidiCCMenu() const
{
    return pickMenu(QStringLiteral("MIDII CC#"), QStringLiteral("CC# "), vp_midi_cc);
}

VPTMenu::Items VPTClass::ControlIDMenu() const
{
    return pickMenu(QStringLiteral("Control In"), QStringLiteral("Control "), vp_control_id);
}

qint64 VPTClass::Pop_MidiCC_VP(qint64 x, qint64 y) const
{
    return VPTMenu::Pop(MidiCCMenu(), x, y);
}

qint64 VPTClass::Pop_ControlID_VP(qint64 x, qint64 y) const
{
    return VPTMenu::Pop(ControlIDMenu(), x, y);
}

// A new row is chosen by its control number, so this offers the same free numbers as the control
// ID menu.
qint64 VPTClass::Pop_Add_Parameter(qint64 x, qint64 y) const
{
    return Pop_ControlID_VP(x, y);
}
