/*
 * Builds the pop-up menus for layer parameters, layer editing and favourite configurations, and
 * acts on the pick. The Build functions fill a QMenu and store an int on each item that can be
 * chosen; the Pop functions show that menu at a screen point, read the int back through chosen()
 * and return or dispatch it. The parameter and layer lists depend on the program in the channel's
 * edit buffer, while favourites live in the list that LayMix() holds. PopUpEditPOP picks a layer
 * and hands it to PopUpEdit for the command.
 */
#include "GEN_StrLayer_Menus.h"

#include <QAction>
#include <QMenu>

#include <array>

#include "LFAVORG.h"
#include "PopupMenu.h"
#include "app/Diagnostics.h"
#include "objects/Copy_Module.h"
#include "model/Program_Banks_Module.h"
#include "params/ColStrClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "program/LayMix.h"
#include "program/Layer_Menu_Module.h"

namespace GEN_StrLayer_Module {

namespace {

// The groups of the layer-parameter menu, in menu order, with their parameters in item order.
struct ParamGroup
{
    const char *title;
    std::array<int, 20> params;
    // How many leading entries of params are in use. The array has a fixed 20 places and the
    // unused ones are zero, so a loop running past count would add items for parameter 0.
    int count;
    bool global;   // held by the program instead while its "Globals" switch is on
};

// Each count is kept in step with its list by hand: LAYER has 12 to 27, which is 16 numbers, plus
// 10 and 11, so 18. ENV CONTROLS fills all 20 places, so a longer group needs a larger array in
// ParamGroup.
constexpr ParamGroup kGroups[] = {
    {"KEYMAP", {2, 3, 4, 5, 7, 8, 9}, 7, false},
    {"LAYER", {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 10, 11}, 18, false},
    {"PITCH", {218, 219, 220, 221, 222, 223, 224, 225, 226, 227, 228}, 11, false},
    {"AMP", {76, 210, 211, 212, 213, 214, 215, 216, 217}, 9, false},
    {"ALG", {300, 301}, 2, false},
    {"OUTPUT", {79, 80, 84, 320, 83, 85}, 6, false},
    {"LFO 1", {96, 97, 98, 99, 100}, 5, false},
    {"LFO 2", {101, 102, 103, 104, 105}, 5, true},
    {"ASR 1", {86, 87, 88, 89, 90}, 5, false},
    {"ASR 2", {91, 92, 93, 94, 95}, 5, true},
    {"FUNCTION 1", {112, 116, 120}, 3, false},
    {"FUNCTION 2", {113, 117, 121}, 3, false},
    {"FUNCTION 3", {114, 118, 122}, 3, false},
    {"FUNCTION 4", {115, 119, 123}, 3, false},
    {"AMP ENV", {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}, 16, false},
    {"ENV 2", {44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}, 16, false},
    {"ENV 3", {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75}, 16, false},
    {"ENV CONTROLS", {124, 125, 126, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143},
     20, false},
    {"LAYER FX", {280, 281, 277, 278, 282, 290, 292, 279, 283, 291, 293}, 11, false},
};

// Data of the layer edit pop-up's entries.
enum LayerCommand { kNoCommand = 0, kCopyLayer = 1, kPasteLayer = 2, kInitializeLayer = 3, kPasteLayerFrom = 4 };

const QString kGlobalNotice = QStringLiteral("Program GLB");

QAction *addItem(QMenu &menu, const QString &text, int data)
{
    QAction *action = menu.addAction(text);
    action->setData(data);
    return action;
}

// The channel's edit buffer, or null (with a log line) when there is none.
VyxProgClass *editBuffer(qint64 channel)
{
    // The range test has to come first, because the index is then cast to an unsigned type and a
    // negative channel would become a huge one. Callers borrow the returned pointer; VyxEDIT keeps
    // the object.
    if (channel < 0 || channel >= Program_Banks_Module::kChannels || !Program_Banks_Module::VyxEDIT[std::size_t(channel)]) {
        Diagnostics::log(QStringLiteral("no program edit buffer for channel %1").arg(channel));
        return nullptr;
    }
    return Program_Banks_Module::VyxEDIT[std::size_t(channel)].get();
}

QPoint screenPoint(qint64 x, qint64 y) { return QPoint(int(x), int(y)); }

// The data of the chosen action, or `none` when nothing was chosen.
int chosen(QMenu &menu, qint64 x, qint64 y, int none)
{
    QAction *action = PopupMenu::exec(menu, screenPoint(x, y));
    // An item with data 0, such as "Layer 1", counts as a choice, because the test asks whether
    // data is set, not whether it is nonzero.
    return action && action->data().isValid() ? action->data().toInt() : none;
}

QString layerText(qint64 layer) { return QStringLiteral("Layer ") + QString::number(layer + 1); }

}  // namespace

// Without an edit buffer the switch counts as off, so LFO 2 and ASR 2 are listed in full like the
// other groups.
void BuildLayParMenu(QMenu &menu, int channel)
{
    VyxProgClass *buffer = editBuffer(channel);
    const bool globals = buffer && buffer->GlobalsON;
    for (const ParamGroup &group : kGroups) {
        QMenu *sub = menu.addMenu(QString::fromLatin1(group.title));
        if (group.global && globals) {
            // PopLayParNo also returns -1 for a closed menu, so picking this notice counts as no
            // choice.
            addItem(*sub, kGlobalNotice, -1);
            continue;
        }
        for (int i = 0; i < group.count; ++i) {
            const int n = group.params[std::size_t(i)];
            addItem(*sub, LayerParamName(n), n);
        }
    }
}

qint64 PopLayParNo(qint64 channel, qint64, qint64 x, qint64 y)
{
    if (!editBuffer(channel))
        return -1;
    QMenu menu;
    BuildLayParMenu(menu, int(channel));
    return chosen(menu, x, y, -1);
}

void BuildLayerMenu(QMenu &menu, int channel)
{
    VyxProgClass *buffer = editBuffer(channel);
    if (!buffer)
        return;
    // A layer count outside 0 to kMaxLayers is pulled back into that range. A count of 0 leaves
    // the menu empty, which PopUpEditPOP takes as nothing to show.
    const qint64 layers = std::clamp<qint64>(buffer->ProgramLayerNo, 0, VyxProgClass::kMaxLayers);
    for (qint64 i = 0; i < layers; ++i)
        addItem(menu, layerText(i), int(i));
}

void BuildLayerCommandMenu(QMenu &menu, int layer)
{
    addItem(menu, QStringLiteral("Copy ") + layerText(layer), kCopyLayer);
    if (Copy_Module::Copy_Layer.isEmpty()) {
        // Takes the paste entry's place so the entries below keep their positions; its data makes
        // PopUpEdit return without acting.
        addItem(menu, QString(), kNoCommand);
    } else {
        // The clipboard's 20-byte name field; its NUL padding shows as blanks.
        QString name = QString::fromLatin1(Copy_Module::Copy_Layer.left(20));
        name.replace(QChar(0), QLatin1Char(' '));
        addItem(menu, QStringLiteral("Paste Layer ") + name, kPasteLayer);
    }
    addItem(menu, QStringLiteral("Paste Layer From..."), kPasteLayerFrom);
    menu.addSeparator();
    addItem(menu, QStringLiteral("Initialize ") + layerText(layer), kInitializeLayer);
}

// Layers are zero-based in the data: picking "Layer 3" passes 2 on, and the command menu opens at
// the same screen point.
void PopUpEditPOP(qint64 channel, qint64 x, qint64 y)
{
    QMenu menu;
    BuildLayerMenu(menu, int(channel));
    if (menu.isEmpty())
        return;
    const int layer = chosen(menu, x, y, -1);
    if (layer >= 0)
        PopUpEdit(channel, layer, x, y);
}

void PopUpEdit(qint64 channel, qint64 layer, qint64 x, qint64 y)
{
    QMenu menu;
    BuildLayerCommandMenu(menu, int(layer));
    const int command = chosen(menu, x, y, kNoCommand);
    // Reached both when the menu is closed and when the entry standing in for paste is picked.
    if (command == kNoCommand)
        return;
    // "Initialize" runs the one-layer menu's initialise, which overwrites the layer with the
    // initial layer; the edit pop-up's own handler has no such command.
    if (command == kInitializeLayer)
        Layer_Menu_Module::HandlerPopUpOne(int(channel), int(layer), Layer_Menu_Module::kInitialiseLayer);
    else
        Layer_Menu_Module::HandlerPopUpEdit(int(channel), int(layer), command);
}

void BuildFavouritesMenu(QMenu &menu)
{
    addItem(menu, QStringLiteral("Add current configuration"), kAddCurrent);
    addItem(menu, QStringLiteral("Organize"), kOrganize);
    menu.addSeparator();
    const ColStrClass *favourites = LayMix().LFav.get();
    // The list may not exist until PopLayFav has created it; the two fixed entries are offered
    // even then.
    if (!favourites)
        return;
    for (qint64 i = 0; i < favourites->Count; ++i)
        addItem(menu, FavouriteText(favourites->A[std::size_t(i)]), kFirstFavourite + int(i));
}

// Returns the stored text of the favourite picked; adding, organizing and closing the menu all
// return an empty string.
QString PopLayFav(qint64 x, qint64 y)
{
    QMenu menu;
    BuildFavouritesMenu(menu);
    const int choice = chosen(menu, x, y, 0);
    LayMixWindow &mixer = LayMix();
    // Created whatever was chosen, because Add, ShowMe and the lookup below all dereference the
    // list.
    if (!mixer.LFav)
        mixer.LFav = std::make_unique<ColStrClass>();
    if (choice == kAddCurrent) {
        if (!mixer.LFav->Add(FavouriteEntry(PARAMLAY)))
            Diagnostics::log(QStringLiteral("favourites: list full, configuration not added"));
        return {};
    }
    if (choice == kOrganize) {
        LFAVORG().ShowMe(QStringLiteral("LF"), *mixer.LFav);
        return {};
    }
    // Undoes the offset added by BuildFavouritesMenu: kFirstFavourite + 2 becomes index 2, the
    // third favourite. Numbers outside the list fall through to the empty result.
    const qint64 i = choice - kFirstFavourite;
    if (i >= 0 && i < mixer.LFav->Count)
        return mixer.LFav->A[std::size_t(i)];
    return {};
}

}  // namespace GEN_StrLayer_Module
