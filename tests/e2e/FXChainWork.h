#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "EditorSession.h"
#include "HexBytes.h"
#include "WhenShown.h"
#include "app/Declaration_Module.h"
#include "app/Notify.h"
#include "controls/Button_Class.h"
#include "controls/GuiState.h"
#include "controls/QmsGridControl.h"
#include "core/model/FXChainFixtures.h"
#include "dialogs/WriteFX.h"
#include "fx/FXRackCon.h"
#include "fx/FXSelectPstID.h"
#include "fx/FXSelectWindow.h"
#include "fx/FXWin.h"
#include "fx/FX_Module.h"
#include "gui/controls/ControlTestSupport.h"
#include "model/MIDI_codec_Module.h"
#include "model/VyxClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "objects/EditorCommands.h"
#include "params/ProgramControlTables.h"
#include "params/QmSVirPRGCont.h"
#include "program/LAYR.h"
#include "protocol/M_REC_SM_Module.h"
#include "protocol/ObjectModule.h"
#include "sim/SimFXBoxChange.h"
#include "controls/SingleWindows.h"

// A layer's insert chain as a musician edits it: chosen in the FX chain selector, edited in the
// chain editor (a box preset and a box parameter), written to a new ID and read back, against the
// simulated instrument over whichever ports the session plugs it into.
template <class Session> class FXChainWorkT : public Session
{
protected:
    static constexpr int kChannel = 3;
    static constexpr int kLayer = 2;  // "Layer: 3"
    static constexpr int kChainField = 277;
    static constexpr int kFXMode = 280;  // 1: the layer runs its own chain
    static constexpr int kFXChainKind = 156;
    static constexpr int kNewId = 777;

    void SetUp() override
    {
        Session::SetUp();
        if (this->IsSkipped())
            return;
        boxChanges = std::make_unique<SimFXBoxChange>(*this->sim, this->editBuffers.get());
        this->programs->programs[1024] = SimProgramStore::factoryProgram(1024, 4);
        Declaration_Module::CUR_CHANNEL = kChannel;
        // The musician is on the layer's page.
        Declaration_Module::CUR_LAYER = kLayer;
        GuiState::Double_Click_ON = false;
        VyxClass &store = *Vyx_Program_Setup_Module::VyxOBJ();
        store.FXXChain(300).CopyFrom(FXChainFixtures::image("Big Hall", {}));
        store.FXpreset(300).CopyFrom(FXChainFixtures::name20("Wide Hall") + bytes("00 00 01 2C"));
        // What the instrument's edit buffer of the layer's chain holds once chain 300 is chosen:
        // two boxes of the showcase algorithm, presets 101 and 102.
        QByteArray block(240, '\0');
        for (int n = 0; n < 15; ++n)
            block.replace(50 + 10 * n, 10, bytes("FF FF FF FF 00 00 00 00 00 00"));
        block[201] = 2;
        block[203] = 101;
        block[205] = 102;
        auto &chain = this->editBuffers->fxChain[kChannel];
        chain.insert({ 0, kLayer }, FXChainFixtures::baseText("Big Hall", block));
        for (int box = 0; box < 2; ++box) {
            QByteArray boxBlock(6 + 2 * 200, '\0');
            boxBlock.replace(2, 4, bytes("01 90 00 C8"));
            chain.insert({ 16 + box, kLayer }, MIDI_codec_Module::Data_Pack(boxBlock));
        }
    }
    void TearDown() override
    {
        Declaration_Module::CUR_LAYER = 0;
        Declaration_Module::CUR_CHANNEL = 0;
        boxChanges.reset();
        Session::TearDown();
    }
    // The first control the rack shows.
    static QPoint firstControl(FXRackCon &rack)
    {
        for (int i = 0; i < rack.count(); ++i)
            if (QmSVirPRGCont *c = rack.At(i); c && c->Visible && c->width > 0)
                return QPoint(int(c->Left + c->width / 2), int(c->Top + c->Height / 2));
        return QPoint(-1, -1);
    }
    std::string sentSince(qsizetype from) const
    {
        std::string out;
        for (qsizetype i = from; i < this->sim->received.size(); ++i)
            out += hex(this->sim->received[i]) + " | ";
        return out;
    }

    // One of the layer page's FX controls, or null while the page is not open.
    static QmSVirPRGCont *layerFXControl(int parameter)
    {
        LAYRWindow *w = LAYROpen();
        ParamPageCanvas *page = w ? w->LayerPage(LayerPageId::FX) : nullptr;
        return page ? page->Control(parameter) : nullptr;
    }

    // The layer page opened on the layer, the layer set to run a chain of its own (which shows its
    // chain field), and the selector from that field: chain 300 goes to the layer. True once the
    // instrument holds it.
    bool chooseChain300()
    {
        // The page asks for the layer as it opens; a change made before the layer has arrived
        // would be undone by it.
        bool layerArrived = false;
        const QMetaObject::Connection arrival
            = QObject::connect(&NOTIFY(), &Notify::layerChanged, [&layerArrived](int channel, int layer) {
                  layerArrived |= channel == kChannel && layer == kLayer;
              });
        CommandModule::Edit_Layer(kChannel, kLayer, true);
        LAYRWindow *layerPage = LAYROpen();
        const bool shown = layerPage && QTest::qWaitForWindowExposed(layerPage)
            && this->pumpUntil([&layerArrived] { return layerArrived; });
        QObject::disconnect(arrival);
        if (!shown)
            return false;
        this->settle();
        QmSVirPRGCont *mode = layerFXControl(kFXMode);
        QmSVirPRGCont *field = layerFXControl(kChainField);
        if (!mode || !field)
            return false;
        mode->PutValue(kChannel, kLayer, 1);
        if (!this->pumpUntil([this] { return this->parameters->layerValue(kChannel, kLayer, kFXMode) == 1; })
            || !field->Visible)
            return false;
        field->CEXE_Show_Menu(kChannel, kLayer, kChainField, 0, 0, 0);
        if (!WindowOpen<FXSelectWindow>())
            return false;
        FXSelectWindow &selector = FXSelectW();
        if (!QTest::qWaitForWindowExposed(&selector))
            return false;
        QTest::mouseClick(selector.FXGrid(), Qt::LeftButton, {}, QPoint(60, 24 + 10));
        return this->pumpUntil(
            [this] { return this->parameters->layerValue(kChannel, kLayer, kChainField) == 300; });
    }

    // "EDIT" in the selector opens the chain editor; box 1 takes preset 300, a parameter of box 0
    // is turned, and "Write" stores the chain as the new ID. False when the editor never showed
    // the chain it read.
    bool editAndWriteTheChain()
    {
        FXSelectWindow &selector = FXSelectW();
        sentBefore = this->sim->received.size();
        bool ran = false;
        QElapsedTimer waited;
        waited.start();
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            FXWinWindow *w = FXWinIfOpen();
            if (!w || !w->isVisible() || w->FXRack[1]->FXPresetNo != 102) {
                if (w && w->isVisible() && waited.elapsed() > 20000) {
                    poll->stop();
                    poll->deleteLater();
                    w->close();
                }
                return;
            }
            poll->stop();
            poll->deleteLater();
            this->settle();
            // Box 1 takes preset 300 in the preset selector.
            WhenShown<FXSelectPstIDWindow>(&FXSelectPstID, [&](FXSelectPstIDWindow &d) {
                QmsGridControl *grid = d.PFXGrid();
                QTest::mouseClick(
                    grid, Qt::LeftButton, {}, QPoint(20, int(grid->HeadHeight + grid->RowHeight / 2)));
                presetSt = d.ST()->text();
                QTest::mouseClick(d.ButOK(), Qt::LeftButton);
            });
            QTest::mouseClick(w->FXRack[1]->ButC(0), Qt::LeftButton);
            this->pumpUntil([&] { return w->FXRack[1]->FXPresetNo == 300; }, 5000);

            // A parameter of box 0, turned on its rack.
            FXRackCon &rack = *w->FXRack[0];
            const QPoint at = firstControl(rack);
            const qsizetype messages = this->parameters->fxChainMessages.size();
            // The rack turns the control the pointer last moved over.
            ControlTestSupport::MovePointer(&rack, at);
            ControlTestSupport::TurnWheel(&rack, at, -120);
            this->pumpUntil([&] { return this->parameters->fxChainMessages.size() > messages; }, 3000);
            paramMessages = int(this->parameters->fxChainMessages.size() - messages);
            ControlTestSupport::SaveScreenshot(*w, QStringLiteral("fx_chain_edit_scenario"));

            // "Write" to the new ID.
            WhenShown<WriteFXDialog>(&WriteFX, [&](WriteFXDialog &d) {
                offered = d.DestID()->text();
                d.EFT()->setText(QString::number(kNewId));
                d.WriteB()->click();
            });
            QTest::mouseClick(w->ButC(7), Qt::LeftButton);
            ran = true;
            w->close();
        });
        poll->start(5);
        QTest::mouseClick(selector.ButEDIT(), Qt::LeftButton);
        selector.close();
        return ran;
    }

    // The wire and the store after the write: the box change of box 1 to preset 300 in the
    // layer's chain, the store of the edited chain as the new ID with its context, the read of
    // the stored chain; the instrument saved it, the editor read it back, the layer names it and the
    // layer page's chain field shows it.
    void checkTheWrittenChain()
    {
        const std::string sent = sentSince(sentBefore);
        EXPECT_NE(sent.find("F0 07 0F 00 48 03 02 01 02 2C F7"), std::string::npos) << sent;
        EXPECT_NE(sent.find("F0 07 0F 00 0D 06 09 00 00 02 11 42 69 67 20 48 61 6C 6C"), std::string::npos)
            << sent;
        EXPECT_EQ(boxChanges->changes.size(), 1);
        EXPECT_FALSE(presetSt.isEmpty());
        EXPECT_EQ(paramMessages, 1);
        if (!this->parameters->fxChainMessages.isEmpty()) {
            EXPECT_TRUE(this->parameters->fxChainMessages.last().startsWith(
                QStringLiteral("DOM 8 LAY 2 SEG 4 INS 0")))
                << this->parameters->fxChainMessages.last().toStdString();
        }
        EXPECT_EQ(offered, QStringLiteral("As ID# 300"));

        EXPECT_TRUE(this->objectWrites->saved.contains({ kFXChainKind, kNewId }));
        EXPECT_TRUE(this->objectReads->opens.contains({ kFXChainKind, kNewId }));
        EXPECT_TRUE(Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(kNewId).OK());
        EXPECT_EQ(
            Vyx_Program_Setup_Module::VyxOBJ()->FXXChain(kNewId).Name().trimmed(), QByteArray("Big Hall"));
        ASSERT_TRUE(this->pumpUntil(
            [this] { return this->parameters->layerValue(kChannel, kLayer, kChainField) == kNewId; }));
        // The layer page's chain field shows it.
        const QmSVirPRGCont *field = layerFXControl(kChainField);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->Visible);
        EXPECT_EQ(field->mValue, kNewId);
        EXPECT_TRUE(field->ValueLabel.startsWith(QByteArray::number(kNewId)))
            << field->ValueLabel.toStdString();
        EXPECT_EQ(Declaration_Module::Cur_FXChain, kNewId);
        EXPECT_FALSE(FX_Module::FXCHANGED);
    }

    std::unique_ptr<SimFXBoxChange> boxChanges;
    qsizetype sentBefore = 0;
    QString offered, presetSt;
    int paramMessages = -1;
};
