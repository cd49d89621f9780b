#pragma once
#include <QString>
#include <QtGlobal>

class QMenu;

// The pop-up menus of the layer-parameter catalogue: the grouped layer-parameter menu, the layer
// edit menus of the layer mixer and the layer mixer's favourites menu.
namespace GEN_StrLayer_Module {

// Fills menu with the 19 groups of layer parameters; each item's data is its parameter number,
// the "Program GLB" notice's is -1. The LFO 2 and ASR 2 groups hold only the notice while the
// channel's program keeps them globally.
void BuildLayParMenu(QMenu &menu, int channel);
// Lets the user pick a layer parameter; its number, or -1 for no choice, the notice, or a
// channel that has no edit buffer. The column is not used.
qint64 PopLayParNo(qint64 channel, qint64 column, qint64 x, qint64 y);

// Fills menu with one entry per layer of the channel's program ("Layer 1" ...), data the
// 0-based layer.
void BuildLayerMenu(QMenu &menu, int channel);
// Fills menu with the commands for one layer; each entry's data is its command (0: nothing).
void BuildLayerCommandMenu(QMenu &menu, int layer);
// Shows the layer menu and, for a chosen layer, the command menu.
void PopUpEditPOP(qint64 channel, qint64 x, qint64 y);
// Shows the command menu for a layer and hands a chosen command to the layer menu handler.
void PopUpEdit(qint64 channel, qint64 layer, qint64 x, qint64 y);

// Item data of the favourites menu.
inline constexpr int kAddCurrent = 1;
inline constexpr int kOrganize = 2;
inline constexpr int kFirstFavourite = 100;

// Fills menu with "Add current configuration", "Organize", a separator and the favourites.
void BuildFavouritesMenu(QMenu &menu);
// The layer mixer's favourites menu: adds the current columns, opens the organizer, or returns
// the chosen favourite's entry (empty for anything else).
QString PopLayFav(qint64 x, qint64 y);

}  // namespace GEN_StrLayer_Module
