#include <QCoreApplication>
#include <QElapsedTimer>

#include "EditProtocolFixture.h"
#include "HexBytes.h"
#include "model/MIDI_codec_Module.h"
#include "protocol/Vyx_MIDI_Declarations_Module.h"
#include "protocol/ObjectModule.h"
#include "protocol/Opcode_Module.h"
#include "protocol/Sent_Module.h"

namespace {

class EditBufferSends : public EditProtocolFixture
{
protected:
    void SetUp() override
    {
        EditProtocolFixture::SetUp();
        Opcode_Module::Arm(0, {});
        Sent_Module::Forget_Replies();
        Vyx_MIDI_Declarations_Module::Reset_FIFO();
        ObjectModule::Cur_Chain = 7;
    }

    // A program common payload: the name, then a packed common block whose byte i is i.
    static QByteArray commonPayload(const char *name)
    {
        QByteArray block(VyxProgClass::kCommonSize, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i);
        return QByteArray(name).leftJustified(20, ' ') + MIDI_codec_Module::Data_Pack(block);
    }
};

using namespace Sent_Module;

}  // namespace

TEST_F(EditBufferSends, EmptyDataSendsNothingWhereThereIsNoBufferToPackFrom)
{
    Send_Edit_FXChainBox(3, 2, {}, 1, true);
    Send_Edit_FXBase(3, {}, 1, true);
    Send_Edit_FXBase_JS(3, {}, 1);
    Send_Edit_FXChainBox_JS(3, 2, {}, 1);
    Send_Edit_Prog_Info(0, {}, 3, true);
    Send_Edit_Prog_VPS(0, {}, 3, true);
    EXPECT_TRUE(takeSysex().isEmpty());
    EXPECT_EQ(ObjectModule::Cur_Chain, 7);
}

TEST_F(EditBufferSends, ProgramCommonEchoFillsTheEditBufferOnlyWhenAsked)
{
    const QByteArray payload = commonPayload("Piano");
    Send_Edit_ProgCom(2, payload, 1, false);
    QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].size(), 184);
    EXPECT_TRUE(edit(2).DAT_C.isEmpty());
    Send_Edit_ProgCom(2, payload, 1, true);
    EXPECT_EQ(edit(2).DAT_C.size(), VyxProgClass::kCommonSize);
    EXPECT_EQ(uchar(edit(2).DAT_C[100]), 100);
}

TEST_F(EditBufferSends, EmptyDataIsPackedFromTheBuffers)
{
    edit(1).Unpack_Common(commonPayload("Strings"));
    Send_Edit_ProgCom(1, {}, 1, false);
    const QByteArray common = takeSysex().value(0);
    EXPECT_EQ(hex(common.left(11)), "F0 07 0F 00 02 00 00 01 00 00 01");
    EXPECT_EQ(common.mid(11), edit(1).PackCommon());

    Send_Edit_SetupFX({}, 1, false);
    const QByteArray fx = takeSysex().value(0);
    EXPECT_EQ(hex(fx.left(11)), "F0 07 0F 00 0B 00 00 00 01 00 01");
    EXPECT_EQ(fx.mid(11), Program_Banks_Module::VyxSET->PackFX());
}

TEST_F(EditBufferSends, LayerSendEchoesThroughTheDispatcher)
{
    QByteArray image(LayerIntClass::kImageSize, '\0');
    image.replace(0, 5, "Lead ");
    Opcode_Module::Arm(1301, {});
    Send_Edit_Layer(0, 3, image, 1);
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].size(), 376);
    EXPECT_EQ(hex(sent[0].left(11)), "F0 07 0F 00 02 00 00 00 01 03 01");
    EXPECT_EQ(layer(0, 3).MLbL.left(5), "Lead ");
    // The echo is a data reply as any other: the waiting box step is gone.
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 0);

    // A re-send with op 5 carries the buffer's own packing; its echo is no data reply.
    Opcode_Module::Arm(1301, {});
    Send_Edit_Layer(0, 3, {}, 5);
    const QByteArray again = takeSysex().value(0);
    EXPECT_EQ(uchar(again[10]), 5);
    EXPECT_EQ(again.mid(11), edit(0).PackLayer(3));
    EXPECT_EQ(Opcode_Module::ACK_OPCODE, 1301);
}

// An edit without a parameter message sends the whole common block of the channel edited, even
// when the editor has moved to another channel before the block goes out.
TEST_F(EditBufferSends, DeferredCommonBlockGoesToTheEditedChannel)
{
    edit(3).Unpack_Common(commonPayload("Organ"));
    edit(5).Unpack_Common(commonPayload("Bass"));
    Declaration_Module::CUR_CHANNEL = 3;
    Send_Edit_ProgCom_Later(3);
    Send_Edit_ProgCom_Later(5);
    Send_Edit_ProgCom_Later(3);
    Declaration_Module::CUR_CHANNEL = 0;
    QElapsedTimer waited;
    waited.start();
    while (Deferred_ProgCom_Pending() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QList<QByteArray> sent = takeSysex();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(uchar(sent[0][7]), 3);
    EXPECT_EQ(uchar(sent[1][7]), 5);
}
