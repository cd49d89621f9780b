#include <QDialog>
#include <QSet>
#include <iostream>

#include "MusicianWork.h"
#include "algorithm/AlgBank.h"
#include "algorithm/AlgWin.h"
#include "algorithm/WriteAlg.h"
#include "dialogs/RenWin.h"
#include "dialogs/WriteDialog.h"
#include "dialogs/WriteObj.h"
#include "dialogs/WriteSTP.h"
#include "mainwindow/ProgSelect.h"
#include "model/Program_Banks_Module.h"
#include "program/LayMix.h"
#include "protocol/SpoolWindows.h"
#include "protocol/VinfoP_Module.h"
#include "setup/KeyTrigW.h"
#include "setup/SetupFXWindows.h"
#include "vpt/ModEditCont.h"
#include "vpt/VPaddCont.h"
#include "vpt/VinfoP.h"

namespace {

// The window's own name: its class without the "Window" or "Dialog" its class name adds.
QString windowName(const QWidget &w)
{
    QString name = QString::fromLatin1(w.metaObject()->className());
    for (const char *suffix : { "Window", "Dialog" })
        if (name.endsWith(QLatin1String(suffix)) && name.size() > int(strlen(suffix)))
            name.chop(int(strlen(suffix)));
    return name;
}

QSet<QWidget *> shownWindows()
{
    QSet<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow())
            shown.insert(w);
    return shown;
}

}  // namespace

// Every window the editor's menus and editors open, on a program of four layers in channel 1,
// photographed under its name in the screenshots folder for a person to look over. Modal windows
// are photographed while they wait and then cancelled.
TEST_F(MusicianWork, EveryWindowIsPhotographedUnderItsName)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    mainWindow();
    QStringList taken;
    // A window seen twice (the receive dialog for another kind) is numbered.
    const auto take = [&taken](QWidget &w, const QString &name) {
        QString unique = name;
        for (int n = 2; taken.contains(unique); ++n)
            unique = name + QLatin1Char('_') + QString::number(n);
        screenshot(w, unique);
        taken << unique;
    };
    take(HMAIN(), QStringLiteral("HMAIN"));

    // A modal window that opens meanwhile is photographed and cancelled; the small window of a
    // send queue closes itself when the instrument has acknowledged the queue, and cancelling it
    // would cut the send short.
    QTimer modal;
    QObject::connect(&modal, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            d && !SpoolWindows::ShowsSendQueue(d)) {
            QApplication::processEvents();
            take(*d, windowName(*d));
            d->reject();
        }
    });
    modal.start(20);

    const char *items[] = { "PROGRAMEDITCommon", "PROGRAMEDITLayer", "ModeMASTER", "ModeMIDISETTINGS",
        "EffectsEffectSettings", "EffectsEQCompressor", "MIDIMIDISetup", "OptionsVPiano", "OptionsCCSliders",
        "FilePreferences", "HelpAbout", "ReceiveProgramBank", "TransmitDataProgramBanks",
        "ReceiveDataAlgorithms", "FileLoadVyx", "DebugObjectIO", "SETUPEDITMixer", "ModeSETUP",
        "SETUPEDITZones" };
    for (const char *item : items) {
        SCOPED_TRACE(item);
        const QSet<QWidget *> before = shownWindows();
        EXPECT_TRUE(app->MenuCommand(QString::fromLatin1(item)));
        settleLine();
        for (QWidget *w : shownWindows() - before)
            take(*w, windowName(*w));
    }
    // The setup window's effects windows, from its buttons' hooks.
    for (const auto &show : { SetupFXWindows::ShowAFX, SetupFXWindows::ShowEQComp }) {
        const QSet<QWidget *> before = shownWindows();
        if (show)
            show();
        settleLine();
        for (QWidget *w : shownWindows() - before)
            take(*w, windowName(*w));
    }
    take(HMAIN(), QStringLiteral("HMAIN_setup_mode"));
    EXPECT_TRUE(app->MenuCommand(QStringLiteral("ModePROGRAM")));
    settle();

    // Windows the editors open from their own buttons.
    const std::pair<const char *, std::function<QWidget &()>> direct[] = {
        { "AlgWin", []() -> QWidget & { return AlgWindow::ShowMe(); } },
        { "AlgBank",
            []() -> QWidget & {
                AlgBank::Window().ShowMe(0);
                return AlgBank::Window();
            } },
        { "LayMix",
            []() -> QWidget & {
                LayMix().ShowMe(3);
                return LayMix();
            } },
        { "KeyTrigW",
            []() -> QWidget & {
                KeyTrigW().show();
                return KeyTrigW();
            } },
        { "RenWin",
            []() -> QWidget & {
                RenWin().show();
                return RenWin();
            } },
        { "ProgSelect",
            []() -> QWidget & {
                ProgSelect().show();
                return ProgSelect();
            } },
    };
    for (const auto &[name, open] : direct) {
        SCOPED_TRACE(name);
        QWidget &w = open();
        settleLine();
        take(w, QString::fromLatin1(name));
        w.close();
        settle();
    }
    // The write dialogs, modal: photographed by the timer.
    Win_Manage_Module::Write_Program();
    WriteSTP().ShowMe(1, WriteDialog::kWriteSetup, "Setup", 0);
    WriteObj().ShowMe(3, 163, 997, QByteArray("Pattern").leftJustified(40, '\0'), "Pattern");
    WriteAlg().ShowMe(3, WriteAlgDialog::kPickForDataFile);
    modal.stop();
    for (const char *name : { "WritePRG", "WriteSTP", "WriteObj", "WriteAlg", "Setup_AFX", "SetupEQCOMP" })
        EXPECT_TRUE(taken.contains(QLatin1String(name))) << name;

    EXPECT_TRUE(taken.contains(QStringLiteral("PrgCOMM")));
    EXPECT_TRUE(taken.contains(QStringLiteral("LAYR")));
    EXPECT_TRUE(taken.contains(QStringLiteral("MasterTab")));
    EXPECT_TRUE(taken.contains(QStringLiteral("M_REC")));
    EXPECT_TRUE(taken.contains(QStringLiteral("M_TRN")));
    EXPECT_TRUE(taken.contains(QStringLiteral("Setup")) || taken.contains(QStringLiteral("SetupWin")))
        << taken.join(' ').toStdString();
    std::cerr << "photographed: " << taken.join(' ').toStdString() << "\n";
}

// The virtual parameter table window on channel 1's program, then with each of its panels.
TEST_F(MusicianWork, TableWindowAndItsPanelsArePhotographed)
{
    programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
    ASSERT_TRUE(goOnLine());
    ASSERT_TRUE(selectProgram(0, 1024));
    VinfoP &w = VinfoP::Instance();
    w.BindPrg(0, *Program_Banks_Module::VyxEDIT[0]);
    w.show();
    ASSERT_TRUE(pumpUntil([] { return VinfoP_Module::PRGp && !VinfoP_Module::PRGp->DAT_VPS.isEmpty(); }));
    settle();
    screenshot(w, QStringLiteral("VinfoP"));
    w.Function_Add();
    settle();
    screenshot(w, QStringLiteral("VinfoP_VPadd"));
    w.VPadd->HideMe();
    w.Function_EditMods();
    w.ModEdit->DisplayMods(17);
    settle();
    screenshot(w, QStringLiteral("VinfoP_ModEdit"));
    w.close();
    settle();
}
