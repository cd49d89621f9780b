#include "VIMSMenus.h"

#include <QAction>
#include <QMenuBar>
#include <QVBoxLayout>

#include "MenuBarAppVIM.h"
#include "VIMS.h"
#include "VIMValueCombo.h"
#include "VIMValueList.h"
#include "app/Diagnostics.h"
#include "app/UserInterface.h"
#include "controls/WindowMenuBar.h"
#include "listmode/VIMS_Module.h"
#include "shell/Win_Manage_Module.h"

namespace {

constexpr int kWidth = 847;
constexpr int kHeight = 364;

struct ItemText
{
    const char *item;
    const char *text;
};

// Each Menus item runs the list-mode row of its caption from the top level.
constexpr ItemText kMenusCommands[] = {
    { "MenusProgramMenu", "Program Menu" },
    { "MenusProgramInfo", "Program Info" },
    { "MenusLayerMenu", "Layer Menu" },
    { "MenusWriteProgram", "Write Program" },
    { "MenusSetupMenu", "Setup Menu" },
    { "MenusWriteSetup", "Write Setup" },
    { "MenusZoneMenu", "Zone Menu" },
    { "MenusWriteMasterMIDI", "Write Master MIDI" },
    { "MenusWriteMasterTable", "Write Master Table" },
};

// Each Mode item opens the tree at one top-level row.
constexpr ItemText kModes[] = {
    { "ModePROGRAM", "Program Mode" },
    { "ModeSETUP", "Setup Mode" },
    { "ModeMIDISETTINGS", "Midi Config" },
    { "ModeMASTER", "Master Config" },
    { "ModeEffectSettings", "Effect Config" },
    { "ModeEQCompressor", "EQ + Compressor" },
};

// A level list on show that was filled from one of these rows offers the Menus items beside it.
// The layer, write and master items have no row here: they never show.
constexpr ItemText kFitting[] = {
    { "MenusProgramMenu", "Program Mode" },
    { "MenusProgramInfo", "Program Mode" },
    { "MenusSetupMenu", "Setup Mode" },
    { "MenusZoneMenu", "Edit Zone" },
};

VimClass *controller(const char *item)
{
    VimClass *vim = VIMS_Module::VIMC.get();
    if (!vim)
        Diagnostics::log(QStringLiteral("list mode: no controller for %1").arg(QLatin1String(item)));
    return vim;
}

}  // namespace

VIMSMenus::VIMSMenus(VIMS &window)
    : window_(window)
    , bar_(MenuBarAppVIM())
{
    placeBelowBar();
    addMenuHandlers();
    // The item of the stored chooser gets its tick; a stray value read from the settings ticks
    // neither, and the other item keeps what it had.
    if (QAction *item = OptionsPrefVB(Win_Manage_Module::Pref_Control[3]))
        item->setChecked(true);
    hideMenusItems();
}

VIMSMenus::~VIMSMenus()
{
    if (bar_ && bar_->parentWidget() == &window_) {
        if (QLayout *layout = window_.layout())
            layout->setMenuBar(nullptr);
        bar_->setParent(nullptr);
    }
}

void VIMSMenus::placeBelowBar()
{
    // The controls keep their places, counted from the top-left corner of the area under the bar;
    // the bar adds its own height to the window where the platform puts it inside the window.
    area_ = new QWidget(&window_);
    area_->setObjectName(QStringLiteral("VIMSArea"));
    area_->setFixedSize(kWidth, kHeight);
    const QObjectList children = window_.children();
    for (QObject *child : children) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control == area_ || control->isWindow())
            continue;
        const QRect place = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(area_);
        control->setGeometry(place);
        control->setHidden(hidden);
    }
    auto *layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar_);
    layout->addWidget(area_);
    bar_->show();
    const int barHeight = WindowMenuBar::BarHeight(bar_);
    window_.setFixedSize(kWidth, kHeight + barHeight);
}

