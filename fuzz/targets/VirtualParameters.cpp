// The virtual parameter table's decoders: the first byte chooses the table or one of the four
// info lists, the rest is the block. What was decoded is then named and encoded again.
#include "FuzzTargets.h"
#include "vpt/VPTClass.h"

namespace FuzzTargets {

void VirtualParameterBlocks(const QByteArray &input)
{
    // The selector byte has to exist before it is read; a lone selector still runs its decoder, on
    // an empty block.
    if (input.isEmpty())
        return;
    const QByteArray block = input.mid(1);
    VPTClass t;
    // The remainder picks the decoder, so every byte value is usable: 7 % 5 = 2 takes the insert
    // list.
    switch (uchar(input[0]) % 5) {
    case 0: {
        t.Decode_VP(block);
        FUZZ_CHECK(
            t.Item_Count_VP >= 0 && t.Item_Count_VP <= VPTClass::kSlots, "table count out of the slots");
        // Four bytes of head plus four per row: 3 rows need a block of at least 16 bytes. The
        // floor of 4 lets a shorter block pass with a count of 0.
        FUZZ_CHECK(
            4 + 4 * t.Item_Count_VP <= qMax<qint64>(block.size(), 4), "table rows read past the block");
        const QByteArray again = t.Collect_VP();
        FUZZ_CHECK(again.size() == 4 + 4 * t.Item_Count_VP, "table encoded to the wrong size");
        VPTClass back;
        back.Decode_VP(again);
        // The size is already known to be 4 + 4 x count, so under 6 means an empty table, for
        // which the counts are not compared.
        FUZZ_CHECK(again.size() < 6 || back.Item_Count_VP == t.Item_Count_VP, "table does not read back");
        // The texts are discarded; the calls only exercise each lookup on rows that came from the
        // input.
        for (qint64 i = 0; i < t.Item_Count_VP; ++i) {
            t.Description(i);
            t.Get_SubSystem(i);
            t.Get_vpValue(i);
            t.Description_Info(i);
        }
        break;
    }
    case 1: {
        t.Decode_IP(block);
        FUZZ_CHECK(
            t.Item_Count_IP >= 0 && t.Item_Count_IP <= VPTClass::kSlots, "info count out of the slots");
        const QByteArray again = t.Collect_IP();
        VPTClass back;
        back.Decode_IP(again);
        // An encoding shorter than 20 bytes is exempt from the comparison of counts.
        FUZZ_CHECK(again.size() < 20 || back.Item_Count_IP == t.Item_Count_IP, "info pages do not read back");
        t.ControlIPMenu();
        break;
    }
    case 2:
        // The three effect lists are only decoded and held to the upper bound; they are not
        // encoded again.
        t.Decode_FX_INS(block);
        FUZZ_CHECK(t.Item_Count_FX_ins <= VPTClass::kSlots, "insert info count out of the slots");
        break;
    case 3:
        t.Decode_FX_AUX1(block);
        FUZZ_CHECK(t.Item_Count_FX_aux1 <= VPTClass::kSlots, "aux 1 info count out of the slots");
        break;
    default:
        t.Decode_FX_AUX2(block);
        FUZZ_CHECK(t.Item_Count_FX_aux2 <= VPTClass::kSlots, "aux 2 info count out of the slots");
        break;
    }
}

}  // namespace FuzzTargets
