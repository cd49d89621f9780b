#include <gtest/gtest.h>

#include "HexBytes.h"
#include "ObjectTransferFixture.h"
#include "objects/Copy_Module.h"
#include "model/Program_Banks_Module.h"
#include "model/VyxProgClass.h"
#include "model/Vyx_Program_Setup_Module.h"
#include "protocol/FIFOClass.h"
#include "protocol/M_BAR_PN_Module.h"

namespace {

class ProgressRequests : public ObjectTransferFixture
{
};

}  // namespace

TEST_F(ProgressRequests, EachCodeStartsItsRequestUnderItsCaption)
{
    struct Case { qint64 code, recType, chan, layer, id; const char *texts; const char *firstSent; };
    const Case cases[] = {
        {1011, 206, 3, 2, 0, "Copying Layer...|Requesting Layer 3...", "F0 07 0F 00 02 00 00 03 01 02 00 F7"},
        {506, -1, 0, 0, 1500, "Receiving Program...", "F0 07 0F 00 5A 20 00 0A 01 5C 0B F7"},
        {500, -1, 0, 0, 17, "", "F0 07 0F 00 5A 20 00 15 01 11 00 F7"},
        {999, -1, 0, 0, 17, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        RecordingProgressView v;
        sim->faults.silent = true;
        sim->received.clear();
        M_BAR_PN_Module::Start({c.code, c.recType, c.chan, c.layer, c.id}, &v);
        EXPECT_EQ(v.texts.join('|'), c.texts);
        EXPECT_EQ(sim->received.isEmpty() ? std::string() : hex(sim->received.first()), c.firstSent);
        io().DetachControls(&v);
        io().STOP_RECEIVE();
        Vyx_MIDI_Declarations_Module::FIFO->STAT = nullptr;
    }
}

TEST_F(ProgressRequests, TheActionClearsThePendingRecordAndCopiesTheLayer)
{
    Vyx_Program_Setup_Module::InitializeVyxClass();
    LayerIntClass &layer = Program_Banks_Module::VyxEDIT[3]->LAY_X[2];
    layer.Layer_Name = "Strings";
    layer.MLbL = QByteArray(30, 'L');
    FIFOClass &fifo = *Vyx_MIDI_Declarations_Module::FIFO;
    fifo.RecType = 206;
    fifo.TIMR_ON = true;
    fifo.FON = true;
    M_BAR_PN_Module::Actions({1011, 206, 3, 2, 0});
    EXPECT_EQ(fifo.RecType, 0);
    EXPECT_FALSE(fifo.TIMR_ON);
    EXPECT_FALSE(fifo.FON);
    EXPECT_EQ(Copy_Module::Copy_Layer, QByteArray("Strings").leftJustified(20, '\0') + "D_a_t_a-->" + QByteArray(30, 'L')
                                           + "<--D_a_t_a");
    // Data of 20 bytes or less: the name alone.
    EXPECT_EQ(Copy_Module::ClipText("Zone 1", QByteArray(20, 'z')), QByteArray("Zone 1").leftJustified(20, '\0'));
    Copy_Module::Copy_Layer.clear();
}