void VIMSMenus::addMenuHandlers()
{
    for (const ItemText &command : kMenusCommands)
        handlers_.insert(QString::fromLatin1(command.item).toLower(), [command] {
            VimClass *vim = controller(command.item);
            if (!vim)
                return false;
            vim->Z_TREE(0, QString::fromLatin1(command.text));
            return true;
        });
    for (const ItemText &mode : kModes)
        handlers_.insert(QString::fromLatin1(mode.item).toLower(), [this, mode] {
            VimClass *vim = controller(mode.item);
            if (!vim)
                return false;
            vim->CHANGE_MODE(QString::fromLatin1(mode.text));
            // The first level's first row is chosen when it takes the focus, which offers the
            // Menus items; a window not in front takes no focus, so they are offered here too.
            ShowFitting();
            return true;
        });
    handlers_.insert(QStringLiteral("optionsprefvb"), [this] {
        return MenuBarAppVIMItems::ChosenIndex >= 0 && _OptionsPrefVB_Action(MenuBarAppVIMItems::ChosenIndex);
    });
    handlers_.insert(QStringLiteral("editeffect"), [this] { return _EditEffect_Action(); });
    // Not items of this bar: the editor's "edit the common page" commands, which in the list mode
    // go straight to the current program's or setup's content.
    handlers_.insert(QStringLiteral("programeditcommon"), [] {
        VimClass *vim = controller("PROGRAMEDITCommon");
        if (vim)
            vim->CHANGE_TO_PROGRAM_COMMON();
        return vim != nullptr;
    });
    handlers_.insert(QStringLiteral("setupeditcommon"), [] {
        VimClass *vim = controller("SETUPEDITCommon");
        if (vim)
            vim->CHANGE_TO_SETUP_COMMON();
        return vim != nullptr;
    });
}

bool VIMSMenus::MenuHandler(const QString &itemName)
{
    const auto handler = handlers_.constFind(itemName.toLower());
    return handler != handlers_.constEnd() && (*handler)();
}

void VIMSMenus::hideMenusItems()
{
    for (const ItemText &command : kMenusCommands)
        if (QAction *item = Item(QLatin1String(command.item)))
            item->setVisible(false);
}

void VIMSMenus::ShowFitting()
{
    hideMenusItems();
    for (int i = 0; i < VimClass::kLevels; ++i) {
        const VIMSListClass *list = window_.XList(i);
        if (!list || !list->IsVisible())
            continue;
        for (const ItemText &fit : kFitting)
            if (list->EditType.compare(QLatin1String(fit.text), Qt::CaseInsensitive) == 0)
                if (QAction *item = Item(QLatin1String(fit.item)))
                    item->setVisible(true);
    }
}

bool VIMSMenus::_OptionsPrefVB_Action(qint64 index)
{
    Win_Manage_Module::Pref_Control[3] = index;
    if (QAction *item = OptionsPrefVB(index))
        item->setChecked(true);
    // Choosing the parameter again shows it in the chooser now in force and speaks it once more.
    VIMSListClass *parameters = window_.ParList();
    if (parameters && parameters->IsVisible()) {
        const int row = parameters->Selected();
        parameters->Select(-1);
        parameters->Select(row);
    }
    QWidget *list = window_.VIMValL();
    QWidget *combo = window_.VIMValC();
    if (index == 0) {
        if (QAction *other = OptionsPrefVB(1))
            other->setChecked(false);
        combo->hide();
        list->setFocus(Qt::OtherFocusReason);
    } else if (index == 1) {
        if (QAction *other = OptionsPrefVB(0))
            other->setChecked(false);
        list->hide();
        combo->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

bool VIMSMenus::_EditEffect_Action()
{
    UI().message(QStringLiteral("This feature is not yet available"));
    return true;
}

QAction *VIMSMenus::Item(const QString &name, int index)
{
    return MenuBarAppVIMItems::Find(name, index);
}

QAction *VIMSMenus::OptionsPrefVB(qint64 index)
{
    return index == 0 || index == 1 ? Item(QStringLiteral("OptionsPrefVB"), int(index)) : nullptr;
}

bool VIMS::MenuHandler(const QString &itemName)
{
    return menus_ && menus_->MenuHandler(itemName);
}
