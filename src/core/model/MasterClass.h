#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "EditsInFlight.h"
// The editor's copy of the instrument's master edit buffer: the master MIDI block, the master FX
// block and the editor-state block, and the per-channel values of the channel program reply.
class MasterClass
{
public:
    static constexpr int kChannelValues = 17;   // channels 0-15; index 16 is unused
    using ChannelArray = std::array<qint64, kChannelValues>;

    QByteArray Master_MIDI;
    QByteArray DAT_M = QByteArray(100, '\0');
    QByteArray DAT_F = QByteArray(500, '\0');
    QByteArray FXData;
    std::vector<qint64> V = std::vector<qint64>(201, 0);
    QByteArray DAT_E = QByteArray(200, '\0');
    QByteArray VolpData;
    ChannelArray MasterVolume{}, Pan{}, Enable{}, MasterPan{}, MasterEnable{}, MasterAux1FX{}, MasterAux1Out{},
        MasterAux1pp{}, MasterAux2FX{}, MasterAux2pp{}, MasterAux2Out{}, MasterAux1Lev{}, MasterAux2Lev{};

    // Keep a reply and its unpacked block; the receive path spreads it over the master values and
    // then tells the windows (masterMidiChanged, masterFXChanged).
    void SetMM(const QByteArray &text);
    void UpdMM(int parameter, qint64 value);
    // Writes a master FX byte and sends its message; an answer that predates the message does not
    // turn it back (see EditsInFlight).
    void UpdFX(int parameter, qint64 value);
    QByteArray PackFX() const;
    void SetFX(const QByteArray &text);
    EditsInFlight &FXEdits() { return fxEdits_; }
    // The whole master FX block, packed as payload, has left for the instrument. While an Echo of
    // FXEdits() stands, a block handed to SetFX is that block handed back: no answer.
    void FXBlockSent(const QByteArray &payload);
    void setEDIT(const QByteArray &text);
    void UnpackVolp();
    // The bank and number of channel n's program followed by the stored program's name: the
    // spoken list mode's channel name.
    static QString ChannelName(int n);
    // The caption of channel n's button: its number, then that name.
    static QString ChannelCaption(int n);

    // The editor-state fields. A field that reaches past the block's end reads nothing: the
    // accessor fails (no value), and a caller acting on the field does nothing.
    std::optional<qint64> get_Ed_last_setup() const;
    std::optional<qint64> get_Ed_last_channel() const { return byteAt(4); }
    std::optional<qint64> get_Ed_last_mode_program_setup() const { return byteAt(5); }
    qint64 get_Ed_last_program_in_bank(qint64) const { return 0; }
    qint64 get_Ed_user_easy_change_setups() const { return 0; }
    std::optional<qint64> get_Ed_ctl_keymap_display_mode() const { return ruleR(466); }
    std::optional<qint64> get_Ed_safe_mode() const { return ruleR(478); }
    qint64 get_Ed_last_program_in_category(qint64, qint64) const { return 0; }
    std::optional<qint64> get_Ed_category_buttons_mode() const { return ruleR(474); }
    std::optional<qint64> get_Ed_use_controller_subsystems() const { return ruleR(482); }
    std::optional<qint64> get_Ed_master_compressor() const { return ruleR(486); }
    std::optional<qint64> get_Ed_master_eq() const { return ruleR(490); }
    std::optional<qint64> get_Ed_audio_input() const { return ruleR(494); }
    std::optional<qint64> get_Ed_user_type() const { return ruleR(498); }
    std::optional<qint64> get_Ed_show_rt_controllers() const { return byteAt(502); }
    std::optional<qint64> get_Ed_last_qa_bank() const { return ruleR(470); }

private:
    // One byte of the editor-state block; none beyond its end.
    std::optional<qint64> byteAt(int n) const
    {
        if (n < 0 || n >= DAT_E.size())
            return std::nullopt;
        return uchar(DAT_E[n]);
    }
    std::optional<qint64> ruleR(int o) const;

    EditsInFlight fxEdits_;
};
