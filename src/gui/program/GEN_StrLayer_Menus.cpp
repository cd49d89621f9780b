#include "GEN_StrLayer_Menus.h"

#include <QAction>
#include <QMenu>

#include <array>

#include "LFAVORG.h"
#include "app/Diagnostics.h"
#include "controls/PopupMenu.h"
#include "model/Program_Banks_Module.h"
#include "objects/Copy_Module.h"
#include "params/ColStrClass.h"
#include "params/GEN_StrLayer_Module.h"
#include "params/LayerParamGroups.h"
#include "program/LayMix.h"
#include "program/Layer_Menu_Module.h"

namespace GEN_StrLayer_Module {

namespace {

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
    return action && action->data().isValid() ? action->data().toInt() : none;
}

QString layerText(qint64 layer) { return QStringLiteral("Layer ") + QString::number(layer + 1); }

}  // namespace

void BuildLayParMenu(QMenu &menu, int channel)
{
    VyxProgClass *buffer = editBuffer(channel);
    const bool globals = buffer && buffer->GlobalsON;
    for (const LayerParamGroup &group : kLayerParamGroups) {
        QMenu *sub = menu.addMenu(QString::fromLatin1(group.title));
        if (group.global && globals) {
            addItem(*sub, kGlobalNotice, -1);
            continue;
        }
        for (const int n : group.members())
            addItem(*sub, LayerParamName(n), n);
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
    const qint64 layers = std::clamp<qint64>(buffer->ProgramLayerNo, 0, VyxProgClass::kMaxLayers);
    for (qint64 i = 0; i < layers; ++i)
        addItem(menu, layerText(i), int(i));
}

void BuildLayerCommandMenu(QMenu &menu, int layer)
{
    addItem(menu, QStringLiteral("Copy ") + layerText(layer), kCopyLayer);
    if (Copy_Module::Copy_Layer.isEmpty()) {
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
    if (!favourites)
        return;
    for (qint64 i = 0; i < favourites->Count; ++i)
        addItem(menu, FavouriteText(favourites->A[std::size_t(i)]), kFirstFavourite + int(i));
}

QString PopLayFav(qint64 x, qint64 y)
{
    QMenu menu;
    BuildFavouritesMenu(menu);
    const int choice = chosen(menu, x, y, 0);
    LayMixWindow &mixer = LayMix();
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
    const qint64 i = choice - kFirstFavourite;
    if (i >= 0 && i < mixer.LFav->Count)
        return mixer.LFav->A[std::size_t(i)];
    return {};
}

}  // namespace GEN_StrLayer_Module
