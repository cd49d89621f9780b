#pragma once
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "EditorSession.h"
#include "NextMenuChoice.h"
#include "Photograph.h"
#include "PumpEvents.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/Intr.h"
#include "app/MenuCommands.h"
#include "controls/ButtonChanClass.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/LCDClass.h"
#include "controls/PopupMenu.h"
#include "controls/QmsGridControl.h"
#include "dialogs/M_REC.h"
#include "dialogs/WritePRG.h"
#include "mainwindow/BankControl.h"
#include "mainwindow/ChannelCon.h"
#include "mainwindow/HMAIN.h"
#include "mainwindow/ProgBankCon.h"
#include "mainwindow/SetupBankCon.h"
#include "model/Program_Banks_Module.h"
#include "params/ParamControlMaths.h"
#include "params/ParamPageCanvas.h"
#include "params/QmSVirPRGCont.h"
#include "program/LAYR.h"
#include "program/LayerSumCon.h"
#include "program/PrgCOMM.h"
#include "protocol/ObjectKinds.h"
#include "protocol/Sent_Module.h"
#include "shell/Win_Manage_Module.h"
#include "sim/SimObjectWrites.h"

// A musician's work through the real windows, against the simulated instrument: the steps the
// scenarios share, over whichever ports the session plugs the instrument into (in-process ports
// or real JACK ports).
template <class Session> class MusicianWorkT : public Session
{
protected:
    void SetUp() override
    {
        Session::SetUp();
        if (this->IsSkipped())
            return;
        _ApplicationAddMenuHandlers();
        Declaration_Module::CUR_CHANNEL = 0;
        Declaration_Module::CUR_LAYER = 0;
        GuiState::Double_Click_ON = false;
        GuiState::ScreenRes = 1400;
    }
    void TearDown() override
    {
        PopupMenu::Runner = nullptr;
        GuiState::ScreenRes = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        Session::TearDown();
    }

    // The splash window's start-up: its first tick loads the data folder, its last shows the main
    // window and closes the splash.
    static bool startUpThroughTheSplash()
    {
        QPointer<IntrWindow> splash = &Intr();
        splash->show();
        return PumpEvents::until([&] { return splash.isNull() || !splash->isVisible(); }, 20000);
    }

    // Quit, and open the editor again (its splash not yet run) on what the run left.
    void reopenEditor()
    {
        Sent_Module::Forget_Replies();
        this->app->Close_Editor();
        delete &HMAIN();
        this->app.reset();
        this->app = std::make_unique<App>();
        this->app->Open_Editor();
    }

    // In the write dialog: the ID typed, and the name typed over the one it shows.
    static void typeIdAndName(WritePRGDialog &d, int id, const QString &name)
    {
        QTest::qWait(100);
        d.EFT()->setText(QString::number(id));
        d.NameText()->setFocus();
        d.NameText()->selectAll();
        QTest::keyClick(d.NameText(), Qt::Key_Backspace);
        QTest::keyClicks(d.NameText(), name);
    }

    // The main window shown at the size the browser was laid out for.
    static HMAINWindow &mainWindow()
    {
        HMAINWindow &main = HMAIN();
        main.showMe();
        main.resize(1009, 640 + (main.menuWidget() ? main.menuWidget()->height() : 0));
        QApplication::processEvents();
        return main;
    }
    static ProgBankCon &browser() { return *HMAIN().BANKSPRG; }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
    static QPoint rowPoint(const QmsGridControl &grid, int row)
    {
        return QPoint(60, int(grid.HeadHeight + grid.RowHeight * row + 10));
    }
    static void clickRow(QmsGridControl &grid, int row)
    {
        QTest::mouseClick(&grid, Qt::LeftButton, {}, rowPoint(grid, row));
    }
    static void doubleClickRow(QmsGridControl &grid, int row)
    {
        clickRow(grid, row);
        QTest::mouseDClick(&grid, Qt::LeftButton, {}, rowPoint(grid, row));
    }

    // The channel selector, opened from the browser's bar: the channel's button, then Exit.
    static void chooseChannel(int channel)
    {
        browser().BarButPClick(5, 0, 0);
        ChannelCon &selector = *HMAIN().SETCH;
        click(selector.ChanBut(channel));
        click(selector.ExitC);
    }

    // Setup mode from the Mode menu, and the setup browser's first setup picked.
    bool pickFirstSetup()
    {
        mainWindow();
        if (!this->app->MenuCommand(QStringLiteral("ModeSETUP")))
            return false;
        this->settle();
        clickRow(*HMAIN().SetupBank->SpGrid, 0);
        this->settle();
        return true;
    }

    // Drags a drawn control of a page up by `pixels` (a knob turns, a slider moves).
    static void dragUp(ParamPageCanvas &page, const QmSVirPRGCont &c, int pixels)
    {
        const QPoint from(int(c.Left + c.width / 2), int(c.Top + c.Height / 2));
        const QPoint to = from - QPoint(0, pixels);
        QTest::mousePress(&page, Qt::LeftButton, Qt::NoModifier, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(page.mapToGlobal(to)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &move);
        QTest::mouseRelease(&page, Qt::LeftButton, Qt::NoModifier, to);
    }
    // The first shown knob of a page whose value can rise by `room`.
    static QmSVirPRGCont *knobWithRoom(const ParamPageCanvas &page, int room)
    {
        for (int i = 0; i < page.count(); ++i) {
            QmSVirPRGCont *c = page.At(i);
            if (c && c->Visible && c->CntType == ParamControlMaths::kKnob && c->Max - c->mValue >= room)
                return c;
        }
        return nullptr;
    }

    // Runs step once the modal dialog is shown, inside its loop.
    template <typename Dialog> static void whenShown(Dialog &(*dialog)(), std::function<void(Dialog &)> step)
    {
        WhenShown(dialog, std::move(step));
    }
    // MIDI > Receive Data > Programs for the IDs first to last, started in its dialog.
    bool receiveProgramsThroughTheMenu(int first, int last)
    {
        whenShown<M_RECDialog>(&M_REC, [first, last](M_RECDialog &d) {
            d.E_From()->setText(QString::number(first));
            d.E_To()->setText(QString::number(last));
            QTest::mouseClick(d.StartCom(), Qt::LeftButton);
        });
        return this->app->MenuCommand(QStringLiteral("ReceiveProgramBank"));
    }

    // Picks the item of the next pop-up menu whose text starts with `text`.
    static void pickFromNextMenu(const QString &text) { PickFromNextMenu(text); }

    // The program of bank 1's fifth row picked in the browser for channel 2 and opened in its
    // editor by a double click; its layer window opened from the Mode menu; a knob of the layer's
    // output page dragged and a knob of the common section turned. Returns the program's ID.
    int editProgramOnChannelTwo()
    {
        constexpr int kChannel = 1;
        constexpr int kId = 5;
        this->programs->programs[kId] = SimProgramStore::factoryProgram(kId, 4);
        mainWindow();
        chooseChannel(kChannel);
        EXPECT_EQ(Declaration_Module::CUR_CHANNEL, kChannel);
        click(browser().FrameBanks->BBank[0]);
        QmsGridControl &grid = *browser().PRGGrid;
        EXPECT_EQ(grid.RowValue(4), kId);
        // Over real ports what the bank click sent may still be on its way: wait until the
        // instrument has heard nothing new for a while before watching for the edit's messages.
        qsizetype heard = -1;
        QElapsedTimer quiet;
        this->pumpUntil([&] {
            if (this->sim->received.size() != heard) {
                heard = this->sim->received.size();
                quiet.restart();
            }
            return quiet.elapsed() > 150;
        }, 3000);
        this->sim->received.clear();
        this->programs->changes.clear();
        doubleClickRow(grid, 4);
        EXPECT_TRUE(this->pumpUntil([this] { return !this->programs->changes.isEmpty(); }));
        EXPECT_EQ(this->programs->changes.value(0), (QPair<int, int>(kChannel, kId)));
        EXPECT_TRUE(this->sim->received.contains(QByteArray::fromHex("f0070f0020010005f7")));
        PrgCOMMWindow *common = PrgCOMMOpen();
        EXPECT_NE(common, nullptr);
        if (!common)
            return kId;
        VyxProgClass &buffer = Program_Banks_Module::EditBuffer(kChannel);
        const SimProgramStore::Program program = this->programs->programs[kId];
        EXPECT_TRUE(
            this->pumpUntil([&] { return buffer.ProgramLayerNo == 4 && buffer.DAT_C == program.common; }));
        this->settle();
        EXPECT_EQ(common->LSUM()->L_Count, 3);
        EXPECT_EQ(common->LCD()->Caption[3], QStringLiteral("Layers:4"));
        screenshot(*common, QStringLiteral("PrgCOMM"));

        // A layer control: its parameter message, the instrument's layer equal to the editor's.
        EXPECT_TRUE(this->app->MenuCommand(QStringLiteral("PROGRAMEDITLayer")));
        LAYRWindow *layer = LAYROpen();
        EXPECT_NE(layer, nullptr);
        if (!layer)
            return kId;
        EXPECT_TRUE(this->pumpUntil([&] { return layerImage(kChannel, 0) == program.layers[0]; }));
        this->settle();
        screenshot(*layer, QStringLiteral("LAYR"));
        ParamPageCanvas *out = layer->LayerPage(LayerPageId::Out);
        QmSVirPRGCont *level = out ? knobWithRoom(*out, 20) : nullptr;
        EXPECT_NE(level, nullptr) << "no knob on the layer's output page";
        if (!level)
            return kId;
        const qint64 before = level->mValue;
        this->sim->received.clear();
        dragUp(*out, *level, 10);
        // Over real ports the messages take their time.
        this->pumpUntil([&] { return lastValueSent(this->sim->received) == level->mValue; }, 5000);
        this->settle();
        EXPECT_GT(level->mValue, before);
        EXPECT_TRUE(onlyParameterControllers(this->sim->received, kChannel));
        EXPECT_EQ(lastValueSent(this->sim->received), level->mValue);
        EXPECT_EQ(this->parameters->unknown, 0);
        EXPECT_EQ(this->parameters->layers[kChannel][0], layerImage(kChannel, 0));

        // A common control turned in the program-common window.
        common->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(common));
        this->settle();
        QmSVirPRGCont *knob = knobWithRoom(*common->CMN_Com(), 20);
        EXPECT_NE(knob, nullptr) << "no knob in the common section";
        if (!knob)
            return kId;
        const qint64 was = knob->mValue;
        this->sim->received.clear();
        dragUp(*common->CMN_Com(), *knob, 10);
        this->pumpUntil([&] { return lastValueSent(this->sim->received) == knob->mValue; }, 5000);
        this->settle();
        EXPECT_GT(knob->mValue, was);
        EXPECT_TRUE(onlyParameterControllers(this->sim->received, kChannel));
        EXPECT_EQ(lastValueSent(this->sim->received), knob->mValue);
        VyxProgClass copy = buffer;
        copy.CollectCommon();
        EXPECT_EQ(this->parameters->common[kChannel], copy.DAT_C);
        EXPECT_EQ(this->parameters->unknown, 0);
        return kId;
    }

    // The write dialog, opened from the program-common window's Write button, stores the edited
    // program under `id` with a new name. The instrument's store saves its edit buffer: the common
    // block and the layers it holds.
    void writeThroughTheDialog(int id, const QString &name, bool *stillOpen = nullptr)
    {
        constexpr int kChannel = 1;
        QByteArray image = this->parameters->common[kChannel];
        for (int l = 0; l < 4; ++l)
            image += this->parameters->layers[kChannel][size_t(l)];
        this->objectWrites->programBuffers[kChannel] = image;
        const int asked = this->requestsFor(kChannel, 0);
        whenShown<WritePRGDialog>(&WritePRG, [this, id, name, stillOpen, asked](WritePRGDialog &d) {
            // The dialog asks for the edit buffer's common block to show its name: the answer
            // comes first, so it does not overwrite what is typed.
            EXPECT_TRUE(this->pumpUntil([&] { return this->requestsFor(kChannel, 0) > asked; }));
            typeIdAndName(d, id, name);
            screenshot(d, stillOpen ? QStringLiteral("WritePRG_refused") : QStringLiteral("WritePRG"));
            QTest::mouseClick(d.WriteB(), Qt::LeftButton);
            if (stillOpen)
                *stillOpen = d.isVisible();
            else
                EXPECT_FALSE(d.isVisible()) << "the write dialog stayed open after Write: "
                                            << this->ui.messages.join(" | ").toStdString();
            if (d.isVisible())
                QTest::mouseClick(d.CancelB(), Qt::LeftButton);
        });
        QTest::mouseClick(PrgCOMM().ButC(5), Qt::LeftButton, {}, QPoint(5, 5));
    }

    static void screenshot(QWidget &w, const QString &name) { Photograph(w, name); }

    static QByteArray layerImage(int channel, int layer)
    {
        LayerIntClass copy = Program_Banks_Module::EditBuffer(channel).LAY_X.at(size_t(layer));
        return copy.Collect_Layer(layer);
    }
    // Controller messages on a channel that carry a parameter message: the only ones an edit sends.
    static bool onlyParameterControllers(const QList<QByteArray> &messages, int channel)
    {
        static const QList<int> numbers { 110, 111, 112, 113, 114, 118, 119 };
        for (const QByteArray &m : messages)
            if (m.size() != 3 || uchar(m[0]) != 0xB0 + channel || !numbers.contains(uchar(m[1])))
                return false;
        return !messages.isEmpty();
    }
    // The value the last parameter message carried (controllers 118 and 119, offset by 8192).
    static qint64 lastValueSent(const QList<QByteArray> &messages)
    {
        qint64 high = -1, low = -1;
        for (const QByteArray &m : messages) {
            if (uchar(m[1]) == 118)
                high = uchar(m[2]);
            else if (uchar(m[1]) == 119)
                low = uchar(m[2]);
        }
        return high < 0 || low < 0 ? -1 : high * 128 + low - 8192;
    }
};

using MusicianWork = MusicianWorkT<EditorSession>;
