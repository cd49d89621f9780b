/*
 * Starts the program: registers the file types, creates the application object, installs the
 * message box, window and speech services, builds the App with its menu, shows the first window
 * and runs the event loop.
 */
#include "app/App.h"
#include "app/FileTypes_VYK.h"
#include "app/Intr.h"
#include "app/MenuCommands.h"
#include "app/MessageBoxUserInterface.h"
#include "app/UserInterface.h"
#include "app/VyxApplication.h"
#include "app/WindowOpenViews.h"
#include "controls/FontFamilies.h"
#include "controls/MenuBars.h"
#include "controls/PopupMenu.h"
#include "files/FileTypesObj.h"
#include "listmode/TextToSpeechSpeaker.h"
#include "templatekit/KitFileTypes.h"

int main(int argc, char *argv[])
{
    // The file types exist before the application object.
    FileTypesObj::_Initialize();
    KitFileTypes::_Initialize();
    FileTypes_VYK::_Initialize();

    VyxApplication application(argc, argv);
    FontFamilies::MapNamedFamilies();
    PopupMenu::WatchCloses();
    MessageBoxUserInterface ui;
    UserInterface::install(&ui);
    OpenViews::install(&WindowOpenViews::instance());
    TextToSpeechSpeaker speaker;
    Speaker::install(&speaker);

    App app;
    app.SetMenuBar(MenuBarAppDeb());
    _ApplicationAddMenuHandlers();

    // Start-up finishes before the splash window's first tick loads the data folder.
    app.Event_Open();
    Intr().show();

    const int rc = VyxApplication::exec();
    // ui and speaker are locals installed by address, so they are taken out before main returns
    // and destroys them. app is destroyed with the services already gone.
    Speaker::install(nullptr);
    UserInterface::install(nullptr);
    OpenViews::install(nullptr);
    return rc;
}
