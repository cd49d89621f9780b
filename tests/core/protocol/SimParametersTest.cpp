#include <QCoreApplication>

#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "protocol/DumpReq_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "sim/SimInstrument.h"
#include "sim/SimParameters.h"

namespace {

class InstrumentParameters : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
    }
    static void deliver()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
};

}  // namespace

// Edits made through the parameter sender change the instrument's edit buffer, and reading the
// buffer back brings them into the editor's.
TEST_F(InstrumentParameters, LayerAndCommonEditsReachTheInstrumentsBuffer)
{
    SimInstrument sim(*vyx);
    SimParameters buffers(sim);
    buffers.names[0] = "Piano";
    buffers.common[0] = QByteArray(VyxProgClass::kCommonSize, '\0');
    buffers.common[0][35] = 1;  // one layer
    buffers.layers[0][0] = QByteArray(LayerIntClass::kImageSize, '\0');

    // The editor's own buffer holds the same program.
    DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
    DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 0);
    deliver();
    ASSERT_EQ(edit(0).DAT_C.size(), VyxProgClass::kCommonSize);

    layer(0, 0).SetValue(76, -6);  // "Level"
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Layer(0, 0, 76, -6));
    edit(0).CMN_E[38] = 20;  // "Portamento Rate"
    ASSERT_TRUE(NRPN_Module::Send_NRPN_Prg(0, 0, 38, 20));
    deliver();
    EXPECT_EQ(buffers.applied, 2);
    EXPECT_EQ(buffers.unknown, 0);
    EXPECT_EQ(buffers.layerValue(0, 0, 76), -6);
    EXPECT_EQ(uchar(buffers.common[0][38]), 20);

    // Read back into a fresh editor buffer of another layer value.
    layer(0, 0).SetValue(76, 0);
    edit(0).DAT_C[38] = 0;
    DumpReq_Module::ASK_PROGRAM_LAYER(0, 0, 0);
    DumpReq_Module::ASK_PROGRAM_COMM(0, 0);
    deliver();
    EXPECT_EQ(layer(0, 0).Value(76), -6);
    EXPECT_EQ(uchar(edit(0).DAT_C[38]), 20);
}
