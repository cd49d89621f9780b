#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>

#include "EditorSession.h"
#include "Photograph.h"
#include "FixedTempDir.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/MenuCommands.h"
#include "controls/Button_Class.h"
#include "controls/QmsGridControl.h"
#include "core/model/ObjProgramTestImages.h"
#include "files/SelectLoadALL.h"
#include "files/Vyx_Loader.h"
#include "librarian/Lib_Prg_Module.h"
#include "librarian/PrgLibrarian.h"
#include "librarian/Prg_LIBWindow.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "program/ProgramCommonValues.h"
#include "protocol/SpoolClass.h"

// The librarian and the whole-instrument data window as a musician uses them, against the
// simulated instrument, over whichever ports the session plugs it into.
template <class Session> class LibrarianWorkT : public Session
{
protected:
    void SetUp() override
    {
        Session::SetUp();
        if (this->IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        commonValues_ = New_ProgramModule::PRG_COM;
        Lib_Prg_Module::Reset();
        Declaration_Module::CUR_CHANNEL = 0;
    }
    void TearDown() override
    {
        if (Vyx_LoaderWin *w = Vyx_LoaderOpen())
            delete w;
        if (QWidget *lib = libraryWindowIfOpen())
            lib->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Lib_Prg_Module::Reset();
        SpoolClass::ReplyTimeout_ms = SpoolClass::kReplyTimeout_ms;
        Session::TearDown();
        // A send to a program ID selects it on the channel: what the channels' programs held
        // before is theirs again for the next test.
        New_ProgramModule::PRG_COM = commonValues_;
    }
    static QWidget *libraryWindowIfOpen()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *lib = qobject_cast<Prg_LIBWindow *>(w); lib && !lib->Closed())
                return lib;
        return nullptr;
    }

    // The object-protocol saves the instrument heard, "kind:ID" in their order.
    QStringList savesHeard() const
    {
        QStringList heard;
        for (const QByteArray &m : this->sim->received)
            if (m.size() > 11 && uchar(m[4]) == 0x5A && uchar(m[5]) == 0x21)
                heard << QStringLiteral("%1:%2")
                             .arg(uchar(m[8]) * 128 + uchar(m[7]))
                             .arg(uchar(m[10]) * 128 + uchar(m[9]));
        return heard;
    }

    // Picks the item of the next pop-up menu that reads `text`.
    static void pickFromNextPopup(const QString &text)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [poll, text] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            poll->stop();
            poll->deleteLater();
            for (QAction *a : menu->actions())
                if (a->text() == text) {
                    menu->setActiveAction(a);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return;
                }
            menu->close();
        });
        poll->start(1);
    }

    // A click on the row of a list that reads `text` in column 0; false when none does.
    static bool clickRow(QTreeWidget *list, const QString &text)
    {
        for (int r = 0; r < list->topLevelItemCount(); ++r) {
            QTreeWidgetItem *item = list->topLevelItem(r);
            if (item->text(0) != text)
                continue;
            list->scrollToItem(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
            return true;
        }
        return false;
    }
    static QStringList column(QTreeWidget *list, int col)
    {
        QStringList cells;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            cells << list->topLevelItem(r)->text(col);
        return cells;
    }
    // The texts a grid shows in a column, row by row.
    static QStringList gridColumn(const QmsGridControl &grid, int col)
    {
        QStringList cells;
        for (qint64 r = 0; r < grid.Rows; ++r)
            cells << grid.GetCaption(grid.RowValue(r), col);
        return cells;
    }

    // A user program in the editor's store that uses an insert FX chain and a user algorithm on
    // its first layer, with the chain and the algorithm stored beside it.
    static void storeProgramWithUses(VyxClass &store, int id, int chain, int alg, const QByteArray &name)
    {
        store.Program(id).CopyFrom(ObjProgramTestImages::unlinked(2, name));
        store.Program(id).Change_Insert(chain);
        store.Program(id).Change_LayAlg(0, alg);
        store.FXXChain(chain).CopyFrom(
            QByteArray("Ins ").append(name).leftJustified(20, '\0') + QByteArray(120, char(id % 100)));
        QByteArray algorithm(ObjAlgClass::kImageSize, '\0');
        for (int i = 0; i < algorithm.size(); ++i)
            algorithm[i] = char((i + alg) % 100);
        store.Alg(alg).CopyFrom(algorithm);
    }

    // Two programs of the library sent into the user bank from the librarian: chosen in a
    // category, dropped on an ID of the bank by the arrow, confirmed. The instrument stores them
    // at that ID and the next, and the librarian's bank lists them there.
    static constexpr int kTarget = 1034;
    // Returns whether both saves reached the instrument.
    bool sendLibraryProgramsToTheUserBank()
    {
        constexpr int kCategory = 3;
        for (const char *name : { "Lib One", "Lib Two" }) {
            ObjProgramClass p;
            p.CopyFrom(ObjProgramTestImages::unlinked(2, name));
            EXPECT_TRUE(Lib_Prg_Module::Append(kCategory, p));
        }
        Prg_LIBWindow &lib = Prg_LIB();
        lib.Show_Me();
        qint64 bank = 0;
        while (bank < PrgLibrarian::kLastBank && Program_Banks_Module::BrowserBank(bank).last < kTarget)
            ++bank;
        lib.Bank_DisplayAll(bank);
        lib.Libra_DisplayCat(kCategory);
        EXPECT_EQ(gridColumn(*lib.LIBGrid(), 1).mid(0, 2), (QStringList { "Lib One", "Lib Two" }));
        lib.LIBGrid()->setRow(0);
        lib.LIBGrid()->RowSel = 1;
        const qint64 row = kTarget - Program_Banks_Module::BrowserBank(bank).first;
        lib.PRGGrid()->setRow(row);
        lib.PRGGrid()->RowSel = row;
        this->sim->received.clear();
        this->ui.choices = { 1 };
        QTest::mouseClick(lib.MoveToBankBut(), Qt::LeftButton, {}, QPoint(5, 5));
        const bool arrived = this->pumpUntil(
            [&] {
                return this->objectWrites->saved.contains({ 138, kTarget + 1 });
            },
            20000);
        this->settle();
        return arrived;
    }
    void checkLibraryProgramsAtTheirNewIds()
    {
        Prg_LIBWindow &lib = Prg_LIB();
        const qint64 row = kTarget - Program_Banks_Module::BrowserBank(lib.LibCur_Bank).first;
        EXPECT_EQ(savesHeard(), (QStringList { "138:1034", "138:1035" }));
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        EXPECT_EQ(store.Program(kTarget).Name(), QByteArray("Lib One"));
        EXPECT_EQ(store.Program(kTarget + 1).Name(), QByteArray("Lib Two"));
        EXPECT_TRUE(
            store.Program(kTarget).DATA.endsWith(this->objectWrites->saved.value({ 138, kTarget }).body));
        const QStringList names = gridColumn(*lib.PRGGrid(), 1);
        EXPECT_TRUE(names.value(int(row)).contains("Lib One")) << names.join(',').toStdString();
        EXPECT_TRUE(this->ui.messages.isEmpty()) << this->ui.messages.join(" | ").toStdString();
    }

    static void screenshot(QWidget &w, const QString &name) { Photograph(w, name); }

    // The files a test writes and reads, in a folder of the same path in every run.
    FixedTempDir files;

private:
    std::array<std::array<qint64, New_ProgramModule::kCommonParameters>, 16> commonValues_ {};
};
