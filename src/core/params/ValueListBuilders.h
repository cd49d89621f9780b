#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

#include "ValueList.h"
#include "ValueTexts.h"

class VyxClass;

// The builders of the value pickers' lists. Each fills a ValueList with the legal values of one
// parameter as text rows, in the order it walks them, and answers whether it has a list for the
// parameter at all. They read the owner's fields from the plain records below (the controls copy
// them in), the object store and the edit buffer only through the context, and never change any
// of them. Every loop is bounded by the list's row limit and none gives the event loop a turn, so
// no event can change the owner while its list is built.
namespace ValueListBuilders {

// What a builder reads of the control that opened the list.
struct Owner
{
    qint64 Min = 0;
    qint64 Max = 0;
    qint64 mValue = 0;
    QString ValueLabel;
    qint64 Domain = 0;        // 5: DSP control of an algorithm block
    qint64 MixP = 0;          // that block
    qint64 Param = 0;         // value-label kind
    qint64 Group = 0;
    qint64 xIndex = 0;        // parameter number
    qint64 Display_Type = 0;
    qint64 Unit_type = 0;
    bool DB_ON = false;       // aux send type shown in dB
};

// A row of like controls (aux sends); entries share the range.
struct RowOwner
{
    qint64 Min = 0;
    qint64 Max = 0;
    qint64 ParamType = 0;
    std::vector<qint64> mValue;
    std::vector<QString> ValueLabel;
    std::vector<qint64> dBt;
};

// An FX routing button.
struct ButtonOwner
{
    qint64 TypeX = 0;
    qint64 Value = 0;
    QString ValueLabel;
};

struct Context
{
    VyxClass *store = nullptr;   // null: no stored objects to list
    qint64 layerCount = 0;       // layers of the program on the current channel
    qint64 currentLayer = 0;
    ValueTexts texts;

    // The editor's object store, current program buffer and layer, and value texts.
    static Context editor();
};

// A cell of the FX modulation page as the slot's box and parameter shape it: the FX algorithm of
// the slot's box, the cell's range and the display and unit types its values are named by; none
// for a number that is no cell's. The FX area's implementation is installed at start-up
// (ViewRegistry).
struct ModulationCell
{
    qint64 algorithm = 0;
    qint64 min = 0, max = 0;
    qint64 display = 0, unit = 0;
};
class ModulationSlots
{
public:
    virtual ~ModulationSlots() = default;
    virtual std::optional<ModulationCell> ModulationSlotCell(qint64 number) const = 0;
};

// Fills MinX, MaxX, OldValue and Caption from the owner.
void openFrom(ValueList &list, const Owner &owner);

bool MakePrgNo(ValueList &list, const Context &ctx);

// Drawn-control lists (the list's range and owner state already set by openFrom); chan is the
// channel the control edits.
bool Make_COM(ValueList &list, const Owner &owner, qint64 chan, const Context &ctx);
bool Make_Qrn(ValueList &list, const Owner &owner, qint64 chan, const Context &ctx);
bool Make_LAY(ValueList &list, const Owner &owner, const Context &ctx);
bool Make_STP(ValueList &list, const Owner &owner, const Context &ctx);
bool Make_MST(ValueList &list, const Owner &owner, const Context &ctx);
bool Make_FXF(ValueList &list, const Owner &owner, const Context &ctx);
bool Make_FXR(ValueList &list, const Owner &owner, const Context &ctx);

// Canvas-control lists: they open the list from the owner themselves.
bool MakeLMX(ValueList &list, const Owner &owner, qint64 param, const Context &ctx);
bool MakeSTP(ValueList &list, const Owner &owner, qint64 param, const Context &ctx);

// Lists by kind.
bool MakeFXC(ValueList &list, const Context &ctx);
bool MakeMAFX(ValueList &list, const RowOwner &row, qint64 index);
bool MakeFXMST(ValueList &list, const ButtonOwner &button);

// The builder a drawn control's domain type chooses; false for a domain without lists.
bool forDomain(ValueList &list, qint64 domainType, const Owner &owner, qint64 chan, const Context &ctx);
// The builder a list kind ("STP", "LMX", "FXC", "MAFX", "FXMST", any case) chooses for a canvas
// control; false for a kind without a list.
enum class Kind { None, STP, LMX, FXC, MAFX, FXMST };
Kind kindOf(const QString &tag);

}  // namespace ValueListBuilders
