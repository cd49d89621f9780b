/*
 * Keeps the table that ties each target's name to its function, and the set-up and failure paths
 * they share. A runner looks a target up by name and calls it with the input; targets that need
 * the application call the one-time set-up themselves. A failed check ends in the hook if one is
 * set, otherwise in an abort.
 */
#include "FuzzTargets.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "FuzzModel.h"
#include "app/Folders.h"
#include "app/MacModule.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "shell/StartUP_Module.h"

namespace FuzzTargets {

const QList<Target> &all()
{
    // Static and const, so the pointers handed out by find() stay valid until the program ends.
    static const QList<Target> targets = {
        { "dispatcher", Dispatcher },
        { "settings_ini", SettingsIni },
        { "midi_settings_ini", MidiSettingsIni },
        { "favourites_ini", FavouritesIni },
        { "file_history", FileHistory },
        { "program_record", ProgramRecord },
        { "setup_record", SetupRecord },
        { "fxchain_record", FXChainRecord },
        { "small_object_record", SmallObjectRecord },
        { "data_file", DataFile },
        { "single_file", SingleFile },
        { "arrangement_text", ArrangementText },
        { "vpt_blocks", VirtualParameterBlocks },
        { "template_file", TemplateFile },
        { "program_library", ProgramLibrary },
        { "whole_file", WholeFile },
    };
    return targets;
}

const Target *find(const QByteArray &name)
{
    for (const Target &t : all())
        if (name == t.name)
            return &t;
    return nullptr;
}

void init()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work below, so a call made during set-up returns at once.
    done = true;
    if (!QCoreApplication::instance()) {
        // QCoreApplication keeps references to argc and argv, so they must live as long as it
        // does.
        static int argc = 1;
        static char name[] = "vyx_fuzz";
        static char *argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);
    }
    // Every file a target writes or reads stays in a folder of its own.
    if (qEnvironmentVariableIsEmpty("VYX_HOME")) {
        // Static because the folder is deleted when this object is destroyed.
        static QTemporaryDir home;
        qputenv("VYX_HOME", home.path().toLocal8Bit());
    }
    StartUP_Module::InstallCoreHandlers();
    Folders::ensure();
    MacModule::GetSystemFolders();
    MacModule::INI_FILE = QStringLiteral("hvyxkmc.ini");
    Vyx_Program_Setup_Module::InitializeVyxClass();
    installPorts();
}

void fail(const char *what)
{
    // When the hook returns, so does this function, and the target carries on after its failed
    // check.
    if (onFailure) {
        onFailure(what);
        return;
    }
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace FuzzTargets
