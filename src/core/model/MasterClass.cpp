#include "MasterClass.h"

#include "FXParameterBlock.h"
#include "ModelHooks.h"
#include "ModelSender.h"
#include "Select_Prg_Program.h"
#include "VyxClass.h"
#include "Vyx_Program_Setup_Module.h"
#include "app/Declaration_Module.h"
#include "app/Diagnostics.h"
#include "app/Notify.h"
#include "app/ViewRegistry.h"
#include "MIDI_codec_Module.h"

using MIDI_codec_Module::Data_Pack;
using MIDI_codec_Module::Data_Unpack;

// The bytes are read in turn, as far as the answer needs them: a field whose first byte is set
// reads -1 even where the rest of it lies past the block.
std::optional<qint64> MasterClass::ruleR(int o) const
{
    for (int k : { o, o + 1 }) {
        const std::optional<qint64> b = byteAt(k);
        if (!b)
            return std::nullopt;
        if (*b != 0)
            return -1;
    }
    const std::optional<qint64> high = byteAt(o + 2);
    const std::optional<qint64> low = high ? byteAt(o + 3) : std::nullopt;
    if (!low)
        return std::nullopt;
    return *high * 256 + *low;
}

std::optional<qint64> MasterClass::get_Ed_last_setup() const
{
    const std::optional<qint64> high = byteAt(2);
    const std::optional<qint64> low = high ? byteAt(3) : std::nullopt;
    if (!low)
        return std::nullopt;
    return *high * 256 + *low;
}

void MasterClass::SetMM(const QByteArray &text)
{
    Master_MIDI = text;
    DAT_M = Data_Unpack(text);
}

void MasterClass::SetFX(const QByteArray &text)
{
    FXData = text;
    DAT_F = Data_Unpack(text);
    fxEdits_.Answered(DAT_F);
}

void MasterClass::FXBlockSent(const QByteArray &payload)
{
    fxEdits_.BlockSent(Data_Unpack(payload));
}

void MasterClass::setEDIT(const QByteArray &text)
{
    // Kept here; in setup mode the objects area, which listens, selects the setup it names.
    DAT_E = Data_Unpack(text);
    emit NOTIFY().masterEditStateChanged();
}

QByteArray MasterClass::PackFX() const { return Data_Pack(DAT_F); }

void MasterClass::UpdMM(int p, qint64 v)
{
    static constexpr int kMidi[] = {42, 43, 45, 47, 48, 49, 50, 51, 52, 53, 55, 57, 58, 59, 60, 62};
    static constexpr int kCommon[] = {2,  3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 19, 20,
                                      21, 22, 24, 26, 29, 30, 31, 32, 33, 34, 36, 40, 70};
    if (std::find(std::begin(kMidi), std::end(kMidi), p) != std::end(kMidi))
        SENDER().Send_NRPN_MstMIDI(p, v);
    else if (std::find(std::begin(kCommon), std::end(kCommon), p) != std::end(kCommon))
        SENDER().Send_NRPN_MstComm(p, v);
}

void MasterClass::UpdFX(int p, qint64 v)
{
    if (!FXParameterBlock::Store(DAT_F, p, v)) {
        Diagnostics::log(QStringLiteral("master FX byte %1 outside a block of %2 bytes").arg(p).arg(DAT_F.size()));
        return;
    }
    if (p >= 189 && p <= 217) {
        SENDER().Send_NRPN_MstEQ(p, v);
    } else if (p >= 218 && p <= 279) {
        SENDER().Send_NRPN_MstCOMP(p, v);
    } else if (p >= 282 && p <= 284) {
        if (!SENDER().Send_NRPN_MstCERoute(p, v)) {
            Diagnostics::log(QStringLiteral("master FX byte %1 has no parameter message: kept, not sent").arg(p));
            return;
        }
    } else {
        const auto a = FXParameterBlock::AddressOf(p);
        if (!a) {
            Diagnostics::log(
                QStringLiteral("master FX byte %1 has no parameter message: kept, not sent").arg(p));
            return;
        }
        SENDER().Send_NRPN_MstFX(a->seg, a->ins, a->pag, v);
    }
    fxEdits_.Edited(p, v, true);
}

void MasterClass::UnpackVolp()
{
    const QByteArray decoded = Data_Unpack(VolpData);
    // Like the instrument's own decoder: 17 spare zero elements behind the data.
    V.assign(size_t(decoded.size()) + 17, 0);
    for (qsizetype k = 0; k < decoded.size(); ++k)
        V[size_t(k)] = uchar(decoded[k]);
    const auto at = [this](int k) -> qint64 { return k < int(V.size()) ? V[size_t(k)] : 0; };
    const auto sign8 = [](qint64 b) { return b > 127 ? b - 256 : b; };
    const int cur = Declaration_Module::CUR_CHANNEL;
    const qint64 old = Declaration_Module::CUR_Prg.at(cur);
    auto *texts = ViewRegistry::Require<ModelHooks::SpokenTexts>("the list-mode channel names");
    for (int n = 0; n < 16; ++n) {
        const qint64 program = at(8 * n + 2) * 256 + at(8 * n + 3);
        // Only an ID the store has no slot for is left out: reading its name would run past the store.
        if (program < VyxClass::kStoreEntries)
            Declaration_Module::CUR_Prg[n] = int(program);
        else
            Diagnostics::log(QStringLiteral("channel %1 reports program %2, outside the program range")
                                 .arg(n + 1)
                                 .arg(program));
        if (texts)
            texts->ChannelNameShown(n, ChannelName(n));
        MasterEnable[n] = at(8 * n + 4);
        MasterPan[n] = sign8(at(8 * n + 5));
        MasterVolume[n] = sign8(at(8 * n + 6));
    }
    emit NOTIFY().channelProgramsChanged();
    // In program mode the editor follows a program change made on the instrument, and the first
    // report makes the instrument's program current, when no program was taken before.
    if (Declaration_Module::Vyx_Mode == 0
        && (!Vyx_Program_Setup_Module::Loaded_PN || Declaration_Module::CUR_Prg.at(cur) != old)) {
        Vyx_Program_Setup_Module::Select_Prg_Program(cur, Declaration_Module::CUR_Prg.at(cur));
        Vyx_Program_Setup_Module::Loaded_PN = true;
    }
}

QString MasterClass::ChannelName(int n)
{
    const int program = Declaration_Module::CUR_Prg.at(n);
    QByteArray name;
    if (Vyx_Program_Setup_Module::VyxOBJ() && program >= 0 && program < VyxClass::kStoreEntries)
        name = Vyx_Program_Setup_Module::VyxOBJ()->Program(program).Name();
    return Vyx_Program_Setup_Module::BANKNOPROGNO(program) + QString::fromLatin1(name);
}

QString MasterClass::ChannelCaption(int n)
{
    return QStringLiteral("%1:  ").arg(n + 1, 2, 10, QLatin1Char('0')) + ChannelName(n);
}
