/*
 * Builds the algorithm menus and moves a layer's algorithm through a clipboard that holds one text
 * of fixed layout. Copying checks that the layer exists and then has Vyx_File_Module write the
 * text. Pasting checks the text first and the target layer second, and only then unpacks and
 * sends, so a refused paste changes nothing. The clipboard itself is Copy_Module::Copy_Alg; the
 * paste gets its text as an argument and does not read that variable.
 */
#include "Alg_Menu_Actions.h"

#include "app/Diagnostics.h"
#include "files/Vyx_File_Module.h"
#include "model/Program_Banks_Module.h"
#include "objects/Copy_Module.h"
#include "protocol/Sent_Module.h"
#include "model/ModToVP_module.h"

namespace Alg_Menu_Module {

namespace {

constexpr int kChannels = 16;
// 24 bytes are 192 bits, which need 28 septets (196 bits); the F7 makes 29.
constexpr int kPackedAlgorithm = 29;  // 24 bytes as 28 septets, then F7
constexpr int kModBytes = 60;
const QByteArray kRecordOpen("Alg**Data>0000");
const QByteArray kRecordClose("<Alg**Data0000");
const QByteArray kModOpen("AlgFnData>");
const QByteArray kModClose("<AlgFnData");
// The sum of the parts in their order in the text; a change to a marker's length must be made here
// too.
constexpr int kAlgorithmTextSize = 14 + kPackedAlgorithm + 14 + 10 + kModBytes + 10;  // 137

// Null means refused and logged. The channel is tested before it indexes VyxEDIT. The buffer stays
// owned by VyxEDIT, and the callers here use the pointer only as a yes or no.
VyxProgClass *editBuffer(int channel, int layer, const char *what)
{
    if (channel < 0 || channel >= kChannels || !Program_Banks_Module::VyxEDIT[size_t(channel)] || layer < 0
        || layer >= VyxProgClass::kLayerSlots) {
        Diagnostics::log(QStringLiteral("algorithm %1 for channel %2, layer %3 refused: no such layer")
                             .arg(QLatin1String(what))
                             .arg(channel)
                             .arg(layer));
        return nullptr;
    }
    return Program_Banks_Module::VyxEDIT[size_t(channel)].get();
}

}  // namespace

QList<MenuItem> FileItems()
{
    return { { QStringLiteral("Save Algorithm Bank As..."), kSaveBank },
        { QStringLiteral("Load Algorithm Bank"), kLoadBank } };
}

QList<MenuItem> MidiItems()
{
    return { { QStringLiteral("Receive Algorithm Factory Bank"), kReceiveFactoryBank },
        { QStringLiteral("Receive Algorithm User Bank"), kReceiveUserBank },
        { QStringLiteral("Send Algorithm Bank"), kSendBank } };
}

QList<MenuItem> EditItems(const QByteArray &clipboard)
{
    QList<MenuItem> items { { QStringLiteral("Copy Algorithm"), kCopyAlgorithm } };
    if (clipboard.isEmpty()) {
        items.append({ QString(), kNoAction });
    } else {
        items.append({ QStringLiteral("Paste Algorithm"), kPasteAlgorithm });
        items.append({ QStringLiteral("Paste Algorithm with MOD settings"), kPasteWithMod });
    }
    return items;
}

QByteArray CopyText(int channel, int layer)
{
    if (!editBuffer(channel, layer, "copy"))
        return {};
    return Vyx_File_Module::Layer_AlgText(channel, layer);
}

void CopyAlgorithm(int channel, int layer)
{
    const QByteArray text = CopyText(channel, layer);
    // A refused copy leaves the earlier clipboard text in place.
    if (!text.isEmpty())
        Copy_Module::Copy_Alg = text;
}

bool IsAlgorithmText(const QByteArray &text)
{
    // The exact size comes first: it guarantees that the pieces cut out below have their full
    // length and that alg is not empty at back().
    if (text.size() != kAlgorithmTextSize || !text.startsWith(kRecordOpen))
        return false;
    // The closing marker starts at 14 + 29 = 43 and the MOD marker at 43 + 14 = 57. The 60 bytes
    // from 67 on may hold any value.
    const qsizetype close = kRecordOpen.size() + kPackedAlgorithm;
    const qsizetype mods = close + kRecordClose.size();
    if (text.mid(close, kRecordClose.size()) != kRecordClose || text.mid(mods, kModOpen.size()) != kModOpen
        || !text.endsWith(kModClose))
        return false;
    // Septets only, then the closing F7: the algorithm goes out as it stands.
    const QByteArray alg = text.mid(kRecordOpen.size(), kPackedAlgorithm);
    // Stops one short of the end, so indexes 0 to 27 are tested as septets and index 28 is left
    // for the F7 test.
    for (qsizetype i = 0; i + 1 < alg.size(); ++i)
        if (uchar(alg[i]) > 0x7F)
            return false;
    return uchar(alg.back()) == 0xF7;
}

bool PasteAlgorithm(int channel, int layer, const QByteArray &clipboard, bool withMod)
{
    if (clipboard.isEmpty())
        return false;
    if (!IsAlgorithmText(clipboard)) {
        // The menus show no message of their own; only the editor's own copies fill the
        // clipboard, so this guards the wire rather than the user.
        Diagnostics::log(
            QStringLiteral("algorithm paste refused: the clipboard's %1 bytes are no algorithm text")
                .arg(clipboard.size()));
        return false;
    }
    if (!editBuffer(channel, layer, "paste"))
        return false;
    // Without MOD settings only the packed algorithm is taken from the text and sent; the layer's
    // block settings are not touched here.
    if (!withMod) {
        QByteArray alg;
        Vyx_File_Module::U_Format_Vyx_Alg(clipboard, alg);
        Sent_Module::Send_Edit_Alg(channel, layer, alg, 1, true);
        return true;
    }
    Vyx_File_Module::AlgText text;
    Vyx_File_Module::U_Format_Vyx_AlgFun(clipboard, text);
    // Every setting of the four blocks, their DSP functions too: the layer send keeps a stored
    // function whose catalogue number the text gives.
    Vyx_File_Module::Apply_AlgText(channel, layer, text);
    return true;
}

}  // namespace Alg_Menu_Module
