#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <utility>
#include <vector>

#include "FXModDefinitions.h"

// The modulation page of the FX chain being edited (ObjectModule::Cur_Chain): the slots' boxes,
// parameters and the ranges and displays their controls take from the FX parameter records. The
// page values are New_FXModule::QMS_FXM; what a change does is FXModDomain's (704).
class FXChainClass;
class ObjFXChainClass;

namespace New_FXModule {

// The chain edit buffer of a chain context; null for a context without one.
FXChainClass *ChainAt(qint64 context);

// The parameter of each slot (a copy of QMS_FXM[20 + n]) and the last box index of the chain.
inline std::array<int, kModSlotCount> MOD_ParPerBox {};
inline int MOD_NOB = -1;

// What a modulation control takes from its slot: its range and, for adjust and depth, the display
// and unit type of the modulated parameter (its modulation depth for the depth).
struct ModControlShape
{
    int min = 0, max = 0;
    int display = 0, unit = 0;
};
inline std::array<ModControlShape, 100> QMSFXM_Shape {};

// Every control back to the range its definition gives it, the slots without box or parameter.
void ResetModPage();

// Loads the page from the base block of the chain being edited and the chain's decoded slots.
// False, with a line in the diagnostics log and the page as it was, when there is no chain or the
// block does not reach its box count.
bool APL_FXMOD(const QByteArray &base);
// Slot n's box from the chain being edited: its box and FX algorithm, without touching the page
// values (the page's redraw after a chain arrived).
void MOD_TakeBox(int slot);

// A new box of slot n (-1: none), after it was stored and sent: the slot's parameter goes back to
// the box's first and is sent, adjust and depth to their minimums, then the chain is read again.
void MOD_ChangeBox(int slot, int box);
// The adjust (depth) control of slot n takes the range and display of the slot's parameter (its
// modulation depth) and the range's minimum, which is stored and sent.
void MOD_ChangeParamA(int slot);
void MOD_ChangeParamD(int slot);

// The items of the box menu ("NONE", then "Box i:  " and the box's name) and of the parameter menu
// of an FX algorithm (its parameter names 0..last), each with the value it gives.
std::vector<std::pair<QString, int>> MOD_FXBoxItems(int lastBox);
std::vector<std::pair<QString, int>> MOD_FXParamItems(int algorithm, int lastParameter);

// The text the page's control k shows for its value (QMS_FXM[k]), as the modulation domain names
// it; empty for a number that is no control of the page.
QByteArray ModValueText(int k);
// The modulations of a stored chain as one text, its values named as the page names them.
QByteArray FX_MODX(ObjFXChainClass &chain);

}  // namespace New_FXModule
